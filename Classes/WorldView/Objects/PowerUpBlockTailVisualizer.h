#pragma once

#include "WorldView/Objects/PowerUpBlockVisualizer.h"
#include "engine/Rect.h"
#include "engine/Size.h"

#include <memory>

namespace Orvane
{

namespace Gui
{
class Label;
} // namespace Gui

namespace Rendering
{

// The tail pick-up: its icon, twice as wide as the pick-up, bobbing like the pin cushion, and
// the number of tails it gives as a red label one unit left of and above it, on the in-game
// text layer in the font of the score numbers (PointVisualizer::TextParent and TextFont). The
// label is owned and deleted with the visualizer, unless the text layer has deleted it first.
class PowerUpBlockTailVisualizer : public PowerUpBlockVisualizer
{
public:
    // The window size; set by the game screen.
    static engine::Size ScreenSize;

    PowerUpBlockTailVisualizer() = default;
    ~PowerUpBlockTailVisualizer() override;

    void InitVisualizer(TextureManager* textures, PowerUpBlock* block) override;
    void DestroyVisualizer(TextureManager* textures, PowerUpBlock* block) override;
    void Visualize(PowerUpBlock* block, Camera* camera) override;

    Gui::Label* GetLabel() const { return label; }

private:
    void DeleteLabel();

    Texture* atlas = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Rect image;
    Gui::Label* label = nullptr;
    std::weak_ptr<const bool> labelAlive;
};

} // namespace Rendering
} // namespace Orvane

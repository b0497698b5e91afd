#pragma once

#include "Presentation/Visualizer.h"
#include "Simulation/Tutorial/HelpArrow.h"
#include "engine/Rect.h"
#include "engine/Size.h"

#include <memory>

namespace engine
{
class Sprite;
} // namespace engine

namespace Orvane
{

namespace Gui
{
class Control;
class Label;
} // namespace Gui

namespace Rendering
{

class Texture;

// One help arrow: a plain arrow with its tip at the arrow's point, or for the "click" type a
// ring that grows and fades out once a second; with a text, a yellow label above it on the
// in-game text layer that blinks twice a second. The sprite and the label are owned; the
// label is deleted with the visualizer unless the text layer has deleted it first.
class HelpArrowVisualizer : public Visualizer<HelpArrow>
{
public:
    // The window size and the text layer of the labels; set by the game screen.
    static engine::Size ScreenSize;
    static Gui::Control* TextParent;

    HelpArrowVisualizer() = default;
    ~HelpArrowVisualizer() override;

    void InitVisualizer(TextureManager* textures, HelpArrow* arrow) override;
    void DestroyVisualizer(TextureManager* textures, HelpArrow* arrow) override;
    void Visualize(HelpArrow* arrow, Camera* camera) override;

    engine::Sprite* GetSprite() const { return sprite; }
    Gui::Label* GetLabel() const { return label; }

private:
    void DeleteLabel();

    Texture* atlas = nullptr;
    engine::Rect image;
    engine::Sprite* sprite = nullptr;
    Gui::Label* label = nullptr;
    std::weak_ptr<const bool> labelAlive;
    bool ring = false;
};

} // namespace Rendering
} // namespace Orvane

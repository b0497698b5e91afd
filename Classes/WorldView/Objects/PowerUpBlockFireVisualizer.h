#pragma once

#include "WorldView/Objects/PowerUpBlockVisualizer.h"
#include "engine/Rect.h"

#include <array>

namespace Orvane
{

namespace Rendering
{

// The fire pick-up: a flame icon of four frames, four frames a second, as wide as the pick-up.
class PowerUpBlockFireVisualizer : public PowerUpBlockVisualizer
{
public:
    static constexpr int FrameCount = 4;

    PowerUpBlockFireVisualizer() = default;

    void InitVisualizer(TextureManager* textures, PowerUpBlock* block) override;
    void DestroyVisualizer(TextureManager* textures, PowerUpBlock* block) override;
    void Visualize(PowerUpBlock* block, Camera* camera) override;

    // The frame shown at an age in seconds.
    static int Frame(float age);

private:
    Texture* atlas = nullptr;
    engine::Sprite* icon = nullptr;
    std::array<engine::Rect, FrameCount> frames{};
};

} // namespace Rendering
} // namespace Orvane

#pragma once

#include "WorldView/Objects/PowerUpBlockVisualizer.h"
#include "engine/Rect.h"

#include <array>

namespace Orvane
{

namespace Rendering
{

// The dynamite pick-up: its icon one and a half times as high as the pick-up, with a burning
// fuse flame of three frames drawn over it.
class PowerUpBlockDynamiteVisualizer : public PowerUpBlockVisualizer
{
public:
    static constexpr int FlameFrames = 3;

    PowerUpBlockDynamiteVisualizer() = default;

    void InitVisualizer(TextureManager* textures, PowerUpBlock* block) override;
    void DestroyVisualizer(TextureManager* textures, PowerUpBlock* block) override;
    void Visualize(PowerUpBlock* block, Camera* camera) override;

    // The flame frame shown at an age in seconds.
    static int FlameFrame(float age);

private:
    Texture* atlas = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Rect image;
    engine::Sprite* flame = nullptr;
    std::array<engine::Rect, FlameFrames> flames{};
};

} // namespace Rendering
} // namespace Orvane

#pragma once

#include "WorldView/Objects/PowerUpBlockVisualizer.h"
#include "engine/Rect.h"

namespace Orvane
{

namespace Rendering
{

// The ice pick-up: its icon, as wide as the pick-up.
class PowerUpBlockIceVisualizer : public PowerUpBlockVisualizer
{
public:
    PowerUpBlockIceVisualizer() = default;

    void InitVisualizer(TextureManager* textures, PowerUpBlock* block) override;
    void DestroyVisualizer(TextureManager* textures, PowerUpBlock* block) override;
    void Visualize(PowerUpBlock* block, Camera* camera) override;

private:
    Texture* atlas = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Rect image;
};

} // namespace Rendering
} // namespace Orvane

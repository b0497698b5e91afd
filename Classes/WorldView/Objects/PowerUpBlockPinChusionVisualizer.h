#pragma once

#include "WorldView/Objects/PowerUpBlockVisualizer.h"
#include "engine/Rect.h"

namespace Orvane
{

namespace Rendering
{

// The pin-cushion pick-up: its icon, as wide as the pick-up, bobbing half a unit up and down.
class PowerUpBlockPinChusionVisualizer : public PowerUpBlockVisualizer
{
public:
    PowerUpBlockPinChusionVisualizer() = default;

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

#pragma once

#include "WorldView/PowerUps/PowerUpVisualizer.h"
#include "engine/Rect.h"

namespace Orvane
{
namespace Rendering
{

// The fish covered in pins: spikes behind it, six units wide, and two rows of spikes before
// it, the outer one drawn further back the further the fish is pulled; all grow and shrink
// with the power-up's fade. While the pins hold the fish to something, the back spikes keep
// the angle they had when they stuck.
class PinCushionPowerUpVisualizer : public PowerUpVisualizer
{
public:
    PinCushionPowerUpVisualizer() = default;

    void InitVisualizer(TextureManager* textures, PowerUp* powerUp) override;
    void DestroyVisualizer(TextureManager* textures, PowerUp* powerUp) override;
    void Visualize(PowerUp* powerUp, Camera* camera) override;

    engine::Sprite* GetBackSpikes() const { return back; }
    engine::Sprite* GetFirstFront() const { return firstFront; }
    engine::Sprite* GetSecondFront() const { return secondFront; }

private:
    float backRotation = 0.0f;
    Texture* atlas = nullptr;
    engine::Sprite* back = nullptr;
    engine::Rect backImage;
    engine::Sprite* firstFront = nullptr;
    engine::Sprite* secondFront = nullptr;
    engine::Rect firstFrontImage;
    engine::Rect secondFrontImage;
};

} // namespace Rendering
} // namespace Orvane

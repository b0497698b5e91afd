#pragma once

#include "Presentation/Renderer.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "WorldView/PowerUps/IcePowerUpIceVisualizer.h"
#include "WorldView/PowerUps/PowerUpVisualizer.h"
#include "engine/Rect.h"

#include <memory>

namespace Orvane
{

class Fish;

namespace Rendering
{

// The frozen fish: an ice cube around it, its back half behind the fish and its front half
// before it, wiggling and hopping when the fish is poked; and frost on every object the ice
// freezes, through an inner renderer fed by the power-up's events. The cube goes for good once
// the power-up has ended and faded. The inner renderer is owned and deleted on destruction.
class IcePowerUpVisualizer : public PowerUpVisualizer
{
public:
    // Seconds a poke wiggles the cube.
    static constexpr float PokeDuration = 0.4f;

    IcePowerUpVisualizer() = default;
    ~IcePowerUpVisualizer() override;

    void InitVisualizer(TextureManager* textures, PowerUp* powerUp) override;
    void DestroyVisualizer(TextureManager* textures, PowerUp* powerUp) override;
    void Visualize(PowerUp* powerUp, Camera* camera) override;
    // Ages a running poke.
    void Update(PowerUp* powerUp, float dt) override;

    void FreezableAdded(IFreezable* object);
    void FreezableRemoved(IFreezable* object);
    // The fish was poked: a wiggle starts unless one is running.
    void StartPoke(Fish* fish);

    engine::Sprite* GetBackCube() const { return back; }
    engine::Sprite* GetFrontCube() const { return front; }
    Renderer<IFreezable, IcePowerUpIceVisualizer>* GetFrozenRenderer() const
    {
        return frozen.get();
    }

private:
    Texture* atlas = nullptr;
    engine::Sprite* back = nullptr;
    engine::Sprite* front = nullptr;
    engine::Rect backImage;
    engine::Rect frontImage;
    std::unique_ptr<Renderer<IFreezable, IcePowerUpIceVisualizer>> frozen;
    Fish* fish = nullptr;
    float pokeTime = 0.0f;
    bool poking = false;
    bool ended = false;
};

} // namespace Rendering
} // namespace Orvane

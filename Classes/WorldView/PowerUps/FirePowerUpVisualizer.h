#pragma once

#include "Presentation/Renderer.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "WorldView/PowerUps/FirePowerUpFireVisualizer.h"
#include "WorldView/PowerUps/PowerUpVisualizer.h"
#include "engine/Rect.h"

#include <array>
#include <memory>

namespace Orvane
{

class Fish;

namespace Rendering
{

class ParticleManager;

// The burning fish: an eight-frame flame trailing against the fish's motion, fiery eyes that
// follow the pull and the fish's moods, and smoke and fire effects in a particle manager of its
// own on the render root. It also draws a flame on every object the fire sets burning, through
// an inner renderer fed by the power-up's events. The flame, eyes and effects go for good once
// the power-up has ended and faded. Everything is owned here: the particle manager and the
// effects are released on destruction, the inner renderer deleted.
class FirePowerUpVisualizer : public PowerUpVisualizer
{
public:
    static constexpr int FlameFrames = 8;
    static constexpr int PullFrames = 5;
    static constexpr int HitFrames = 3;

    FirePowerUpVisualizer() = default;
    ~FirePowerUpVisualizer() override;

    void InitVisualizer(TextureManager* textures, PowerUp* powerUp) override;
    void DestroyVisualizer(TextureManager* textures, PowerUp* powerUp) override;
    void Visualize(PowerUp* powerUp, Camera* camera) override;
    // Runs the own particle manager.
    void Update(PowerUp* powerUp, float dt) override;

    void FlammableAdded(IFlammable* object);
    void FlammableRemoved(IFlammable* object);

    // The flame's rotation for a fish velocity: trailing against it, a little upward.
    static float FlameRotation(const b2Vec2& velocity);
    // The eyes image for the fish as it is now: a pull frame, blinking, idle or hit.
    engine::Rect EyesImage(const Fish* fish) const;

    engine::Sprite* GetFlame() const { return flame; }
    engine::Sprite* GetEyes() const { return eyes; }
    ParticleManager* GetParticleManager() const { return particles; }
    Renderer<IFlammable, FirePowerUpFireVisualizer>* GetBurningRenderer() const
    {
        return burning.get();
    }

private:
    void ReleaseEffects();

    Texture* atlas = nullptr;
    engine::Sprite* flame = nullptr;
    std::array<engine::Rect, FlameFrames> flameFrames{};
    engine::Sprite* eyes = nullptr;
    std::array<engine::Rect, PullFrames> pullFrames{};
    engine::Rect idleImage;
    engine::Rect blinkImage;
    std::array<engine::Rect, HitFrames> hitFrames{};
    std::unique_ptr<Renderer<IFlammable, FirePowerUpFireVisualizer>> burning;
    ParticleManager* particles = nullptr;
    ParticleSystems::ColorParticleSystem* smoke = nullptr;
    ParticleSystems::ColorParticleSystem* fire = nullptr;
    bool ended = false;
};

} // namespace Rendering
} // namespace Orvane

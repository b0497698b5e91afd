#pragma once

#include "Presentation/Visualizer.h"
#include "Simulation/World/IFlammable.h"
#include "WorldView/PowerUps/DrawingTurns.h"
#include "engine/Rect.h"

#include <array>

namespace engine
{
class Sprite;
} // namespace engine

namespace Orvane
{

namespace ParticleSystems
{
class ColorParticleSystem;
} // namespace ParticleSystems

namespace Rendering
{

class Texture;

// The flame on one object the fire power-up set burning: a four-frame flame standing on the
// object, growing to full size over the first seventh of a second of burning, and a smoke
// effect in the world particle manager that grows with it. An object set burning by two fires
// at once shows one flame and one smoke: the visualizer made first for it draws and holds the
// smoke, the others keep their flames hidden; when it goes, the next takes over its smoke and
// draws. The smoke's holder has its own reference and gives it up on destruction; the object
// is never touched after Visualize.
class FirePowerUpFireVisualizer : public Visualizer<IFlammable>
{
public:
    static constexpr int FrameCount = 4;

    FirePowerUpFireVisualizer() = default;
    ~FirePowerUpFireVisualizer() override;

    void InitVisualizer(TextureManager* textures, IFlammable* object) override;
    void DestroyVisualizer(TextureManager* textures, IFlammable* object) override;
    void Visualize(IFlammable* object, Camera* camera) override;

    // The share of its full size a flame has after the burn progress, 0.1 to 1.
    static float Growth(float burnProgress);
    // The flame frame at a burn progress, 0 to 3.
    static int Frame(float burnProgress);

    engine::Sprite* GetFlame() const { return flame; }
    ParticleSystems::ColorParticleSystem* GetSmoke() const { return smoke; }

private:
    // Leaves the object's visualizers, handing the smoke to the next one if there is one.
    void Leave();
    void ReleaseSmoke();

    // Which flame visualizer of a burning object draws it.
    static DrawingTurns<IFlammable, FirePowerUpFireVisualizer>& Turns();

    Texture* atlas = nullptr;
    engine::Sprite* flame = nullptr;
    std::array<engine::Rect, FrameCount> frames{};
    ParticleSystems::ColorParticleSystem* smoke = nullptr;
    const IFlammable* burning = nullptr;
};

} // namespace Rendering
} // namespace Orvane

#pragma once

#include "engine/Layer.h"

#include <vector>

namespace engine
{
class ParticleSystemQuad;
class RenderList;
} // namespace engine

namespace Orvane
{
namespace Rendering
{

class Camera;

// Runs and draws a list of particle systems that are not part of the scene graph: only the
// manager is. With a camera the systems' positions and scales are world units, placed through
// the camera; without one they are view units. The manager holds a reference to each listed
// system and drops it when the system finishes or is removed; an owner that keeps a pointer
// to a system holds a reference of its own.
class ParticleManager : public engine::Layer
{
public:
    // The shared manager of the world, made on first use and kept for the whole process:
    // taking it off a render root never frees it.
    static ParticleManager* Instance();

    ParticleManager() = default;

    // Advances every listed system and drops those that finished.
    void Update(float dt);
    // The camera the following draws place the systems through; null for view units.
    void Render(Camera* camera);
    void AddParticleSystem(engine::ParticleSystemQuad* system);
    // Drops a listed system; one that is not listed changes nothing.
    void RemoveParticleSystem(engine::ParticleSystemQuad* system);
    // Called when the application returns to the foreground; the systems need nothing then.
    void RefreshRunning() {}

    const std::vector<engine::ParticleSystemQuad*>& Systems() const { return systems; }

    // Draws the visible systems: each at its position and scale, inside the camera's
    // translation and zoom, with blending on.
    void Draw(engine::RenderList& list) override;

protected:
    ~ParticleManager() override;

private:
    std::vector<engine::ParticleSystemQuad*> systems;
    Camera* camera = nullptr;
};

} // namespace Rendering
} // namespace Orvane

/*
 * Creates particle systems from files, places them and passes them to a particle manager, with
 * Start doing its last steps through Hand.
 */
#include "WorldView/Handlers/EffectLauncher.h"

#include "Presentation/ParticleManager.h"
#include "engine/ParticleSystemQuad.h"

namespace Orvane
{

engine::ParticleSystemQuad* EffectLauncher::Start(Rendering::ParticleManager* manager,
                                                  const char* file, engine::Point position,
                                                  float scale)
{
    if (manager == nullptr)
    {
        return nullptr;
    }
    engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::Create(file);
    if (system == nullptr)
    {
        return nullptr;
    }
    Hand(manager, system, position, scale);
    // The caller's reference is already given up here, so the pointer lasts only as long as the
    // manager keeps the system.
    return system;
}

void EffectLauncher::Hand(Rendering::ParticleManager* manager, engine::ParticleSystemQuad* system,
                          engine::Point position, float scale)
{
    if (system == nullptr)
    {
        return;
    }
    system->SetPosition(position);
    system->SetScale(scale);
    if (manager != nullptr)
    {
        manager->AddParticleSystem(system);
    }
    // Must come last: with no manager this may destroy the system.
    system->Release();
}

} // namespace Orvane

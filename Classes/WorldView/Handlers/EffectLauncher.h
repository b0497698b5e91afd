#pragma once

#include "engine/Point.h"

namespace engine
{
class ParticleSystemQuad;
} // namespace engine

namespace Orvane
{
namespace Rendering
{
class ParticleManager;
} // namespace Rendering

// Starts one-shot particle effects for the event handlers: a system is placed, scaled and handed
// to a particle manager, which then holds the only reference. A file that cannot be loaded, or a
// missing manager, starts nothing.
class EffectLauncher
{
public:
    // An ordinary particle system from the description file; the system it started (kept by the
    // manager) or null.
    static engine::ParticleSystemQuad* Start(Rendering::ParticleManager* manager, const char* file,
                                             engine::Point position, float scale);
    // Places a system the caller made (holding its first reference) and gives that reference to
    // the manager; without a manager the system is released. A null system does nothing.
    static void Hand(Rendering::ParticleManager* manager, engine::ParticleSystemQuad* system,
                     engine::Point position, float scale);
};

} // namespace Orvane

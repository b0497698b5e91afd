/*
 * Creates particle systems in two steps, construction then loading, so a failed load gives up the
 * first reference and yields null; SetColor merely records its value.
 */
#include "Presentation/ColorParticleSystem.h"

namespace Orvane
{
namespace ParticleSystems
{

ColorParticleSystem* ColorParticleSystem::FromFile(const char* file)
{
    auto* system = new ColorParticleSystem();
    if (!system->InitWithFile(file))
    {
        system->Release();
        return nullptr;
    }
    return system;
}

void ColorParticleSystem::SetColor(const Color& color)
{
    overrideColor = color;
    overrideEnabled = true;
}

} // namespace ParticleSystems
} // namespace Orvane

#pragma once

#include "engine/ParticleSystemQuad.h"

#include <array>

namespace Orvane
{
namespace ParticleSystems
{

// A quad particle system loaded from a particle description, with a colour that callers may
// set. The drawn colours stay those of the description.
class ColorParticleSystem : public engine::ParticleSystemQuad
{
public:
    using Color = std::array<float, 4>; // r, g, b, a

    // A running system from the description asset, or null when it cannot be loaded. The
    // caller holds the first reference.
    static ColorParticleSystem* FromFile(const char* file);

    void SetColor(const Color& color);
    const Color& GetColor() const { return overrideColor; }
    bool IsColorSet() const { return overrideEnabled; }

protected:
    ColorParticleSystem() = default;

private:
    Color overrideColor = {1.0f, 1.0f, 1.0f, 1.0f};
    bool overrideEnabled = false;
};

} // namespace ParticleSystems
} // namespace Orvane

// Feeds arbitrary bytes to the particle description reader through a particle system, then runs
// a system it takes for a few seconds of frames (with a long step and steps that count as 0)
// and draws it, as a particle manager does. A system never holds more particles than its
// maximum and draws one square per particle.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/RenderList.h"
#include "engine/TextureCache.h"

namespace
{

// A particle system made straight from a description in memory.
class FuzzedSystem : public engine::ParticleSystemQuad
{
public:
    FuzzedSystem() = default;
};

void Advance(FuzzedSystem& system, engine::RenderList& list, float dt)
{
    system.Update(dt);
    Check(system.ParticleCount() <= static_cast<std::size_t>(system.Description().maxParticles));
    list.Clear(true);
    system.Visit(list);
    Check(list.QuadCount() == system.ParticleCount());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    // Texture names in a description find nothing here and fall back to the built-in disc.
    QuietAssetFolder("orvane-particle-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto* system = new FuzzedSystem();
    if (system->InitWithData(reinterpret_cast<const char*>(data), size, "fuzzed.plist"))
    {
        system->SetPosition(engine::Point(160.0f, 120.0f));
        system->SetScale(0.5f);
        engine::RenderList list;
        for (int frame = 0; frame < 60; ++frame)
        {
            Advance(*system, list, 1.0f / 30.0f);
        }
        Advance(*system, list, 0.0f);
        Advance(*system, list, -1.0f);
        Advance(*system, list, std::nanf(""));
        Advance(*system, list, 5.0f);
        Advance(*system, list, 1.0f / 30.0f);
    }
    system->Release();
    engine::TextureCache::Shared().RemoveUnusedTextures();
    return 0;
}

// Every particle description loads in the engine's reader; bursts finish by themselves and
// the effects that their owners remove run until then.

#include "AssetFiles.h"
#include "AssetNames.h"

#include "engine/ParticleDescription.h"

#include <gtest/gtest.h>

namespace
{

engine::ParticleDescription Load(const std::string& name)
{
    std::string text = AssetFiles::Read(AssetFiles::Generated(name));
    engine::ParticleDescription d;
    std::string error;
    EXPECT_FALSE(text.empty()) << name << " missing";
    EXPECT_TRUE(engine::ParticleDescription::Parse(text.data(), text.size(), d, error))
        << name << ": " << error;
    return d;
}

TEST(ParticleDescriptions, BurstsEmitAndFinish)
{
    for (const std::string& name : AssetNames::OneShotParticles)
    {
        engine::ParticleDescription d = Load(name);
        EXPECT_FALSE(d.IsContinuous()) << name;
        EXPECT_GE(d.duration * d.emissionRate, 1.0f) << name << " emits nothing";
        // Every particle dies: the system can finish.
        EXPECT_GT(d.life, 0.0f) << name;
        EXPECT_LT(d.life + d.lifeVariance, 5.0f) << name << " lingers";
    }
}

TEST(ParticleDescriptions, OwnedEffectsRunUntilRemoved)
{
    for (const std::string& name : AssetNames::ContinuousParticles)
    {
        engine::ParticleDescription d = Load(name);
        EXPECT_TRUE(d.IsContinuous()) << name;
        EXPECT_GT(d.emissionRate, 0.0f) << name;
        // Enough room for a steady stream: rate x life particles are alive at once.
        EXPECT_GE(static_cast<float>(d.maxParticles), d.emissionRate * d.life) << name;
    }
}

} // namespace

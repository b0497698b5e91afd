// Every particle description loads in the engine's particle systems, found through the
// engine's asset folders; bursts give off particles and finish by themselves, and the effects
// that their owners remove keep running.

#include "AssetNames.h"

#include "engine/ParticleSystemQuad.h"

#include <gtest/gtest.h>

namespace
{

using engine::ParticleSystemQuad;

// Runs the system for `seconds` at 60 steps a second; returns the most particles alive at once.
size_t RunFor(ParticleSystemQuad* system, float seconds, bool stopWhenFinished)
{
    size_t most = 0;
    for (int step = 0; step < seconds * 60; ++step)
    {
        system->Update(1.0f / 60);
        most = std::max(most, system->ParticleCount());
        if (stopWhenFinished && system->IsFinished())
        {
            break;
        }
    }
    return most;
}

TEST(ParticleEffects, BurstsShowAndFinishByThemselves)
{
    for (const std::string& name : AssetNames::OneShotParticles)
    {
        ParticleSystemQuad* system = ParticleSystemQuad::Create(name);
        ASSERT_NE(system, nullptr) << name;
        EXPECT_FALSE(system->Description().IsContinuous()) << name;
        EXPECT_GT(RunFor(system, 5, true), 0u) << name << " shows nothing";
        EXPECT_TRUE(system->IsFinished()) << name << " still running after 5 s";
        system->Release();
    }
}

TEST(ParticleEffects, OwnedEffectsRunUntilRemoved)
{
    for (const std::string& name : AssetNames::ContinuousParticles)
    {
        ParticleSystemQuad* system = ParticleSystemQuad::Create(name);
        ASSERT_NE(system, nullptr) << name;
        EXPECT_TRUE(system->Description().IsContinuous()) << name;
        RunFor(system, 20, false);
        EXPECT_FALSE(system->IsFinished()) << name;
        EXPECT_GT(system->ParticleCount(), 0u) << name << " has stopped giving off particles";
        system->Release();
    }
}

} // namespace

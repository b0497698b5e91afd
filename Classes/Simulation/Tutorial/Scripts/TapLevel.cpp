/*
 * Keeps a ring on the resting fish in step with what its poker can reach. Coming to rest starts
 * the watching, and Update then repeats the reach test. The poker's FishCanPoke event adds the
 * ring, while Poked is the one place that takes it off, whether after a poke, a lost target or a
 * new turn.
 */
#include "Simulation/Tutorial/Scripts/TapLevel.h"

#include "Simulation/Objects/Fish.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/HelpArrowManager.h"

namespace Orvane
{

namespace
{

// Seconds between two tests of the fish's reach.
const float RetestInterval = 0.25f;

} // namespace

void TapLevel::Initialized()
{
    gameStats->LevelWasShown.Hook(this, &TapLevel::LevelWasShown);
    fish->LyingStill.Hook(this, &TapLevel::FishLyingStill);
    fish->poker.FishCanPoke.Hook(this, &TapLevel::FishCanPoke);
    gameStats->TurnStarted.Hook(this, &TapLevel::TurnStarted);
}

void TapLevel::Destroyed()
{
    gameStats->LevelWasShown.UnHook(this, &TapLevel::LevelWasShown);
    fish->LyingStill.UnHook(this, &TapLevel::FishLyingStill);
    fish->poker.FishCanPoke.UnHook(this, &TapLevel::FishCanPoke);
    gameStats->TurnStarted.UnHook(this, &TapLevel::TurnStarted);
    // This listener exists only while the ring is shown, so teardown drops it whatever the ring's
    // state.
    fish->Poked.UnHook(this, &TapLevel::Poked);
    watching = false;
}

void TapLevel::Update(float dt)
{
    if (!watching)
    {
        return;
    }
    retestTimer += dt;
    // The excess is dropped at the reset: with frames of 0.1 s the test runs on the third, at 0.3
    // s.
    if (retestTimer <= RetestInterval)
    {
        return;
    }
    retestTimer = 0.0f;
    // Something in reach shows the ring through FishCanPoke; the ring goes once nothing is.
    const bool inReach = fish->poker.Test(fish->Body());
    if (inReach != tapArrowShown)
    {
        Poked(fish);
    }
}

void TapLevel::LevelWasShown(GameStats* /*stats*/)
{
    // The fish may already be at rest when the level appears, so the same checks run here.
    FishLyingStill(fish);
}

void TapLevel::FishLyingStill(Fish* /*lyingFish*/)
{
    if (gameStats->GetTails() < 1 || gameStats->GetIsLevelFinished() || fish->IsInWater() ||
        !fish->IsLyingStill())
    {
        return;
    }
    fish->poker.Test(fish->Body());
    watching = true;
}

void TapLevel::FishCanPoke(FishPoker* /*poker*/)
{
    if (tapArrowShown)
    {
        return;
    }
    arrowManager->Add(fish, "click", "tap", 100.0f);
    fish->Poked.Hook(this, &TapLevel::Poked);
    tapArrowShown = true;
}

void TapLevel::Poked(Fish* /*pokedFish*/)
{
    // Update and TurnStarted also call this without a ring, so it must return early then. Watching
    // goes on after a poke, so a later test can bring the ring back.
    if (!tapArrowShown)
    {
        return;
    }
    fish->Poked.UnHook(this, &TapLevel::Poked);
    arrowManager->Remove(fish);
    tapArrowShown = false;
}

void TapLevel::TurnStarted(GameStats* /*stats*/)
{
    watching = false;
    Poked(fish);
}

} // namespace Orvane

/*
 * Holds back pulling to make the player try a poke first. The block is set in Initialized and
 * lifted by the first poke or, failing that, by the teardown.
 */
#include "Simulation/Tutorial/Scripts/PokeLevel.h"

#include "Simulation/Objects/Fish.h"
#include "Simulation/Rules/GameStats.h"

namespace Orvane
{

void PokeLevel::Initialized()
{
    gameStats->LevelWasShown.Hook(this, &PokeLevel::LevelWasShown);
    fish->Poked.Hook(this, &PokeLevel::Poked);
    fish->LyingStill.Hook(this, &PokeLevel::FishLyingStill);
    multiplierTipShown = false;
    fish->SetPullingAllowed(false);
}

void PokeLevel::Destroyed()
{
    gameStats->LevelWasShown.UnHook(this, &PokeLevel::LevelWasShown);
    // Also reached after Poked has unhooked itself, so UnHook has to accept a handler that is no
    // longer hooked.
    fish->Poked.UnHook(this, &PokeLevel::Poked);
    fish->LyingStill.UnHook(this, &PokeLevel::FishLyingStill);
    // Without the poke the block would outlast the script.
    fish->SetPullingAllowed(true);
}

void PokeLevel::LevelWasShown(GameStats* /*stats*/)
{
    RequestTip("poke", true);
}

void PokeLevel::Poked(Fish* /*pokedFish*/)
{
    // One poke is enough to lift the block, so the script stops listening for more.
    fish->Poked.UnHook(this, &PokeLevel::Poked);
    fish->SetPullingAllowed(true);
}

void PokeLevel::FishLyingStill(Fish* /*lyingFish*/)
{
    if (!multiplierTipShown)
    {
        multiplierTipShown = true;
        RequestTip("multiplier", true);
    }
}

} // namespace Orvane

/*
 * Runs the lesson on matching toys through three game events: the level being shown opens the
 * first tip, a collected toy loses its own arrow while the others keep theirs, and the end of a
 * turn may open a second tip.
 */
#include "Simulation/ThreeOfAKindLevel.h"

#include "Simulation/Fish.h"
#include "Simulation/GameStats.h"
#include "Simulation/HelpArrowManager.h"
#include "Simulation/Level.h"
#include "Simulation/Toy.h"

namespace Orvane
{

void ThreeOfAKindLevel::Initialized()
{
    gameStats->LevelWasShown.Hook(this, &ThreeOfAKindLevel::LevelWasShown);
    gameStats->ToyCollected.Hook(this, &ThreeOfAKindLevel::ToyCollected);
    gameStats->TurnEnded.Hook(this, &ThreeOfAKindLevel::TurnEnded);
    for (Toy* toy : level->GetToys())
    {
        arrowManager->Add(toy, "");
    }
}

void ThreeOfAKindLevel::Destroyed()
{
    gameStats->LevelWasShown.UnHook(this, &ThreeOfAKindLevel::LevelWasShown);
    gameStats->ToyCollected.UnHook(this, &ThreeOfAKindLevel::ToyCollected);
    gameStats->TurnEnded.UnHook(this, &ThreeOfAKindLevel::TurnEnded);
}

void ThreeOfAKindLevel::LevelWasShown(GameStats* /*stats*/)
{
    RequestTip("threeofakind", true);
}

void ThreeOfAKindLevel::ToyCollected(Toy* toy)
{
    arrowManager->Remove(toy);
}

void ThreeOfAKindLevel::TurnEnded(GameStats* /*stats*/)
{
    // A turn that ends with the fish in water leaves the flag unset, so the tip waits for the
    // first turn that ends outside water and then opens only once.
    if (!fish->IsInWater() && !mulliganTipShown)
    {
        mulliganTipShown = true;
        RequestTip("mulligan", true);
    }
}

} // namespace Orvane

/*
 * Follows the toys one by one: each starts with an arrow and loses it on its own collection, while
 * the other arrows stay. Separately, the end of each turn is checked for a fish outside water,
 * which brings the second tip once per script object.
 */
#include "Simulation/Tutorial/Scripts/ThreeOfAKindLevel.h"

#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/HelpArrowManager.h"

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
    // A turn that ends in water leaves the flag alone, so the tip can still come after a later
    // turn.
    if (!fish->IsInWater() && !mulliganTipShown)
    {
        mulliganTipShown = true;
        RequestTip("mulligan", true);
    }
}

} // namespace Orvane

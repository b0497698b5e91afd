/*
 * Moves the player's attention in two stages: arrows start on all toys, and the first toy
 * collected swaps them for arrows on the bowls. The bowl arrows go when the game is over or the
 * script is torn down.
 */
#include "Simulation/ToyLevel.h"

#include "Simulation/FishBowl.h"
#include "Simulation/GameStats.h"
#include "Simulation/HelpArrowManager.h"
#include "Simulation/Level.h"
#include "Simulation/Toy.h"

namespace Orvane
{

void ToyLevel::Initialized()
{
    gameStats->LevelWasShown.Hook(this, &ToyLevel::LevelWasShown);
    gameStats->ToyCollected.Hook(this, &ToyLevel::ToyCollected);
    gameStats->GameOver.Hook(this, &ToyLevel::GameOver);
    for (Toy* toy : level->GetToys())
    {
        arrowManager->Add(toy, "");
    }
}

void ToyLevel::Destroyed()
{
    gameStats->LevelWasShown.UnHook(this, &ToyLevel::LevelWasShown);
    gameStats->ToyCollected.UnHook(this, &ToyLevel::ToyCollected);
    gameStats->GameOver.UnHook(this, &ToyLevel::GameOver);
    // Covers a level left before GameOver. After GameOver the arrows are already gone and these
    // removals do nothing.
    RemoveBowlArrows();
}

void ToyLevel::LevelWasShown(GameStats* /*stats*/)
{
    RequestTip("toys", true);
}

void ToyLevel::ToyCollected(Toy* /*toy*/)
{
    // Only the first toy triggers the swap; without this check each later toy would replace the
    // bowls' arrows with new ones.
    if (firstToyCollected)
    {
        return;
    }
    firstToyCollected = true;
    for (Toy* toy : level->GetToys())
    {
        arrowManager->Remove(toy);
    }
    for (FishBowl* bowl : level->GetBowls())
    {
        arrowManager->Add(bowl, "");
    }
}

void ToyLevel::GameOver(GameStats* /*stats*/)
{
    RemoveBowlArrows();
}

void ToyLevel::RemoveBowlArrows()
{
    for (FishBowl* bowl : level->GetBowls())
    {
        arrowManager->Remove(bowl);
    }
}

} // namespace Orvane

/*
 * Guides the player in two stages, toys first and bowls second, with firstToyCollected as the
 * switch between them. The switch is never set back, so the stages run once per script object.
 * Game over and teardown share the removal of the bowls' arrows.
 */
#include "Simulation/Tutorial/Scripts/ToyLevel.h"

#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/HelpArrowManager.h"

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
    RemoveBowlArrows();
}

void ToyLevel::LevelWasShown(GameStats* /*stats*/)
{
    RequestTip("toys", true);
}

void ToyLevel::ToyCollected(Toy* /*toy*/)
{
    // Later toys stop here; otherwise each would add another arrow to every bowl.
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
    // Goes over every bowl without checking the stage, so Remove is also called for bowls that
    // never got an arrow, as when no toy was collected.
    for (FishBowl* bowl : level->GetBowls())
    {
        arrowManager->Remove(bowl);
    }
}

} // namespace Orvane

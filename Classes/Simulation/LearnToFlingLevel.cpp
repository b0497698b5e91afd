/*
 * Guides the player through a level with arrows and two tips. Bowls carry arrows until the game is
 * over, and the fish carries one from the moment the level is shown until a turn starts. Destroyed
 * unhooks what Initialized hooked, so the game state and the fish must still exist then.
 */
#include "Simulation/LearnToFlingLevel.h"

#include "Simulation/Fish.h"
#include "Simulation/FishBowl.h"
#include "Simulation/GameStats.h"
#include "Simulation/HelpArrowManager.h"
#include "Simulation/Level.h"

namespace Orvane
{

void LearnToFlingLevel::Initialized()
{
    gameStats->TurnStarted.Hook(this, &LearnToFlingLevel::TurnStarted);
    gameStats->GameOver.Hook(this, &LearnToFlingLevel::GameOver);
    gameStats->LevelWasShown.Hook(this, &LearnToFlingLevel::LevelWasShown);
    fish->LyingStill.Hook(this, &LearnToFlingLevel::FishLyingStill);
    for (FishBowl* bowl : level->GetBowls())
    {
        arrowManager->Add(bowl, "");
    }
    bowlTipShown = false;
}

void LearnToFlingLevel::Destroyed()
{
    gameStats->TurnStarted.UnHook(this, &LearnToFlingLevel::TurnStarted);
    gameStats->GameOver.UnHook(this, &LearnToFlingLevel::GameOver);
    gameStats->LevelWasShown.UnHook(this, &LearnToFlingLevel::LevelWasShown);
    fish->LyingStill.UnHook(this, &LearnToFlingLevel::FishLyingStill);
}

void LearnToFlingLevel::LevelWasShown(GameStats* /*stats*/)
{
    RequestTip("fling", true);
    arrowManager->Add(fish, "");
}

void LearnToFlingLevel::TurnStarted(GameStats* /*stats*/)
{
    arrowManager->Remove(fish);
}

void LearnToFlingLevel::GameOver(GameStats* /*stats*/)
{
    for (FishBowl* bowl : level->GetBowls())
    {
        arrowManager->Remove(bowl);
    }
}

void LearnToFlingLevel::FishLyingStill(Fish* /*lyingFish*/)
{
    // Lying still in a bowl needs no hint. The flag limits the tip to the first rest on dry ground
    // after Initialized.
    if (!bowlTipShown && !fish->IsInWater())
    {
        bowlTipShown = true;
        RequestTip("bowl", true);
    }
}

} // namespace Orvane

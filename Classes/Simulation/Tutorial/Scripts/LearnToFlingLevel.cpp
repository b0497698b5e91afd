/*
 * Leads the player through the first shot. The bowls are marked from the start and the fish once
 * the level is shown; the start of a turn clears the fish's arrow and the end of the game clears
 * the bowls'. Teardown only unhooks, and arrows still standing are left to the manager's Reset.
 */
#include "Simulation/Tutorial/Scripts/LearnToFlingLevel.h"

#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/HelpArrowManager.h"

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
    // Runs at every turn, but the arrow is added only when the level is shown, so later turns
    // normally find nothing to remove.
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
    // Coming to rest in water does not use up the tip: it still opens at a later rest outside.
    if (!bowlTipShown && !fish->IsInWater())
    {
        bowlTipShown = true;
        RequestTip("bowl", true);
    }
}

} // namespace Orvane

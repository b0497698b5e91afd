/*
 * Requests one tip when the level is shown and another at the fish's first rest outside water.
 */
#include "Simulation/Tutorial/Scripts/ZoomOutLevel.h"

#include "Simulation/Objects/Fish.h"
#include "Simulation/Rules/GameStats.h"

namespace Orvane
{

void ZoomOutLevel::Initialized()
{
    gameStats->LevelWasShown.Hook(this, &ZoomOutLevel::LevelWasShown);
    fish->LyingStill.Hook(this, &ZoomOutLevel::FishLyingStill);
}

void ZoomOutLevel::Destroyed()
{
    gameStats->LevelWasShown.UnHook(this, &ZoomOutLevel::LevelWasShown);
    fish->LyingStill.UnHook(this, &ZoomOutLevel::FishLyingStill);
}

void ZoomOutLevel::LevelWasShown(GameStats* /*stats*/)
{
    RequestTip("pullZoom", true);
}

void ZoomOutLevel::FishLyingStill(Fish* /*lyingFish*/)
{
    // Resting in water does not use up the tip; the flag is set only when the tip is really
    // requested.
    if (!zoomTipShown && !fish->IsInWater())
    {
        zoomTipShown = true;
        RequestTip("zoom", true);
    }
}

} // namespace Orvane

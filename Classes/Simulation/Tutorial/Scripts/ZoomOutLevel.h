#pragma once

#include "Simulation/Tutorial/HelpLevel.h"

namespace Orvane
{

class Fish;
class GameStats;

// The second level's script: the "pullZoom" tip when the level is shown, the "zoom" tip the
// first time the fish comes to rest outside a bowl.
class ZoomOutLevel : public HelpLevel
{
protected:
    void Initialized() override;
    void Destroyed() override;

private:
    void LevelWasShown(GameStats* stats);
    void FishLyingStill(Fish* lyingFish);

    bool zoomTipShown = false;
};

} // namespace Orvane

#pragma once

#include "Simulation/Tutorial/HelpLevel.h"

namespace Orvane
{

class Fish;
class GameStats;

// The first level's script: arrows on the fish and every bowl, the "fling" tip when the level is
// shown, the "bowl" tip the first time the fish comes to rest outside a bowl. The shot takes the
// fish's arrow away, the end of the level the bowls' arrows.
class LearnToFlingLevel : public HelpLevel
{
protected:
    void Initialized() override;
    void Destroyed() override;

private:
    void LevelWasShown(GameStats* stats);
    void TurnStarted(GameStats* stats);
    void GameOver(GameStats* stats);
    void FishLyingStill(Fish* lyingFish);

    bool bowlTipShown = false;
};

} // namespace Orvane

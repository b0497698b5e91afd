#pragma once

#include "Simulation/Tutorial/HelpLevel.h"

namespace Orvane
{

class Fish;
class GameStats;

// The fifth level's script: the fish cannot be pulled until the player has tapped (poked) it
// once; the "poke" tip when the level is shown, the "multiplier" tip at the fish's first rest,
// in a bowl or not.
class PokeLevel : public HelpLevel
{
protected:
    // Blocks pulls until the first poke.
    void Initialized() override;
    // Allows pulls again, poked or not.
    void Destroyed() override;

private:
    void LevelWasShown(GameStats* stats);
    void Poked(Fish* pokedFish);
    void FishLyingStill(Fish* lyingFish);

    bool multiplierTipShown = false;
};

} // namespace Orvane

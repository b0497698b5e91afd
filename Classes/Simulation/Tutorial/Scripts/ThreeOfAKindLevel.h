#pragma once

#include "Simulation/Tutorial/HelpLevel.h"

namespace Orvane
{

class GameStats;
class Toy;

// The fourth level's script: arrows on every toy and the "threeofakind" tip when the level is
// shown; a collected toy loses its arrow; the first turn that ends with the fish outside a bowl
// brings the "mulligan" tip, as the mulligan becomes usable then.
class ThreeOfAKindLevel : public HelpLevel
{
protected:
    void Initialized() override;
    void Destroyed() override;

private:
    void LevelWasShown(GameStats* stats);
    void ToyCollected(Toy* toy);
    void TurnEnded(GameStats* stats);

    bool mulliganTipShown = false;
};

} // namespace Orvane

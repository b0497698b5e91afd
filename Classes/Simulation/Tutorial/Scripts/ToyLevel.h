#pragma once

#include "Simulation/Tutorial/HelpLevel.h"

namespace Orvane
{

class GameStats;
class Toy;

// The third level's script: arrows on every toy and the "toys" tip when the level is shown; the
// first toy collected moves the arrows from the toys to the bowls, and the end of the level
// takes the bowls' arrows away.
class ToyLevel : public HelpLevel
{
protected:
    void Initialized() override;
    // Also takes the bowls' arrows away.
    void Destroyed() override;

private:
    void LevelWasShown(GameStats* stats);
    void ToyCollected(Toy* toy);
    void GameOver(GameStats* stats);
    void RemoveBowlArrows();

    bool firstToyCollected = false;
};

} // namespace Orvane

#pragma once

#include "Simulation/Tutorial/HelpLevel.h"

namespace Orvane
{

class GameStats;
class Item;

// The script of the level that introduces the hook: arrows on every hook, the "rope" tip made
// current quietly when the level is shown, and every hook's arrow gone once any hook catches the
// fish.
class RopeLevel : public HelpLevel
{
protected:
    void Initialized() override;
    void Destroyed() override;

private:
    void LevelWasShown(GameStats* stats);
    // Takes the arrows off every hook and stops following them.
    void RopeActivated(Item* item);
};

} // namespace Orvane

#pragma once

#include "Simulation/Tutorial/HelpLevel.h"

namespace Orvane
{

class GameStats;

// The script of the level that teaches combining power-ups: the "combine" tip made current
// quietly when the level is shown.
class CombinePowerupsLevel : public HelpLevel
{
protected:
    void Initialized() override;
    void Destroyed() override;

private:
    void LevelWasShown(GameStats* stats);
};

} // namespace Orvane

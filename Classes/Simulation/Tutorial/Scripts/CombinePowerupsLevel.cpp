/*
 * Waits for the level to be shown, then sets its tip without raising TipRequested, so the script
 * itself asks for no immediate display.
 */
#include "Simulation/Tutorial/Scripts/CombinePowerupsLevel.h"

#include "Simulation/Rules/GameStats.h"

namespace Orvane
{

void CombinePowerupsLevel::Initialized()
{
    gameStats->LevelWasShown.Hook(this, &CombinePowerupsLevel::LevelWasShown);
}

void CombinePowerupsLevel::Destroyed()
{
    gameStats->LevelWasShown.UnHook(this, &CombinePowerupsLevel::LevelWasShown);
}

void CombinePowerupsLevel::LevelWasShown(GameStats* /*stats*/)
{
    RequestTip("combine", false);
}

} // namespace Orvane

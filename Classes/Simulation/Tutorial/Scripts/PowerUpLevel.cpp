/*
 * One lesson shared by several power-ups: the type given to the constructor selects both the
 * blocks that get arrows and the tip. The tip is made current without a request to show it, and
 * the first block picked up ends the pointing.
 */
#include "Simulation/Tutorial/Scripts/PowerUpLevel.h"

#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/HelpArrowManager.h"

namespace Orvane
{

namespace
{

// The tips by power-up type.
const char* const tipNames[] = {"fire", "pincushion", "dynamite", "ice"};

} // namespace

PowerUpLevel::PowerUpLevel(PowerUp::PowerUpType type) : type(type) {}

void PowerUpLevel::Initialized()
{
    // A disabled script hooks nothing and places no arrows, yet Destroyed still makes its UnHook
    // calls.
    if (!enabled)
    {
        return;
    }
    gameStats->LevelWasShown.Hook(this, &PowerUpLevel::LevelWasShown);
    gameStats->PowerUpBlockPickedUp.Hook(this, &PowerUpLevel::PowerUpBlockPickedUp);
    for (PowerUpBlock* pickUp : level->GetPowerUps())
    {
        // Compared as plain numbers, so the block's type and the lesson's type must number the
        // power-ups alike.
        if (static_cast<int>(pickUp->GetType()) == static_cast<int>(type))
        {
            arrowManager->Add(pickUp, "");
        }
    }
}

void PowerUpLevel::Destroyed()
{
    gameStats->LevelWasShown.UnHook(this, &PowerUpLevel::LevelWasShown);
    gameStats->PowerUpBlockPickedUp.UnHook(this, &PowerUpLevel::PowerUpBlockPickedUp);
}

void PowerUpLevel::LevelWasShown(GameStats* /*stats*/)
{
    // The type is used directly as an index, so the table must keep the order of the enum and hold
    // a name for each type passed in: value 0 reads "fire", value 3 "ice".
    RequestTip(tipNames[type], false);
}

void PowerUpLevel::PowerUpBlockPickedUp(PowerUpBlock* pickUp)
{
    // Any pick-up taken means the player has found them: the arrows of this lesson's type go.
    arrowManager->Remove(pickUp);
    for (PowerUpBlock* other : level->GetPowerUps())
    {
        if (static_cast<int>(other->GetType()) == static_cast<int>(type))
        {
            arrowManager->Remove(other);
        }
    }
}

} // namespace Orvane

/*
 * Marks every hook with an arrow and follows its Activated event, so one activation clears the
 * arrows and listeners of all hooks together. Teardown goes over every item, whatever its type, to
 * drop the listeners.
 */
#include "Simulation/Tutorial/Scripts/RopeLevel.h"

#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/HelpArrowManager.h"

namespace Orvane
{

void RopeLevel::Initialized()
{
    gameStats->LevelWasShown.Hook(this, &RopeLevel::LevelWasShown);
    for (Item* item : level->GetItems())
    {
        if (item->GetType() == Item::ItemHook)
        {
            arrowManager->Add(item, "");
            item->Activated.Hook(this, &RopeLevel::RopeActivated);
        }
    }
}

void RopeLevel::Destroyed()
{
    gameStats->LevelWasShown.UnHook(this, &RopeLevel::LevelWasShown);
    for (Item* item : level->GetItems())
    {
        item->Activated.UnHook(this, &RopeLevel::RopeActivated);
    }
}

void RopeLevel::LevelWasShown(GameStats* /*stats*/)
{
    RequestTip("rope", false);
}

void RopeLevel::RopeActivated(Item* /*item*/)
{
    // The activated item is ignored. With three hooks, activating one removes three arrows, and
    // later activations no longer reach this handler.
    for (Item* item : level->GetItems())
    {
        if (item->GetType() == Item::ItemHook)
        {
            arrowManager->Remove(item);
            item->Activated.UnHook(this, &RopeLevel::RopeActivated);
        }
    }
}

} // namespace Orvane

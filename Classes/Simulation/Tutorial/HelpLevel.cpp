/*
 * Gives each script its life cycle and its way to ask for tips.
 */
#include "Simulation/Tutorial/HelpLevel.h"

#include "Simulation/Tutorial/TipsManager.h"

namespace Orvane
{

void HelpLevel::Init(Fish* newFish, GameStats* newGameStats, HelpArrowManager* newArrowManager,
                     Level* newLevel, Gui::Control* newTextParent)
{
    fish = newFish;
    gameStats = newGameStats;
    arrowManager = newArrowManager;
    level = newLevel;
    textParent = newTextParent;
    // Must come last, because the overrides use the pointers stored above.
    Initialized();
}

void HelpLevel::Destroy()
{
    Destroyed();
}

void HelpLevel::Update(float /*dt*/) {}

void HelpLevel::RequestTip(const std::string& name, bool showNow)
{
    TipsManager::Instance()->SetTip(name);
    if (showNow)
    {
        // The event hands out a pointer to a changeable string, so listeners get a copy that lives
        // until Invoke returns.
        std::string requested = name;
        TipRequested.Invoke(&requested);
    }
}

} // namespace Orvane

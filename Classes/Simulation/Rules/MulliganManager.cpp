/*
 * Undoes the last shot from two snapshots taken through the game state's events. TurnStarted
 * records the fish, tails, items and active power-ups, TurnEnded adds the tails and power-up
 * counts at the end, and MulliganUsed combines both. The take-back keeps a fixed order: old
 * power-ups are cleared, new ones requested through CreatePowerup, then items, tails and fish
 * restored, and after that the power-ups get their saved data. The lists belong to the caller and
 * are read anew in each step, so they must stay alive as long as events can arrive.
 */
#include "Simulation/Rules/MulliganManager.h"

#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Rules/Mulligan.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <set>
#include <string>

#include <box2d/b2_body.h>

namespace Orvane
{

void MulliganManager::Init(GameStats* stats, Fish* theFish, std::vector<PowerUp*>* activePowerUps,
                           std::vector<Item*>* levelItems, CenterView view)
{
    gameStats = stats;
    fish = theFish;
    powerUps = activePowerUps;
    items = levelItems;
    centerView = std::move(view);
    if (gameStats != nullptr)
    {
        gameStats->TurnStarted.Hook(this, &MulliganManager::TurnStarted);
        gameStats->TurnEnded.Hook(this, &MulliganManager::TurnEnded);
        gameStats->GetMulligan()->Used.Hook(this, &MulliganManager::MulliganUsed);
    }
}

void MulliganManager::TurnStarted(GameStats* stats)
{
    // Each start replaces the whole snapshot, so only the latest shot can be taken back.
    startCounts.clear();
    endCounts.clear();
    startData.clear();
    if (fish != nullptr)
    {
        fishStartPosition = fish->GetPosition();
        fishStartVelocity = fish->GetVelBeforeFling();
    }
    tailsAtStart = stats->GetTails();
    // The lists are walked by index: a callback may append to them.
    for (size_t i = 0; powerUps != nullptr && i < powerUps->size(); ++i)
    {
        PowerUp* powerUp = (*powerUps)[i];
        if (powerUp != nullptr && powerUp->IsActive())
        {
            // Keyed by type, so of two active power-ups of one type the later in the list is the
            // one remembered.
            startCounts[powerUp->GetType()] = powerUp->GetCount();
            startData[powerUp->GetType()] = powerUp->GetMulliganData();
        }
    }
    for (size_t i = 0; items != nullptr && i < items->size(); ++i)
    {
        if (Item* item = (*items)[i])
        {
            item->MulliganRemember();
        }
    }
}

void MulliganManager::TurnEnded(GameStats* stats)
{
    tailsAtEnd = stats->GetTails();
    for (size_t i = 0; powerUps != nullptr && i < powerUps->size(); ++i)
    {
        PowerUp* powerUp = (*powerUps)[i];
        if (powerUp != nullptr && powerUp->IsActive())
        {
            endCounts[powerUp->GetType()] = powerUp->GetCount();
        }
    }
}

void MulliganManager::MulliganUsed(Mulligan* /*mulligan*/)
{
    if (fish == nullptr || gameStats == nullptr || fish->IsInWater())
    {
        return;
    }

    // The report goes to the debug log in one piece when the mulligan is done.
    std::string report = "\nSTARTING MULLIGAN \nStart of turn:";
    PrintCounts(startCounts, report);
    report += "End of turn:";
    PrintCounts(endCounts, report);

    // Every listed power-up is cleared before any is created, because CreatePowerup may append to
    // this same list and the new ones must not be switched off.
    for (size_t i = 0; powerUps != nullptr && i < powerUps->size(); ++i)
    {
        if (PowerUp* powerUp = (*powerUps)[i])
        {
            powerUp->Deactivate(false);
            powerUp->Clear();
        }
    }

    // The union of both snapshots brings back a type used up during the turn as well as one gained
    // in it, and raises the event once for each.
    std::set<PowerUp::PowerUpType> types;
    for (const auto& entry : startCounts)
    {
        types.insert(entry.first);
    }
    for (const auto& entry : endCounts)
    {
        types.insert(entry.first);
    }
    bool first = true;
    for (PowerUp::PowerUpType type : types)
    {
        PowerUpEvent event;
        event.type = type;
        // Fire with 3 uses at the start and 2 at the end comes back with 3; Ice with no start
        // entry and 1 use at the end comes back with 1.
        event.count = std::max(CountOf(startCounts, type), CountOf(endCounts, type));
        if (first)
        {
            report += "Result:";
            first = false;
        }
        report += std::string(Type2String(type)) + " : " + std::to_string(event.count) + " \n";
        // The event is a local object, so a listener must not keep the pointer after the raise.
        CreatePowerup.Invoke(&event);
    }
    if (!report.empty() && report.back() == '\n')
    {
        report.pop_back(); // the log ends the line
    }
    engine::Log::Print(engine::Log::Debug, "MulliganManager", "%s", report.c_str());

    for (size_t i = 0; items != nullptr && i < items->size(); ++i)
    {
        if (Item* item = (*items)[i])
        {
            item->MulliganUse();
        }
    }

    // Firing with 3 tails leaves 2 at the end, and max(3, 2 + 1) gives 3 again. A tail gained
    // during the turn is kept: the end is then 3 and the result 4.
    gameStats->SetTails(std::max(tailsAtStart, tailsAtEnd + 1));

    fish->SetPosition(fishStartPosition);
    if (b2Body* body = fish->Body())
    {
        body->SetLinearVelocity(fishStartVelocity);
    }

    // Runs after CreatePowerup so that power-ups added to the list there are reached too. A type
    // that was not active at the start has no saved data and gets null.
    for (size_t i = 0; powerUps != nullptr && i < powerUps->size(); ++i)
    {
        PowerUp* powerUp = (*powerUps)[i];
        if (powerUp != nullptr && powerUp->IsActive())
        {
            auto found = startData.find(powerUp->GetType());
            powerUp->UseMulliganData(found != startData.end() ? found->second : nullptr,
                                     fishStartPosition);
        }
    }

    if (centerView)
    {
        centerView(fishStartPosition);
    }
}

// Takes a plain int, and a value outside the four cases gives "Unknown".
const char* MulliganManager::Type2String(int type)
{
    switch (type)
    {
    case PowerUp::PowerUpFire:
        return "Fire";
    case PowerUp::PowerUpPinCushion:
        return "Pin Cushion";
    case PowerUp::PowerUpDynamite:
        return "Dynamite";
    case PowerUp::PowerUpIce:
        return "Ice";
    default:
        return "Unknown";
    }
}

// Uses find because a missing type must count as 0, and operator[] would insert an entry and
// cannot be used on a const map.
int MulliganManager::CountOf(const Counts& counts, PowerUp::PowerUpType type)
{
    auto found = counts.find(type);
    return found != counts.end() ? found->second : 0;
}

// Appends one line for each type in enum order, such as "Fire : 3"; an empty map adds nothing,
// leaving the caller's heading alone.
void MulliganManager::PrintCounts(const Counts& counts, std::string& report)
{
    for (const auto& entry : counts)
    {
        report +=
            std::string(Type2String(entry.first)) + " : " + std::to_string(entry.second) + " \n";
    }
}

} // namespace Orvane

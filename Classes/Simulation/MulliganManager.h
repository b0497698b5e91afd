#pragma once

#include "Core/Event.h"
#include "Simulation/Fish.h"
#include "Simulation/GameStats.h"
#include "Simulation/Item.h"
#include "Simulation/Mulligan.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include <box2d/box2d.h>

namespace Orvane
{

// Takes back the last shot when a mulligan is used: snapshots the fish, the tails, the active
// power-ups and the items when a turn starts, the tails and power-up counts when it ends, and
// on a mulligan puts the fish back, gives the shot's tail back, has the game screen re-create
// each power-up type with the larger of its two counts (CreatePowerup) and lets the items
// restore themselves. A mulligan used while the fish is in a bowl restores nothing.
//
// It works over the game screen's power-up type P (IsActive, GetType, GetCount,
// GetMulliganData, Deactivate, Clear, UseMulliganData, and the enum P::PowerUpType) and camera
// C (Center, ResetSmoothness), so the simulation needs no presentation code.
template <class P, class C> class MulliganManager
{
public:
    // One power-up type to re-create with its uses.
    struct PowerUpEvent
    {
        typename P::PowerUpType type = typename P::PowerUpType();
        int count = 0;
    };

    MulliganManager() = default;
    MulliganManager(const MulliganManager&) = delete;
    MulliganManager& operator=(const MulliganManager&) = delete;

    // Raised once per power-up type while a mulligan is restored; the game screen creates the
    // power-up during the raise.
    Events::Event<PowerUpEvent> CreatePowerup;

    // Binds the game screen's objects (none owned) and follows the game state's turns and
    // mulligan. Called once; the game state must not outlive this manager while hooked.
    void Init(GameStats* stats, Fish* theFish, std::vector<P*>* activePowerUps,
              std::vector<Item*>* levelItems, C* theCamera)
    {
        gameStats = stats;
        fish = theFish;
        powerUps = activePowerUps;
        items = levelItems;
        camera = theCamera;
        if (gameStats != nullptr)
        {
            gameStats->TurnStarted.Hook(this, &MulliganManager::TurnStarted);
            gameStats->TurnEnded.Hook(this, &MulliganManager::TurnEnded);
            gameStats->GetMulligan()->Used.Hook(this, &MulliganManager::MulliganUsed);
        }
    }

    // Raised inside GameStats::StartTurn, before the shot's tail is spent.
    void TurnStarted(GameStats* stats)
    {
        startCounts.clear();
        endCounts.clear();
        startData.clear();
        if (fish != nullptr)
        {
            fishStartPosition = fish->GetPosition();
            fishStartVelocity = fish->GetVelBeforeFling();
        }
        tailsAtStart = stats->GetTails();
        ForEachPowerUp(
            [this](P* powerUp)
            {
                if (powerUp->IsActive())
                {
                    startCounts[powerUp->GetType()] = powerUp->GetCount();
                    // Owned by the power-up kind. A pinned body it names is a structural block,
                    // which lives as long as the level; the next level's first mulligan cannot come
                    // before its first turn start replaced it.
                    startData[powerUp->GetType()] = powerUp->GetMulliganData();
                }
            });
        ForEachItem([](Item* item) { item->MulliganRemember(); });
    }

    // Raised inside GameStats::TurnCompleted.
    void TurnEnded(GameStats* stats)
    {
        tailsAtEnd = stats->GetTails();
        ForEachPowerUp(
            [this](P* powerUp)
            {
                if (powerUp->IsActive())
                {
                    endCounts[powerUp->GetType()] = powerUp->GetCount();
                }
            });
    }

    // Raised by Mulligan::Use: the take-back.
    void MulliganUsed(Mulligan* /*mulligan*/)
    {
        if (fish == nullptr || gameStats == nullptr || fish->IsInWater())
        {
            return;
        }

        std::printf("\nSTARTING MULLIGAN \n");
        std::printf("Start of turn:");
        PrintCounts(startCounts);
        std::printf("End of turn:");
        PrintCounts(endCounts);

        ForEachPowerUp(
            [](P* powerUp)
            {
                powerUp->Deactivate(false);
                powerUp->Clear();
            });

        std::set<typename P::PowerUpType> types;
        for (const auto& entry : startCounts)
        {
            types.insert(entry.first);
        }
        for (const auto& entry : endCounts)
        {
            types.insert(entry.first);
        }
        bool first = true;
        for (typename P::PowerUpType type : types)
        {
            PowerUpEvent event;
            event.type = type;
            event.count = std::max(CountOf(startCounts, type), CountOf(endCounts, type));
            if (first)
            {
                std::printf("Result:");
                first = false;
            }
            std::printf("%s : %i \n", Type2String(type), event.count);
            CreatePowerup.Invoke(&event);
        }

        ForEachItem([](Item* item) { item->MulliganUse(); });

        gameStats->SetTails(std::max(tailsAtStart, tailsAtEnd + 1));

        fish->SetPosition(fishStartPosition);
        if (b2Body* body = fish->Body())
        {
            body->SetLinearVelocity(fishStartVelocity);
        }

        ForEachPowerUp(
            [this](P* powerUp)
            {
                if (powerUp->IsActive())
                {
                    auto found = startData.find(powerUp->GetType());
                    powerUp->UseMulliganData(found != startData.end() ? found->second : nullptr,
                                             fishStartPosition);
                }
            });

        if (camera != nullptr)
        {
            camera->Center({fishStartPosition.x, fishStartPosition.y});
            camera->ResetSmoothness();
        }
    }

    // The diagnostics name of a power-up type.
    static const char* Type2String(int type)
    {
        switch (type)
        {
        case 0:
            return "Fire";
        case 1:
            return "Pin Cushion";
        case 2:
            return "Dynamite";
        case 3:
            return "Ice";
        default:
            return "Unknown";
        }
    }

private:
    using Counts = std::map<typename P::PowerUpType, int>;

    static int CountOf(const Counts& counts, typename P::PowerUpType type)
    {
        auto found = counts.find(type);
        return found != counts.end() ? found->second : 0;
    }

    static void PrintCounts(const Counts& counts)
    {
        for (const auto& entry : counts)
        {
            std::printf("%s : %i \n", Type2String(entry.first), entry.second);
        }
    }

    // Walks the power-up list by index: a callback may append to it.
    template <class F> void ForEachPowerUp(F action)
    {
        for (size_t i = 0; powerUps != nullptr && i < powerUps->size(); ++i)
        {
            if (P* powerUp = (*powerUps)[i])
            {
                action(powerUp);
            }
        }
    }

    template <class F> void ForEachItem(F action)
    {
        for (size_t i = 0; items != nullptr && i < items->size(); ++i)
        {
            if (Item* item = (*items)[i])
            {
                action(item);
            }
        }
    }

    Counts startCounts;
    Counts endCounts;
    std::map<typename P::PowerUpType, void*> startData;
    b2Vec2 fishStartPosition = b2Vec2(0.0f, 0.0f);
    b2Vec2 fishStartVelocity = b2Vec2(0.0f, 0.0f);
    int tailsAtStart = 0;
    int tailsAtEnd = 0;
    C* camera = nullptr;
    GameStats* gameStats = nullptr;
    Fish* fish = nullptr;
    std::vector<P*>* powerUps = nullptr;
    std::vector<Item*>* items = nullptr;
};

} // namespace Orvane

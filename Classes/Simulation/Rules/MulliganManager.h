#pragma once

#include "Core/Event.h"
#include "Simulation/PowerUps/PowerUp.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <box2d/b2_math.h>

namespace Orvane
{

class Fish;
class GameStats;
class Item;
class Mulligan;

// Takes back the last shot when a mulligan is used: snapshots the fish, the tails, the active
// power-ups and the items when a turn starts, the tails and power-up counts when it ends, and
// on a mulligan puts the fish back, gives the shot's tail back, has the game screen re-create
// each power-up type with the larger of its two counts (CreatePowerup), lets the items restore
// themselves and puts the view on the fish. A mulligan used while the fish is in a bowl
// restores nothing.
class MulliganManager
{
public:
    // One power-up type to re-create with its uses.
    struct PowerUpEvent
    {
        PowerUp::PowerUpType type = PowerUp::PowerUpFire;
        int count = 0;
    };

    // Puts the view on a world point at once: the game screen centres its camera there and
    // drops the smoothing.
    using CenterView = std::function<void(const b2Vec2& point)>;

    MulliganManager() = default;
    MulliganManager(const MulliganManager&) = delete;
    MulliganManager& operator=(const MulliganManager&) = delete;

    // Raised once per power-up type while a mulligan is restored; the game screen creates the
    // power-up during the raise.
    Events::Event<PowerUpEvent> CreatePowerup;

    // Binds the game screen's objects (none owned) and follows the game state's turns and
    // mulligan. Called once; the game state is deleted before this manager.
    void Init(GameStats* stats, Fish* theFish, std::vector<PowerUp*>* activePowerUps,
              std::vector<Item*>* levelItems, CenterView centerView);

    // Raised inside GameStats::StartTurn, before the shot's tail is spent.
    void TurnStarted(GameStats* stats);
    // Raised inside GameStats::TurnCompleted.
    void TurnEnded(GameStats* stats);
    // Raised by Mulligan::Use: the take-back.
    void MulliganUsed(Mulligan* mulligan);

    // The diagnostics name of a power-up type.
    static const char* Type2String(int type);

private:
    using Counts = std::map<PowerUp::PowerUpType, int>;

    static int CountOf(const Counts& counts, PowerUp::PowerUpType type);
    static void PrintCounts(const Counts& counts, std::string& report);

    Counts startCounts;
    Counts endCounts;
    // Owned by the power-up kinds. A pinned body is a structural block, which lives as long as
    // its level; the next level's first mulligan cannot come before its first turn start has
    // replaced it.
    std::map<PowerUp::PowerUpType, void*> startData;
    b2Vec2 fishStartPosition = b2Vec2(0.0f, 0.0f);
    b2Vec2 fishStartVelocity = b2Vec2(0.0f, 0.0f);
    int tailsAtStart = 0;
    int tailsAtEnd = 0;
    CenterView centerView;
    GameStats* gameStats = nullptr;
    Fish* fish = nullptr;
    std::vector<PowerUp*>* powerUps = nullptr;
    std::vector<Item*>* items = nullptr;
};

} // namespace Orvane

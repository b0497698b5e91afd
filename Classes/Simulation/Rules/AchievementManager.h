#pragma once

#include "Simulation/Objects/Toy.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/PlayerData.h"

#include <set>
#include <string>

namespace Orvane
{

class DynamitePowerUp;
class GameStats;
class IFlammable;
class IFreezable;
class Item;
class PowerUp;

// Decides, for one game screen, when the player has earned one of the host's achievements and
// sends its identifier through the profile; it also asks for the rating prompt after the sixth
// PlayRoom level is won. The counters (dynamite blasts, objects set burning or freezing, hooks
// holding the fish) belong to one level attempt and start at 0 at every Reset. An identifier may
// be sent more than once.
//
// The manager follows the game state of its screen, the hooks of the level being played, the
// power-ups the game state reports and the level manager's three-star count. The game screen
// deletes its game state and levels before the manager, and their events drop the manager's
// subscriptions with them. Power-ups tell the manager when they are deleted; the manager
// unhooks itself from those still alive and from the level manager when it is destroyed.
class AchievementManager
{
public:
    // Sends through the profile and follows the level manager's three-star count once
    // attached; both must outlive the manager.
    explicit AchievementManager(PlayerData* profile = PlayerData::Instance(),
                                LevelManager* levels = LevelManager::Instance());
    ~AchievementManager();

    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;

    // Follows the game state's finished levels, cash-outs and power-ups, and the count of
    // three-star levels; only the first call attaches.
    void Init(GameStats* stats);
    // Zeroes the counters of the level attempt and follows every hook of the game state's
    // level (once each, however often it is called for the same level).
    void Reset();

    void InvokeAchievement(const std::string& id);

    // The handlers of the game state's and the hooks' events; each applies one rule below.
    void HoleInOneCheck(GameStats* stats);
    void StarFishCheck(GameStats* stats);
    void CheckForThreeOfAKind(GameStats* stats);
    void HookEnabled(Item* item);
    void HookDisabled(Item* item);
    // Follows the new power-up's blasts, ignitions or freezes (once per power-up), then
    // applies the combination rule.
    void PowerUpPickedUp(PowerUp* powerUp);
    void DynamiteExploded(DynamitePowerUp* dynamite);
    void FlammableAdded(IFlammable* flammable);
    void FreezableAdded(IFreezable* freezable);

    // The three-star count over all chapters has changed: exactly 10 and exactly 30 earn.
    void CheckForSuperStars(LevelManager* levels);
    // A finished level: won with one shot, or with more shots and one, two or more than two
    // tails left.
    void CheckShots(bool won, int shotsUsed, int tailsLeft);
    // A finished level: won with three stars; the sixth PlayRoom level won (levelNo counts
    // from 0) asks for the rating prompt.
    void CheckStars(bool won, int stars, LevelChapter::ChapterName chapter, int levelNo);
    // A cash-out of the slot machine: three of a kind (kind 3) of the first toy's type earns
    // that toy's achievement, and all seven types cashed so in this run one more.
    void CheckCashOut(int kind, ORVToyType firstToy);
    // A power-up picked up while combined with that many other active power-ups.
    void CheckPickUp(int combinedCount);
    // The third dynamite blast of the attempt earns.
    void CountDynamiteBlast();
    // The 75th object set burning in the attempt earns, and every one after it.
    void CountIgnition();
    // The 50th object set freezing in the attempt earns, and every one after it.
    void CountFreeze();
    // A hook caught the fish: two holding at once earn, three or more earn another.
    void CountHookCaught();
    // A hook let the fish go; the count never goes below 0.
    void CountHookReleased();

    int GetDynamiteBlasts() const { return dynamiteBlasts; }
    int GetIgnitions() const { return ignitions; }
    int GetFreezes() const { return freezes; }
    int GetHooksHolding() const { return hooksHolding; }

    // The identifier of three of a kind of each toy type.
    static const char* ThreeOfAKindId(ORVToyType type);

private:
    // A followed power-up is being deleted: forget it.
    void PowerUpDeleting(PowerUp* powerUp);
    void UnhookPowerUp(PowerUp* powerUp);

    PlayerData* profile = nullptr;
    LevelManager* levels = nullptr;
    GameStats* gameStats = nullptr;
    int dynamiteBlasts = 0;
    int ignitions = 0;
    int freezes = 0;
    int hooksHolding = 0;
    // The power-ups followed and not yet deleted.
    std::set<PowerUp*> powerUps;
};

} // namespace Orvane

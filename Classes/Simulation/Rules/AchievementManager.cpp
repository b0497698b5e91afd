/*
 * Turns game events into achievement identifiers and sends them through the profile. Init
 * subscribes to the game state and the level manager; Reset zeroes the counters and subscribes to
 * the hooks of the current level, which it can reach only after Init. Most handlers just take
 * plain values from the sender and pass them to a Check or Count method that holds the rule.
 * Power-ups are followed from their pick-up until they announce their deletion, and the set of
 * them tells the destructor which to unhook.
 */
#include "Simulation/Rules/AchievementManager.h"

#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Rules/SlotMachine.h"
#include "engine/base/Log.h"

namespace Orvane
{

AchievementManager::AchievementManager(PlayerData* profile, LevelManager* levels)
    : profile(profile), levels(levels)
{
    // No game state is attached yet, so this only zeroes the counters; following the hooks takes
    // another Reset after Init.
    Reset();
}

AchievementManager::~AchievementManager()
{
    for (PowerUp* powerUp : powerUps)
    {
        // UnhookPowerUp leaves the set alone, so the loop's iterator stays valid; the set is
        // cleared afterwards.
        UnhookPowerUp(powerUp);
    }
    powerUps.clear();
    // The same condition under which Init subscribed. The game state is only compared with null,
    // not used, since it may already be deleted.
    if (gameStats != nullptr && levels != nullptr)
    {
        levels->ThreeStarLevelCountChanged.UnHook(this, &AchievementManager::CheckForSuperStars);
    }
    gameStats = nullptr;
}

void AchievementManager::Init(GameStats* stats)
{
    if (gameStats != nullptr || stats == nullptr)
    {
        return;
    }
    gameStats = stats;
    if (levels != nullptr)
    {
        levels->ThreeStarLevelCountChanged.Hook(this, &AchievementManager::CheckForSuperStars);
    }
    // Both handlers run for one finished level, so a single win can earn a shot or tail
    // achievement and the three-star one.
    stats->GameOver.Hook(this, &AchievementManager::HoleInOneCheck);
    stats->GameOver.Hook(this, &AchievementManager::StarFishCheck);
    stats->CashedOut.Hook(this, &AchievementManager::CheckForThreeOfAKind);
    stats->PowerUpPickedUp.Hook(this, &AchievementManager::PowerUpPickedUp);
}

void AchievementManager::Reset()
{
    dynamiteBlasts = 0;
    ignitions = 0;
    freezes = 0;
    hooksHolding = 0;
    // The counters are already zeroed at this point, so a Reset without a level still starts a new
    // count.
    if (gameStats == nullptr || gameStats->GetCurrentLevel() == nullptr)
    {
        return;
    }
    for (Item* item : gameStats->GetCurrentLevel()->GetItems())
    {
        if (item == nullptr || item->GetType() != Item::ItemHook)
        {
            continue;
        }
        // The items are alive (they belong to the level being played): dropping a
        // subscription made by an earlier Reset keeps each catch counted once.
        item->HookEnabled.UnHook(this, &AchievementManager::HookEnabled);
        item->HookDisabled.UnHook(this, &AchievementManager::HookDisabled);
        item->HookEnabled.Hook(this, &AchievementManager::HookEnabled);
        item->HookDisabled.Hook(this, &AchievementManager::HookDisabled);
    }
}

void AchievementManager::HoleInOneCheck(GameStats* stats)
{
    CheckShots(stats->WasLevelASucces(), stats->ShotsUsed(), stats->GetTails());
}

void AchievementManager::StarFishCheck(GameStats* stats)
{
    const Level* level = stats->GetCurrentLevel();
    // Without a level there is no level number to ask the rating prompt for.
    CheckStars(stats->WasLevelASucces(), stats->GetStars(), stats->GetChapter(),
               level != nullptr ? level->GetLevelNo() : -1);
}

void AchievementManager::CheckForThreeOfAKind(GameStats* stats)
{
    SlotMachine* machine = stats->GetSlotMachine();
    // The first slot is enough, because with three of a kind the other toys have the same type. An
    // empty first slot means there is nothing to judge.
    const Toy* first = machine->GetSlot(0);
    if (first == nullptr)
    {
        return;
    }
    CheckCashOut(machine->GetKind(), first->GetType());
}

void AchievementManager::PowerUpPickedUp(PowerUp* powerUp)
{
    if (powerUp == nullptr)
    {
        return;
    }
    // insert reports true only for a power-up not yet in the set. Hooking one again at a repeated
    // report would count each of its blasts, ignitions or freezes twice. The combination rule
    // below runs at every report.
    if (powerUps.insert(powerUp).second)
    {
        powerUp->Deleting.Hook(this, &AchievementManager::PowerUpDeleting);
        if (auto* dynamite = dynamic_cast<DynamitePowerUp*>(powerUp))
        {
            dynamite->Exploded.Hook(this, &AchievementManager::DynamiteExploded);
        }
        else if (auto* ice = dynamic_cast<IcePowerUp*>(powerUp))
        {
            ice->FreezableAdded.Hook(this, &AchievementManager::FreezableAdded);
        }
        else if (auto* fire = dynamic_cast<FirePowerUp*>(powerUp))
        {
            fire->FlammableAdded.Hook(this, &AchievementManager::FlammableAdded);
        }
    }
    CheckPickUp(static_cast<int>(powerUp->GetCombined().size()));
}

void AchievementManager::DynamiteExploded(DynamitePowerUp*)
{
    CountDynamiteBlast();
}

void AchievementManager::FlammableAdded(IFlammable*)
{
    CountIgnition();
}

void AchievementManager::FreezableAdded(IFreezable*)
{
    CountFreeze();
}

// Forgetting the pointer is essential: the destructor would otherwise try to unhook from a deleted
// power-up.
void AchievementManager::PowerUpDeleting(PowerUp* powerUp)
{
    // The power-up is half gone: its events drop their subscriptions themselves.
    powerUps.erase(powerUp);
}

// Mirrors the subscriptions made in PowerUpPickedUp, so a new kind of power-up needs its branch in
// both methods.
void AchievementManager::UnhookPowerUp(PowerUp* powerUp)
{
    powerUp->Deleting.UnHook(this, &AchievementManager::PowerUpDeleting);
    if (auto* dynamite = dynamic_cast<DynamitePowerUp*>(powerUp))
    {
        dynamite->Exploded.UnHook(this, &AchievementManager::DynamiteExploded);
    }
    else if (auto* ice = dynamic_cast<IcePowerUp*>(powerUp))
    {
        ice->FreezableAdded.UnHook(this, &AchievementManager::FreezableAdded);
    }
    else if (auto* fire = dynamic_cast<FirePowerUp*>(powerUp))
    {
        fire->FlammableAdded.UnHook(this, &AchievementManager::FlammableAdded);
    }
}

void AchievementManager::HookEnabled(Item*)
{
    CountHookCaught();
}

void AchievementManager::HookDisabled(Item*)
{
    CountHookReleased();
}

void AchievementManager::InvokeAchievement(const std::string& id)
{
    engine::Log::Print(engine::Log::Debug, "AchievementManager", "\nAchievement unlocked :  %s",
                       id.c_str());
    // Without a profile the achievement is logged but not sent.
    if (profile != nullptr)
    {
        profile->InvokeAchievement(id);
    }
}

void AchievementManager::CheckForSuperStars(LevelManager* manager)
{
    if (manager == nullptr)
    {
        return;
    }
    const int count = manager->ThreeStarLevelCount();
    // The level manager raises its event only when the count differs, so staying at 10 does not
    // send again; counts from 11 to 29 send nothing.
    if (count == 10)
    {
        InvokeAchievement("1848");
    }
    else if (count == 30)
    {
        InvokeAchievement("1847");
    }
}

void AchievementManager::CheckShots(bool won, int shotsUsed, int tailsLeft)
{
    if (!won)
    {
        return;
    }
    // The branches exclude each other and the single shot comes first: one shot with 3 tails left
    // sends only "1843", while two shots with 3 tails left send "1844".
    if (shotsUsed == 1)
    {
        InvokeAchievement("1843");
    }
    else if (tailsLeft > 2)
    {
        InvokeAchievement("1844");
    }
    else if (tailsLeft == 2)
    {
        InvokeAchievement("1846");
    }
    else if (tailsLeft == 1)
    {
        InvokeAchievement("1845");
    }
}

void AchievementManager::CheckStars(bool won, int stars, LevelChapter::ChapterName chapter,
                                    int levelNo)
{
    if (!won)
    {
        return;
    }
    if (stars == 3)
    {
        InvokeAchievement("1849");
    }
    // Independent of the stars: winning this level with 3 stars sends "1849" and also asks for the
    // rating prompt.
    if (levelNo == 5 && chapter == LevelChapter::PlayRoom && profile != nullptr)
    {
        profile->InvokeAppIRater();
    }
}

void AchievementManager::CheckCashOut(int kind, ORVToyType firstToy)
{
    const char* id = ThreeOfAKindId(firstToy);
    // A toy value without an identifier stops here, before it can be marked in the profile.
    if (kind != 3 || id == nullptr)
    {
        return;
    }
    if (profile != nullptr)
    {
        // Marked before the test below, so the cash-out that completes the seventh type sends its
        // own identifier and then "1835". The marks are kept in the profile and Reset does not
        // clear them, so each later three of a kind sends "1835" again.
        profile->UnlockThreeToys(firstToy);
    }
    InvokeAchievement(id);
    if (profile != nullptr && profile->AllThreeToysUnlocked())
    {
        InvokeAchievement("1835");
    }
}

void AchievementManager::CheckPickUp(int combinedCount)
{
    if (combinedCount >= 2)
    {
        InvokeAchievement("1832");
    }
}

void AchievementManager::CountDynamiteBlast()
{
    // Equality makes this fire once per attempt: the fourth blast sends nothing, and only Reset
    // makes a third blast possible again.
    if (++dynamiteBlasts == 3)
    {
        InvokeAchievement("1831");
    }
}

void AchievementManager::CountIgnition()
{
    // Unlike the dynamite rule this keeps sending: the 74th ignition sends nothing, the 75th and
    // the 76th both do.
    if (++ignitions >= 75)
    {
        InvokeAchievement("1834");
    }
}

void AchievementManager::CountFreeze()
{
    if (++freezes >= 50)
    {
        InvokeAchievement("1833");
    }
}

void AchievementManager::CountHookCaught()
{
    // Only a catch is judged, not a release. Going from 3 hooks to 2 sends nothing, but catching
    // again brings the count back to 3 and sends "1830" once more.
    ++hooksHolding;
    if (hooksHolding == 2)
    {
        InvokeAchievement("1829");
    }
    else if (hooksHolding >= 3)
    {
        InvokeAchievement("1830");
    }
}

void AchievementManager::CountHookReleased()
{
    // Reset zeroes the count without asking whether hooks still hold; a release that arrives
    // afterwards would otherwise make it negative and spoil the next catches.
    if (hooksHolding > 0)
    {
        --hooksHolding;
    }
}

const char* AchievementManager::ThreeOfAKindId(ORVToyType type)
{
    // The identifiers do not follow the order of the toy types, so each is spelled out. With no
    // default label, a compiler can warn when a type has no case; a value outside the cases falls
    // through to the null below.
    switch (type)
    {
    case ToyBall:
        return "1838";
    case ToyCar:
        return "1841";
    case ToyDoll:
        return "1842";
    case ToyDuck:
        return "1840";
    case ToyHorse:
        return "1836";
    case ToySheep:
        return "1839";
    case ToyTeddy:
        return "1837";
    }
    return nullptr;
}

} // namespace Orvane

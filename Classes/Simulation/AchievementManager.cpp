/*
 * Turns game events and level results into achievement ids, prints each id and hands it to the
 * player profile when there is one. Init hooks the level manager's three-star event and the
 * destructor unhooks it, so the level manager has to outlive this object. The Count methods work
 * on totals that Reset clears, while the Check methods judge the values passed in.
 * InvokeAchievement does not filter repeats, so one id can reach the profile several times.
 */
#include "Simulation/AchievementManager.h"

#include <cstdio>

namespace Orvane
{

AchievementManager::AchievementManager(PlayerData* profile, LevelManager* levels)
    : profile(profile), levels(levels)
{
    Reset();
}

AchievementManager::~AchievementManager()
{
    if (attached && levels != nullptr)
    {
        levels->ThreeStarLevelCountChanged.UnHook(this, &AchievementManager::CheckForSuperStars);
    }
}

void AchievementManager::Init()
{
    // A second call returns here, so the handler is hooked once. Without a level manager attached
    // stays false and the destructor has nothing to undo.
    if (attached || levels == nullptr)
    {
        return;
    }
    attached = true;
    levels->ThreeStarLevelCountChanged.Hook(this, &AchievementManager::CheckForSuperStars);
}

void AchievementManager::Reset()
{
    dynamiteBlasts = 0;
    ignitions = 0;
    freezes = 0;
    hooksHolding = 0;
}

void AchievementManager::InvokeAchievement(const std::string& id)
{
    std::printf("\nAchievement unlocked :  %s\n", id.c_str());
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
    // The first match wins: a win with one shot and three tails left raises 1843 and not 1844 as
    // well.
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
    if (levelNo == 5 && chapter == LevelChapter::PlayRoom && profile != nullptr)
    {
        profile->InvokeAppIRater();
    }
}

void AchievementManager::CheckCashOut(int kind, ORVToyType firstToy)
{
    const char* id = ThreeOfAKindId(firstToy);
    if (kind != 3 || id == nullptr)
    {
        return;
    }
    if (profile != nullptr)
    {
        // Recorded before AllThreeToysUnlocked is asked below, so the toy just cashed in can
        // complete the set.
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
    if (++dynamiteBlasts == 3)
    {
        InvokeAchievement("1831");
    }
}

void AchievementManager::CountIgnition()
{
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
    ++hooksHolding;
    // Counts hooks holding at the same moment: catch, release, catch gives 1, 0, 1 and no award,
    // while two catches in a row give 2.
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
    // A hook caught before Reset may be released after it; the guard keeps the count from going
    // below zero.
    if (hooksHolding > 0)
    {
        --hooksHolding;
    }
}

const char* AchievementManager::ThreeOfAKindId(ORVToyType type)
{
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

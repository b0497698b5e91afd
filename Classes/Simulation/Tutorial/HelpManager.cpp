/*
 * Picks the scripts for a level, starts them and takes them down again. InitFromLevel builds the
 * list, and every change of scripts goes through SetCurrentLevel, which finishes the old ones
 * before it starts the new. Tips travel from a script's TipRequested through RequestTip to the
 * manager's own event. Init has to come before InitFromLevel, or no script is started.
 */
#include "Simulation/Tutorial/HelpManager.h"

#include "Simulation/Tutorial/HelpArrowManager.h"
#include "Simulation/Tutorial/HelpLevel.h"
#include "Simulation/Tutorial/Scripts/CombinePowerupsLevel.h"
#include "Simulation/Tutorial/Scripts/LearnToFlingLevel.h"
#include "Simulation/Tutorial/Scripts/PokeLevel.h"
#include "Simulation/Tutorial/Scripts/PowerUpLevel.h"
#include "Simulation/Tutorial/Scripts/RopeLevel.h"
#include "Simulation/Tutorial/Scripts/TapLevel.h"
#include "Simulation/Tutorial/Scripts/ThreeOfAKindLevel.h"
#include "Simulation/Tutorial/Scripts/ToyLevel.h"
#include "Simulation/Tutorial/Scripts/ZoomOutLevel.h"
#include "engine/base/Log.h"

namespace Orvane
{

namespace
{

// The lesson of a level on its first load, or null.
std::unique_ptr<HelpLevel> LessonFor(LevelChapter::ChapterName chapter, int levelIndex)
{
    if (chapter == LevelChapter::LivingRoom)
    {
        return levelIndex == 3 ? std::make_unique<RopeLevel>() : nullptr;
    }
    if (chapter != LevelChapter::PlayRoom)
    {
        return nullptr;
    }
    // Indexes are 0-based, so case 3 is the fourth level. Levels 6, 8, 9 and 10 have no lesson of
    // their own, nor does anything above 13.
    switch (levelIndex)
    {
    case 0:
        return std::make_unique<LearnToFlingLevel>();
    case 1:
        return std::make_unique<ZoomOutLevel>();
    case 2:
        return std::make_unique<ToyLevel>();
    case 3:
        return std::make_unique<ThreeOfAKindLevel>();
    case 4:
        return std::make_unique<PokeLevel>();
    case 5:
        return std::make_unique<PowerUpLevel>(PowerUp::PowerUpFire);
    case 7:
        return std::make_unique<PowerUpLevel>(PowerUp::PowerUpDynamite);
    case 11:
        return std::make_unique<PowerUpLevel>(PowerUp::PowerUpPinCushion);
    case 12:
        return std::make_unique<CombinePowerupsLevel>();
    case 13:
        return std::make_unique<PowerUpLevel>(PowerUp::PowerUpIce);
    default:
        return nullptr;
    }
}

// The first ten rooms of the first chapter show when a tap would poke.
const int LastTapLevelIndex = 9;

} // namespace

HelpManager::~HelpManager()
{
    // An empty list runs only the teardown half of SetCurrentLevel, so the null level is never
    // handed to a script.
    SetCurrentLevel({}, nullptr);
}

void HelpManager::Init(Fish* newFish, GameStats* newGameStats, HelpArrowManager* newArrowManager,
                       Gui::Control* newTextParent)
{
    fish = newFish;
    gameStats = newGameStats;
    arrowManager = newArrowManager;
    textParent = newTextParent;
}

void HelpManager::Reset(int /*levelIndex*/)
{
    // Null until Init has run. Clearing the arrows before the scripts means that a script removing
    // its own arrows during teardown finds none left, and no removal is announced twice.
    if (arrowManager != nullptr)
    {
        arrowManager->RemoveAll();
    }
    SetCurrentLevel({}, nullptr);
}

void HelpManager::InitFromLevel(Level* level, int levelIndex, LevelChapter::ChapterName chapter,
                                bool restart)
{
    if (fish == nullptr || gameStats == nullptr || arrowManager == nullptr || level == nullptr)
    {
        engine::Log::Print(engine::Log::Debug, "ZEP LOG: ",
                           "HelpManager starts no tutorial without its fish, game state, arrows "
                           "and level");
        // The scripts of the previous level are still taken down, so a failed start leaves none of
        // them running.
        SetCurrentLevel({}, nullptr);
        return;
    }
    std::vector<std::unique_ptr<HelpLevel>> chosen;
    // In the play room, index 3 gets the three-of-a-kind lesson and then the tap script on a first
    // load, but only the tap script on a restart. Index 11 gets its lesson alone, and on a restart
    // nothing.
    if (!restart)
    {
        std::unique_ptr<HelpLevel> lesson = LessonFor(chapter, levelIndex);
        if (lesson != nullptr)
        {
            chosen.push_back(std::move(lesson));
        }
    }
    if (chapter == LevelChapter::PlayRoom && levelIndex >= 0 && levelIndex <= LastTapLevelIndex)
    {
        chosen.push_back(std::make_unique<TapLevel>());
    }
    SetCurrentLevel(std::move(chosen), level);
}

void HelpManager::SetCurrentLevel(std::vector<std::unique_ptr<HelpLevel>> newScripts, Level* level)
{
    // Taken out first, so nothing reached from a script's teardown sees it still listed.
    std::vector<std::unique_ptr<HelpLevel>> old = std::move(scripts);
    scripts.clear();
    for (const std::unique_ptr<HelpLevel>& script : old)
    {
        // Destroy runs while the tip hook is still in place, so a tip requested during teardown is
        // still passed on.
        script->Destroy();
        script->TipRequested.UnHook(this, &HelpManager::RequestTip);
    }
    // The old scripts are gone before any new Init runs. Otherwise a late teardown could undo what
    // a new script has set up, such as the pull block of PokeLevel.
    old.clear();

    scripts = std::move(newScripts);
    for (const std::unique_ptr<HelpLevel>& script : scripts)
    {
        script->Init(fish, gameStats, arrowManager, level, textParent);
        // Hooked after Init, so a tip requested from within Initialized becomes the current one
        // but is not passed on as a request to show it. The scripts ask from their event handlers
        // instead.
        script->TipRequested.Hook(this, &HelpManager::RequestTip);
    }
}

void HelpManager::RequestTip(std::string* name)
{
    TipRequested.Invoke(name);
}

void HelpManager::Update(float dt)
{
    // Walks the live list, so a script must not cause SetCurrentLevel or Reset from its Update.
    for (const std::unique_ptr<HelpLevel>& script : scripts)
    {
        script->Update(dt);
    }
}

std::vector<HelpLevel*> HelpManager::GetScripts() const
{
    // The pointers stay owned by the manager and are valid only until the scripts are next
    // replaced.
    std::vector<HelpLevel*> list;
    for (const std::unique_ptr<HelpLevel>& script : scripts)
    {
        list.push_back(script.get());
    }
    return list;
}

} // namespace Orvane

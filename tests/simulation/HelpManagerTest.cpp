/*
 * Checks which tutorial scripts start for a level and how the manager runs and ends them. The
 * choice is tested as a table of chapter, index and restart flag against the names of the created
 * scripts. The life cycle is tested with spy scripts that write every call into a shared journal,
 * while the fixture collects the tips that get through the manager. The manager has to be given
 * its objects through Init before InitFromLevel starts anything, and it owns the scripts from the
 * moment they are handed over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FishTestWorld.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/HelpArrowManager.h"
#include "Simulation/Tutorial/HelpLevel.h"
#include "Simulation/Tutorial/HelpManager.h"
#include "Simulation/Tutorial/Scripts/CombinePowerupsLevel.h"
#include "Simulation/Tutorial/Scripts/LearnToFlingLevel.h"
#include "Simulation/Tutorial/Scripts/PokeLevel.h"
#include "Simulation/Tutorial/Scripts/PowerUpLevel.h"
#include "Simulation/Tutorial/Scripts/RopeLevel.h"
#include "Simulation/Tutorial/Scripts/TapLevel.h"
#include "Simulation/Tutorial/Scripts/ThreeOfAKindLevel.h"
#include "Simulation/Tutorial/Scripts/ToyLevel.h"
#include "Simulation/Tutorial/Scripts/ZoomOutLevel.h"

using Orvane::HelpLevel;
using Orvane::HelpManager;
using Orvane::LevelChapter;

namespace
{

// What a script is, as the table names it.
std::string KindOf(HelpLevel* script)
{
    // Each type is found by a dynamic_cast, and the first match wins. A null or unlisted script
    // fails all the casts and ends as "unknown", so it shows up as a readable mismatch in the
    // table.
    if (auto* powerUp = dynamic_cast<Orvane::PowerUpLevel*>(script))
    {
        // The order must match the numbers of the power-up types, since the type is used directly
        // as the index. A fifth type would need an entry here, or the lookup would read past the
        // array.
        const char* const types[] = {"fire", "pincushion", "dynamite", "ice"};
        return std::string("PowerUp:") + types[powerUp->GetPowerUpType()];
    }
    if (dynamic_cast<Orvane::LearnToFlingLevel*>(script) != nullptr)
    {
        return "LearnToFling";
    }
    if (dynamic_cast<Orvane::ZoomOutLevel*>(script) != nullptr)
    {
        return "ZoomOut";
    }
    if (dynamic_cast<Orvane::ToyLevel*>(script) != nullptr)
    {
        return "Toy";
    }
    if (dynamic_cast<Orvane::ThreeOfAKindLevel*>(script) != nullptr)
    {
        return "ThreeOfAKind";
    }
    if (dynamic_cast<Orvane::PokeLevel*>(script) != nullptr)
    {
        return "Poke";
    }
    if (dynamic_cast<Orvane::CombinePowerupsLevel*>(script) != nullptr)
    {
        return "Combine";
    }
    if (dynamic_cast<Orvane::RopeLevel*>(script) != nullptr)
    {
        return "Rope";
    }
    if (dynamic_cast<Orvane::TapLevel*>(script) != nullptr)
    {
        return "Tap";
    }
    return "unknown";
}

// A script that writes down its life into a shared journal; its destructor asks for a tip, which
// must no longer reach the manager.
class SpyScript : public HelpLevel
{
public:
    SpyScript(std::string name, std::vector<std::string>* journal)
        : name(std::move(name)), journal(journal)
    {
    }
    // The journal is written to here, so it must outlive the script. In the test below the closing
    // Reset deletes the last spy while the local journal still exists.
    ~SpyScript() override
    {
        journal->push_back(name + " deleted");
        // If the manager were still hooked to the script, a tip such as "a late" would turn up in
        // the fixture's tips.
        RequestTip(name + " late", true);
    }

    void Update(float dt) override
    {
        // std::to_string writes a float with six decimals, so a step of 0.5 is recorded as
        // "0.500000".
        journal->push_back(name + " update " + std::to_string(dt));
        RequestTip(name, true);
    }

    // Open up the protected members the manager fills in, so that the test can compare them with
    // what it passed.
    Orvane::Level* GivenLevel() const { return level; }
    Orvane::HelpArrowManager* GivenArrows() const { return arrowManager; }

protected:
    void Initialized() override { journal->push_back(name + " init"); }
    void Destroyed() override { journal->push_back(name + " destroy"); }

private:
    std::string name;
    std::vector<std::string>* journal;
};

class HelpManagerTest : public ::testing::Test
{
protected:
    HelpManagerTest()
    {
        stats.Reset(3, nullptr, nullptr);
        // Tips come out of the manager's own event, so what is collected here has passed from a
        // script through the manager.
        manager.TipRequested.Hook(this, &HelpManagerTest::TipRequested);
    }

    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> kinds;
        for (HelpLevel* script : manager.GetScripts())
        {
            kinds.push_back(KindOf(script));
        }
        return kinds;
    }

    // The name is copied because the pointer belongs to whoever raised the event.
    void TipRequested(std::string* name) { tips.push_back(*name); }

    // The manager is declared after the objects it is given, so it is destroyed before them.
    FishTestWorld world;
    Orvane::GameStats stats;
    Orvane::HelpArrowManager arrows;
    // A room without objects: the scripts find nothing to point at.
    Orvane::Level level{"no-such-level.xml"};
    HelpManager manager;
    std::vector<std::string> tips;
};

} // namespace

TEST_F(HelpManagerTest, ScriptsChosenByChapterIndexAndRestart)
{
    struct Case
    {
        LevelChapter::ChapterName chapter;
        int index;
        bool restart;
        std::vector<std::string> kinds;
    };
    // A restart drops the lesson of a level but keeps Tap, which runs in the play room for indices
    // 0 to 9. Index 4 gives Poke and Tap at first, and Tap alone on a restart; index 11 has no
    // Tap, so its restart gives nothing. The rows with -1, 14 and the kitchen check that an index
    // or chapter without an entry gives an empty list.
    const Case cases[] = {
        {LevelChapter::PlayRoom, 0, false, {"LearnToFling", "Tap"}},
        {LevelChapter::PlayRoom, 0, true, {"Tap"}},
        {LevelChapter::PlayRoom, 1, false, {"ZoomOut", "Tap"}},
        {LevelChapter::PlayRoom, 2, false, {"Toy", "Tap"}},
        {LevelChapter::PlayRoom, 3, false, {"ThreeOfAKind", "Tap"}},
        {LevelChapter::PlayRoom, 4, false, {"Poke", "Tap"}},
        {LevelChapter::PlayRoom, 4, true, {"Tap"}},
        {LevelChapter::PlayRoom, 5, false, {"PowerUp:fire", "Tap"}},
        {LevelChapter::PlayRoom, 6, false, {"Tap"}},
        {LevelChapter::PlayRoom, 7, false, {"PowerUp:dynamite", "Tap"}},
        {LevelChapter::PlayRoom, 8, false, {"Tap"}},
        {LevelChapter::PlayRoom, 9, false, {"Tap"}},
        {LevelChapter::PlayRoom, 9, true, {"Tap"}},
        {LevelChapter::PlayRoom, 10, false, {}},
        {LevelChapter::PlayRoom, 11, false, {"PowerUp:pincushion"}},
        {LevelChapter::PlayRoom, 11, true, {}},
        {LevelChapter::PlayRoom, 12, false, {"Combine"}},
        {LevelChapter::PlayRoom, 13, false, {"PowerUp:ice"}},
        {LevelChapter::PlayRoom, 14, false, {}},
        {LevelChapter::PlayRoom, -1, false, {}},
        {LevelChapter::LivingRoom, 3, false, {"Rope"}},
        {LevelChapter::LivingRoom, 3, true, {}},
        {LevelChapter::LivingRoom, 0, false, {}},
        {LevelChapter::Kitchen, 0, false, {}},
        {LevelChapter::Kitchen, 3, false, {}},
    };
    manager.Init(&world.fish, &stats, &arrows, nullptr);
    for (const Case& test : cases)
    {
        // Ends the scripts of the previous row, so that each row starts from an empty manager.
        manager.Reset(test.index);
        manager.InitFromLevel(&level, test.index, test.chapter, test.restart);
        EXPECT_EQ(Kinds(), test.kinds) << "chapter " << test.chapter << ", index " << test.index
                                       << ", restart " << test.restart;
    }
    manager.Reset(0);
    EXPECT_TRUE(manager.GetScripts().empty());
}

TEST_F(HelpManagerTest, WithoutItsObjectsNoScriptStarts)
{
    // Init has not been called yet, so the manager has no fish, stats or arrows to hand to a
    // script. Index 0 of the play room would otherwise start two scripts.
    manager.InitFromLevel(&level, 0, LevelChapter::PlayRoom, false);
    EXPECT_TRUE(manager.GetScripts().empty());
    manager.Init(&world.fish, &stats, &arrows, nullptr);
    // Now everything but the level is there, and that too must start nothing.
    manager.InitFromLevel(nullptr, 0, LevelChapter::PlayRoom, false);
    EXPECT_TRUE(manager.GetScripts().empty());
}

TEST_F(HelpManagerTest, ReplacedScriptsAreDestroyedUnhookedAndDeletedBeforeTheNewStart)
{
    std::vector<std::string> journal;
    manager.Init(&world.fish, &stats, &arrows, nullptr);

    std::vector<std::unique_ptr<HelpLevel>> first;
    first.push_back(std::make_unique<SpyScript>("a", &journal));
    first.push_back(std::make_unique<SpyScript>("b", &journal));
    // The manager takes over the scripts and initializes them in list order during this call.
    manager.SetCurrentLevel(std::move(first), &level);
    EXPECT_EQ(journal, (std::vector<std::string>{"a init", "b init"}));
    // The cast is valid because this test put the spies in itself. The pointer is good until the
    // next SetCurrentLevel, which deletes the script.
    auto* a = static_cast<SpyScript*>(manager.GetScripts()[0]);
    EXPECT_EQ(a->GivenLevel(), &level);
    EXPECT_EQ(a->GivenArrows(), &arrows);

    // Updates go to every script in order; their tips are passed on.
    journal.clear();
    manager.Update(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a update 0.500000", "b update 0.500000"}));
    EXPECT_EQ(tips, (std::vector<std::string>{"a", "b"}));

    journal.clear();
    std::vector<std::unique_ptr<HelpLevel>> second;
    second.push_back(std::make_unique<SpyScript>("c", &journal));
    manager.SetCurrentLevel(std::move(second), &level);
    // All old scripts are told to end before the first is deleted, and both steps are done before
    // the new one is initialized. Deleting "a" before "b destroy" would fail here.
    EXPECT_EQ(journal, (std::vector<std::string>{"a destroy", "b destroy", "a deleted", "b deleted",
                                                 "c init"}));
    // The tips asked for after the unhook went nowhere.
    EXPECT_EQ(tips, (std::vector<std::string>{"a", "b"}));

    // A reset clears every arrow, whoever placed it, and ends the scripts.
    Orvane::Fish other(b2Vec2(0.0f, 5.0f), 1.0f);
    // The arrow is placed by the test, not by a script, so it can only go if Reset clears the
    // whole arrow manager.
    arrows.Add(&other, "");
    journal.clear();
    manager.Reset(7);
    EXPECT_EQ(arrows.GetArrowCount(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"c destroy", "c deleted"}));
    EXPECT_TRUE(manager.GetScripts().empty());
    // With no scripts left an update does nothing; the journal keeps its two entries from the
    // reset.
    manager.Update(0.1f);
    EXPECT_EQ(journal.size(), 2u);
}

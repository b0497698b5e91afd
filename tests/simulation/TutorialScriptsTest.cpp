#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "FishTestWorld.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/ItemFactory.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/HelpArrowManager.h"
#include "Simulation/Tutorial/HelpManager.h"
#include "Simulation/Tutorial/Scripts/TapLevel.h"
#include "Simulation/Tutorial/TipsManager.h"
#include "engine/base/Files.h"
#include "support/AssetFolder.h"

using Orvane::HelpArrow;
using Orvane::LevelChapter;
using Orvane::PowerUpBlock;

namespace
{

// A lesson room with two toys, two bowls, two fire pick-ups and an ice one, two hooks and a
// firecracker. Its objects stay out of the world: the scripts only point at them.
const char* const LessonRoom = R"(<Level name="Lesson" shots="3">
  <Toy position="520,170" size="40,40" type="duck"/>
  <Toy position="680,90" size="40,40" type="ball"/>
  <FishBowl position="880,197" size="538,333"/>
  <FishBowl position="1600,197" size="538,333"/>
  <Powerup position="350,300" size="40,40" type="fire power" static="true"/>
  <Powerup position="450,300" size="40,40" type="ice power" static="true"/>
  <Powerup position="550,300" size="40,40" type="fire power" static="true"/>
  <Item position="300,700" size="20,150" type="hook" static="true"/>
  <Item position="450,45" size="30,30" type="firecracker"/>
  <Item position="900,700" size="20,150" type="hook" static="true"/>
</Level>)";

const char* const TipNames[] = {
    "fling",      "bowl", "pullzoom",   "zoom",     "toys", "threeofakind", "mulligan", "poke",
    "multiplier", "fire", "pincushion", "dynamite", "ice",  "combine",      "rope",     "neutral"};

// A finger below and to the left of the fish, so the pull throws it up and to the right.
b2Vec2 PullPoint(const Orvane::Fish& fish, float distance)
{
    const float diagonal = distance / std::sqrt(2.0f);
    return fish.GetPosition() - b2Vec2(diagonal, diagonal);
}

// The fish resting on a long floor in a real world, the game state, the arrows and the help
// manager as the game screen wires them, and the lesson room read from a fresh asset folder.
class TutorialScriptsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        assets.Write("lesson.xml", LessonRoom);
        Orvane::Item::InstallMaker();
        PowerUpBlock::InstallMaker();
        level = std::make_unique<Orvane::Level>("lesson.xml");
        ASSERT_EQ(level->GetToys().size(), 2u);
        ASSERT_EQ(level->GetBowls().size(), 2u);
        ASSERT_EQ(level->GetPowerUps().size(), 3u);
        ASSERT_EQ(level->GetItems().size(), 3u);

        Orvane::TipsManager* tipsManager = Orvane::TipsManager::Instance();
        for (const char* name : TipNames)
        {
            bool known = false;
            for (const Orvane::TipInfo& tip : tipsManager->GetTips())
            {
                known = known || tip.name == name;
            }
            if (!known)
            {
                tipsManager->AddTip(name, name, "", 1, 1);
            }
        }
        tipsManager->SetTip("neutral");

        world.Settle();
        world.fish.LyingStill.Hook(this, &TutorialScriptsTest::CountRest);
        stats.Reset(3, nullptr, nullptr);
        manager.Init(&world.fish, &stats, &arrows, nullptr);
        manager.TipRequested.Hook(this, &TutorialScriptsTest::TipRequested);
        arrows.ArrowAdded.Hook(this, &TutorialScriptsTest::ArrowAdded);
    }

    void TearDown() override
    {
        // As on the game screen: the tutorial goes before the level it watches.
        manager.Reset(0);
        level.reset();
        world.fish.LyingStill.UnHook(this, &TutorialScriptsTest::CountRest);
        Orvane::ItemFactory::SetItemMaker(nullptr);
        Orvane::ItemFactory::SetPickUpMaker(nullptr);
    }

    void Load(LevelChapter::ChapterName chapter, int index, bool restart = false)
    {
        manager.Reset(index);
        manager.InitFromLevel(level.get(), index, chapter, restart);
    }

    static std::string CurrentTip() { return Orvane::TipsManager::Instance()->GetCurrent().name; }

    HelpArrow* ArrowOn(Orvane::IPointable* target) const { return arrows.GetArrow(target); }

    // A real shot: the pull, the release and the start of the turn the game screen makes of it,
    // then frames until the fish has come to rest again.
    void FlingAndRest()
    {
        ASSERT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 0));
        const b2Vec2 finger = PullPoint(world.fish, 3.0f);
        world.fish.Aiming(finger, 0);
        world.Frames(25);
        ASSERT_TRUE(world.fish.EndAim(finger, 0));
        stats.UseTail();
        stats.StartTurn();
        const int restsBefore = rests;
        for (int frame = 0; frame < 20 * 64 && rests == restsBefore; ++frame)
        {
            world.Frame();
            manager.Update(FrameTime);
        }
        ASSERT_GT(rests, restsBefore);
    }

    // As on a load: the fish is placed above the floor, reset, and lands.
    void RestartFish()
    {
        world.fish.SetPosition(b2Vec2(0.0f, 4.0f));
        world.fish.Reset();
        world.Settle();
    }

    // A quick tap on the resting fish.
    void Tap()
    {
        world.fish.BeginAim(world.fish.GetPosition(), 4);
        world.fish.EndAim(world.fish.GetPosition(), 4);
    }

    void CountRest(Orvane::Fish*) { ++rests; }
    void TipRequested(std::string* name) { tipsShown.push_back(*name); }
    void ArrowAdded(Orvane::HelpArrowManager::EventData*) { ++arrowsAdded; }

    AssetFolder assets{"orvane-tutorial"};
    FishTestWorld world;
    Orvane::GameStats stats;
    Orvane::HelpArrowManager arrows;
    std::unique_ptr<Orvane::Level> level;
    Orvane::HelpManager manager;
    std::vector<std::string> tipsShown;
    int rests = 0;
    int arrowsAdded = 0;
};

using Tips = std::vector<std::string>;

} // namespace

TEST_F(TutorialScriptsTest, LearnToFlingPointsAtFishAndBowlsUntilTheShotAndTheEnd)
{
    Load(LevelChapter::PlayRoom, 0);
    const std::vector<Orvane::FishBowl*> bowls = level->GetBowls();
    EXPECT_EQ(arrows.GetArrowCount(), 2);
    EXPECT_NE(ArrowOn(bowls[0]), nullptr);
    EXPECT_NE(ArrowOn(bowls[1]), nullptr);
    EXPECT_TRUE(tipsShown.empty());

    stats.LevelShown();
    EXPECT_EQ(tipsShown, Tips{"fling"});
    EXPECT_EQ(CurrentTip(), "fling");
    ASSERT_NE(ArrowOn(&world.fish), nullptr);
    EXPECT_EQ(ArrowOn(&world.fish)->GetType(), "");
    EXPECT_EQ(arrows.GetArrowCount(), 3);

    // The shot takes the fish's arrow away; the miss that comes to rest on the floor brings the
    // bowl tip, once.
    FlingAndRest();
    EXPECT_EQ(ArrowOn(&world.fish), nullptr);
    EXPECT_EQ(tipsShown, (Tips{"fling", "bowl"}));
    EXPECT_EQ(CurrentTip(), "bowl");
    world.Settle();
    FlingAndRest();
    EXPECT_EQ(tipsShown, (Tips{"fling", "bowl"}));
    EXPECT_EQ(arrows.GetArrowCount(), 2);

    stats.Finish(false);
    EXPECT_EQ(arrows.GetArrowCount(), 0);
}

TEST_F(TutorialScriptsTest, BowlTipWaitsForARestOutsideABowl)
{
    Load(LevelChapter::PlayRoom, 0);
    world.fish.SetInWater(b2Vec2(0.0f, 2.0f), b2Vec2(1.0f, 0.5f), false);
    world.fish.LyingStill.Invoke(&world.fish);
    EXPECT_TRUE(tipsShown.empty());
}

TEST_F(TutorialScriptsTest, ZoomTipsComeOnceAndOnlyOutsideABowl)
{
    Load(LevelChapter::PlayRoom, 1);
    stats.LevelShown();
    EXPECT_EQ(tipsShown, Tips{"pullZoom"});
    EXPECT_EQ(CurrentTip(), "pullzoom");
    FlingAndRest();
    FlingAndRest();
    EXPECT_EQ(tipsShown, (Tips{"pullZoom", "zoom"}));
    EXPECT_EQ(arrows.GetArrowCount(), 0);
}

TEST_F(TutorialScriptsTest, FirstToyCollectedMovesTheArrowsFromToysToBowls)
{
    Load(LevelChapter::PlayRoom, 2);
    const std::vector<Orvane::Toy*> toys = level->GetToys();
    const std::vector<Orvane::FishBowl*> bowls = level->GetBowls();
    EXPECT_NE(ArrowOn(toys[0]), nullptr);
    EXPECT_NE(ArrowOn(toys[1]), nullptr);
    EXPECT_EQ(arrows.GetArrowCount(), 2);
    stats.LevelShown();
    EXPECT_EQ(tipsShown, Tips{"toys"});

    stats.CollectToy(toys[1]);
    EXPECT_EQ(ArrowOn(toys[0]), nullptr);
    EXPECT_EQ(ArrowOn(toys[1]), nullptr);
    EXPECT_NE(ArrowOn(bowls[0]), nullptr);
    EXPECT_NE(ArrowOn(bowls[1]), nullptr);
    const int added = arrowsAdded;
    stats.CollectToy(toys[0]);
    EXPECT_EQ(arrowsAdded, added);
    EXPECT_EQ(arrows.GetArrowCount(), 2);

    stats.Finish(true);
    EXPECT_EQ(arrows.GetArrowCount(), 0);

    // Ended without the arrows' reset, the script still takes its bowl arrows along.
    Load(LevelChapter::PlayRoom, 2);
    stats.Reset(3, nullptr, nullptr);
    stats.CollectToy(toys[0]);
    EXPECT_EQ(arrows.GetArrowCount(), 2);
    manager.SetCurrentLevel({}, nullptr);
    EXPECT_EQ(arrows.GetArrowCount(), 0);
}

TEST_F(TutorialScriptsTest, ThreeOfAKindFollowsToysAndBringsTheMulliganOnce)
{
    Load(LevelChapter::PlayRoom, 3);
    const std::vector<Orvane::Toy*> toys = level->GetToys();
    stats.LevelShown();
    EXPECT_EQ(tipsShown, Tips{"threeofakind"});
    stats.CollectToy(toys[0]);
    EXPECT_EQ(ArrowOn(toys[0]), nullptr);
    EXPECT_NE(ArrowOn(toys[1]), nullptr);

    // A turn that ends in a bowl is no reason for a mulligan.
    world.fish.SetInWater(b2Vec2(0.0f, 2.0f), b2Vec2(1.0f, 0.5f), false);
    stats.StartTurn();
    stats.TurnCompleted(true, true);
    EXPECT_EQ(tipsShown, Tips{"threeofakind"});

    RestartFish();
    for (int turn = 0; turn < 2; ++turn)
    {
        stats.StartTurn();
        stats.TurnCompleted(true, false);
    }
    EXPECT_EQ(tipsShown, (Tips{"threeofakind", "mulligan"}));
}

TEST_F(TutorialScriptsTest, PokeLevelBlocksPullsUntilTheFirstTap)
{
    Load(LevelChapter::PlayRoom, 4);
    stats.LevelShown();
    EXPECT_EQ(tipsShown, Tips{"poke"});

    EXPECT_FALSE(world.fish.BeginAim(world.fish.GetPosition(), 0));
    // The refused touch still belongs to the fish and ends as a tap, which unblocks.
    world.fish.EndAim(world.fish.GetPosition(), 0);
    ASSERT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 1));
    world.fish.CancelShot();

    // The multiplier tip comes at the first rest, even in a bowl, and only then.
    world.fish.SetInWater(b2Vec2(0.0f, 2.0f), b2Vec2(1.0f, 0.5f), false);
    world.fish.LyingStill.Invoke(&world.fish);
    world.fish.LyingStill.Invoke(&world.fish);
    EXPECT_EQ(tipsShown, (Tips{"poke", "multiplier"}));

    // Further taps change nothing and a restart brings no block.
    RestartFish();
    Load(LevelChapter::PlayRoom, 4, true);
    EXPECT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 2));
    world.fish.CancelShot();
}

TEST_F(TutorialScriptsTest, PokeLevelEndedWithoutATapLeavesPullsAllowed)
{
    Load(LevelChapter::PlayRoom, 4);
    EXPECT_FALSE(world.fish.BeginAim(world.fish.GetPosition(), 0));
    world.fish.CancelShot();
    Load(LevelChapter::Kitchen, 0);
    EXPECT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 1));
    world.fish.CancelShot();
}

TEST_F(TutorialScriptsTest, PowerUpLessonPointsAtItsPickUpsUntilAnyIsTaken)
{
    const std::vector<PowerUpBlock*> pickUps = level->GetPowerUps();
    Load(LevelChapter::PlayRoom, 5);
    EXPECT_EQ(arrows.GetArrowCount(), 2);
    EXPECT_NE(ArrowOn(pickUps[0]), nullptr);
    EXPECT_EQ(ArrowOn(pickUps[1]), nullptr);
    EXPECT_NE(ArrowOn(pickUps[2]), nullptr);
    stats.LevelShown();
    EXPECT_EQ(CurrentTip(), "fire");
    EXPECT_TRUE(tipsShown.empty());

    // Picking up the ice one also means the fire ones have been found.
    stats.SetPointsAllowed(true);
    stats.PowerupPickedUp(pickUps[1], nullptr);
    EXPECT_EQ(arrows.GetArrowCount(), 0);

    struct Lesson
    {
        int index;
        std::string tip;
        int arrows;
    };
    const Lesson lessons[] = {{7, "dynamite", 0}, {11, "pincushion", 0}, {13, "ice", 1}};
    for (const Lesson& lesson : lessons)
    {
        Load(LevelChapter::PlayRoom, lesson.index);
        EXPECT_EQ(arrows.GetArrowCount(), lesson.arrows) << lesson.tip;
        stats.LevelShown();
        EXPECT_EQ(CurrentTip(), lesson.tip);
    }
    EXPECT_NE(ArrowOn(pickUps[1]), nullptr);
    stats.PowerupPickedUp(pickUps[0], nullptr);
    EXPECT_EQ(arrows.GetArrowCount(), 0);
    EXPECT_TRUE(tipsShown.empty());
}

TEST_F(TutorialScriptsTest, QuietLessonsOnlyMakeTheirTipCurrent)
{
    Load(LevelChapter::PlayRoom, 12);
    EXPECT_EQ(arrows.GetArrowCount(), 0);
    stats.LevelShown();
    EXPECT_EQ(CurrentTip(), "combine");

    const std::vector<Orvane::Item*> items = level->GetItems();
    Load(LevelChapter::LivingRoom, 3);
    EXPECT_EQ(arrows.GetArrowCount(), 2);
    EXPECT_NE(ArrowOn(items[0]), nullptr);
    EXPECT_EQ(ArrowOn(items[1]), nullptr);
    EXPECT_NE(ArrowOn(items[2]), nullptr);
    stats.LevelShown();
    EXPECT_EQ(CurrentTip(), "rope");
    EXPECT_TRUE(tipsShown.empty());

    // One hook catching the fish takes every hook's arrow away; the next catch adds nothing.
    items[2]->Activated.Invoke(items[2]);
    EXPECT_EQ(arrows.GetArrowCount(), 0);
    const int added = arrowsAdded;
    items[0]->Activated.Invoke(items[0]);
    EXPECT_EQ(arrowsAdded, added);
}

TEST_F(TutorialScriptsTest, TapRingShowsWhileSomethingIsInReach)
{
    FishTestBox target(b2Vec2(20.0f, 1.0f), b2Vec2(0.5f, 0.5f), true);
    world.simulation.AddObject(&target);
    Load(LevelChapter::PlayRoom, 9);
    ASSERT_EQ(manager.GetScripts().size(), 1u);
    auto* tap = dynamic_cast<Orvane::TapLevel*>(manager.GetScripts()[0]);
    ASSERT_NE(tap, nullptr);

    const auto run = [this](float seconds)
    {
        for (float t = 0.0f; t < seconds; t += FrameTime)
        {
            manager.Update(FrameTime);
        }
    };

    stats.LevelShown();
    EXPECT_TRUE(tap->IsWatching());
    run(1.0f);
    EXPECT_EQ(ArrowOn(&world.fish), nullptr);

    // In reach, the ring comes with the next test, a quarter second and a frame at most.
    target.SetPosition(b2Vec2(2.5f, 1.0f));
    run(0.25f + FrameTime);
    HelpArrow* ring = ArrowOn(&world.fish);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->GetType(), "click");
    EXPECT_EQ(ring->GetText(), "tap");
    EXPECT_FLOAT_EQ(ring->GetTextSize(), 100.0f);

    // Out of reach again, it goes.
    target.SetPosition(b2Vec2(20.0f, 1.0f));
    run(0.25f + FrameTime);
    EXPECT_EQ(ArrowOn(&world.fish), nullptr);

    // A tap takes it away at once; while the target stays in reach it comes back.
    target.SetPosition(b2Vec2(2.5f, 1.0f));
    run(0.25f + FrameTime);
    ASSERT_NE(ArrowOn(&world.fish), nullptr);
    Tap();
    EXPECT_EQ(target.pokes, 1);
    EXPECT_EQ(ArrowOn(&world.fish), nullptr);
    run(0.25f + FrameTime);
    EXPECT_NE(ArrowOn(&world.fish), nullptr);

    // The next shot takes it away and stops the watching.
    stats.StartTurn();
    EXPECT_EQ(ArrowOn(&world.fish), nullptr);
    EXPECT_FALSE(tap->IsWatching());
    run(1.0f);
    EXPECT_EQ(ArrowOn(&world.fish), nullptr);
    world.simulation.RemoveObject(&target);
}

TEST_F(TutorialScriptsTest, TapRingNeedsARestingFishWithShotsOnAPlayedLevel)
{
    FishTestBox target(b2Vec2(2.5f, 1.0f), b2Vec2(0.5f, 0.5f), true);
    world.simulation.AddObject(&target);
    struct Case
    {
        const char* what;
        int tails;
        bool finished;
        bool inWater;
        bool shows;
    };
    const Case cases[] = {
        {"resting with shots", 3, false, false, true},
        {"no shots left", 0, false, false, false},
        {"level finished", 3, true, false, false},
        {"in a bowl", 3, false, true, false},
    };
    for (const Case& test : cases)
    {
        RestartFish();
        stats.Reset(test.tails, nullptr, nullptr);
        if (test.finished)
        {
            stats.Finish(false);
        }
        if (test.inWater)
        {
            world.fish.SetInWater(FishRestPoint, b2Vec2(1.0f, 0.5f), false);
        }
        Load(LevelChapter::PlayRoom, 6);
        stats.LevelShown();
        EXPECT_EQ(ArrowOn(&world.fish) != nullptr, test.shows) << test.what;
        auto* tap = static_cast<Orvane::TapLevel*>(manager.GetScripts()[0]);
        EXPECT_EQ(tap->IsWatching(), test.shows) << test.what;
    }
    world.simulation.RemoveObject(&target);
}

TEST_F(TutorialScriptsTest, EndedScriptsHearNothingMore)
{
    // Every table entry, fresh and restarted, ended by the reset of the next load; then every
    // event the scripts follow is raised and none of them may answer (or touch freed memory).
    FishTestBox target(b2Vec2(2.5f, 1.0f), b2Vec2(0.5f, 0.5f), true);
    world.simulation.AddObject(&target);
    const std::vector<Orvane::Toy*> toys = level->GetToys();
    const std::vector<PowerUpBlock*> pickUps = level->GetPowerUps();
    const std::vector<Orvane::Item*> items = level->GetItems();
    struct Entry
    {
        LevelChapter::ChapterName chapter;
        int index;
    };
    const Entry loads[] = {
        {LevelChapter::PlayRoom, 0},  {LevelChapter::PlayRoom, 1},  {LevelChapter::PlayRoom, 2},
        {LevelChapter::PlayRoom, 3},  {LevelChapter::PlayRoom, 4},  {LevelChapter::PlayRoom, 5},
        {LevelChapter::PlayRoom, 7},  {LevelChapter::PlayRoom, 11}, {LevelChapter::PlayRoom, 12},
        {LevelChapter::PlayRoom, 13}, {LevelChapter::LivingRoom, 3}};
    for (const Entry& load : loads)
    {
        for (const bool restart : {false, true})
        {
            stats.Reset(3, nullptr, nullptr);
            manager.Reset(0);
            manager.InitFromLevel(level.get(), load.index, load.chapter, restart);
            stats.LevelShown();
            manager.Update(0.3f);
            manager.Reset(0);

            tipsShown.clear();
            Orvane::TipsManager::Instance()->SetTip("neutral");
            arrowsAdded = 0;
            stats.LevelShown();
            stats.StartTurn();
            stats.CollectToy(toys[0]);
            stats.SetPointsAllowed(true);
            stats.PowerupPickedUp(pickUps[0], nullptr);
            stats.TurnCompleted(true, false);
            world.fish.LyingStill.Invoke(&world.fish);
            world.fish.Poked.Invoke(&world.fish);
            world.fish.poker.Test(world.fish.Body());
            for (Orvane::Item* item : items)
            {
                item->Activated.Invoke(item);
            }
            stats.Finish(false);
            manager.Update(1.0f);

            EXPECT_TRUE(tipsShown.empty()) << load.chapter << "/" << load.index;
            EXPECT_EQ(CurrentTip(), "neutral") << load.chapter << "/" << load.index;
            EXPECT_EQ(arrowsAdded, 0) << load.chapter << "/" << load.index;
            EXPECT_EQ(arrows.GetArrowCount(), 0);
            EXPECT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 0))
                << load.chapter << "/" << load.index;
            world.fish.CancelShot();
        }
    }
    world.simulation.RemoveObject(&target);
}

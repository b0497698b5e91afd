/*
 * Drives a level through loading, stepping and unloading, and checks who enters and leaves its
 * world, when the hand brings the fish, and when the level counts as finished. The fixture writes
 * one small room as an asset and hooks a recorder to five events of the level in play. The tests
 * then call Load, Step, Kill or Unload and compare the recorded pointers with the level's lists.
 * Those lists shrink as objects leave, so tests that need the earlier contents copy them first.
 */
#include "Simulation/Play/LevelInPlay.h"

#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Rules/TurnScore.h"
#include "Simulation/World/Simulation.h"
#include "support/AssetFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Orvane::Block;
using Orvane::FishBowl;
using Orvane::LevelChapter;
using Orvane::LevelInPlay;
using Orvane::Toy;

namespace
{

// A floor with two loose blocks, a toy and a bowl; the fish starts on the left.
const char* const Room = R"(<Level name="Room" shots="2" startPosition="200,100">
  <Block position="600,15" size="1200,30" type="earth" static="true"/>
  <Block position="500,60" size="40,60" type="wood"/>
  <Block position="560,60" size="40,60" type="stone"/>
  <Toy position="700,50" size="40,40" type="duck"/>
  <FishBowl position="900,100" size="300,200"/>
</Level>)";

// Records what the level in play announces, in order.
struct Announcements
{
    // The handlers are called Block and Toy, which hides the types of those names inside this
    // struct, so the parameters spell out Orvane::.
    void Block(Orvane::Block* block) { blocks.push_back(block); }
    void Toy(Orvane::Toy* toy) { toys.push_back(toy); }
    void Bowl(FishBowl* bowl) { bowls.push_back(bowl); }
    void Entered(FishBowl* bowl) { entered.push_back(bowl); }
    void Finishing(LevelInPlay* /*play*/) { ++finishing; }

    std::vector<Orvane::Block*> blocks;
    std::vector<Orvane::Toy*> toys;
    std::vector<FishBowl*> bowls;
    std::vector<FishBowl*> entered;
    int finishing = 0;
};

class LevelInPlayTest : public ::testing::Test
{
protected:
    // The hooks are in place before any load, so the recorder hears everything from the start. No
    // level is loaded here because each test picks its own index and restart flag.
    void SetUp() override
    {
        assets.Write("room.xml", Room);
        play.BlockLeaving.Hook(&heard, &Announcements::Block);
        play.ToyLeaving.Hook(&heard, &Announcements::Toy);
        play.BowlLeaving.Hook(&heard, &Announcements::Bowl);
        play.BowlEntered.Hook(&heard, &Announcements::Entered);
        play.Finishing.Hook(&heard, &Announcements::Finishing);
    }

    // Searches by address only and never follows the pointer, so it can also be asked about an
    // object that has left. The simulation is fetched on each call because a load replaces it.
    bool InWorld(const Orvane::Logic::SimulationObject* object) const
    {
        const auto& objects = play.GetSimulation()->GetObjects();
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    }

    // Members are destroyed in reverse order, so play goes first, while the recorder its events
    // point to still exists.
    AssetFolder assets{"orvane-level-in-play"};
    Announcements heard;
    LevelInPlay play;
};

TEST_F(LevelInPlayTest, ALoadPutsEveryObjectIntoANewWorldAndAnUnloadAnnouncesEachLeaving)
{
    play.Load("room.xml", 7, LevelChapter::PlayRoom, nullptr, true);
    const Orvane::Logic::Simulation* first = play.GetSimulation();
    // The static floor counts as a block, next to the two loose ones.
    ASSERT_EQ(play.GetBlocks().size(), 3u);
    ASSERT_EQ(play.GetToys().size(), 1u);
    ASSERT_EQ(play.GetBowls().size(), 1u);
    for (const Block* block : play.GetBlocks())
    {
        EXPECT_TRUE(InWorld(block));
    }
    EXPECT_TRUE(InWorld(play.GetToys().front()));
    EXPECT_TRUE(InWorld(play.GetBowls().front()));
    EXPECT_TRUE(InWorld(play.GetFish()));
    EXPECT_EQ(play.GetGameStats()->GetTails(), 2);
    EXPECT_NEAR(play.GetFish()->GetPosition().x, play.GetLevel()->GetStartPosition().x, 1e-4f);
    EXPECT_NEAR(play.GetFish()->GetPosition().y, play.GetLevel()->GetStartPosition().y, 1e-4f);

    // Copies, since the second load replaces the level's own lists. Afterwards the old pointers
    // serve only for comparison.
    const std::vector<Block*> blocks = play.GetBlocks();
    const std::vector<Toy*> toys = play.GetToys();
    const std::vector<FishBowl*> bowls = play.GetBowls();
    // Loads over a level still in play, without an Unload between. The recorder must then hold
    // just the first level's objects, which also shows that the first load announced no leaving.
    play.Load("room.xml", 7, LevelChapter::PlayRoom, nullptr, true);
    EXPECT_EQ(heard.blocks, blocks);
    EXPECT_EQ(heard.toys, toys);
    EXPECT_EQ(heard.bowls, bowls);
    // The same shot must take the same course: every load has a world of its own.
    EXPECT_NE(play.GetSimulation(), first);
    // The fish, the blocks, the toy, the bowl and the ceiling.
    EXPECT_EQ(play.GetSimulation()->GetObjects().size(), 1u + 3u + 1u + 1u + 1u);

    play.Unload();
    // Of the seven objects only the fish stays, so it outlives the level and even the ceiling
    // goes.
    EXPECT_EQ(play.GetSimulation()->GetObjects(),
              std::vector<Orvane::Logic::SimulationObject*>{play.GetFish()});
    EXPECT_EQ(play.GetLevel(), nullptr);
}

TEST_F(LevelInPlayTest, TheHandBringsTheFishOnAFirstEntryOfAnyLevelButTheFifth)
{
    struct Case
    {
        // Counted from zero, so the fifth level is index 4.
        int index;
        bool restart;
        bool hand;
    };
    for (const Case& c : {Case{0, false, true}, Case{4, false, false}, Case{9, false, true},
                          Case{0, true, false}, Case{9, true, false}})
    {
        SCOPED_TRACE(c.index);
        // All cases share one play, so each load must also clear the hand state left by the case
        // before.
        play.Load("room.xml", c.index, LevelChapter::PlayRoom, nullptr, c.restart);
        EXPECT_EQ(play.IsHandBringingFish(), c.hand);
        EXPECT_EQ(play.GetFish()->CanInteract(), !c.hand);
        if (c.hand)
        {
            play.CarryFish(b2Vec2(3.0f, 9.0f));
            EXPECT_FALSE(play.GetFish()->CanInteract());
            EXPECT_NEAR(play.GetFish()->GetPosition().y, 9.0f, 1e-4f);
            play.ReleaseFish();
            EXPECT_TRUE(play.GetFish()->CanInteract());
            // Thirty frames of 1/60 s are half a second, in which the fish must drop more than one
            // unit from 9.0.
            for (int frame = 0; frame < 30; ++frame)
            {
                play.Step(1.0f / 60.0f, true);
            }
            EXPECT_LT(play.GetFish()->GetPosition().y, 8.0f) << "a released fish falls";
        }
    }
}

TEST_F(LevelInPlayTest, ADeadBlockLeavesTheListAndTheWorldAnnouncedBeforeItGoes)
{
    play.Load("room.xml", 7, LevelChapter::PlayRoom, nullptr, true);
    // Firing opens the turn that receives the score of the block killed below.
    play.ShotFired();
    const Orvane::TurnScore* turn = play.GetGameStats()->CurrentTurnScore();
    ASSERT_NE(turn, nullptr);
    // The list follows the order of the file: index 0 is the floor, index 1 the wooden block.
    Block* block = play.GetBlocks()[1];
    block->Kill();
    // Its score goes to the turn once, also when it is killed again.
    EXPECT_EQ(turn->GetBaseScore(), 50);
    EXPECT_EQ(turn->GetMultiplierCounter(), 1);
    block->Kill();
    EXPECT_EQ(turn->GetBaseScore(), 50);
    // One entry after two kills: the second was not announced again.
    EXPECT_EQ(heard.blocks, std::vector<Block*>{block});
    EXPECT_FALSE(InWorld(block));
    EXPECT_EQ(std::count(play.GetBlocks().begin(), play.GetBlocks().end(), block), 0);
    // The level still owns it: the next unload announces only those left.
    heard.blocks.clear();
    play.Unload();
    EXPECT_EQ(heard.blocks.size(), 2u);
}

TEST_F(LevelInPlayTest, EveryBlockAndToyBelowTheFloorLeavesInTheFrameThatFindsIt)
{
    // Below y = 0 a block or toy dies in its update; the later ones of the same walk must
    // still be found after an earlier one has left the list.
    assets.Write("sunken.xml", R"(<Level name="Sunken" startPosition="200,600">
  <Block position="100,-60" size="40,40" type="wood"/>
  <Block position="200,60" size="40,40" type="wood"/>
  <Block position="300,-60" size="40,40" type="stone"/>
  <Block position="400,-60" size="40,40" type="paper"/>
  <Toy position="500,-60" size="40,40" type="duck"/>
  <Toy position="600,60" size="40,40" type="duck"/>
  <Toy position="700,-60" size="40,40" type="duck"/>
</Level>)");
    play.Load("sunken.xml", 7, LevelChapter::PlayRoom, nullptr, true);
    const std::vector<Block*> blocks = play.GetBlocks();
    const std::vector<Toy*> toys = play.GetToys();
    ASSERT_EQ(blocks.size(), 4u);
    ASSERT_EQ(toys.size(), 3u);
    // One step must remove every sunken object. Blocks 2 and 3 are neighbours, so a walk that
    // moved on after erasing 2 would pass over 3.
    play.Step(1.0f / 60.0f, false);
    EXPECT_EQ(play.GetBlocks(), std::vector<Block*>{blocks[1]});
    EXPECT_EQ(play.GetToys(), std::vector<Toy*>{toys[1]});
    EXPECT_EQ(heard.blocks, (std::vector<Block*>{blocks[0], blocks[2], blocks[3]}));
    EXPECT_EQ(heard.toys, (std::vector<Toy*>{toys[0], toys[2]}));
}

TEST_F(LevelInPlayTest, AFishInTheBowlWinsOnlyWhileTheFinishRulesRun)
{
    play.Load("room.xml", 7, LevelChapter::PlayRoom, nullptr, true);
    FishBowl* bowl = play.GetBowls().front();
    // One unit above the bowl's own position, and confirmed to be inside before the test relies on
    // it.
    const b2Vec2 inside = bowl->GetPosition() + b2Vec2(0.0f, 1.0f);
    ASSERT_TRUE(bowl->IsInside(inside));

    play.GetFish()->SetPosition(inside);
    // With false as second argument the world moves on but the finish rules do not run, so a fish
    // inside the bowl changes nothing.
    play.Step(1.0f / 60.0f, false);
    EXPECT_TRUE(heard.entered.empty());
    EXPECT_FALSE(play.GetGameStats()->GetIsLevelFinished());

    // At most 480 frames, eight seconds of play, so a level that never finishes fails the checks
    // below instead of hanging the test.
    for (int frame = 0; frame < 60 * 8 && !play.GetGameStats()->GetIsLevelFinished(); ++frame)
    {
        // Put back before each step, so that falling or bouncing cannot carry the fish out of the
        // bowl before the rules are satisfied.
        play.GetFish()->SetPosition(inside);
        play.Step(1.0f / 60.0f, true);
    }
    // Entering is announced once, however many frames the fish spends inside.
    EXPECT_EQ(heard.entered, std::vector<FishBowl*>{bowl});
    EXPECT_EQ(play.GetEnteredBowl(), bowl);
    EXPECT_TRUE(play.GetGameStats()->WasLevelASucces());
    EXPECT_EQ(heard.finishing, 1);

    // Once finished, the rules do nothing more.
    play.GetFish()->SetPosition(b2Vec2(10.0f, -20.0f));
    // A fish far below the floor must neither take back the success nor announce the finish a
    // second time.
    play.Step(1.0f / 60.0f, true);
    EXPECT_TRUE(play.GetGameStats()->WasLevelASucces());
    EXPECT_EQ(heard.finishing, 1);
}

} // namespace

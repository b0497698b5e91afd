#include <gtest/gtest.h>

#include <string>

#include "LevelPlayer.h"
#include "Solver.h"
#include "support/AssetFolder.h"
#include "support/QuietLog.h"
#include "support/QuietStandardOutput.h"

using LevelCheck::LevelPlayer;
using LevelCheck::Plan;
using LevelCheck::Solver;

namespace
{

const char* const Floor = R"(<Block position="700,15" size="1400,30" type="earth" static="true"/>
    <Block position="15,265" size="30,500" type="earth" static="true"/>
    <Block position="1385,265" size="30,500" type="earth" static="true"/>)";

std::string Room(int shots, const std::string& objects)
{
    return "<Level name=\"Room\" shots=\"" + std::to_string(shots) +
           R"(" pointsFor2Stars="1500" pointsFor3Stars="2500" startPosition="100,46">)" + Floor +
           objects + "</Level>";
}

} // namespace

class SolverTest : public ::testing::Test
{
protected:
    void SetUp() override { SilenceLog(); }

    Solver::Result Solve(const std::string& level, unsigned seed = 1)
    {
        assets.Write("room.xml", level);
        LevelPlayer player;
        player.Load("room.xml", 9, Orvane::LevelChapter::PlayRoom);
        player.Settle(6.0f);
        Solver::Settings settings;
        settings.seed = seed;
        settings.jobs = 4;
        settings.sampleCount = 40;
        Solver solver(settings);
        return solver.Solve(player);
    }

    // Plays the plan's shots through the fish's pull in a fresh load of the room.
    LevelPlayer::Outcome Replay(const Plan& plan, int* score)
    {
        LevelPlayer player;
        player.Load("room.xml", 9, Orvane::LevelChapter::PlayRoom);
        player.Settle(6.0f);
        for (int i = 0; i < plan.steps; ++i)
        {
            Solver::Play(player, plan.step[i], true);
        }
        *score = player.Stats().GetScore();
        return player.GetOutcome();
    }

    QuietStandardOutput quiet;
    AssetFolder assets;
};

TEST_F(SolverTest, AnOpenBowlIsWonInOneShotThatReplaysToTheSameWin)
{
    const Solver::Result result =
        Solve(Room(3, R"(<FishBowl position="600,130" size="323,200"/>)"));
    ASSERT_TRUE(result.plan.won);
    EXPECT_EQ(result.plan.steps, 1);
    // Two tails left give 2000 points: two stars at these thresholds.
    EXPECT_EQ(result.plan.score, 2000);
    EXPECT_EQ(result.plan.stars, 2);
    EXPECT_GT(result.sampledWins, 0);
    EXPECT_EQ(result.sampled, 40);

    int score = 0;
    EXPECT_EQ(Replay(result.plan, &score), LevelPlayer::Won);
    EXPECT_EQ(score, result.plan.score);
}

TEST_F(SolverTest, ABowlBehindAWallTooHighToClearNeedsNoSolution)
{
    const Solver::Result result =
        Solve(Room(2, R"(<Block position="700,265" size="30,500" type="glass" static="true"/>
            <FishBowl position="1000,105" size="242,150"/>)"));
    EXPECT_FALSE(result.plan.won);
    EXPECT_EQ(result.sampledWins, 0);
}

TEST_F(SolverTest, ABowlOutOfReachIsWonShotAfterShotFromWhereTheFishLands)
{
    // Beyond the longest throw from the start, but in reach from the middle of the room.
    const std::string room = Room(3, R"(<FishBowl position="1280,105" size="194,120"/>)");
    const Solver::Result result = Solve(room);
    ASSERT_TRUE(result.plan.won);
    EXPECT_GE(result.plan.steps, 2);
    EXPECT_EQ(result.sampledWins, 0);
    int score = 0;
    EXPECT_EQ(Replay(result.plan, &score), LevelPlayer::Won);
}

TEST_F(SolverTest, TheSameSeedGivesTheSamePlan)
{
    const std::string room =
        Room(3, R"(<Block position="400,70" size="20,80" type="wood" shape="20x80"/>
            <Toy position="400,130" size="40,40" type="duck"/>
            <FishBowl position="800,105" size="242,150"/>)");
    const Solver::Result first = Solve(room, 7);
    const Solver::Result second = Solve(room, 7);
    ASSERT_TRUE(first.plan.won);
    ASSERT_EQ(first.plan.steps, second.plan.steps);
    for (int i = 0; i < first.plan.steps; ++i)
    {
        EXPECT_EQ(first.plan.step[i].angle, second.plan.step[i].angle);
        EXPECT_EQ(first.plan.step[i].power, second.plan.step[i].power);
    }
    EXPECT_EQ(first.plan.score, second.plan.score);
    EXPECT_EQ(first.sampledWins, second.sampledWins);
}

// A lesson that forbids the pull until the fish is tapped is won by tapping first.
TEST_F(SolverTest, APokeLessonIsWonWithATapBeforeTheShot)
{
    assets.Write("room.xml",
                 Room(3, R"(<Block position="150,60" size="30,60" type="paper" shape="20x40"/>
        <FishBowl position="600,130" size="323,200"/>)"));
    LevelPlayer player;
    player.Load("room.xml", 4, Orvane::LevelChapter::PlayRoom);
    player.Settle(6.0f);
    Solver::Settings settings;
    settings.jobs = 4;
    Solver solver(settings);
    const Solver::Result result = solver.Solve(player);
    ASSERT_TRUE(result.plan.won);
    EXPECT_GE(result.plan.step[0].taps, 1);
}

// Three ducks on the floor pay out as three of a kind once all are collected: a richer win than
// the straight shot into the bowl, even if it takes a shot more.
TEST_F(SolverTest, ToysOnTheWayGiveARicherWinThanTheFewestShots)
{
    const std::string room = Room(3, R"(<Toy position="260,50" size="40,40" type="duck"/>
        <Toy position="330,50" size="40,40" type="duck"/>
        <Toy position="400,50" size="40,40" type="duck"/>
        <FishBowl position="900,130" size="323,200"/>)");
    const Solver::Result result = Solve(room);
    ASSERT_TRUE(result.plan.won);
    ASSERT_TRUE(result.best.won);
    // Three ducks: 25000 from the slot machine and at least 1000 a duck.
    EXPECT_GE(result.best.score, 25000 + 3000);
    EXPECT_GT(result.best.score, result.plan.score);
    EXPECT_GE(result.best.steps, result.plan.steps);
    EXPECT_EQ(result.best.stars, 3);
    int score = 0;
    EXPECT_EQ(Replay(result.best, &score), LevelPlayer::Won);
    EXPECT_EQ(score, result.best.score);
}

/*
 * Solves a small room with the level solver and checks that the winning plan holds up outside the
 * solver. The fixture writes the room into an asset folder, and SolveEntered loads it, lets it
 * settle and returns the fewest-shots plan. One test hands that plan to PlanReplay and compares
 * outcome, stars and the generated script; the other hands it to Margin, which counts wins around
 * the last shot. Both get the level by file name, chapter and index, so room.xml has to stay in
 * the folder until they are done.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LevelPlayer.h"
#include "Margin.h"
#include "PlanReplay.h"
#include "Solver.h"
#include "support/AssetFolder.h"
#include "support/QuietLog.h"
#include "support/QuietStandardOutput.h"

using LevelCheck::LevelPlayer;
using LevelCheck::Margin;
using LevelCheck::Plan;
using LevelCheck::PlanReplay;
using LevelCheck::Solver;

namespace
{

// A floor and walls with a wide bowl in easy reach.
const char* const OpenBowl =
    R"(<Level name="Room" shots="3" pointsFor2Stars="1500" pointsFor3Stars="2500" startPosition="100,46">
    <Block position="700,15" size="1400,30" type="earth" static="true"/>
    <Block position="15,265" size="30,500" type="earth" static="true"/>
    <Block position="1385,265" size="30,500" type="earth" static="true"/>
    <FishBowl position="600,130" size="323,200"/></Level>)";

// The commands of a script, without the times and comments.
std::vector<std::string> Commands(const std::string& script)
{
    std::vector<std::string> commands;
    std::istringstream in(script);
    std::string line;
    // Starts below zero so that a first command at time 0 passes the order check.
    double last = -1.0;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
        {
            continue;
        }
        std::istringstream words(line);
        std::string at;
        double time = 0.0;
        words >> at >> time;
        EXPECT_EQ(at, "at") << line;
        // Equal times are accepted, so several commands may share one moment; a step back in time
        // fails.
        EXPECT_GE(time, last) << "the script's times go forward: " << line;
        last = time;
        std::string rest;
        std::getline(words, rest);
        // What is left of the line still begins with the space after the time, and substr(1) drops
        // it: "at 0.5 tap" gives "tap". A line with nothing after its time would make substr
        // throw.
        commands.push_back(rest.substr(1));
    }
    return commands;
}

class PlanReplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SilenceLog();
        assets.Write("room.xml", OpenBowl);
    }

    // The solver's fewest-shots plan from the room entered as the game enters it.
    Plan SolveEntered(Orvane::LevelChapter::ChapterName chapter, int index)
    {
        LevelPlayer player;
        player.Load("room.xml", index, chapter, LevelPlayer::Entrance::Game);
        // The solver works from the state the player is in, so the room comes to rest before
        // Solve.
        player.Settle(6.0f);
        Solver::Settings settings;
        settings.jobs = 4;
        settings.sampleCount = 20;
        Solver solver(settings);
        return solver.Solve(player).plan;
    }

    QuietStandardOutput quiet;
    AssetFolder assets;
};

} // namespace

TEST_F(PlanReplayTest, TheSolversPlanWinsAgainAsTheProgramPlaysItAndItsScriptSaysSo)
{
    const Plan plan = SolveEntered(Orvane::LevelChapter::LivingRoom, 9);
    ASSERT_TRUE(plan.won);
    const PlanReplay::Result replay =
        PlanReplay::Run("room.xml", Orvane::LevelChapter::LivingRoom, 9, plan);
    EXPECT_TRUE(replay.won);
    EXPECT_EQ(replay.stars, plan.stars);

    // The script counts levels from 1 and the code from 0, so index 9 is written as 10.
    std::vector<std::string> expected = {"open-level LivingRoom 10"};
    for (int i = 0; i < plan.steps; ++i)
    {
        for (int tap = 0; tap < plan.step[i].taps; ++tap)
        {
            expected.push_back("tap");
        }
        // The script carries the aim as text with four decimals, so the expected pull is built
        // from PrintedAim and formatted the same way.
        const b2Vec2 aim = PlanReplay::PrintedAim(plan.step[i]);
        char pull[64];
        std::snprintf(pull, sizeof(pull), "pull %.4f %.4f", aim.x, aim.y);
        expected.push_back(pull);
    }
    expected.push_back("expect-won " + std::to_string(plan.stars));
    expected.push_back("quit");
    // No tutorial script of this level shows a tip: the commands are the plan's alone.
    EXPECT_EQ(Commands(replay.script), expected) << replay.script;
}

TEST_F(PlanReplayTest, AWideOpenBowlIsARobustWinAndAMissIsNot)
{
    const Plan win = SolveEntered(Orvane::LevelChapter::PlayRoom, 9);
    ASSERT_TRUE(win.won);
    const Margin::Result around =
        Margin::AroundLastShot("room.xml", Orvane::LevelChapter::PlayRoom, 9, win, 4);
    // The cast drops the fraction, so the number of wins required is rounded down.
    EXPECT_GE(around.wins, static_cast<int>(Margin::RobustShare * Margin::Around));
    EXPECT_LE(around.keepStars, around.wins);

    Plan miss = win;
    // Turns the last shot alone and keeps the steps before it. The index needs at least one step,
    // which the won plan asserted above provides.
    miss.step[miss.steps - 1].angle = 170.0f;
    EXPECT_EQ(Margin::AroundLastShot("room.xml", Orvane::LevelChapter::PlayRoom, 9, miss, 4).wins,
              0);
}

// The level check's replay in the real program: the check plays a two-shot plan through a room
// as the game enters and plays it and writes the program's input script for it; the program,
// offscreen and given the same room in place of a listed level, must finish the level in the
// very frame the check finished it, not a frame sooner or later.
#include "OrvaneProcess.h"

#include "LevelPlayer.h"
#include "PlanReplay.h"
#include "ShippedSet.h"
#include "Solver.h"
#include "engine/base/Files.h"
#include "support/QuietLog.h"
#include "support/QuietStandardOutput.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using LevelCheck::LevelPlayer;
using LevelCheck::Plan;
using LevelCheck::PlanReplay;
using LevelCheck::Solver;

namespace
{

// A floor and walls, a tower of loose wooden cubes that the first shot knocks over (where they
// fall depends on every frame of the shot), and a bowl behind it.
const char* const TowerRoom =
    R"(<Level name="Room" shots="4" pointsFor2Stars="1500" pointsFor3Stars="2500" startPosition="100,46">
    <Block position="700,15" size="1400,30" type="earth" static="true"/>
    <Block position="15,265" size="30,500" type="earth" static="true"/>
    <Block position="1385,265" size="30,500" type="earth" static="true"/>
    <Block position="420,50" size="40,40" type="wood" shape="40x40"/>
    <Block position="460,50" size="40,40" type="wood" shape="40x40"/>
    <Block position="420,90" size="40,40" type="wood" shape="40x40"/>
    <Block position="460,90" size="40,40" type="wood" shape="40x40"/>
    <Block position="420,130" size="40,40" type="wood" shape="40x40"/>
    <Block position="460,130" size="40,40" type="wood" shape="40x40"/>
    <Block position="440,170" size="40,40" type="wood" shape="40x40"/>
    <FishBowl position="900,130" size="323,200"/></Level>)";

// The living room's tenth level: no tutorial script of it shows a tip.
const int LevelIndex = 9;

// The script with its expect-won line moved to the time given.
std::string ExpectWonAt(const std::string& script, double at)
{
    std::istringstream in(script);
    std::string line;
    std::string moved;
    while (std::getline(in, line))
    {
        const std::size_t command = line.find(" expect-won ");
        if (command != std::string::npos)
        {
            char time[32];
            std::snprintf(time, sizeof(time), "at %.4f", at);
            line = time + line.substr(command);
        }
        moved += line + "\n";
    }
    return moved;
}

// The engine's asset folders with one folder in front, while it lives.
class AssetsInFront
{
public:
    explicit AssetsInFront(const std::string& folder) : saved(engine::Files::AssetRoots())
    {
        std::vector<std::string> roots = {folder};
        roots.insert(roots.end(), saved.begin(), saved.end());
        engine::Files::SetAssetRoots(roots);
        for (const std::string& root : roots)
        {
            list += (list.empty() ? "" : ":") + root;
        }
    }
    ~AssetsInFront() { engine::Files::SetAssetRoots(saved); }
    AssetsInFront(const AssetsInFront&) = delete;
    AssetsInFront& operator=(const AssetsInFront&) = delete;

    // The folders as ORVANE_ASSETS names them.
    std::string list;

private:
    std::vector<std::string> saved;
};

} // namespace

TEST(LevelCheckReplayTest, TheProgramFinishesTheChecksTwoShotPlanInTheFrameTheCheckDoes)
{
    SilenceLog();
    TempFolder folder{"orvane-check-replay"};
    std::string file;
    for (const LevelCheck::ShippedSet::Entry& entry : LevelCheck::ShippedSet::ReadLists())
    {
        if (entry.chapter == Orvane::LevelChapter::LivingRoom && entry.index == LevelIndex)
        {
            file = entry.file;
        }
    }
    ASSERT_FALSE(file.empty());
    folder.Write("assets/" + file, TowerRoom);
    const AssetsInFront assets(folder / "assets");

    // A shot into the tower, then the solver's win from where the fish and the cubes lie.
    Plan plan;
    {
        QuietStandardOutput quiet;
        LevelPlayer player;
        player.Load(file, LevelIndex, Orvane::LevelChapter::LivingRoom,
                    LevelPlayer::Entrance::Game);
        player.Settle(6.0f);
        plan.steps = 1;
        plan.step[0].angle = 25.0f;
        plan.step[0].power = 4.0f;
        player.Frames(LevelPlayer::RestFrames);
        ASSERT_TRUE(player.Shoot(PlanReplay::PrintedAim(plan.step[0])));
        player.Settle(Solver::ShotSeconds);
        ASSERT_EQ(player.GetOutcome(), LevelPlayer::Playing);
        Solver::Settings settings;
        settings.jobs = 4;
        settings.sampleCount = 0;
        const Plan rest = Solver(settings).Solve(player).plan;
        ASSERT_TRUE(rest.won);
        for (int i = 0; i < rest.steps; ++i)
        {
            plan.step[plan.steps++] = rest.step[i];
        }
        plan.won = true;
    }
    const PlanReplay::Result replay =
        PlanReplay::Run(file, Orvane::LevelChapter::LivingRoom, LevelIndex, plan);
    ASSERT_TRUE(replay.won) << replay.script;
    ASSERT_GT(replay.finishedAt, 0.0);

    const auto play = [&](const std::string& name, double expectAt)
    {
        return OrvaneProcess::Run(
            {"--data-dir", folder / ("store-" + name), "--size", "512x384", "--script",
             folder.Write(name + ".script", ExpectWonAt(replay.script, expectAt))},
            folder.path, {"ORVANE_ASSETS=" + assets.list});
    };
    const auto onTime = play("on-time", replay.finishedAt);
    EXPECT_TRUE(onTime.exited && onTime.status == 0) << onTime.err << replay.script;
    const auto frameEarly = play("frame-early", replay.finishedAt - LevelPlayer::FrameTime);
    EXPECT_EQ(frameEarly.status, 3) << frameEarly.err;
    EXPECT_NE(frameEarly.err.find("found the level still in play"), std::string::npos)
        << frameEarly.err;
}

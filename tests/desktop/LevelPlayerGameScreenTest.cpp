// The level check's player against the game screen, in one process: the same level entered as
// the game enters it (the intro, the hand) and the same two shots, pulled in the same frames by
// the program's own scripted finger on the game screen and by the player's finger in the check,
// leave every body of the two worlds in the same place to the bit.
#include "../gamescreen/GameScreenScene.h"

#include "LevelPlayer.h"
#include "Solver.h"
#include "desktop/ScriptedPull.h"

#include "GameScreen/OrvaneMain.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/World/Simulation.h"
#include "support/BodyStates.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using LevelCheck::LevelPlayer;
using Orvane::LevelChapter;

namespace
{

// A tower of loose wooden cubes in the way of the first shot, and a bowl behind it.
std::string TowerRoom()
{
    std::string objects = RoomLines();
    for (int row = 0; row < 3; ++row)
    {
        objects += BlockLine(420, 50 + 40 * row, 40, 40, "wood", false, "40x40") +
                   BlockLine(460, 50 + 40 * row, 40, 40, "wood", false, "40x40");
    }
    return LevelText(objects + "  <FishBowl position=\"900,130\" size=\"323,200\"/>\n", 4,
                     "100,46");
}

// The living room's tenth level: the hand brings the fish, and no tip shows.
const int LevelIndex = 9;

} // namespace

class LevelPlayerGameScreenTest : public GameScreenScene
{
protected:
    LevelPlayerGameScreenTest()
    {
        engine::Director::Shared().SetFrameSize(LevelPlayer::Screen);
        std::vector<std::pair<std::string, std::string>> levels;
        for (int i = 0; i <= LevelIndex; ++i)
        {
            levels.emplace_back("R" + std::to_string(i) + ".xml", TowerRoom());
        }
        WriteChapter(LevelChapter::LivingRoom, levels);
        MakeChapters();
    }

    // One frame of the game screen, with the scripted finger's touch of the frame first.
    void GameFrame()
    {
        std::string error;
        ASSERT_TRUE(pull.Frame(engine::Director::Shared(), now, error)) << error;
        Frames(1);
        now += LevelPlayer::FrameTime;
    }

    Orvane::Desktop::ScriptedPull pull;
    double now = 0.0;
};

TEST_F(LevelPlayerGameScreenTest, TheCheckPlaysTheGameScreensShotsToTheSameBits)
{
    const std::string file = "levels/R" + std::to_string(LevelIndex) + ".xml";
    LevelPlayer player;
    player.Load(file, LevelIndex, LevelChapter::LivingRoom, LevelPlayer::Entrance::Game);
    const std::vector<float> atLoad = BodyStates(player.GetSimulation().GetWorld());
    const b2Vec2 aims[] = {b2Vec2(3.6252f, 1.6905f), b2Vec2(4.2f, 3.9f)};
    std::vector<int> shotFrames;
    for (const b2Vec2& aim : aims)
    {
        player.Settle(LevelCheck::Solver::ShotSeconds);
        player.Frames(LevelPlayer::RestFrames);
        shotFrames.push_back(player.FramesPlayed());
        ASSERT_TRUE(player.Shoot(aim));
    }
    player.Frames(120);

    Orvane::OrvaneMain* main = Open(LevelIndex, LevelChapter::LivingRoom);
    for (std::size_t shot = 0; shot < shotFrames.size(); ++shot)
    {
        while (static_cast<int>(std::lround(now / LevelPlayer::FrameTime)) < shotFrames[shot])
        {
            GameFrame();
        }
        pull.Begin(aims[shot].x, aims[shot].y, 0, now);
        GameFrame();
        ASSERT_TRUE(main->GetFish()->IsAiming());
    }
    while (static_cast<int>(std::lround(now / LevelPlayer::FrameTime)) < player.FramesPlayed())
    {
        GameFrame();
    }

    const std::vector<float> checked = BodyStates(player.GetSimulation().GetWorld());
    const std::vector<float> played = BodyStates(main->GetSimulation()->GetWorld());
    ASSERT_EQ(played.size(), checked.size());
    EXPECT_EQ(std::memcmp(played.data(), checked.data(), checked.size() * sizeof(float)), 0);
    // The shots reached the tower (cubes broke or moved): more than the fish was compared.
    int moved = 0;
    for (std::size_t i = 0; checked.size() == atLoad.size() && i < checked.size(); i += 3)
    {
        moved += std::abs(checked[i] - atLoad[i]) + std::abs(checked[i + 1] - atLoad[i + 1]) > 0.1f;
    }
    EXPECT_TRUE(checked.size() < atLoad.size() || moved >= 2);
    Close();
    Frames(1);
}

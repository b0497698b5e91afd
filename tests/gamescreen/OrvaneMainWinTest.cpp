#include "GameScreenScene.h"

#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Rules/GameStats.h"

#include <string>

using Orvane::LevelChapter;
using Orvane::OrvaneMain;

namespace
{

// Counts the fish's falls back onto the water of its bowl (the end of each jump out of it).
struct SplashCounter
{
    void Splashed(Orvane::Fish*) { ++splashes; }
    int splashes = 0;
};

// A won level on the game screen, whose star thresholds the test chooses: the fish is set above
// the bowl, falls in, the level is won, and the fish swims in the bowl for a while.
class OrvaneMainWinTest : public GameScreenScene
{
protected:
    // The jumps the fish makes out of the bowl in 12 s after a win with the level's thresholds;
    // `stars` is what the win earned.
    int JumpsAfterAWin(int for2Stars, int for3Stars, int& stars)
    {
        std::string room =
            LevelText(RoomLines() + "  <FishBowl position=\"1000,180\" size=\"300,300\"/>\n", 3,
                      "200,60", "Bowl Room");
        const std::string thresholds = "pointsFor2Stars=\"15000\" pointsFor3Stars=\"25000\"";
        room.replace(room.find(thresholds), thresholds.size(),
                     "pointsFor2Stars=\"" + std::to_string(for2Stars) + "\" pointsFor3Stars=\"" +
                         std::to_string(for3Stars) + "\"");
        WriteChapter(LevelChapter::LivingRoom, {{"W0.xml", room},
                                                {"W1.xml", room},
                                                {"W2.xml", room},
                                                {"W3.xml", room},
                                                {"W4.xml", room}});
        MakeChapters();
        Open(4, LevelChapter::LivingRoom);
        for (int i = 0; i < 60 * 20 && screen->GetState() != OrvaneMain::Play; ++i)
        {
            Frames(1);
        }
        Orvane::Fish* fish = screen->GetFish();
        const Orvane::FishBowl* bowl = screen->GetBowls().front();
        fish->SetPosition(bowl->GetPosition() + b2Vec2(0.0f, 2.0f));
        for (int i = 0; i < 60 * 8 && !screen->GetGameStats()->GetIsLevelFinished(); ++i)
        {
            Frames(1);
        }
        EXPECT_TRUE(screen->GetGameStats()->WasLevelASucces());
        stars = screen->GetGameStats()->GetStars();
        SplashCounter counter;
        fish->HitWaterSurface.Hook(&counter, &SplashCounter::Splashed);
        Frames(60 * 12);
        fish->HitWaterSurface.UnHook(&counter, &SplashCounter::Splashed);
        return counter.splashes;
    }
};

TEST_F(OrvaneMainWinTest, ATwoStarWinLeavesTheFishInTheBowl)
{
    int stars = 0;
    EXPECT_EQ(JumpsAfterAWin(1, 100000000, stars), 0);
    EXPECT_EQ(stars, 2);
}

TEST_F(OrvaneMainWinTest, AThreeStarWinSendsTheFishJumpingOutOfTheBowl)
{
    int stars = 0;
    EXPECT_GT(JumpsAfterAWin(1, 2, stars), 0);
    EXPECT_EQ(stars, 3);
}

} // namespace

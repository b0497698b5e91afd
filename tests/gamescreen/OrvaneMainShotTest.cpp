#include "GameScreenScene.h"

#include "Presentation/Camera.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Progress/LevelInfo.h"
#include "Simulation/Rules/GameStats.h"

using Orvane::LevelChapter;
using Orvane::OrvaneMain;

namespace
{

// A room with the bowl standing on the floor to the right of the fish.
std::string BowlRoom(int shots)
{
    return LevelText(RoomLines() + "  <FishBowl position=\"700,180\" size=\"300,300\"/>\n", shots,
                     "200,60");
}

} // namespace

// Shots are played as a player plays them: a finger goes down on the fish through the director,
// is pulled back over half a second and lifted, and the game screen's controls fire the fish.
class OrvaneMainShotTest : public GameScreenScene
{
protected:
    // The fifth level of the living room, which starts without the hand and has no lesson.
    OrvaneMain* OpenBowlRoom(int shots)
    {
        WriteChapter(LevelChapter::LivingRoom, {{"R0.xml", BowlRoom(shots)},
                                                {"R1.xml", BowlRoom(shots)},
                                                {"R2.xml", BowlRoom(shots)},
                                                {"R3.xml", BowlRoom(shots)},
                                                {"R4.xml", BowlRoom(shots)}});
        MakeChapters();
        return Open(4, LevelChapter::LivingRoom);
    }

    // Waits for play with the fish at rest, then pulls it by the view offset (view points, y
    // down) and lets go.
    void Shoot(engine::Point pull)
    {
        for (int i = 0; i < 60 * 20; ++i)
        {
            if (screen->GetState() == OrvaneMain::Play && screen->GetFish()->IsLyingStill() &&
                !screen->GetCamera()->IsScrolling(true))
            {
                break;
            }
            Frames(1);
        }
        ASSERT_EQ(screen->GetState(), OrvaneMain::Play);
        const b2Vec2 fish = screen->GetFish()->GetPosition();
        const engine::Point gl = screen->GetCamera()->TransformPoint(engine::Point(fish.x, fish.y));
        const engine::Point down(gl.x, 768.0f - gl.y);
        engine::Director& director = engine::Director::Shared();
        director.InjectTouchBegan(1, down);
        Frames(1);
        ASSERT_TRUE(screen->GetFish()->IsAiming());
        for (int i = 1; i <= 30; ++i)
        {
            director.InjectTouchMoved(1, down + pull * (static_cast<float>(i) / 30.0f));
            Frames(1);
        }
        director.InjectTouchEnded(1, down + pull);
        Frames(1);
    }

    // Runs until the level is finished, at most the seconds given.
    void PlayOut(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
        {
            if (screen->GetGameStats()->GetIsLevelFinished())
            {
                return;
            }
            Frames(1);
        }
    }
};

TEST_F(OrvaneMainShotTest, AShotIntoTheBowlWinsAndTheResultOutlivesTheStore)
{
    OpenBowlRoom(3);
    Shoot(engine::Point(-60.0f, 160.0f));
    EXPECT_EQ(screen->GetGameStats()->GetTails(), 2);
    PlayOut(20.0f);

    Orvane::GameStats* stats = screen->GetGameStats();
    ASSERT_TRUE(stats->GetIsLevelFinished());
    ASSERT_TRUE(stats->WasLevelASucces());
    ASSERT_NE(screen->GetEnteredBowl(), nullptr);
    EXPECT_TRUE(screen->GetFish()->IsInWater());
    const int stars = stats->GetStars();
    const int score = stats->GetScore();
    EXPECT_GE(stars, 1);
    // Two tails left are worth 1000 each.
    EXPECT_GE(score, 2000);
    EXPECT_EQ(screen->GetEnteredBowl()->GetStars(), stars);
    Close();
    Frames(1);

    // A new process reads the record back.
    OpenStore();
    MakeChapters();
    const Orvane::LevelInfo* record =
        Orvane::LevelManager::Instance()->GetChapter(LevelChapter::LivingRoom)->GetLevel(4);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetStars(), stars);
    EXPECT_EQ(record->GetScore(), score);
}

TEST_F(OrvaneMainShotTest, TheLastTailLandingInTheBowlWinsSinceTheFishIsInWater)
{
    OpenBowlRoom(1);
    Shoot(engine::Point(-60.0f, 160.0f));
    EXPECT_EQ(screen->GetGameStats()->GetTails(), 0);
    PlayOut(20.0f);
    EXPECT_TRUE(screen->GetGameStats()->WasLevelASucces());
    EXPECT_FALSE(screen->GetFish()->GetOutOfTails());
    EXPECT_GE(screen->GetGameStats()->GetStars(), 1);
    Close();
    Frames(1);
}

TEST_F(OrvaneMainShotTest, TheLastTailMissingLosesAndALateBowlEntryChangesNothing)
{
    OpenBowlRoom(1);
    int gameOvers = 0;
    struct Counter
    {
        int* count;
        void Over(Orvane::GameStats*) { ++*count; }
    } counter{&gameOvers};
    screen->GetGameStats()->GameOver.Hook(&counter, &Counter::Over);

    // Up and back to the left, away from the bowl.
    Shoot(engine::Point(60.0f, 40.0f));
    EXPECT_EQ(screen->GetGameStats()->GetTails(), 0);
    PlayOut(20.0f);
    Orvane::GameStats* stats = screen->GetGameStats();
    ASSERT_TRUE(stats->GetIsLevelFinished());
    EXPECT_FALSE(stats->WasLevelASucces());
    EXPECT_EQ(gameOvers, 1);
    const int score = stats->GetScore();

    // Something knocks the fish into the bowl after the level was lost.
    Orvane::FishBowl* bowl = screen->GetBowls().front();
    screen->GetFish()->SetPosition(bowl->GetPosition());
    Frames(8 * 60);
    EXPECT_FALSE(stats->WasLevelASucces());
    EXPECT_EQ(stats->GetScore(), score);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(screen->GetEnteredBowl(), nullptr);
    EXPECT_FALSE(screen->GetFish()->IsInWater());
    EXPECT_EQ(stats->GetLevelInfo()->GetStars(), 0);
    screen->GetGameStats()->GameOver.UnHook(&counter, &Counter::Over);
    Close();
    Frames(1);
}

TEST_F(OrvaneMainShotTest, APullThePlatformCancelsFiresNothingAndLeavesTheFishFree)
{
    OpenBowlRoom(3);
    for (int i = 0; i < 60 * 20; ++i)
    {
        if (screen->GetState() == OrvaneMain::Play && screen->GetFish()->IsLyingStill())
        {
            break;
        }
        Frames(1);
    }
    const b2Vec2 fish = screen->GetFish()->GetPosition();
    const engine::Point gl = screen->GetCamera()->TransformPoint(engine::Point(fish.x, fish.y));
    const engine::Point down(gl.x, 768.0f - gl.y);
    engine::Director& director = engine::Director::Shared();
    director.InjectTouchBegan(1, down);
    Frames(1);
    ASSERT_TRUE(screen->GetFish()->IsAiming());
    for (int i = 1; i <= 30; ++i)
    {
        director.InjectTouchMoved(1, down + engine::Point(-60.0f, 160.0f) * (i / 30.0f));
        Frames(1);
    }
    director.InjectTouchCancelled(1, down + engine::Point(-60.0f, 160.0f));
    Frames(1);
    EXPECT_FALSE(screen->GetFish()->IsAiming());
    EXPECT_EQ(screen->GetFish()->GetTouchIndex(), -1);
    EXPECT_EQ(screen->GetGameStats()->GetTails(), 3);
    EXPECT_FALSE(screen->GetFish()->HasBeenFlung());
    Frames(60);
    EXPECT_TRUE(screen->IsTurnCompleted());

    // The next finger pulls and fires as usual.
    Shoot(engine::Point(-60.0f, 160.0f));
    EXPECT_EQ(screen->GetGameStats()->GetTails(), 2);
}

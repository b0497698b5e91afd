/*
 * Plays a real game screen with a prepared chapter and checks the rules that tie the fish, the
 * game state, the camera and the menus together. Most tests open the fifth room, wait until the
 * fish lies still, force a situation by setting a position, the tails or a menu choice, and then
 * run frames until the screen has reacted. Frames are the only clock here, so the waits are
 * counted in sixtieths of a second. Listeners are locals of the tests, and those hooked to
 * something that lives longer have to be unhooked.
 */
#include "GameScreenScene.h"

#include "GameScreen/GameControls.h"
#include "GameScreen/Menus/InGameMenu.h"
#include "Presentation/Camera.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/PowerUps/PowerUp.h"
#include "Simulation/Progress/PlayerData.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/World/Simulation.h"

#include <cmath>
#include <string>
#include <vector>

using Orvane::LevelChapter;
using Orvane::OrvaneMain;

namespace
{

// Keeps every analytics text the game sends while it lives.
struct AnalyticsLog
{
    // PlayerData is a singleton, so the hook made here must go in the destructor, before the list
    // it writes to does.
    AnalyticsLog() { Orvane::PlayerData::Instance()->EventLogged.Hook(this, &AnalyticsLog::Add); }
    ~AnalyticsLog()
    {
        Orvane::PlayerData::Instance()->EventLogged.UnHook(this, &AnalyticsLog::Add);
    }
    // Only the object that was constructed is hooked. A copy would collect nothing.
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;
    // Copies the text, since only a pointer to the sender's string arrives.
    void Add(std::string* text) { texts.push_back(*text); }
    std::vector<std::string> texts;
};

// Counts two of the game state's events, so a test can tell one raise from a repeated one.
struct StatsEvents
{
    void Started(Orvane::GameStats*) { ++levelStarts; }
    void Over(Orvane::GameStats*) { ++gameOvers; }
    int levelStarts = 0;
    int gameOvers = 0;
};

} // namespace

// A living-room chapter of five plain rooms with a loose block on the floor (the fifth starts
// without the hand and no room has a lesson), played from the fifth.
class OrvaneMainRulesTest : public GameScreenScene
{
protected:
    // All five rooms share one text, so differences between levels come from their index and not
    // from their content. The shots become the tails the fish starts with, three unless a test
    // asks otherwise.
    OrvaneMain* OpenPlain(int shots = 3)
    {
        const std::string room =
            LevelText(RoomLines() + BlockLine(600, 45, 30, 30, "wood") +
                          "  <FishBowl position=\"1000,180\" size=\"300,300\"/>\n",
                      shots, "200,60", "Plain Room");
        WriteChapter(LevelChapter::LivingRoom, {{"P0.xml", room},
                                                {"P1.xml", room},
                                                {"P2.xml", room},
                                                {"P3.xml", room},
                                                {"P4.xml", room}});
        MakeChapters();
        return Open(4, LevelChapter::LivingRoom);
    }

    // Runs frames until the fly-over has given way to play and the fish lies still.
    void UntilPlay()
    {
        // Gives up after 1200 frames, about 20 seconds. Reaching the play state is not enough,
        // because the fish may still be moving then. FAIL ends only this helper, so the calling
        // test runs on, already marked as failed.
        for (int i = 0; i < 60 * 20; ++i)
        {
            if (screen->GetState() == OrvaneMain::Play && screen->GetFish()->IsLyingStill())
            {
                return;
            }
            Frames(1);
        }
        FAIL() << "no play";
    }
};

TEST_F(OrvaneMainRulesTest, AFishFallingOutFailsOnceAndIsHeldAtTheFloorOfTheWorld)
{
    OpenPlain();
    StatsEvents events;
    screen->GetGameStats()->GameOver.Hook(&events, &StatsEvents::Over);
    UntilPlay();
    Orvane::Fish* fish = screen->GetFish();
    // Puts the fish well below the height of -5 at which it is held, so a single frame is enough
    // to see it lifted back and stopped.
    fish->SetPosition(b2Vec2(20.0f, -10.0f));
    Frames(1);
    EXPECT_FLOAT_EQ(fish->GetPosition().y, -5.0f);
    EXPECT_FLOAT_EQ(fish->GetVelocity().x, 0.0f);
    EXPECT_FLOAT_EQ(fish->GetVelocity().y, 0.0f);
    Orvane::GameStats* stats = screen->GetGameStats();
    EXPECT_TRUE(stats->GetIsLevelFinished());
    EXPECT_FALSE(stats->WasLevelASucces());
    EXPECT_TRUE(stats->WasFishOutOfBounds());
    // Tails were left: the fish is not out of tails.
    EXPECT_EQ(stats->GetTails(), 3);
    EXPECT_FALSE(fish->GetOutOfTails());
    // The fish stays out of bounds for two more seconds, in which a rule judging it anew each
    // frame would raise the event again.
    Frames(120);
    EXPECT_EQ(events.gameOvers, 1);
    EXPECT_FLOAT_EQ(fish->GetPosition().y, -5.0f);
    // The listener is a local and dies before the fixture closes the screen.
    stats->GameOver.UnHook(&events, &StatsEvents::Over);
}

TEST_F(OrvaneMainRulesTest, NoTailsLeftFailsAFishRestingOutOfTheWater)
{
    OpenPlain();
    UntilPlay();
    Orvane::GameStats* stats = screen->GetGameStats();
    // With the fish already at rest, taking the tails away is all that is missing for the loss.
    // The cause differs from a fall: here the fish counts as out of tails and not as out of
    // bounds.
    stats->SetTails(0);
    Frames(2);
    EXPECT_TRUE(stats->GetIsLevelFinished());
    EXPECT_FALSE(stats->WasLevelASucces());
    EXPECT_FALSE(stats->WasFishOutOfBounds());
    EXPECT_TRUE(screen->GetFish()->GetOutOfTails());
}

TEST_F(OrvaneMainRulesTest, DuringAZoomOutNoRuleRunsAndOnReturnTheFishIsJudged)
{
    OpenPlain();
    UntilPlay();
    screen->ZoomStarted(screen->GetInGameMenu());
    ASSERT_EQ(screen->GetState(), OrvaneMain::Zoomer);
    // Below the floor the fish would normally lose the level, but ten frames of the zoom state
    // pass without a verdict.
    screen->GetFish()->SetPosition(b2Vec2(20.0f, -4.0f));
    Frames(10);
    EXPECT_FALSE(screen->GetGameStats()->GetIsLevelFinished());
    // The button is let go: the zoom returns, and play resumes with the rules.
    screen->ZoomEnded(screen->GetInGameMenu());
    // Waits up to three seconds for the zoom to return. One more frame is then run in the play
    // state, so that the rules get their turn.
    for (int i = 0; i < 180 && screen->GetState() != OrvaneMain::Play; ++i)
    {
        Frames(1);
    }
    ASSERT_EQ(screen->GetState(), OrvaneMain::Play);
    Frames(1);
    EXPECT_TRUE(screen->GetGameStats()->GetIsLevelFinished());
    EXPECT_TRUE(screen->GetGameStats()->WasFishOutOfBounds());
}

TEST_F(OrvaneMainRulesTest, WhilePausedTheWorldStandsUntilTheLevelIsOver)
{
    OpenPlain();
    UntilPlay();
    Orvane::Block* block = screen->GetBlocks().back();
    // Lifted by six units the block has somewhere to fall. It also has to be woken, as a sleeping
    // Box2D body would hang in the air even in a running world and the paused check would prove
    // nothing.
    block->SetPosition(block->GetPosition() + b2Vec2(0.0f, 6.0f));
    block->SetAwake(true);
    screen->GetInGameMenu()->SetPaused(true);
    const float height = block->GetPosition().y;
    const engine::Point view = screen->GetCamera()->TransformViewToWorld(engine::Point(), true);
    Frames(30);
    // Compared exactly, not within a tolerance: a single physics step would already move the
    // block.
    EXPECT_EQ(block->GetPosition().y, height);
    EXPECT_EQ(screen->GetCamera()->TransformViewToWorld(engine::Point(), true).x, view.x);

    // Lost: the end menus pause the game, yet the world goes on.
    screen->GetGameStats()->Finish(false);
    Frames(30);
    EXPECT_LT(block->GetPosition().y, height);
}

TEST_F(OrvaneMainRulesTest, TailPickUpsAddTheTailsTheirValueReads)
{
    struct Case
    {
        const char* value;
        int tails;
    };
    OpenPlain();
    // The text is read like a C integer literal: 0x10 is hexadecimal and gives 16, 010 is octal
    // and gives 8. Empty text, words and negative numbers add nothing.
    for (const Case c : {Case{"3", 3}, Case{"", 0}, Case{"0x10", 16}, Case{"010", 8}, Case{"-3", 0},
                         Case{"two", 0}})
    {
        SCOPED_TRACE(c.value);
        Orvane::PowerUpBlock pickUp(b2Vec2(5.0f, 5.0f), b2Vec2(2.0f, 2.0f), true,
                                    Orvane::PowerUpBlock::PickUpTail, c.value);
        // The tails add up from case to case, so each one is judged by the difference it makes.
        const int before = screen->GetGameStats()->GetTails();
        screen->PowerUpAdd(&pickUp, Orvane::PowerUpBlock::PickUpTail, -1);
        EXPECT_EQ(screen->GetGameStats()->GetTails() - before, c.tails);
        // Tails go straight into the count and never join the power-ups the fish carries.
        EXPECT_TRUE(screen->GetPowerUps().empty());
    }
    // A tail without a pick-up (no value to read) adds nothing.
    const int before = screen->GetGameStats()->GetTails();
    // The 4 passed as uses is not taken as a number of tails. Only the pick-up's own text counts.
    screen->PowerUpAdd(nullptr, Orvane::PowerUpBlock::PickUpTail, 4);
    EXPECT_EQ(screen->GetGameStats()->GetTails(), before);
}

TEST_F(OrvaneMainRulesTest, PowerUpsRideOnTheFishWithTheirOwnOrTheGivenUses)
{
    OpenPlain();
    UntilPlay();
    // Without a pick-up block the uses come from the last argument. The pin cushion below passes
    // -1 instead, which leaves the power-up's own number in place.
    screen->PowerUpAdd(nullptr, Orvane::PowerUpBlock::PickUpIce, 5);
    ASSERT_EQ(screen->GetPowerUps().size(), 1u);
    Orvane::PowerUp* ice = screen->GetPowerUps().front();
    EXPECT_EQ(ice->GetType(), Orvane::PowerUp::PowerUpIce);
    EXPECT_EQ(ice->GetCount(), 5);
    EXPECT_TRUE(ice->IsActive());
    EXPECT_EQ(ice->GetOwner(), screen->GetFish());
    EXPECT_FALSE(screen->GetFish()->hitSomethingEnabled);

    Orvane::PowerUpBlock pickUp(b2Vec2(5.0f, 5.0f), b2Vec2(2.0f, 2.0f), true,
                                Orvane::PowerUpBlock::PickUpPinCushion, "");
    screen->PowerUpAdd(&pickUp, Orvane::PowerUpBlock::PickUpPinCushion, -1);
    ASSERT_EQ(screen->GetPowerUps().size(), 2u);
    Orvane::PowerUp* pins = screen->GetPowerUps().back();
    EXPECT_EQ(pins->GetType(), Orvane::PowerUp::PowerUpPinCushion);
    // A pick-up keeps the power-up's own uses: three shots for the pin cushion.
    EXPECT_EQ(pins->GetCount(), 3);
    // Each knows the other.
    EXPECT_EQ(ice->GetCombined(), std::vector<Orvane::PowerUp*>{pins});
    EXPECT_EQ(pins->GetCombined(), std::vector<Orvane::PowerUp*>{ice});

    // A restart drops both; the fish carries nothing into the new attempt.
    screen->LoadLevel(4, true);
    EXPECT_TRUE(screen->GetPowerUps().empty());
    // A few frames of the new attempt, run with both power-ups gone.
    Frames(3);
}

TEST_F(OrvaneMainRulesTest, NewLevelsAndRestartsAreAnnouncedAndTheLastLevelLeavesTheScreen)
{
    // Has to exist before the screen opens, because the text for the first start is sent during
    // opening.
    AnalyticsLog analytics;
    OpenPlain();
    StatsEvents events;
    // Hooked after opening, so the start of the first level is not counted. A retry loads the
    // level again but must not raise this event, hence the zero below.
    screen->GetGameStats()->LevelStarted.Hook(&events, &StatsEvents::Started);
    // The level number counts from one, so index 4 reads as 5, and the name appears in lower case.
    EXPECT_EQ(analytics.texts, std::vector<std::string>{"5. plain room started"});

    screen->MenuRetrySelected(screen->GetInGameMenu());
    EXPECT_EQ(screen->GetLevelIndex(), 4);
    EXPECT_EQ(events.levelStarts, 0);
    EXPECT_EQ(analytics.texts.back(), "5. plain room restarted");

    // The fifth level is the chapter's last: the next one leaves for the front end.
    EXPECT_FALSE(OrvaneMain::FinishedLastLevel);
    screen->MenuNextLevelSelected(screen->GetInGameMenu());
    EXPECT_TRUE(OrvaneMain::FinishedLastLevel);
    EXPECT_EQ(OrvaneMain::FinishedLastChapter, LevelChapter::LivingRoom);
    EXPECT_EQ(analytics.texts.back(), "5. plain room quitted");
    // Leaving from the last level takes the scene off the director, with no other put in its
    // place.
    EXPECT_EQ(engine::Director::Shared().SceneCount(), 0u);
    // The screen went with its scene, so the pointer is cleared before anything can use it again.
    screen = nullptr;

    // An earlier level moves on to the next one in the same screen.
    Open(2, LevelChapter::LivingRoom);
    // The flag is static and was set by the screen before, so opening a new one has to clear it.
    EXPECT_FALSE(OrvaneMain::FinishedLastLevel);
    screen->GetGameStats()->LevelStarted.Hook(&events, &StatsEvents::Started);
    screen->MenuNextLevelSelected(screen->GetInGameMenu());
    EXPECT_EQ(screen->GetLevelIndex(), 3);
    EXPECT_EQ(events.levelStarts, 1);
    EXPECT_EQ(analytics.texts.back(), "4. plain room started");
    EXPECT_EQ(engine::Director::Shared().SceneCount(), 1u);
    screen->GetGameStats()->LevelStarted.UnHook(&events, &StatsEvents::Started);
}

TEST_F(OrvaneMainRulesTest, OnlyAFirstEntryBeforeTheFifthLevelBringsTheFishInByHand)
{
    struct Case
    {
        int index;
        bool restart;
        bool hand;
    };
    OpenPlain();
    // Index 3 is the last level that brings the hand and index 4 the first without it. The restart
    // of index 0 shows that a second attempt skips the hand even on an early level.
    for (const Case c :
         {Case{0, false, true}, Case{0, true, false}, Case{4, false, false}, Case{3, false, true}})
    {
        SCOPED_TRACE(c.index);
        screen->LoadLevel(c.index, c.restart);
        Orvane::Fish* fish = screen->GetFish();
        // While the hand is to bring the fish in, it has no physics, cannot be touched and earns
        // no points. All three are reversed once it is let go.
        EXPECT_EQ(fish->GetPhysicsDisabled(), c.hand);
        EXPECT_EQ(fish->CanInteract(), !c.hand);
        EXPECT_EQ(screen->GetGameStats()->GetPointsAllowed(), !c.hand);
        EXPECT_EQ(screen->GetState(), OrvaneMain::Intro);
        // The fly-over first, then the hand or play.
        screen->GetCameraAnimation()->Finish();
        EXPECT_EQ(screen->GetState(), c.hand ? OrvaneMain::HandIntro : OrvaneMain::Play);
        if (c.hand)
        {
            for (int i = 0; i < 60 * 10 && screen->GetState() != OrvaneMain::Play; ++i)
            {
                Frames(1);
            }
            EXPECT_EQ(screen->GetState(), OrvaneMain::Play);
            // The hand let the fish go: it falls and plays.
            EXPECT_FALSE(fish->GetPhysicsDisabled());
            EXPECT_TRUE(fish->CanInteract());
            EXPECT_TRUE(screen->GetGameStats()->GetPointsAllowed());
        }
    }
}

TEST_F(OrvaneMainRulesTest, AfterAWinTheCameraFramesTheBowl)
{
    OpenPlain(1);
    UntilPlay();
    Orvane::FishBowl* bowl = screen->GetBowls().front();
    // Places the fish above the bowl's centre, so it drops in by itself and the win comes from the
    // rules and not from a forced result.
    screen->GetFish()->SetPosition(bowl->GetPosition() + b2Vec2(0.0f, 2.0f));
    for (int i = 0; i < 60 * 8 && !screen->GetGameStats()->GetIsLevelFinished(); ++i)
    {
        Frames(1);
    }
    ASSERT_TRUE(screen->GetGameStats()->WasLevelASucces());
    // Eight seconds for the camera to settle before its zoom is compared.
    Frames(60 * 8);
    // W / (2.7 x bowl width) on a 1024-wide window, below the largest zoom.
    const float expected = 1024.0f / (2.7f * bowl->GetSize().x);
    ASSERT_LT(expected, screen->GetBaseZoom());
    EXPECT_NEAR(screen->GetCamera()->GetZoom(), expected, expected * 0.01f);
    // The middle of the 1024 x 768 window, turned back into world coordinates, tells where the
    // camera looks.
    const engine::Point centre =
        screen->GetCamera()->TransformViewToWorld(engine::Point(512.0f, 384.0f), true);
    EXPECT_NEAR(centre.x, bowl->GetPosition().x, 0.2f);
}

TEST_F(OrvaneMainRulesTest, AFullPullZoomsOutByTheShareOfThePlayersZoomRange)
{
    struct Case
    {
        bool fittingZoom;
        float factor;
    };
    OpenPlain();
    // At the largest zoom a full pull shows 0.7 of it; zoomed out to the fitting zoom it stays.
    for (const Case c : {Case{false, 0.7f}, Case{true, 1.0f}})
    {
        SCOPED_TRACE(c.fittingZoom);
        if (c.fittingZoom)
        {
            // Set before the level is loaded again, so the case also relies on the player's zoom
            // surviving a restart.
            screen->GetControls()->SetZoom(screen->GetControls()->GetMinZoom());
        }
        screen->LoadLevel(4, true);
        UntilPlay();
        const float cur = screen->GetCurrentZoom();
        EXPECT_FLOAT_EQ(cur, c.fittingZoom ? screen->GetControls()->GetMinZoom()
                                           : screen->GetBaseZoom());
        Orvane::Fish* fish = screen->GetFish();
        const b2Vec2 start = fish->GetPosition();
        ASSERT_TRUE(fish->BeginAim(start, 5));
        // A pull straight to the left by the greatest length, measured from where the fish lay
        // when the aim began.
        const b2Vec2 pull = start - b2Vec2(fish->GetMaxPullLength(), 0.0f);
        // The aim is renewed in each of the 240 frames, which gives the camera four seconds to
        // reach the zoom of a held full pull.
        for (int i = 0; i < 60 * 4; ++i)
        {
            fish->Aiming(pull, 5);
            Frames(1);
        }
        // The unclamped share shows that the pull is just full. A clamped one would read 1 for a
        // longer pull as well.
        ASSERT_NEAR(fish->GetPullPercentNotClamped(), 1.0f, 1e-4f);
        EXPECT_NEAR(screen->GetCamera()->GetZoom(), cur * c.factor, cur * 0.01f);
        // Ends the aim without a shot, so the next case loads its level with no pull pending.
        fish->CancelShot();
    }
}

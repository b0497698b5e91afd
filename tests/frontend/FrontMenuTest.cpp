/*
 * Tests the front menu page as a player meets it: the title words growing in, the fish that
 * crashes in, idles, reaches, is pushed or flung, the buttons, the bowl and the quit dialog's
 * freeze. The fixture puts a real page into a running scene and hooks one recorder to the events
 * of the page, its bowl and the shared player profile. Tests then send touches, let frames pass
 * and compare the recorded calls or the state of the page. The first tests need no page and check
 * the fish animations key by key. The profile outlives each test, so the fixture has to undo its
 * hooks and switches.
 */
#include "FrontEnd/FrontMenu.h"
#include "FrontEnd/FishAnimationPlayer.h"
#include "Presentation/AudioEngine.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Simulation/Objects/FishBowl.h"

#include "FrontEndScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using engine::Point;
using engine::Size;
using Orvane::FishAnimationPlayer;
using Orvane::FrontMenu;
using Orvane::PlayerData;
using Orvane::Audio::AudioEngine;

namespace
{

// The width scale S is 1.25 and the height scale SH 0.9375. As they differ, a value scaled by the
// wrong one shows up in the checks.
constexpr float W = FrontEndScene::Width;
constexpr float H = FrontEndScene::Height;
constexpr float S = FrontEndScene::S;
constexpr float SH = FrontEndScene::SH;

// Counts what the page asks of the main menu and of the host.
struct Requests
{
    void Start(FrontMenu*) { calls.push_back("start"); }
    void Credits(FrontMenu*) { calls.push_back("credits"); }
    void LeaderBoards(PlayerData*) { calls.push_back("leaderboards"); }
    void Achievements(PlayerData*) { calls.push_back("achievements"); }
    void Facebook(PlayerData*) { calls.push_back("facebook"); }
    void Twitter(PlayerData*) { calls.push_back("twitter"); }
    void Shop(PlayerData*) { calls.push_back("shop"); }
    void Music(PlayerData*) { calls.push_back("music"); }
    void Sound(PlayerData*) { calls.push_back("sound"); }
    void Splash(Orvane::FishBowl*) { calls.push_back("splash"); }
    // Kept in order and with repeats, so comparing with a one-element list also proves that
    // nothing else was called and nothing was called twice.
    std::vector<std::string> calls;
};

class FrontMenuTest : public ::testing::Test
{
protected:
    FrontMenuTest()
    {
        PlayerData* profile = PlayerData::Instance();
        // The scene member is built before this body runs, so these switches are written to its
        // fresh store. They are set before the hooks below, which keeps them out of the recorded
        // calls.
        profile->SetMusicEnabled(true);
        profile->SetSoundEnabled(true);
        profile->LeaderBoardsRequested.Hook(&requests, &Requests::LeaderBoards);
        profile->AchievementsRequested.Hook(&requests, &Requests::Achievements);
        profile->FacebookRequested.Hook(&requests, &Requests::Facebook);
        profile->TwitterRequested.Hook(&requests, &Requests::Twitter);
        profile->PocketChangeShopRequested.Hook(&requests, &Requests::Shop);
        profile->MusicChanged.Hook(&requests, &Requests::Music);
        profile->SoundChanged.Hook(&requests, &Requests::Sound);
        page = new FrontMenu(Size(W, H), gui.textures.get());
        page->SetParent(gui.root.get());
        page->StartClicked.Hook(&requests, &Requests::Start);
        page->CreditsClicked.Hook(&requests, &Requests::Credits);
        page->GetBowl()->Splashed.Hook(&requests, &Requests::Splash);
        // One frame is run so that the page has been updated and drawn before a test measures or
        // taps it.
        gui.Frame();
    }

    ~FrontMenuTest() override
    {
        // The page goes first, while the scene and the recorder it is hooked to still exist;
        // members are destroyed only after this body. Deleting is harmless when a test has already
        // deleted the page and set the pointer to null.
        delete page;
        PlayerData* profile = PlayerData::Instance();
        // The profile is shared between tests while the recorder dies with this one, so a hook
        // left here would point to a destroyed object.
        profile->LeaderBoardsRequested.UnHook(&requests, &Requests::LeaderBoards);
        profile->AchievementsRequested.UnHook(&requests, &Requests::Achievements);
        profile->FacebookRequested.UnHook(&requests, &Requests::Facebook);
        profile->TwitterRequested.UnHook(&requests, &Requests::Twitter);
        profile->PocketChangeShopRequested.UnHook(&requests, &Requests::Shop);
        profile->MusicChanged.UnHook(&requests, &Requests::Music);
        profile->SoundChanged.UnHook(&requests, &Requests::Sound);
        // Put back after unhooking and before the scene goes, so the next page starts with both
        // switches on and the feed view hidden.
        profile->SetMusicEnabled(true);
        profile->SetSoundEnabled(true);
        profile->SetFeedViewVisible(false);
    }

    FishAnimationPlayer& Player() { return page->GetPlayer(); }

    // The title's start: the fish crashes in, then idles.
    void StartAndSettle()
    {
        page->StartAnim();
        // The limit of 600 frames keeps a fish that never idles from hanging the test.
        for (int i = 0; i < 600 && Player().AnimationPlaying() != "Idle"; ++i)
        {
            gui.Frame();
        }
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with its next line.
        ASSERT_EQ(Player().AnimationPlaying(), "Idle");
    }

    Point FishCentre() const { return FrontEndScene::CentreOf(page->GetFish()); }

    FrontEndScene gui;
    Requests requests;
    FrontMenu* page = nullptr;
};

// Shows the named animation at time t on a control.
void Show(FishAnimationPlayer& player, Orvane::Gui::Control& fish, const std::string& name, float t)
{
    // An update shows the present time and then advances. The first one therefore shows time 0 and
    // moves the clock to t, and the second shows t without moving on. The time must not be past
    // the animation's duration, or the first update would already finish it and the default would
    // be shown.
    player.Play(name);
    player.Update(&fish, t);
    player.Update(&fish, 0.0f);
}

TEST(FrontMenuFishAnimations, KeysOfTheFiveAnimations)
{
    FishAnimationPlayer player;
    // The sizes and positions are built with the scale given here, so the expected ones below
    // carry the same factor: the idling fish is 183 * 1.25 = 228.75 wide. Times, rotations and
    // anchors are not scaled.
    FrontMenu::CreateFishAnimations(&player, S);
    EXPECT_EQ(player.GetDefaultAnimation(), "Idle");
    struct Case
    {
        const char* name;
        float t;
        std::string image;
        Size size;
        Point position;
        float rotation;
        Point anchor;
    };
    const Point centred(0.5f, 0.5f);
    // Times lie on a key, just before one or between two. Fling at 1.5 is midway between 238 x 137
    // and 165 x 105, which gives 201.5 x 121; at 9 it has covered half of its flight to (1024,
    // 400). Crash at 26 is two frames into a blend of 4.99 frames that takes 3 off the height: 149
    // - 6 / 4.99, about 147.8.
    const Case cases[] = {
        {"Idle", 0, "fishbreath_sequence/fishbreath_0001", Size(183 * S, 91 * S), Point(), 0,
         centred},
        {"Idle", 5.5f, "fishbreath_sequence/fishbreath_0006", Size(183 * S, 91 * S), Point(), 0,
         centred},
        {"Idle", 23, "fishbreath_sequence/fishbreath_0023", Size(183 * S, 91 * S), Point(), 0,
         centred},
        {"Push", 2.9f, "push_fish_sequence/push_fish_seq_0001", Size(213 * S, 164 * S),
         Point(0, 20 * S), 0, centred},
        {"Push", 3, "push_fish_sequence/push_fish_seq_0002", Size(213 * S, 164 * S),
         Point(0, 20 * S), 0, centred},
        {"Push", 14, "push_fish_sequence/push_fish_seq_0003", Size(213 * S, 164 * S),
         Point(0, 20 * S), 0, centred},
        {"Push", 19, "push_fish_sequence/push_fish_seq_0005", Size(213 * S, 164 * S),
         Point(0, 20 * S), 0, centred},
        {"Reach", 3.99f, "push_fish_sequence/push_fish_seq_0001", Size(235 * S, 146 * S),
         Point(0, 5 * S), 0, centred},
        {"Reach", 4, "fish_reach_squence/fish_reach_0005", Size(235 * S, 146 * S),
         Point(20 * S, 20 * S), 0, centred},
        {"Reach", 21, "fish_reach_squence/fish_reach_0006", Size(235 * S, 146 * S),
         Point(20 * S, 20 * S), 0, centred},
        {"Reach", 30, "fish_reach_squence/fish_reach_0007", Size(235 * S, 146 * S),
         Point(20 * S, 20 * S), 0, centred},
        {"Reach", 34, "fish_reach_squence/fish_reach_0009", Size(235 * S, 146 * S),
         Point(20 * S, 20 * S), 0, centred},
        // The fling's stretch holds from 0.5 to 0.99 and snaps back at 1.
        {"Fling", 0.49f, "fish_fling_sequence/fish_fling_seq_0002", Size(238 * S, 137 * S), Point(),
         0, Point(0.6f, 0.75f)},
        {"Fling", 0.5f, "fish_fling_sequence/fish_fling_seq_0003", Size(298 * S, 162 * S), Point(),
         0, Point(0.6f, 0.75f)},
        {"Fling", 0.99f, "fish_fling_sequence/fish_fling_seq_0003", Size(298 * S, 162 * S), Point(),
         0, Point(0.6f, 0.75f)},
        {"Fling", 1, "fish_fling_sequence/fish_fling_seq_0002", Size(238 * S, 137 * S), Point(), 0,
         Point(0.6f, 0.75f)},
        {"Fling", 1.5f, "fish_fling_sequence/fish_fling_seq_0002", Size(201.5f * S, 121 * S),
         Point(), 0, Point(0.6f, 0.75f)},
        {"Fling", 9, "fish_fling_sequence/fish_fling_seq_0006", Size(165 * S, 105 * S),
         Point(512 * S, 200 * S), 0, Point(0.6f, 0.75f)},
        {"Fling", 15, "fish_fling_sequence/fish_fling_seq_0006", Size(165 * S, 105 * S),
         Point(1024 * S, 400 * S), 0, Point(0.6f, 0.75f)},
        // The crash: in from the upper left turning once, a quarter turn held on landing.
        {"Crash", 0, "fish_crash_sequence/fish_crash_seq_0001", Size(141 * S, 141 * S),
         Point(-300 * S, 500 * S), 0, centred},
        {"Crash", 3, "fish_crash_sequence/fish_crash_seq_0001", Size(150 * S, 143.5f * S),
         Point(-100 * S, 350 * S), 180, centred},
        {"Crash", 22, "push_fish_sequence/push_fish_seq_0004", Size(213 * S, 164 * S),
         Point(0, 10 * S), 360, centred},
        {"Crash", 26, "fish_crash_sequence/fish_crash_seq_0002",
         Size(159 * S, (149 - 3 * 2 / 4.99f) * S), Point(0, 22 * S), 270, centred},
        {"Crash", 34, "push_fish_sequence/push_fish_seq_0005", Size(213 * S, 164 * S),
         Point(0, 10 * S), 360, centred},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.t));
        // A new control for each case, so that no value left by the case before can pass for one
        // set by this animation.
        Orvane::Gui::Control fish;
        Show(player, fish, c.name, c.t);
        EXPECT_EQ(fish.GetDesign(), c.image);
        EXPECT_NEAR(fish.GetSize().width, c.size.width, 1e-3f);
        EXPECT_NEAR(fish.GetSize().height, c.size.height, 1e-3f);
        EXPECT_NEAR(fish.GetPosition().x, c.position.x, 1e-3f);
        EXPECT_NEAR(fish.GetPosition().y, c.position.y, 1e-3f);
        EXPECT_NEAR(fish.GetRotation(), c.rotation, 1e-3f);
        EXPECT_NEAR(fish.GetAnchor().x, c.anchor.x, 1e-6f);
        EXPECT_NEAR(fish.GetAnchor().y, c.anchor.y, 1e-6f);
    }
}

TEST(FrontMenuFishAnimations, DurationsInFrames)
{
    FishAnimationPlayer player;
    FrontMenu::CreateFishAnimations(&player, 1.0f);
    const struct
    {
        const char* name;
        float duration;
    } cases[] = {{"Idle", 23}, {"Push", 19}, {"Reach", 34}, {"Fling", 15}, {"Crash", 34}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Orvane::Gui::Control fish;
        // Still playing at its duration, finished on the next step past it.
        player.Play(c.name);
        // The idle animation, for one, lands on exactly 23 here, which does not count as past the
        // end; the step of 0.01 below makes it 23.01 and finishes it.
        player.Update(&fish, c.duration);
        EXPECT_EQ(player.AnimationPlaying(), c.name);
        player.Update(&fish, 0.01f);
        EXPECT_EQ(player.AnimationPlaying(), "Idle");
        // For the idle animation the name is the same before and after, so only the time going
        // back to 0 shows that it ended and began again.
        EXPECT_EQ(player.GetTime(), 0.0f);
    }
}

TEST_F(FrontMenuTest, TheTitleWordsPunchInOneAfterTheOther)
{
    // Until the title is started the words have no size at all.
    EXPECT_EQ(page->GetTitleWord(0)->GetSize(), Size(0, 0));
    page->StartAnim();
    EXPECT_EQ(Player().AnimationPlaying(), "Crash");
    // The expected growth of a word when the title's progress is p. A word takes 0.75 of the
    // whole; word 1 starts at 0 and word 2 at 0.25, so they overlap and word 2 ends at 1. The
    // clamp holds the value before a word's start and after its end.
    auto a = [](float p, float start)
    { return 1 - FrontMenu::PunchCurve(1 - std::clamp((p - start) / 0.75f, 0.0f, 1.0f), 0, 1, 1); };
    // A quarter of the way: word 1 is growing, word 2 has not started.
    gui.Frame(0.125f);
    const float a1 = a(0.25f, 0.0f);
    EXPECT_GT(a1, 0.0f);
    EXPECT_NEAR(page->GetTitleWord(0)->GetSize().width, 462 * SH * a1, 1e-3f);
    EXPECT_NEAR(page->GetTitleWord(0)->GetSize().height, 288 * SH * a1, 1e-3f);
    EXPECT_EQ(page->GetTitleWord(1)->GetSize(), Size(0, 0));
    // Starting again meanwhile changes nothing.
    page->StartAnim();
    // The title takes half a second, so 0.125 + 0.25 seconds make a progress of 0.75, where word 1
    // has just reached full size. Had the second start begun anew, the progress would be 0.5 and
    // the word still growing.
    gui.Frame(0.25f);
    EXPECT_NEAR(page->GetTitleWord(0)->GetSize().width, 462 * SH, 1e-3f);
    // Word 2 is (0.75 - 0.25) / 0.75, two thirds, through its own growth.
    const float a2 = a(0.75f, 0.25f);
    EXPECT_NEAR(page->GetTitleWord(1)->GetSize().width, 568 * SH * a2, 1e-3f);
    EXPECT_TRUE(page->IsTitleAnimating());
    // The total is now 0.575 seconds, past the half second, and both words stand at full size.
    gui.Frame(0.2f);
    EXPECT_FALSE(page->IsTitleAnimating());
    const Size one = page->GetTitleWord(0)->GetSize();
    const Size two = page->GetTitleWord(1)->GetSize();
    EXPECT_NEAR(two.width, 568 * SH, 1e-3f);
    EXPECT_NEAR(two.height, 356 * SH, 1e-3f);
    // Sizes follow the height scale but offsets from the middle follow the width scale. Word 1 is
    // 433.125 x 270 and its offset 137.5 to the left and 150 up, which places it at (285.9375,
    // 375).
    EXPECT_NEAR(page->GetTitleWord(0)->GetPosition().x, W / 2 - one.width / 2 - 110 * S, 1e-3f);
    EXPECT_NEAR(page->GetTitleWord(0)->GetPosition().y, H / 2 - one.height / 2 + 120 * S, 1e-3f);
    EXPECT_NEAR(page->GetTitleWord(1)->GetPosition().x, W / 2 - two.width / 2 + 90 * S, 1e-3f);
    EXPECT_NEAR(page->GetTitleWord(1)->GetPosition().y, H / 2 - two.height / 2, 1e-3f);
    // The words keep their size once done.
    gui.Frames(10);
    EXPECT_EQ(page->GetTitleWord(1)->GetSize(), two);
}

TEST_F(FrontMenuTest, ADragOfMoreThanThirtyFlingsTheFishWhichThenCrashesBack)
{
    StartAndSettle();
    struct Case
    {
        float distance;
        const char* after;
    };
    // A release close enough to the fish is also its tap: a push.
    const Case cases[] = {{30 * S, "Push"}, {30.01f * S, "Fling"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.distance);
        // Play alone does not touch the control. The frame after it poses the fish for idling, so
        // the centre taken next is where the finger will really find it.
        Player().Play("Idle");
        gui.Frame();
        const Point from = FishCentre();
        gui.Press(0, from);
        gui.Move(0, from + Point(c.distance, 0));
        gui.Release(0, from + Point(c.distance, 0));
        EXPECT_EQ(Player().AnimationPlaying(), c.after);
    }
    // The fling ends in the crash, and the crash in idling.
    for (int i = 0; i < 120 && Player().AnimationPlaying() == "Fling"; ++i)
    {
        gui.Frame();
    }
    // The player's own fallback is the idle animation, so the crash seen here was asked for when
    // the fling finished.
    EXPECT_EQ(Player().AnimationPlaying(), "Crash");
}

TEST_F(FrontMenuTest, ADragOntoTheFishFromElsewhereFlingsNothing)
{
    StartAndSettle();
    const Point to = FishCentre();
    // The finger starts 250 points above the centre of a fish about 114 high, so well off it. The
    // distance is far beyond the fling limit; only the starting place rules the fling out.
    gui.Press(0, to + Point(0, 200 * S));
    gui.Move(0, to);
    gui.Release(0, to);
    EXPECT_EQ(Player().AnimationPlaying(), "Idle");
}

TEST_F(FrontMenuTest, ATapPushesTheFishOnlyWhileItIdlesOrReaches)
{
    StartAndSettle();
    struct Case
    {
        const char* playing;
        float at; // frames into it, with the fish near its place
        const char* after;
        bool sound;
    };
    const Case cases[] = {{"Idle", 3, "Push", true},
                          {"Reach", 10, "Push", true},
                          {"Push", 5, "Push", false},
                          {"Fling", 0.2f, "Fling", false},
                          {"Crash", 25, "Crash", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.playing);
        // Lets a second pass for the audio engine, so a fish sound started in the case before no
        // longer blocks CanPlay and cannot be mistaken for one started by this tap.
        AudioEngine::Update(1.0f);
        Player().Play(c.playing);
        // The first update moves the clock to the wanted time and the second poses the fish there.
        // Without the second, the centre tapped below would belong to time 0.
        Player().Update(page->GetFish(), c.at);
        Player().Update(page->GetFish(), 0.0f);
        gui.Tap(FishCentre());
        EXPECT_EQ(Player().AnimationPlaying(), c.after);
        // A push starts over; any other animation goes on where it was.
        EXPECT_EQ(Player().GetTime(), c.sound ? 0.0f : c.at);
        // One of the two fish sounds was started just now exactly when the fish was pushed.
        const bool played =
            !AudioEngine::CanPlay("main1.ogg") || !AudioEngine::CanPlay("main2.ogg");
        EXPECT_EQ(played, c.sound);
    }
}

TEST_F(FrontMenuTest, TheFishReachesAfterSixSecondsOfIdlingAndEveryTwoToNineAfter)
{
    page->StartAnim();
    // The timer stands still while the fish crashes in.
    gui.Frames(60);
    EXPECT_EQ(Player().AnimationPlaying(), "Crash");
    EXPECT_EQ(page->GetReachTimer(), 6.0f);
    StartAndSettle();

    // A push halfway: the timer waits for the push to end.
    gui.Frames(120);
    const float afterTwoSeconds = page->GetReachTimer();
    // Two seconds of idling take the timer from 6 to 4. The tolerance of 0.05 is three frames, for
    // the idling already counted when the wait begins.
    EXPECT_NEAR(afterTwoSeconds, 4.0f, 0.05f);
    gui.Tap(FishCentre());
    ASSERT_EQ(Player().AnimationPlaying(), "Push");
    // The timer counts only while the fish idles, so this second, all of it within the push, must
    // leave it exactly as it was.
    gui.Frames(60);
    EXPECT_EQ(page->GetReachTimer(), afterTwoSeconds);

    for (int i = 0; i < 600 && Player().AnimationPlaying() != "Reach"; ++i)
    {
        gui.Frame();
    }
    ASSERT_EQ(Player().AnimationPlaying(), "Reach");
    // Starting the reach has already set the timer anew, to a value from 2 up to but not including
    // 9. It then rests until the fish idles again.
    const float next = page->GetReachTimer();
    EXPECT_GE(next, 2.0f);
    EXPECT_LT(next, 9.0f);
    gui.Frames(60);
    EXPECT_EQ(page->GetReachTimer(), next);
}

TEST_F(FrontMenuTest, APushJustAsTheReachIsDueIsNotCutShort)
{
    StartAndSettle();
    const float step = 1.0f / 60.0f;
    // Stops with no more than one step left on the timer, so that the very next frame uses it up.
    for (int i = 0; i < 600 && page->GetReachTimer() > step; ++i)
    {
        gui.Frame(step);
    }
    // The finger goes down, the timer runs out in the next frame, the tap lands in the one after.
    const Point fish = FishCentre();
    gui.Press(0, fish);
    gui.Frame(step);
    // The timer has run out but the fish still idles: the reach starts only in the frame after.
    // The tap falls into that gap.
    ASSERT_LE(page->GetReachTimer(), 0.0f);
    ASSERT_EQ(Player().AnimationPlaying(), "Idle");
    gui.Release(0, fish);
    EXPECT_EQ(Player().AnimationPlaying(), "Push");
    // This frame would have started the reach. The timer is still used up, yet the push must go
    // on, as the reach also needs the fish to be idling.
    gui.Frame(step);
    EXPECT_EQ(Player().AnimationPlaying(), "Push");
    // The reach comes once the fish idles again.
    for (int i = 0; i < 300 && Player().AnimationPlaying() == "Push"; ++i)
    {
        gui.Frame(step);
    }
    EXPECT_EQ(Player().AnimationPlaying(), "Idle");
    // The timer was not set anew by the push, so a single idling frame is enough to bring the
    // overdue reach.
    gui.Frame(step);
    EXPECT_EQ(Player().AnimationPlaying(), "Reach");
}

TEST_F(FrontMenuTest, ButtonsAskTheMainMenuAndTheHost)
{
    // The leader board and achievement buttons show only when the game services are there, and a
    // hidden button takes no tap.
    PlayerData::Instance()->GameCircleAvailable();
    const struct
    {
        std::function<Orvane::Gui::Control*()> button;
        const char* call;
    } cases[] = {
        {[this] { return page->GetStartButton(); }, "start"},
        {[this] { return page->GetInfoButton(); }, "credits"},
        {[this] { return page->GetLeaderBoardsButton(); }, "leaderboards"},
        {[this] { return page->GetAchievementsButton(); }, "achievements"},
        {[this] { return page->GetFacebookButton(); }, "facebook"},
        {[this] { return page->GetTwitterButton(); }, "twitter"},
        {[this] { return page->GetPocketChangeButton(); }, "shop"},
        {[this] { return page->GetBowlHitArea(); }, "splash"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.call);
        // Cleared for each case, so the list compared below holds just what this one tap caused.
        requests.calls.clear();
        gui.Tap(FrontEndScene::CentreOf(c.button()));
        EXPECT_EQ(requests.calls, std::vector<std::string>({c.call}));
    }
}

TEST_F(FrontMenuTest, TheGameServiceButtonsShowOnlyWhileTheServicesAreThere)
{
    // The profile is shared, so an earlier test may have made the services available already. The
    // new page has to match whatever state it finds.
    EXPECT_EQ(page->GetLeaderBoardsButton()->GetVisible(),
              PlayerData::Instance()->GetGameCircleAvailable());
    bool available = false;
    // Calls the page's handler directly with false. The profile itself is not changed by this,
    // only what the page shows.
    page->GameCircleAvailableChanged(&available);
    EXPECT_FALSE(page->GetLeaderBoardsButton()->GetVisible());
    EXPECT_FALSE(page->GetAchievementsButton()->GetVisible());
    gui.Tap(FrontEndScene::CentreOf(page->GetLeaderBoardsButton()));
    EXPECT_TRUE(requests.calls.empty());
    PlayerData::Instance()->GameCircleAvailable();
    EXPECT_TRUE(page->GetLeaderBoardsButton()->GetVisible());
    EXPECT_TRUE(page->GetAchievementsButton()->GetVisible());
}

TEST_F(FrontMenuTest, TheSwitchesTurnMusicAndSoundOffAndOnWithTheirMarks)
{
    const struct
    {
        std::function<Orvane::Gui::Control*()> button;
        std::function<Orvane::Gui::Control*()> mark;
        std::function<bool()> enabled;
        const char* key;
        const char* call;
    } cases[] = {
        {[this] { return page->GetMusicButton(); }, [this] { return page->GetMusicOffMark(); },
         [] { return PlayerData::Instance()->GetMusicEnabled(); }, "PlayerDataMusic", "music"},
        {[this] { return page->GetSoundButton(); }, [this] { return page->GetSoundOffMark(); },
         [] { return PlayerData::Instance()->GetSoundEnabled(); }, "PlayerDataSound", "sound"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        // The fixture switched both on, and the mark stands for off, so it starts hidden.
        EXPECT_FALSE(c.mark()->GetVisible());
        requests.calls.clear();
        gui.Tap(FrontEndScene::CentreOf(c.button()));
        EXPECT_FALSE(c.enabled());
        EXPECT_TRUE(c.mark()->GetVisible());
        // The fallback passed is the opposite of what is expected, here true and after the second
        // tap false. A value missing from the store would therefore fail the check.
        EXPECT_FALSE(gui.store->GetBool(c.key, true));
        EXPECT_EQ(requests.calls, std::vector<std::string>({c.call}));
        gui.Tap(FrontEndScene::CentreOf(c.button()));
        EXPECT_TRUE(c.enabled());
        EXPECT_FALSE(c.mark()->GetVisible());
        EXPECT_TRUE(gui.store->GetBool(c.key, false));
    }
}

TEST_F(FrontMenuTest, TheSwitchMarksShowTheStoredSwitchesWhenThePageIsMade)
{
    PlayerData::Instance()->SetMusicEnabled(false);
    // A second page, made after the switch was changed, so its marks can only come from the stored
    // state and not from a change event. Sound stays on, which shows that each mark follows its
    // own switch.
    FrontMenu other(Size(W, H), gui.textures.get());
    EXPECT_TRUE(other.GetMusicOffMark()->GetVisible());
    EXPECT_FALSE(other.GetSoundOffMark()->GetVisible());
}

TEST_F(FrontMenuTest, WhileTheQuitDialogIsOpenNothingMovesOrReactsAndAfterwardsAllGoesOn)
{
    PlayerData::Instance()->GameCircleAvailable();
    page->StartAnim();
    // At 0.2 of the title's 0.5 seconds the title, the crash and the timer all have a state that
    // would visibly change if time went on.
    gui.Frame(0.2f);
    const Size word = page->GetTitleWord(0)->GetSize();
    const float fishTime = Player().GetTime();
    const float reach = page->GetReachTimer();

    page->quitDialogShown = true;
    // A whole second, twice the length of the title, so a page that kept running would be finished
    // by now.
    gui.Frames(60);
    EXPECT_EQ(page->GetTitleWord(0)->GetSize(), word);
    EXPECT_EQ(Player().GetTime(), fishTime);
    EXPECT_EQ(page->GetReachTimer(), reach);
    // The casts are needed because a braced list in a range-for must have elements of one type,
    // and the buttons are of classes derived from Control.
    for (Orvane::Gui::Control* button :
         {static_cast<Orvane::Gui::Control*>(page->GetStartButton()),
          static_cast<Orvane::Gui::Control*>(page->GetInfoButton()),
          static_cast<Orvane::Gui::Control*>(page->GetMusicButton()),
          static_cast<Orvane::Gui::Control*>(page->GetLeaderBoardsButton()), page->GetBowlHitArea(),
          page->GetFish()})
    {
        gui.Tap(FrontEndScene::CentreOf(button));
    }
    EXPECT_TRUE(requests.calls.empty());
    EXPECT_TRUE(PlayerData::Instance()->GetMusicEnabled());
    EXPECT_EQ(Player().AnimationPlaying(), "Crash");

    page->quitDialogShown = false;
    gui.Frame(0.2f);
    // Only 0.2 + 0.2 seconds count, since the second under the dialog does not; the title ends
    // with the next 0.2, at 0.6.
    EXPECT_TRUE(page->IsTitleAnimating());
    EXPECT_GT(Player().GetTime(), fishTime);
    gui.Frame(0.2f);
    EXPECT_FALSE(page->IsTitleAnimating());
    gui.Tap(FrontEndScene::CentreOf(page->GetStartButton()));
    EXPECT_EQ(requests.calls, std::vector<std::string>({"start"}));
}

// The bowl's glass covers the bowl: centred at (311.4 s, 149.9 s), 322.8 s x 199.8 s.
int GlassQuads()
{
    // Half of 322.8 is 161.4 and half of 199.8 is 99.9, which gives the corners (150, 50) and
    // (472.8, 249.8) before scaling. The last drawn frame is searched, so a frame has to run after
    // a change before this is asked again.
    return FrontEndScene::QuadsSpanning(Point(150 * S, 50 * S), Point(472.8f * S, 249.8f * S));
}

TEST_F(FrontMenuTest, TheBowlIsDrawnFromTheFirstVisitAndGoesWithThePage)
{
    EXPECT_GE(GlassQuads(), 1);
    page->SetVisible(false);
    gui.Frame();
    EXPECT_EQ(GlassQuads(), 0);
    page->SetVisible(true);
    gui.Frame();
    EXPECT_GE(GlassQuads(), 1);
}

TEST_F(FrontMenuTest, TappingTheBowlSplashesForHalfASecond)
{
    gui.Frame();
    // The title is not started in this test, so the splash is the one thing that alters the count:
    // one quad more while it lasts.
    const std::size_t before = FrontEndScene::QuadCount();
    gui.Tap(FrontEndScene::CentreOf(page->GetBowlHitArea()));
    gui.Frame();
    EXPECT_EQ(requests.calls, std::vector<std::string>({"splash"}));
    EXPECT_EQ(FrontEndScene::QuadCount(), before + 1);
    // With the frame above this makes 32 frames of 1/60 second, about 0.53 seconds, just past the
    // splash's half second.
    gui.Frames(31);
    EXPECT_EQ(FrontEndScene::QuadCount(), before);
}

TEST_F(FrontMenuTest, TheFeedViewFollowsThePageBeingShown)
{
    // Made and first shown without a change: the feed view waits for the main menu.
    EXPECT_FALSE(PlayerData::Instance()->GetFeedViewVisible());
    // The feed view reacts to a change of visibility, so the page has to be hidden once before
    // showing it can switch the view on.
    page->SetVisible(false);
    EXPECT_FALSE(PlayerData::Instance()->GetFeedViewVisible());
    page->SetVisible(true);
    EXPECT_TRUE(PlayerData::Instance()->GetFeedViewVisible());
    page->SetVisible(false);
    EXPECT_FALSE(PlayerData::Instance()->GetFeedViewVisible());
}

TEST_F(FrontMenuTest, AGonePageNoLongerFollowsTheGameServices)
{
    delete page;
    // The fixture's destructor deletes this pointer too; null turns that into nothing instead of a
    // second delete.
    page = nullptr;
    // Under the sanitizer a hook left behind would reach the deleted page here.
    PlayerData::Instance()->GameCircleAvailable();
    EXPECT_TRUE(PlayerData::Instance()->GetGameCircleAvailable());
}

} // namespace

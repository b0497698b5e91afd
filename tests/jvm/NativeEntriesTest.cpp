/*
 * Drives the game through its native entries in the order a host might use and checks the state
 * that results. The surface callback goes through Java, while frames, background and foreground
 * are called directly on GameApplication. The tests then read the shared game objects, the log,
 * the stored progress or the calls recorded by the Java host. Those objects are reached through
 * process-wide accessors and the fixture does not reset them, so what ran earlier in the process
 * matters.
 */
#include "FrontEnd/GameApplication.h"
#include "FrontEnd/HostActivity.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/PlayerData.h"
#include "engine/Director.h"
#include "engine/SoundPlayer.h"
#include "engine/base/UserDefaults.h"

#include "JavaMachine.h"
#include "support/LogRecorder.h"
#include "support/StoredProgress.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Orvane::GameApplication;
using Orvane::LevelChapter;
using Orvane::LevelManager;
using Orvane::PlayerData;

namespace
{

// The game started the way the host starts it: the JVM loads the library through the host
// activity class, and the host renderer's surface callback calls nativeInit.
class NativeEntriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        java = JavaMachine::Get("full", error);
        // There is no skip here: a process already running the other variant fails. A fatal
        // failure in SetUp keeps the test body from running, but TearDown still runs and so checks
        // for null.
        ASSERT_NE(java, nullptr) << error;
    }

    void TearDown() override
    {
        if (java == nullptr)
        {
            return;
        }
        EXPECT_FALSE(java->env->ExceptionCheck());
        const std::string output = JavaMachine::Output();
        EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
        EXPECT_EQ(output.find("FATAL"), std::string::npos) << output;
    }

    // The renderer's surface callback with a surface of that size.
    void SurfaceCreated(int width, int height)
    {
        jclass renderer = java->env->FindClass(ORVANE_HOST_RENDERER_CLASS);
        ASSERT_NE(renderer, nullptr);
        jmethodID created = java->env->GetStaticMethodID(renderer, "surfaceCreated", "(II)V");
        java->env->CallStaticVoidMethod(renderer, created, width, height);
        // An assertion in this helper returns from the helper only; the calling test carries on.
        ASSERT_FALSE(java->env->ExceptionCheck());
        java->env->DeleteLocalRef(renderer);
    }

    JavaMachine* java = nullptr;
};

TEST_F(NativeEntriesTest, SurfaceOf600PointsHighStartsTheGameAt580AndLaterSurfacesOnlyRestore)
{
    LogRecorder log;
    // The first surface fixes the window size: 600 points of height become 580 and the width stays
    // 1024. This needs a process in which no earlier surface has started the game.
    SurfaceCreated(1024, 600);
    GameApplication* application = GameApplication::Instance();
    ASSERT_NE(application, nullptr);
    const engine::Size size = engine::Director::Shared().WinSize();
    EXPECT_EQ(size.width, 1024.0f);
    EXPECT_EQ(size.height, 580.0f);
    EXPECT_TRUE(log.Logged("height = 580"));
    EXPECT_NE(engine::Director::Shared().RunningScene(), nullptr);

    // Emptied so that the checks below see only what the second surface logs. Its 800 by 480 must
    // change neither the application object nor the window height.
    log.lines.clear();
    SurfaceCreated(800, 480);
    EXPECT_EQ(GameApplication::Instance(), application);
    EXPECT_EQ(engine::Director::Shared().WinSize().height, 580.0f);
    EXPECT_FALSE(log.Logged("TESTING!!!!!"));
    EXPECT_FALSE(log.Logged("width ="));
    EXPECT_FALSE(log.Logged("screensize is"));
    // The texture registries re-apply their parameters after the reload, whichever of the
    // surface and the foreground callback comes first.
    EXPECT_TRUE(log.Logged("resume texture manager"));
}

TEST_F(NativeEntriesTest, GameServicesReportedOnAnotherJavaThreadReachTheProfileOnTheNextFrame)
{
    SurfaceCreated(1024, 768);
    bool raised = false;
    // Copies the reported value into the test's flag, so the flag turns true only if the event is
    // raised with true. The listener is a local object and has to be unhooked before the test
    // ends.
    struct Listener
    {
        bool* raised = nullptr;
        void Changed(bool* available) { *raised = *available; }
    } listener{&raised};
    PlayerData::Instance()->GameCircleAvailableChanged.Hook(&listener, &Listener::Changed);
    LogRecorder log;

    ASSERT_TRUE(java->CallStatic(ORVANE_HOST_ACTIVITY_CLASS, "gameCircleFromAnotherThread"));
    // The report arrives on a thread other than the one that runs the frames, so it must wait:
    // neither the profile nor its listeners may change before the next NativeFrame.
    EXPECT_FALSE(PlayerData::Instance()->GetGameCircleAvailable());
    EXPECT_FALSE(raised);

    GameApplication::NativeFrame(1.0f / 60.0f);
    EXPECT_TRUE(PlayerData::Instance()->GetGameCircleAvailable());
    EXPECT_TRUE(raised);
    EXPECT_TRUE(log.Logged("STORE : Gamecirle available"));
    PlayerData::Instance()->GameCircleAvailableChanged.UnHook(&listener, &Listener::Changed);
}

TEST_F(NativeEntriesTest, CallbacksInAnyOrderKeepTheStoredProgress)
{
    // A player's progress from an earlier run, then what a host does around a restart: the game
    // services report before the surface, a frame before the surface, the surface twice, two
    // backgrounds and one foreground.
    const std::string folder = engine::UserDefaults::DefaultFolder();
    // The progress must be stored before the first use of the profile. The music, sound and star
    // values expected further down come from this seed.
    ASSERT_TRUE(StoredProgress::Seed(engine::UserDefaults::Shared()));
    ASSERT_TRUE(java->CallStatic(ORVANE_HOST_ACTIVITY_CLASS, "gameCircleFromAnotherThread"));
    GameApplication::NativeFrame(1.0f / 60.0f);
    SurfaceCreated(1024, 768);
    SurfaceCreated(1024, 768);
    // 210 frames of 1/60 second are 3.5 seconds of game time.
    for (int frame = 0; frame < 210; ++frame) // the logo, then the menu music
    {
        GameApplication::NativeFrame(1.0f / 60.0f);
    }
    GameApplication::NativeBackground();
    GameApplication::NativeBackground();
    GameApplication::NativeForeground();
    GameApplication::NativeFrame(1.0f / 60.0f);

    PlayerData* profile = PlayerData::Instance();
    // The services reported before the first surface and a frame ran in between, yet the report
    // must still reach the profile.
    EXPECT_TRUE(profile->GetGameCircleAvailable());
    EXPECT_TRUE(profile->GetMusicEnabled());
    EXPECT_FALSE(profile->GetSoundEnabled());
    EXPECT_EQ(profile->GetTotalStars(), 2);
    // One foreground must bring the music back after two backgrounds, so backgrounds are not
    // counted up.
    EXPECT_TRUE(engine::SoundPlayer::Shared().IsBackgroundMusicPlaying());
    // The player's next switch tap saves the profile's group; the next launch finds it all.
    profile->SetMusicEnabled(false);
    // Switching off and on again makes a change to save but ends at the seeded value, so the
    // comparison with the seed finds no difference.
    profile->SetMusicEnabled(true);
    engine::UserDefaults::FlushShared();
    EXPECT_EQ(StoredProgress::Changes(folder), std::vector<std::string>());
}

TEST_F(NativeEntriesTest, ProfileRequestsReachTheirHostMethods)
{
    SurfaceCreated(1024, 768);
    PlayerData* profile = PlayerData::Instance();
    // Drops whatever the host recorded while the game started.
    java->TakeCalls();
    struct Case
    {
        std::function<void()> request;
        std::vector<std::string> calls;
    };
    const std::string facebook = GameApplication::FacebookAddress;
    const std::string twitter = GameApplication::TwitterAddress;
    // Each request must give exactly the listed calls in that order; LogEventWithData gives none.
    // The last expectation is worked out while the list is built, before a request has run, so it
    // holds only if no earlier request changes the feed's visibility. If the feed is visible at
    // that point, the request hides it and "invokeFeedVisibility false" is expected.
    const std::vector<Case> cases = {
        {[profile] { profile->ShowLeaderBoards(); }, {"showLeaderBoards 0"}},
        {[profile] { profile->ShowAchievements(); }, {"showAchievements"}},
        {[profile] { profile->InvokeAchievement("1835"); }, {"invokeAchivement 1835"}},
        {[profile] { profile->LogEvent("Level started"); }, {"invokeEvent Level started"}},
        {[profile] { profile->LogEventWithData("Level complete", "stars", "3"); }, {}},
        {[profile] { profile->ShowFacebook(); },
         {"invokeBrowser " + facebook, "invokeEvent Facebook button clicked"}},
        {[profile] { profile->ShowTwitter(); },
         {"invokeBrowser " + twitter, "invokeEvent Twitter button clicked"}},
        {[profile] { profile->InvokeAppIRater(); }, {"invokeAppirater false"}},
        {[profile] { profile->InspireDevelopers(); }, {"invokeAppirater true"}},
        {[profile] { profile->PocketChangeInvokeShop(); }, {"pocketChangeInvokeShop"}},
        {[profile] { profile->PocketChangeShowRewardNotification(); },
         {"pocketChangeShowRewardNotification"}},
        {[profile] { profile->SetFeedViewVisible(!profile->GetFeedViewVisible()); },
         {std::string("invokeFeedVisibility ") +
          (profile->GetFeedViewVisible() ? "false" : "true")}},
    };
    for (const Case& c : cases)
    {
        c.request();
        EXPECT_EQ(java->TakeCalls(), c.calls);
    }
}

TEST_F(NativeEntriesTest, LeaderboardGetsTheScoresOfAllThreeChapters)
{
    SurfaceCreated(1024, 768);
    LevelManager* levels = LevelManager::Instance();
    LevelChapter* playRoom = levels->GetChapter(LevelChapter::PlayRoom);
    LevelChapter* livingRoom = levels->GetChapter(LevelChapter::LivingRoom);
    LevelChapter* kitchen = levels->GetChapter(LevelChapter::Kitchen);
    ASSERT_NE(playRoom, nullptr);
    ASSERT_NE(livingRoom, nullptr);
    ASSERT_NE(kitchen, nullptr);
    java->TakeCalls();

    // Each score change sends the sum of all three chapters to the one "playroom" board. Starting
    // from zero scores, the kitchen's 700 sends 700 and the living room's 20 then sends 720, which
    // is why the first call is expected to be the final total less 20.
    kitchen->SetScore(kitchen->GetScore() + 700);
    livingRoom->SetScore(livingRoom->GetScore() + 20);
    const int total = playRoom->GetScore() + livingRoom->GetScore() + kitchen->GetScore();
    const std::vector<std::string> calls = java->TakeCalls();
    // Fatal, because the two entries are indexed below.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], "invokeHighScore playroom " + std::to_string(total));
    EXPECT_EQ(calls[0], "invokeHighScore playroom " + std::to_string(total - 20));
}

} // namespace

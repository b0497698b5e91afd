/*
 * Plays the part of the host: the tests call the static Native functions of GameApplication in
 * chosen orders and then read the outcome from process-wide objects such as the director, the
 * sound player, the player's profile and the log. A base fixture runs frames, turns controls into
 * touches and records the log, and two parameterized fixtures repeat a test over surface sizes and
 * over callback orders. Stored switches and progress have to be written before NativeInit, since
 * the launch reads them. A test that asks what a later callback logged first clears the lines left
 * by the launch.
 */
#include "FrontEnd/GameApplication.h"
#include "FrontEnd/ChapterItem.h"
#include "FrontEnd/ChapterMenu.h"
#include "FrontEnd/FrontMenu.h"
#include "FrontEnd/IntroMenu.h"
#include "FrontEnd/LevelItem.h"
#include "FrontEnd/LevelSelector.h"
#include "FrontEnd/MainMenu.h"
#include "GameScreen/OrvaneMain.h"
#include "Presentation/AudioEngine.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/Gui/TextureControl.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/PlayerData.h"
#include "Simulation/Rules/ComboManager.h"
#include "Simulation/Tutorial/TipsManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SoundPlayer.h"
#include "engine/base/UserDefaults.h"

#include "support/LogRecorder.h"
#include "support/StoredProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Orvane::GameApplication;
using Orvane::LevelChapter;
using Orvane::LevelManager;
using Orvane::PlayerData;

namespace
{

// The game started through its start-up path with the generated assets and the process's own
// store. The start-up runs once per process, so every test runs in a process of its own (as
// ctest runs them).
class GameApplicationTest : public ::testing::Test
{
protected:
    // Skipping here keeps the test body from running at all. Without it a second test in the same
    // process would get the director, the profile and the menu as the first one left them, and its
    // failures would say nothing about the launch.
    void SetUp() override
    {
        if (GameApplication::Instance() != nullptr)
        {
            GTEST_SKIP() << "the game has started in this process already; run the test alone";
        }
    }

    // Advances the game in fixed steps of a sixtieth of a second, so Frames(3.5f) is about 210
    // calls of NativeFrame. The time is summed in floats, so rounding can add one step at the end;
    // callers therefore pass a little more time than they wait for, not an exact moment.
    void Frames(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
        {
            GameApplication::NativeFrame(1.0f / 60.0f);
        }
    }

    // A tap on the middle of a control through the director, and a few frames after it.
    void Tap(const Orvane::Gui::Control* c)
    {
        // A control's position is where its anchor lies, so the way to the middle is the size
        // times 0.5 less the anchor. With width 100 and anchor 0 the tap goes 50 to the right of
        // the position; with anchor 0.5 it goes on the position itself.
        const engine::Point p = c->GetGlobalPosition();
        const engine::Size size = c->GetSize();
        const engine::Point a = c->GetAnchor();
        const float height = engine::Director::Shared().WinSize().height;
        // Touches count y down from the top while controls count it up from the bottom, hence the
        // subtraction from the height. In a window 768 high, a control at y 100 with height 50 and
        // anchor 0 has its middle at 125, which is touched at 643.
        const engine::Point view(p.x + size.width * (0.5f - a.x),
                                 height - (p.y + size.height * (0.5f - a.y)));
        engine::Director::Shared().InjectTouchBegan(0, view);
        // The press gets a frame of its own before the release, so the two don't reach the game
        // together.
        GameApplication::NativeFrame(1.0f / 60.0f);
        engine::Director::Shared().InjectTouchEnded(0, view);
        Frames(0.1f);
    }

    // The first child of the running scene, or null when there is no scene or it is empty. Callers
    // pass the result to dynamic_cast, which turns null into null, so one ASSERT_NE covers both a
    // missing layer and a layer of another type.
    static engine::Node* RunningLayer()
    {
        engine::Scene* running = engine::Director::Shared().RunningScene();
        return running != nullptr && !running->Children().empty() ? running->Children().front()
                                                                  : nullptr;
    }

    // Index of the first line that contains the text. A text that was not logged gives
    // log.lines.size(), one past the last index, so a caller that compares indices has to check
    // the largest one against the size.
    std::size_t LineIndex(const std::string& text) const
    {
        const auto found =
            std::find_if(log.lines.begin(), log.lines.end(),
                         [&](const auto& line) { return line.find(text) != std::string::npos; });
        return static_cast<std::size_t>(found - log.lines.begin());
    }

    // A member, so it exists before the test body calls NativeInit and the lines of the launch are
    // there to be searched.
    LogRecorder log;
};

// One surface handed to NativeInit, with the window height the director should report for it.
struct Surface
{
    int width = 0;
    int height = 0;
    // A float, because it is compared directly with the director's size; the log check casts it to
    // int.
    float usedHeight = 0.0f;
};

class GameApplicationSurfaceTest : public GameApplicationTest,
                                   public ::testing::WithParamInterface<Surface>
{
};

// Checks the adjusted height in two places, the director's window and the logged line. The width
// has no expected value of its own because it has to come through unchanged.
TEST_P(GameApplicationSurfaceTest, StartsAtTheSurfaceSizeWithOnlyAHeightOf600Taken580)
{
    const Surface surface = GetParam();
    GameApplication::NativeInit(surface.width, surface.height);
    const engine::Size size = engine::Director::Shared().WinSize();
    EXPECT_EQ(size.width, static_cast<float>(surface.width));
    EXPECT_EQ(size.height, surface.usedHeight);
    // Through int, since std::to_string of the float would give "580.000000" and the logged text
    // would not match.
    EXPECT_TRUE(log.Logged("height = " + std::to_string(static_cast<int>(surface.usedHeight))));
    EXPECT_TRUE(log.Logged("width = " + std::to_string(surface.width)));
}

// 601 sits right next to the special height: it shows that 600 alone is reduced, not heights from
// 600 upward. 480 covers the side below.
INSTANTIATE_TEST_SUITE_P(Surfaces, GameApplicationSurfaceTest,
                         ::testing::Values(Surface{1024, 600, 580.0f}, Surface{1024, 601, 601.0f},
                                           Surface{800, 480, 480.0f}),
                         [](const ::testing::TestParamInfo<Surface>& info) {
                             // Names the cases after their surface, such as 1024x600. A test name
                             // may hold only letters, digits and underscores, which is why an x
                             // joins the numbers.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// Looks at the state straight after NativeInit, before a single frame has run, so whatever is
// checked here must be built by the launch itself and not by a later update.
TEST_F(GameApplicationTest, LaunchBuildsTheGameStateAndRunsTheMainMenu)
{
    GameApplication::NativeInit(1024, 768);
    ASSERT_NE(GameApplication::Instance(), nullptr);
    engine::Director& director = engine::Director::Shared();
    EXPECT_FALSE(director.IsDisplayStats());
    EXPECT_EQ(director.AnimationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(director.IsDepthTest());
    EXPECT_FALSE(director.IsAlphaBlending());

    // The surface is logged before the launch, the menu is built last.
    const std::size_t height = LineIndex("height = 768");
    const std::size_t launch = LineIndex("TESTING!!!!!");
    const std::size_t menu = LineIndex("screensize is = 1024 x 768");
    // This check and the two after it also prove that the three lines were logged: a missing line
    // would have the index size(), and height < launch < menu < size() leaves no room for that.
    ASSERT_LT(menu, log.lines.size());
    EXPECT_LT(height, launch);
    EXPECT_LT(launch, menu);

    struct Expected
    {
        LevelChapter::ChapterName name;
        int starsToUnlock;
    };
    // The expected lock state follows from the stars: a fresh profile has none, which is enough
    // for the room that needs 0 and too few for those that need 30 and 55.
    for (const Expected& e :
         {Expected{LevelChapter::PlayRoom, 0}, Expected{LevelChapter::LivingRoom, 30},
          Expected{LevelChapter::Kitchen, 55}})
    {
        const LevelChapter* chapter = LevelManager::Instance()->GetChapter(e.name);
        ASSERT_NE(chapter, nullptr);
        EXPECT_EQ(chapter->GetStarsToUnlock(), e.starsToUnlock);
        // A fresh profile: only the first room is open.
        EXPECT_EQ(chapter->GetUnlocked(), e.name == LevelChapter::PlayRoom);
    }
    EXPECT_FALSE(Orvane::TipsManager::Instance()->GetTips().empty());
    EXPECT_FALSE(Orvane::ComboManager::Instance()->GetCombos().empty());

    engine::Scene* running = director.RunningScene();
    ASSERT_NE(running, nullptr);
    ASSERT_EQ(running->Children().size(), 1u);
    EXPECT_NE(dynamic_cast<MainMenu*>(running->Children()[0]), nullptr);
}

// Goes through the screens by touches alone, so a control that is hidden, covered or misplaced
// breaks the chain. The ASSERTs between the taps stop the test at the first screen that did not
// open, before the next line uses something on it.
TEST_F(GameApplicationTest, PlayerTapsFromTheTitleIntoTheFirstLevelAndBack)
{
    GameApplication::NativeInit(1024, 768);
    auto* menu = dynamic_cast<MainMenu*>(RunningLayer());
    ASSERT_NE(menu, nullptr);
    Frames(3.2f); // the logo
    ASSERT_EQ(menu->GetLogo(), nullptr);

    Tap(menu->GetFrontMenu()->GetStartButton());
    ASSERT_TRUE(menu->GetChapterMenu()->GetVisible());
    Tap(menu->GetChapterMenu()->GetTile(LevelChapter::PlayRoom));
    ASSERT_TRUE(menu->GetLevelSelector()->GetVisible());
    ASSERT_FALSE(menu->GetLevelSelector()->GetTiles().empty());
    Tap(menu->GetLevelSelector()->GetTiles()[0]);
    // Tap runs only about 0.1 s of frames; the change to another scene is given more time before
    // the running layer is read.
    Frames(0.5f);
    auto* intro = dynamic_cast<IntroMenu*>(RunningLayer());
    ASSERT_NE(intro, nullptr);
    Tap(intro->GetImages()[0].control);
    // The tap starts the intro's fade, and the game scene comes only after it, so the wait has to
    // outlast the fade.
    Frames(0.5f);
    ASSERT_NE(dynamic_cast<Orvane::OrvaneMain*>(RunningLayer()), nullptr);
    Frames(1.0f);

    // A single pop has to reach the menu, so the intro must not have stayed on the stack below the
    // game. Comparing with the pointer from the start shows that it is the same menu, still on its
    // level page, and not a new one.
    engine::Director::Shared().PopScene();
    Frames(0.5f);
    EXPECT_EQ(RunningLayer(), menu);
    EXPECT_TRUE(menu->GetLevelSelector()->GetVisible());
}

// The report arrives when there is no profile or menu to receive it. It has to be kept through
// NativeInit and is handed on by the first frame, which is why the same values are checked on both
// sides of that one frame.
TEST_F(GameApplicationTest, GameServicesReportedBeforeTheLaunchShowOnTheTitleAfterTheFirstFrame)
{
    GameApplication::NativeGameCircleAvailable();
    GameApplication::NativeInit(1024, 768);
    auto* menu = dynamic_cast<MainMenu*>(RunningLayer());
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(PlayerData::Instance()->GetGameCircleAvailable());
    EXPECT_FALSE(menu->GetFrontMenu()->GetLeaderBoardsButton()->GetVisible());
    GameApplication::NativeFrame(1.0f / 60.0f);
    EXPECT_TRUE(PlayerData::Instance()->GetGameCircleAvailable());
    EXPECT_TRUE(menu->GetFrontMenu()->GetLeaderBoardsButton()->GetVisible());
    EXPECT_TRUE(menu->GetFrontMenu()->GetAchievementsButton()->GetVisible());
}

// A repeated NativeInit must not launch again: the application and the scene keep their addresses
// and the stack still holds one scene.
TEST_F(GameApplicationTest, SecondSurfaceOnlyRestoresTheGlState)
{
    GameApplication::NativeInit(1024, 768);
    GameApplication* application = GameApplication::Instance();
    engine::Scene* menu = engine::Director::Shared().RunningScene();
    // The first launch logged the very lines that must be absent below, so they have to go before
    // the second call.
    log.lines.clear();

    GameApplication::NativeInit(1024, 600);
    EXPECT_EQ(GameApplication::Instance(), application);
    EXPECT_EQ(engine::Director::Shared().RunningScene(), menu);
    EXPECT_EQ(engine::Director::Shared().SceneCount(), 1u);
    // Neither the 600 passed the second time nor the 580 made of it is taken; the window keeps the
    // size of the first surface.
    EXPECT_EQ(engine::Director::Shared().WinSize().height, 768.0f);
    EXPECT_FALSE(log.Logged("TESTING!!!!!"));
    EXPECT_FALSE(log.Logged("screensize is"));
    EXPECT_TRUE(log.Logged("resume texture manager"));
}

// Checks the pair of callbacks in the plain case, with the music playing when the game goes away.
TEST_F(GameApplicationTest, BackgroundPausesTheGameAndTheMusicAndForegroundResumesThem)
{
    GameApplication::NativeInit(1024, 768);
    Frames(3.5f); // the logo ends and the menu music starts
    engine::SoundPlayer& player = engine::SoundPlayer::Shared();
    ASSERT_TRUE(player.IsBackgroundMusicPlaying());

    GameApplication::NativeBackground();
    EXPECT_TRUE(engine::Director::Shared().IsPaused());
    EXPECT_FALSE(player.IsBackgroundMusicPlaying());

    // Leaves only what NativeForeground logs, so the texture line below can't come from an earlier
    // step.
    log.lines.clear();
    GameApplication::NativeForeground();
    EXPECT_FALSE(engine::Director::Shared().IsPaused());
    EXPECT_TRUE(player.IsBackgroundMusicPlaying());
    EXPECT_TRUE(log.Logged("resume texture manager"));
}

// Volume and playing are separate states: music at volume 0 still counts as playing. Returning
// with a fixed volume would make a silenced screen loud again, so both 0 and a middle value are
// tried.
TEST_F(GameApplicationTest, ForegroundGivesTheMusicBackAtTheVolumeItHad)
{
    GameApplication::NativeInit(1024, 768);
    Frames(3.5f);
    engine::SoundPlayer& player = engine::SoundPlayer::Shared();
    ASSERT_TRUE(player.IsBackgroundMusicPlaying());
    // An end screen's silence: the music plays on at no volume.
    player.SetBackgroundMusicVolume(0.0f);
    GameApplication::NativeBackground();
    GameApplication::NativeForeground();
    EXPECT_TRUE(player.IsBackgroundMusicPlaying());
    EXPECT_EQ(player.BackgroundMusicVolume(), 0.0f);

    player.SetBackgroundMusicVolume(0.4f);
    GameApplication::NativeBackground();
    GameApplication::NativeForeground();
    EXPECT_FLOAT_EQ(player.BackgroundMusicVolume(), 0.4f);
}

// The foreground may restart only what the background itself paused. The second half repeats the
// trip with playing music, to show that the first trip left nothing behind that blocks a later
// resume.
TEST_F(GameApplicationTest, ForegroundLeavesMusicThatWasStoppedStopped)
{
    GameApplication::NativeInit(1024, 768);
    Frames(3.5f);
    engine::SoundPlayer& player = engine::SoundPlayer::Shared();
    ASSERT_TRUE(player.IsBackgroundMusicPlaying());
    // A screen stopped its music before the game went away.
    player.PauseBackgroundMusic();
    GameApplication::NativeBackground();
    GameApplication::NativeForeground();
    EXPECT_FALSE(player.IsBackgroundMusicPlaying());
    // Started again, it goes through the next background and comes back.
    player.ResumeBackgroundMusic();
    ASSERT_TRUE(player.IsBackgroundMusicPlaying());
    GameApplication::NativeBackground();
    EXPECT_FALSE(player.IsBackgroundMusicPlaying());
    GameApplication::NativeForeground();
    EXPECT_TRUE(player.IsBackgroundMusicPlaying());
}

// Covers both places where the music could start against the stored switch: the end of the logo
// and the return to the foreground.
TEST_F(GameApplicationTest, MusicStoredOffStaysOffThroughBackgroundAndForeground)
{
    // Written before NativeInit, because the profile takes its switches from the store during the
    // launch.
    engine::UserDefaults::Shared().SetBool("PlayerDataMusic", false);
    GameApplication::NativeInit(1024, 768);
    EXPECT_FALSE(PlayerData::Instance()->GetMusicEnabled());
    EXPECT_FALSE(Orvane::Audio::AudioEngine::musicEnabled);
    Frames(3.5f);
    engine::SoundPlayer& player = engine::SoundPlayer::Shared();
    EXPECT_FALSE(player.IsBackgroundMusicPlaying());

    GameApplication::NativeBackground();
    GameApplication::NativeForeground();
    // Some frames after the return, so that music started by an update and not by the callback
    // itself would be noticed too.
    Frames(0.5f);
    EXPECT_FALSE(player.IsBackgroundMusicPlaying());
    EXPECT_FALSE(Orvane::Audio::AudioEngine::musicEnabled);
}

// The stored switch has to reach the audio engine's static flag during the launch, and a later
// change through the profile has to reach it at once, without a frame between.
TEST_F(GameApplicationTest, SoundStoredOffIsAppliedAtLaunch)
{
    engine::UserDefaults::Shared().SetBool("PlayerDataSound", false);
    GameApplication::NativeInit(1024, 768);
    EXPECT_FALSE(Orvane::Audio::AudioEngine::soundEnabled);
    PlayerData::Instance()->SetSoundEnabled(true);
    EXPECT_TRUE(Orvane::Audio::AudioEngine::soundEnabled);
}

// The host callbacks in the unpaired orders hosts really produce. The store holds a player's
// progress from an earlier run (music on, sound off, a won level); after the order the profile
// shows those switches, the menu music plays as its switch says, and the next launch finds every
// stored value as it was.
enum class Call
{
    Init,
    Frame,
    Logo, // frames until the logo is over and the menu music plays
    GameServices,
    Background,
    Foreground,
};

// One row of the table: the callbacks in the order they are made and what the profile should then
// say about the game services.
struct Order
{
    const char* name;
    std::vector<Call> calls;
    bool gameServices; // the title page has been told of the game services
};

// Found by googletest through the argument's namespace, so it must stay in the same namespace as
// Order. A failure then shows the row's name instead of the raw bytes of the struct.
void PrintTo(const Order& order, std::ostream* out)
{
    *out << order.name;
}

class GameApplicationOrderTest : public GameApplicationTest,
                                 public ::testing::WithParamInterface<Order>
{
};

// Runs one order and then checks the same end state whatever the order was; only the game services
// flag differs by row.
TEST_P(GameApplicationOrderTest, LeavesTheSwitchesTheMusicAndTheStoreAsTheyWere)
{
    const std::string folder = engine::UserDefaults::DefaultFolder();
    // Seeded before the first callback, because some orders begin with calls other than NativeInit
    // and these too must find the earlier progress.
    ASSERT_TRUE(StoredProgress::Seed(engine::UserDefaults::Shared()));
    for (Call call : GetParam().calls)
    {
        switch (call)
        {
        case Call::Init:
            GameApplication::NativeInit(1024, 768);
            break;
        case Call::Frame:
            GameApplication::NativeFrame(1.0f / 60.0f);
            break;
        case Call::Logo:
            Frames(3.5f);
            break;
        case Call::GameServices:
            GameApplication::NativeGameCircleAvailable();
            break;
        case Call::Background:
            GameApplication::NativeBackground();
            break;
        case Call::Foreground:
            GameApplication::NativeForeground();
            break;
        }
    }
    PlayerData* profile = PlayerData::Instance();
    EXPECT_TRUE(profile->GetMusicEnabled());
    EXPECT_FALSE(profile->GetSoundEnabled());
    EXPECT_FALSE(Orvane::Audio::AudioEngine::soundEnabled);
    // The stars come from the seeded progress; a launch that began with an empty profile would
    // give 0.
    EXPECT_EQ(profile->GetTotalStars(), 2);
    EXPECT_EQ(profile->GetGameCircleAvailable(), GetParam().gameServices);
    EXPECT_FALSE(engine::Director::Shared().IsPaused());
    EXPECT_TRUE(engine::SoundPlayer::Shared().IsBackgroundMusicPlaying());

    // A switch saves the profile's whole group: the other switch goes with its stored value.
    profile->SetMusicEnabled(false);
    // Off and on again forces saves yet ends at the seeded value, so the comparison below should
    // still find no difference.
    profile->SetMusicEnabled(true);
    // The comparison reads the store's folder, so pending values have to be written out first.
    engine::UserDefaults::FlushShared();
    EXPECT_EQ(StoredProgress::Changes(folder), std::vector<std::string>());
}

// The shared checks rest on two things that hold for these rows: there is an Init followed by a
// Logo, so the menu music has started, and a Background is followed by a Foreground before the
// end, so the game isn't left paused. A new row has to keep both.
INSTANTIATE_TEST_SUITE_P(
    Orders, GameApplicationOrderTest,
    ::testing::Values(
        Order{"BackgroundTwice",
              {Call::Init, Call::Logo, Call::Background, Call::Background, Call::Foreground},
              false},
        Order{"ForegroundTwice",
              {Call::Init, Call::Logo, Call::Background, Call::Foreground, Call::Foreground,
               Call::Background, Call::Foreground},
              false},
        Order{"ForegroundFirst",
              {Call::Init, Call::Logo, Call::Foreground, Call::Background, Call::Foreground},
              false},
        Order{"BackgroundAndForegroundBeforeInit",
              {Call::Background, Call::Foreground, Call::Init, Call::Logo},
              false},
        Order{"FrameBeforeInit", {Call::Frame, Call::Init, Call::Logo}, false},
        Order{"GameServicesAndAFrameBeforeInit",
              {Call::GameServices, Call::Frame, Call::Init, Call::Logo},
              true},
        Order{"InitTwice",
              {Call::Init, Call::Init, Call::Logo, Call::Background, Call::Foreground},
              false}),
    [](const ::testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

} // namespace

/*
 * Exercises the in-game menu in two settings: alone on a scripted HUD scene, and inside a running
 * game screen. In the first, a GameStats object plays the part of the level: its events make the
 * menu change look on the next GUI frame, and the menu's own events are recorded as strings in
 * order. In the second, taps enter through the director and the result is read from the screen's
 * state, the scene count and the analytics texts. Many tests are tables whose rows bring the menu
 * into a state with a function and then compare the outcome. A test that builds a new menu must
 * also point the scene's callbacks at it.
 */
#include "GameScreen/Menus/InGameMenu.h"
#include "GameScreen/Menus/DisplayMenu.h"
#include "GameScreen/Menus/GameOverMenu.h"
#include "GameScreen/Menus/LevelCompleteMenu.h"
#include "GameScreen/Menus/PauseMenu.h"
#include "GameScreen/Menus/StarRibbon.h"
#include "GameScreen/Menus/TipsMenu.h"
#include "GameScreen/Menus/TurnScoreMenu.h"

#include "Presentation/AudioEngine.h"
#include "Presentation/Gui/DialogBox.h"
#include "Presentation/Gui/GuiSystem.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/ParticleManager.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Progress/LevelInfo.h"
#include "Simulation/Rules/GameStats.h"

#include "HudScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using engine::KeypadDispatcher;
using engine::Point;
using Orvane::GameStats;
using Orvane::InGameMenu;
using Look = Orvane::InGameMenu::Look;

namespace
{

// Records the menu's events in order.
struct Events
{
    void Retry(InGameMenu*) { seen.push_back("Retry"); }
    void Quit(InGameMenu* m)
    {
        // The volume is sampled inside the event, since the point is how loud the music is at the
        // moment the screen is told to leave.
        seen.push_back("Quit");
        volumeAtQuit = m->GetMusicVolume();
    }
    void Next(InGameMenu*) { seen.push_back("NextLevel"); }
    void ZoomStarted(InGameMenu*) { seen.push_back("ZoomStarted"); }
    void ZoomEnded(InGameMenu*) { seen.push_back("ZoomEnded"); }
    void Paused(InGameMenu*) { seen.push_back("PauseChanged"); }

    int Count(const std::string& name) const
    {
        int n = 0;
        for (const std::string& s : seen)
        {
            n += s == name ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> seen;
    // Minus one is outside the volume range, so a Quit that never came cannot be mistaken for one
    // raised in silence.
    float volumeAtQuit = -1.0f;
};

// The members are public because the table rows are lambdas that reach the fixture through an
// InGameMenuTest reference, which protected access would not allow from a derived test class. The
// declaration order matters too: menu comes last and so would be destroyed before the stats and
// textures it was given.
class InGameMenuTest : public ::testing::Test
{
public:
    InGameMenuTest()
    {
        // A static flag that outlives a single test, set here because the volume checks expect
        // audible music.
        Orvane::Audio::AudioEngine::musicEnabled = true;
        stats.Reset(5, nullptr, nullptr);
        menu = std::make_unique<InGameMenu>(engine::Size(HudScene::Width, HudScene::Height),
                                            gui.textures.get(), &stats);
        menu->Retry.Hook(&events, &Events::Retry);
        menu->Quit.Hook(&events, &Events::Quit);
        menu->NextLevel.Hook(&events, &Events::Next);
        menu->ZoomStarted.Hook(&events, &Events::ZoomStarted);
        menu->ZoomEnded.Hook(&events, &Events::ZoomEnded);
        menu->PauseChanged.Hook(&events, &Events::Paused);
        InGameMenu* m = menu.get();
        // The callbacks hold the raw pointer, not the unique_ptr. Replacing the menu without
        // assigning them again would leave the next frame or touch calling a destroyed object.
        gui.onFrame = [m](float dt) { m->Update(dt); };
        gui.onBegan = [m](const engine::TouchSet& t) { m->TouchesBegan(t); };
        gui.onEnded = [m](const engine::TouchSet& t) { m->TouchesEnded(t); };
    }
    ~InGameMenuTest() override
    {
        menu.reset();
        // The flag is static and one test raises it; left set, it would make the menu ignore the
        // back key in later tests.
        Orvane::DialogBox::IsVisible = false;
    }

    // Past the fade-in of the music and the picture.
    void SettleFadeIn() { gui.Frames(30); }

    // Where a button is, in GUI coordinates.
    static Point Centre(const Orvane::Gui::Control* c)
    {
        // The global position is the control's bottom-left corner, so half the size is added on
        // both axes. A 60 x 40 control at (100, 200) gives (130, 220).
        const Point p = c->GetGlobalPosition();
        return Point(p.x + c->GetSize().width / 2.0f, p.y + c->GetSize().height / 2.0f);
    }

    void EndLevel(bool won)
    {
        stats.Finish(won);
        // Finish by itself leaves the look unchanged; the end screen opens during the menu's next
        // update, which this frame supplies.
        gui.Frame();
    }

    Events events;
    HudScene gui;
    GameStats stats;
    std::unique_ptr<InGameMenu> menu;
};

TEST_F(InGameMenuTest, EachLookShowsItsOverlaysButtonsAndWorldParticles)
{
    struct Case
    {
        const char* name;
        // Brings a settled, playing menu into the state under test. It takes the fixture as an
        // argument so that the row can use the GUI and the stats as well as the menu.
        std::function<void(InGameMenuTest&)> reach;
        Look look;
        bool paused;
        int dim;   // dim overlay quads drawn
        int focus; // focus overlay quads drawn
        int pauseButton;
        int zoomButton;
        // The world's particles are expected hidden in each look but Playing and LevelFailed.
        bool particles;
        // The turn score stays visible under the pause menu and under tips reached from it, but
        // not under a tutorial's tips or an end screen. The two tips rows share a Look value and
        // differ here.
        bool turnScore;
    };
    const std::vector<Case> cases = {
        {"playing", [](InGameMenuTest&) {}, Look::Playing, false, 0, 0, 1, 1, true, true},
        {"paused", [](InGameMenuTest& t) { t.gui.Tap(Centre(t.menu->GetPauseButton())); },
         Look::Paused, true, 1, 0, 0, 0, false, true},
        {"tips browsed from the pause menu",
         [](InGameMenuTest& t)
         {
             // Pausing first is what separates this row from the tutorial's: the tips are then
             // opened on top of the pause menu.
             t.menu->SetPaused(true);
             t.menu->TipsSelected();
         },
         Look::Tips, true, 1, 0, 0, 0, false, true},
        {"tips a tutorial asked for", [](InGameMenuTest& t) { t.menu->ShowTips(); }, Look::Tips,
         true, 1, 0, 0, 0, false, false},
        {"level won", [](InGameMenuTest& t) { t.EndLevel(true); }, Look::LevelComplete, true, 0, 1,
         0, 0, false, false},
        // The game-over panel lets the world's particles play on behind it.
        {"level lost", [](InGameMenuTest& t) { t.EndLevel(false); }, Look::LevelFailed, true, 0, 1,
         0, 0, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The old menu is destroyed before the new one is built. Assigning the result of
        // make_unique alone would construct the second menu while the first was still attached to
        // the same stats.
        menu.reset();
        stats.Reset(5, nullptr, nullptr);
        menu = std::make_unique<InGameMenu>(engine::Size(HudScene::Width, HudScene::Height),
                                            gui.textures.get(), &stats);
        InGameMenu* m = menu.get();
        gui.onFrame = [m](float dt) { m->Update(dt); };
        gui.onBegan = [m](const engine::TouchSet& t) { m->TouchesBegan(t); };
        gui.onEnded = [m](const engine::TouchSet& t) { m->TouchesEnded(t); };
        // Thirty frames last about half a second, longer than the 0.3 s opening fade, so no
        // transition is running when the quads are counted.
        SettleFadeIn();
        c.reach(*this);
        // The drawn counts describe the last frame, so one more has to be drawn after the state is
        // reached.
        gui.Frame();
        EXPECT_EQ(menu->GetLook(), c.look);
        EXPECT_EQ(menu->GetPause(), c.paused);
        EXPECT_EQ(gui.DrawnCount("UI/rect"), c.dim);
        EXPECT_EQ(gui.DrawnCount("UI/focus"), c.focus);
        EXPECT_EQ(gui.DrawnCount("UI/pause"), c.pauseButton);
        EXPECT_EQ(gui.DrawnCount("UI/lup"), c.zoomButton);
        EXPECT_EQ(Orvane::Rendering::ParticleManager::Instance()->IsVisible(), c.particles);
        EXPECT_EQ(menu->GetTurnScoreMenu()->GetGlobalVisible(), c.turnScore);
    }
}

TEST_F(InGameMenuTest, BackKeyPausesResumesAndLeavesEndScreensAndDialogsAlone)
{
    struct Case
    {
        const char* name;
        std::function<void(InGameMenuTest&)> reach;
        // The look expected after a single press of Back.
        Look after;
    };
    const std::vector<Case> cases = {
        {"playing", [](InGameMenuTest&) {}, Look::Paused},
        {"paused", [](InGameMenuTest& t) { t.menu->SetPaused(true); }, Look::Playing},
        {"tips", [](InGameMenuTest& t) { t.menu->ShowTips(); }, Look::Playing},
        {"level lost", [](InGameMenuTest& t) { t.EndLevel(false); }, Look::LevelFailed},
        {"level won", [](InGameMenuTest& t) { t.EndLevel(true); }, Look::LevelComplete},
        {"dialog shown while playing", [](InGameMenuTest&) { Orvane::DialogBox::IsVisible = true; },
         Look::Playing},
        {"leaving", [](InGameMenuTest& t) { t.menu->QuitSelected(); }, Look::Playing},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        menu.reset();
        // Cleared for each row, because the dialog row sets this static flag and the row after it
        // would otherwise be testing the dialog again.
        Orvane::DialogBox::IsVisible = false;
        stats.Reset(5, nullptr, nullptr);
        menu = std::make_unique<InGameMenu>(engine::Size(HudScene::Width, HudScene::Height),
                                            gui.textures.get(), &stats);
        InGameMenu* m = menu.get();
        // Touches are not wired, as this test sends keys alone. The opening fade is not waited for
        // either, so the first row also shows that Back can pause while the picture is still
        // fading in.
        gui.onFrame = [m](float dt) { m->Update(dt); };
        c.reach(*this);
        // Key injects the press and then runs a frame of zero length. No time passes, so in the
        // leaving row the quit fade has started but cannot finish before the look is read.
        gui.Key(KeypadDispatcher::Key::Back);
        EXPECT_EQ(menu->GetLook(), c.after);
    }
}

TEST_F(InGameMenuTest, EndScreenOpensOnTheGuiFrameAfterTheLevelEndsWithTheMusicSilent)
{
    SettleFadeIn();
    ASSERT_FLOAT_EQ(menu->GetMusicVolume(), 1.0f);
    // Finish is called directly instead of through EndLevel, because the state between the level's
    // end and the next frame is what the following two checks look at.
    stats.Finish(false);
    EXPECT_EQ(menu->GetLook(), Look::Playing);
    EXPECT_FALSE(menu->GetPause());
    gui.Frame();
    EXPECT_EQ(menu->GetLook(), Look::LevelFailed);
    EXPECT_TRUE(menu->GetPause());
    // The music is cut in the same frame that opens the end screen; there is no fade on this path.
    EXPECT_FLOAT_EQ(menu->GetMusicVolume(), 0.0f);
    EXPECT_TRUE(menu->GetFocusOverlay()->GetGlobalVisible());
    EXPECT_FALSE(menu->GetDimOverlay()->GetGlobalVisible());
}

TEST_F(InGameMenuTest, SecondLevelEndBeforeTheEndScreenOpensChangesNothing)
{
    SettleFadeIn();
    stats.Finish(false);
    // Raising the event by hand delivers a second end report while the first is still pending.
    stats.GameOver.Invoke(&stats);
    gui.Frame();
    ASSERT_EQ(menu->GetLook(), Look::LevelFailed);
    // Counted after the end screen has opened, so the later comparison sees nothing but what the
    // late report might add.
    const int pauses = events.Count("PauseChanged");
    // A late end report after the screen opened does not open it again.
    stats.GameOver.Invoke(&stats);
    gui.Frames(3);
    EXPECT_EQ(events.Count("PauseChanged"), pauses);
    EXPECT_EQ(menu->GetLook(), Look::LevelFailed);
}

TEST_F(InGameMenuTest, RetryChosenBeforeAPendingEndScreenOpensKeepsTheNewAttemptPlaying)
{
    SettleFadeIn();
    menu->SetPaused(true);
    // The look is Paused at this point and the end screen is due on the next frame, so the retry
    // below arrives in between.
    stats.GameOver.Invoke(&stats); // the end of the level reported in the same frame
    menu->RetrySelected();
    // Several frames give a pending end screen the chance to open if the retry had not cancelled
    // it. The full volume below would also fail in that case, since opening the end screen
    // silences the music.
    gui.Frames(3);
    EXPECT_EQ(events.Count("Retry"), 1);
    EXPECT_EQ(menu->GetLook(), Look::Playing);
    EXPECT_FLOAT_EQ(menu->GetMusicVolume(), 1.0f);
}

TEST_F(InGameMenuTest, TipAskedForOnceTheLevelIsOverLeavesTheEndScreen)
{
    SettleFadeIn();
    stats.Finish(false);
    // Tips shown here would take the place of the end screen that is due, so the request has to be
    // dropped even though the look is still Playing.
    menu->ShowTips(); // the end screen is pending
    gui.Frame();
    EXPECT_EQ(menu->GetLook(), Look::LevelFailed);
    menu->ShowTips(); // the end screen is open
    // Back closes tips and returns to play but does nothing on an end screen, so an unchanged look
    // shows that the tips had not opened underneath.
    gui.Key(KeypadDispatcher::Key::Back);
    EXPECT_EQ(menu->GetLook(), Look::LevelFailed);
    EXPECT_TRUE(menu->GetFocusOverlay()->GetGlobalVisible());
}

TEST_F(InGameMenuTest, RetryAndNextLevelReturnToPlayingWithFullMusic)
{
    struct Case
    {
        const char* name;
        bool won;
        std::function<void(InGameMenu&)> choose;
        const char* event;
    };
    const std::vector<Case> cases = {
        {"retry after a loss", false, [](InGameMenu& m) { m.RetrySelected(); }, "Retry"},
        {"retry after a win", true, [](InGameMenu& m) { m.RetrySelected(); }, "Retry"},
        {"next level after a win", true, [](InGameMenu& m) { m.NextLevelSelected(); }, "NextLevel"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the rows; without this the second retry row would count two
        // events.
        events.seen.clear();
        stats.Reset(5, nullptr, nullptr);
        // This test keeps one menu for all rows. The stats are reset first and the menu second, so
        // that the menu starts over on a level that is no longer finished.
        menu->Reset();
        SettleFadeIn();
        EndLevel(c.won);
        // Confirms the starting point: the rise to full volume below means something only if the
        // end screen had silenced the music.
        ASSERT_FLOAT_EQ(menu->GetMusicVolume(), 0.0f);
        c.choose(*menu);
        EXPECT_EQ(events.Count(c.event), 1);
        // Look, pause state and volume are read straight after the choice, without a frame in
        // between, so they must change within the call itself.
        EXPECT_EQ(menu->GetLook(), Look::Playing);
        EXPECT_FALSE(menu->GetPause());
        EXPECT_FLOAT_EQ(menu->GetMusicVolume(), 1.0f);
        // What is drawn follows later than the look, so frames are run before the overlay and the
        // pause button are counted.
        gui.Frames(30);
        EXPECT_EQ(gui.DrawnCount("UI/focus"), 0);
        EXPECT_EQ(gui.DrawnCount("UI/pause"), 1);
    }
}

TEST_F(InGameMenuTest, MusicRisesWithTheOpeningFade)
{
    EXPECT_FLOAT_EQ(menu->GetMusicVolume(), 0.0f);
    std::vector<float> volumes;
    for (int i = 0; i < 24; ++i)
    {
        // 24 steps of 0.0125 s add up to the whole 0.3 s fade.
        gui.Frame(0.0125f); // 0.3 s in all
        volumes.push_back(menu->GetMusicVolume());
    }
    // Starts at the second sample because each is compared with the one before. Equal neighbours
    // are allowed; a drop is not.
    for (std::size_t i = 1; i < volumes.size(); ++i)
    {
        EXPECT_GE(volumes[i], volumes[i - 1]);
    }
    // Index 11 is the twelfth sample, taken after 12 x 0.0125 = 0.15 s, hence about half volume.
    EXPECT_NEAR(volumes[11], 0.5f, 0.05f); // halfway through the fade
    // The extra frames carry the fade past its end, so the volume can be compared with exactly 1
    // instead of a near value.
    gui.Frames(3);
    EXPECT_FLOAT_EQ(menu->GetMusicVolume(), 1.0f);
}

TEST_F(InGameMenuTest, QuitFadesPictureAndMusicOutThenIsRaisedOnceWhateverIsChosenMeanwhile)
{
    SettleFadeIn();
    // Pausing first gives the ignored resume and back key something to undo: if one of them got
    // through, the pause check near the end would fail.
    menu->SetPaused(true);
    menu->QuitSelected();
    float last = menu->GetMusicVolume();
    for (int i = 0; i < 10; ++i)
    {
        // Ten frames of 0.03 s cover the 0.3 s fade. The volume may stay level from one frame to
        // the next but must not rise.
        gui.Frame(0.03f);
        EXPECT_LE(menu->GetMusicVolume(), last);
        last = menu->GetMusicVolume();
        // Choices made during the fade are all ignored.
        menu->QuitSelected();
        menu->RetrySelected();
        menu->NextLevelSelected();
        menu->ResumeSelected();
        gui.Key(KeypadDispatcher::Key::Back);
    }
    // The fade's time is used up here, yet the event is still outstanding: it comes with the
    // fader's completion, a little after its last visible step.
    EXPECT_EQ(events.Count("Quit"), 0);
    gui.Frames(3, 0.03f); // the fader shows its end for a frame, then completes and goes
    EXPECT_EQ(events.Count("Quit"), 1);
    // The event must not overtake the music: the volume is already zero when the listener hears of
    // the quit.
    EXPECT_FLOAT_EQ(events.volumeAtQuit, 0.0f);
    EXPECT_EQ(events.Count("Retry"), 0);
    EXPECT_EQ(events.Count("NextLevel"), 0);
    EXPECT_TRUE(menu->GetPause());
    // The gone fader is never read again.
    gui.Frames(5);
    EXPECT_EQ(events.Count("Quit"), 1);
    EXPECT_FLOAT_EQ(menu->GetMusicVolume(), 0.0f);
}

TEST_F(InGameMenuTest, QuitDuringTheOpeningFadeTakesTheMusicDownWithIt)
{
    // Six frames of 0.025 s are 0.15 s of the 0.3 s fade, so the music is still rising when the
    // quit begins.
    gui.Frames(6, 0.025f); // halfway into the fade-in
    menu->QuitSelected();
    // Half a second outlasts the quit fade, and also the time the opening fade had left, so a
    // fade-in still at work would show up as a volume above zero.
    gui.Frames(20, 0.025f);
    EXPECT_EQ(events.Count("Quit"), 1);
    EXPECT_FLOAT_EQ(menu->GetMusicVolume(), 0.0f);
}

TEST_F(InGameMenuTest, ZoomButtonRaisesZoomWhileHeld)
{
    SettleFadeIn();
    const Point zoom = Centre(menu->GetZoomButton());
    gui.Press(0, zoom);
    EXPECT_EQ(events.seen.back(), "ZoomStarted");
    gui.Release(0, zoom);
    EXPECT_EQ(events.seen.back(), "ZoomEnded");
    // The hit area is twice the button.
    gui.Press(1, Point(zoom.x + menu->GetZoomButton()->GetSize().width * 0.9f, zoom.y));
    // The touch lies 0.9 of a width from the centre. A button 100 wide ends 50 from its centre and
    // its doubled area ends at 100, so 90 is outside the picture yet inside the hit area.
    EXPECT_EQ(events.seen.back(), "ZoomStarted");
}

TEST_F(InGameMenuTest, MulliganFlashesThePictureAndTextParentIsTheRoot)
{
    SettleFadeIn();
    EXPECT_EQ(gui.DrawnCount("UI/rect"), 0);
    // A completed turn is what makes a mulligan available; the assertion below guards this
    // precondition, since the flash depends on the mulligan being used.
    stats.TurnCompleted(false, false);
    ASSERT_TRUE(stats.GetMulligan()->Allowed());
    stats.UseMulligan();
    gui.Frame();
    // The dim overlay draws this design too, but it is hidden while playing, so the single quad is
    // the flash.
    EXPECT_EQ(gui.DrawnCount("UI/rect"), 1);
    gui.Frames(30);
    EXPECT_EQ(gui.DrawnCount("UI/rect"), 0);
    // A control without a parent that is also a GuiSystem is the root of the GUI tree, not a panel
    // inside it.
    EXPECT_EQ(menu->GetTextParent()->GetParent(), nullptr);
    EXPECT_NE(dynamic_cast<Orvane::Gui::GuiSystem*>(menu->GetTextParent()), nullptr);
}

TEST_F(InGameMenuTest, NothingStaysHookedOnceTheMenuIsGone)
{
    menu->SetPaused(true);
    stats.GameOver.Invoke(&stats); // an end screen pending at destruction
    menu.reset();
    // Taken after the menu is destroyed, so that events raised before or during its destruction do
    // not count against it.
    const std::size_t raised = events.seen.size();
    stats.Finish(false);
    stats.GameOver.Invoke(&stats);
    // The event is raised directly, which needs no mulligan to be available at this point.
    stats.GetMulligan()->Used.Invoke(stats.GetMulligan());
    stats.BeginZoom();
    stats.EndZoom();
    // The frame callback still holds the destroyed menu's address, and Key runs a frame, so it has
    // to be cleared before the key is sent.
    gui.onFrame = nullptr;
    gui.Key(KeypadDispatcher::Key::Back);
    EXPECT_EQ(events.seen.size(), raised);
}

} // namespace

namespace
{

TEST_F(InGameMenuTest, LevelLoadShowsTheTeachingArrowThatTheMenuFrameMoves)
{
    // The arrow belongs to this particular level; the reset with no level info at the end of the
    // test leaves none.
    Orvane::LevelInfo info("Begin4.xml", true);
    stats.Reset(5, &info, nullptr);
    menu->Reset();
    Orvane::Gui::Control* arrow = menu->GetDisplayMenu()->GetMulliganArrow();
    ASSERT_NE(arrow, nullptr);
    stats.TurnCompleted(false, false); // a mulligan may be used now
    // The resting place is read before any frame moves the arrow, so the offset below is measured
    // from where it started.
    const float rest = arrow->GetPosition().x;
    gui.Frames(15); // a quarter second: the arrow is furthest out
    EXPECT_NEAR(arrow->GetPosition().x, rest - 40.0f, 1.0f);
    EXPECT_EQ(gui.DrawnCount("Help/arrow"), 1);
    // The level info is a local of this test while the stats live on in the fixture, so the stats
    // are reset without it before it goes out of scope.
    stats.Reset(5, nullptr, nullptr);
    menu->Reset();
    EXPECT_EQ(menu->GetDisplayMenu()->GetMulliganArrow(), nullptr);
}

} // namespace

namespace
{

// Which panel each look shows.
void ExpectPanelsOf(InGameMenu& m, Look look)
{
    // Each panel's visibility is compared with its own look, so the check works both ways. Paused
    // demands the pause menu and forbids the other three panels; Playing matches none of them and
    // demands that all four are hidden.
    EXPECT_EQ(m.GetPauseMenu()->GetGlobalVisible(), look == Look::Paused);
    EXPECT_EQ(m.GetTipsMenu()->GetGlobalVisible(), look == Look::Tips);
    EXPECT_EQ(m.GetGameOverMenu()->GetGlobalVisible(), look == Look::LevelFailed);
    EXPECT_EQ(m.GetLevelCompleteMenu()->GetGlobalVisible(), look == Look::LevelComplete);
}

TEST_F(InGameMenuTest, MenuChoicesTakenByTapReachTheScreen)
{
    struct Case
    {
        const char* name;
        std::function<void(InGameMenuTest&)> act;
        Look after;
        // The whole recorded sequence is compared, so an empty list means that the row must raise
        // none of the hooked events.
        std::vector<std::string> raised;
    };
    // Shared opening steps for the rows below, which capture them by value because they are called
    // later, from the loop. A failed ASSERT returns from this lambda alone, and the row that
    // called it carries on.
    auto pause = [](InGameMenuTest& t)
    {
        t.gui.Tap(Centre(t.menu->GetPauseButton()));
        ASSERT_EQ(t.menu->GetLook(), Look::Paused);
        ExpectPanelsOf(*t.menu, Look::Paused);
        EXPECT_EQ(t.gui.DrawnCount("UI/btn_resume"), 1);
    };
    auto lose = [](InGameMenuTest& t)
    {
        t.EndLevel(false);
        t.gui.Frame();
        ASSERT_EQ(t.menu->GetLook(), Look::LevelFailed);
        ExpectPanelsOf(*t.menu, Look::LevelFailed);
    };
    auto win = [](InGameMenuTest& t)
    {
        t.EndLevel(true);
        t.gui.Frame();
        ASSERT_EQ(t.menu->GetLook(), Look::LevelComplete);
        ExpectPanelsOf(*t.menu, Look::LevelComplete);
        EXPECT_EQ(t.gui.DrawnCount("UI/btn_nextlevel"), 1);
    };
    // 25 frames are about 0.42 s, enough for the 0.3 s quit fade and the frames its completion
    // takes.
    auto leave = [](InGameMenuTest& t) { t.gui.Frames(25); };
    const std::vector<Case> cases = {
        {"pause, resume",
         [pause](InGameMenuTest& t)
         {
             pause(t);
             t.gui.Tap(Centre(t.menu->GetPauseMenu()->GetResumeButton()));
         },
         Look::Playing,
         {}},
        {"pause, retry",
         [pause](InGameMenuTest& t)
         {
             pause(t);
             t.gui.Tap(Centre(t.menu->GetPauseMenu()->GetRetryButton()));
         },
         Look::Playing,
         {"Retry"}},
        {"pause, level select",
         [pause, leave](InGameMenuTest& t)
         {
             pause(t);
             t.gui.Tap(Centre(t.menu->GetPauseMenu()->GetLevelSelectButton()));
             // Quit leaves the look as it was: closing the menu is the listener's business, so the
             // row expects Paused together with the raised event.
             leave(t);
         },
         Look::Paused,
         {"Quit"}},
        {"pause, tips, close",
         [pause](InGameMenuTest& t)
         {
             pause(t);
             t.gui.Tap(Centre(t.menu->GetPauseMenu()->GetTipsButton()));
             ASSERT_EQ(t.menu->GetLook(), Look::Tips);
             ExpectPanelsOf(*t.menu, Look::Tips);
             EXPECT_TRUE(t.menu->GetTipsMenu()->GetCloseButton()->GetGlobalVisible());
             // Closing the tips resumes the game even though they were opened from the pause menu;
             // it does not step back to that menu.
             t.gui.Tap(Centre(t.menu->GetTipsMenu()->GetCloseButton()));
         },
         Look::Playing,
         {}},
        {"a tutorial's tip, tap anywhere",
         [](InGameMenuTest& t)
         {
             t.menu->ShowTips();
             t.gui.Frame();
             ExpectPanelsOf(*t.menu, Look::Tips);
             // A tutorial's tips offer no close button, which is why the tap below goes to the
             // middle of the screen instead of to a control.
             EXPECT_FALSE(t.menu->GetTipsMenu()->GetCloseButton()->GetGlobalVisible());
             t.gui.Tap(Point(HudScene::Width / 2.0f, HudScene::Height / 2.0f));
         },
         Look::Playing,
         {}},
        {"lost, retry",
         [lose](InGameMenuTest& t)
         {
             lose(t);
             t.gui.Tap(Centre(t.menu->GetGameOverMenu()->GetRetryButton()));
         },
         Look::Playing,
         {"Retry"}},
        {"lost, level select",
         [lose, leave](InGameMenuTest& t)
         {
             lose(t);
             t.gui.Tap(Centre(t.menu->GetGameOverMenu()->GetLevelSelectButton()));
             leave(t);
         },
         Look::LevelFailed,
         {"Quit"}},
        {"won, next level",
         [win](InGameMenuTest& t)
         {
             win(t);
             t.gui.Tap(Centre(t.menu->GetLevelCompleteMenu()->GetNextButton()));
         },
         Look::Playing,
         {"NextLevel"}},
        {"won, retry",
         [win](InGameMenuTest& t)
         {
             win(t);
             t.gui.Tap(Centre(t.menu->GetLevelCompleteMenu()->GetRetryButton()));
         },
         Look::Playing,
         {"Retry"}},
        {"won, level select",
         [win, leave](InGameMenuTest& t)
         {
             win(t);
             t.gui.Tap(Centre(t.menu->GetLevelCompleteMenu()->GetLevelSelectButton()));
             leave(t);
         },
         Look::LevelComplete,
         {"Quit"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        menu.reset();
        stats.Reset(5, nullptr, nullptr);
        menu = std::make_unique<InGameMenu>(engine::Size(HudScene::Width, HudScene::Height),
                                            gui.textures.get(), &stats);
        events.seen.clear();
        // PauseChanged and the zoom events are left unhooked on this menu, so the record holds
        // nothing but choices and can be compared whole with the expected list.
        menu->Retry.Hook(&events, &Events::Retry);
        menu->Quit.Hook(&events, &Events::Quit);
        menu->NextLevel.Hook(&events, &Events::Next);
        InGameMenu* m = menu.get();
        gui.onFrame = [m](float dt) { m->Update(dt); };
        gui.onBegan = [m](const engine::TouchSet& t) { m->TouchesBegan(t); };
        gui.onEnded = [m](const engine::TouchSet& t) { m->TouchesEnded(t); };
        SettleFadeIn();
        c.act(*this);
        EXPECT_EQ(menu->GetLook(), c.after);
        EXPECT_EQ(events.seen, c.raised);
        // The rows that quit or stay on a panel keep that panel open, so the check that all panels
        // are hidden applies to a return to play.
        if (c.after == Look::Playing)
        {
            ExpectPanelsOf(*menu, Look::Playing);
        }
    }
}

TEST_F(InGameMenuTest, PauseMenuShowsTheLevelBeingPlayed)
{
    gui.assets.Write("level.xml", "<Level name=\"Toy Box\" pointsFor2Stars=\"3000\" "
                                  "pointsFor3Stars=\"4500\"/>");
    Orvane::Level level("level.xml");
    // Level numbers count from zero, so 2 becomes the "3." in the title, and the level's name is
    // shown in lower case.
    level.SetLevelNo(2);
    stats.Reset(5, nullptr, &level);
    menu->Reset();
    gui.Key(KeypadDispatcher::Key::Back);
    ASSERT_EQ(menu->GetLook(), Look::Paused);
    EXPECT_EQ(menu->GetPauseMenu()->GetTitleLabel()->GetText(), "3. toy box");
    EXPECT_EQ(menu->GetPauseMenu()->GetThreeStarLabel()->GetText(), "4500");
    // The end screen's panel replaces the pause menu.
    stats.Finish(false);
    gui.Frame();
    ExpectPanelsOf(*menu, Look::LevelFailed);
    // The level is a local and is destroyed before the fixture's stats, so the stats are reset
    // without it first.
    stats.Reset(5, nullptr, nullptr);
}

} // namespace

namespace
{

TEST_F(InGameMenuTest, StarTargetsShowOnlyWhileTheZoomOutRuns)
{
    gui.assets.Write("level.xml", "<Level name=\"Toy Box\" pointsFor2Stars=\"3000\" "
                                  "pointsFor3Stars=\"4500\"/>");
    Orvane::Level level("level.xml");
    stats.Reset(5, nullptr, &level);
    menu->Reset();
    SettleFadeIn();
    Orvane::StarRibbon* ribbon = menu->GetStarRibbon();
    const float s = HudScene::Width / 1024.0f;
    // With a scale of 1 the ribbon is expected at x = 1024 - 300 = 724 and y = 768 - 70 = 698.
    EXPECT_FLOAT_EQ(ribbon->GetPosition().x, HudScene::Width - 300.0f * s);
    EXPECT_FLOAT_EQ(ribbon->GetPosition().y, HudScene::Height - 70.0f * s);
    EXPECT_EQ(ribbon->GetTwoStarLabel()->GetText(), "3000");
    EXPECT_EQ(ribbon->GetThreeStarLabel()->GetText(), "4500");
    EXPECT_EQ(gui.DrawnCount("UI/point_ribbon_bg"), 0);
    // The zoom is started on the stats, not through the zoom button, so the ribbon is shown to
    // follow the zoom itself whatever set it off.
    stats.BeginZoom();
    gui.Frame();
    EXPECT_EQ(gui.DrawnCount("UI/point_ribbon_bg"), 1);
    stats.EndZoom();
    gui.Frame();
    EXPECT_EQ(gui.DrawnCount("UI/point_ribbon_bg"), 0);
    stats.Reset(5, nullptr, nullptr);
}

TEST_F(InGameMenuTest, WonLevelOpensTheLevelCompletePanelWithTheScore)
{
    SettleFadeIn();
    stats.SetTails(2);
    stats.SetScore(900);
    stats.Finish(true);
    gui.Frame();
    ASSERT_EQ(menu->GetLook(), Look::LevelComplete);
    // The panel opens on the bare score; the bonus for the remaining tails is counted in
    // afterwards.
    EXPECT_EQ(menu->GetLevelCompleteMenu()->GetTitleLabel()->GetText(), "900");
    EXPECT_EQ(menu->GetLevelCompleteMenu()->GetTailLabel()->GetText(), "  2 x 1000");
    // 150 frames are about 2.5 s, enough for the count to finish: 900 + 2 x 1000 = 2900.
    gui.Frames(150);
    EXPECT_EQ(menu->GetLevelCompleteMenu()->GetTitleLabel()->GetText(), "2900");
    EXPECT_FLOAT_EQ(menu->GetMusicVolume(), 0.0f);
}

} // namespace

#include "GameScreenScene.h"

namespace
{

// Keeps the analytics texts the game sends while it lives.
struct Announced
{
    // The hook holds this object's address on a shared player-data instance, so the destructor
    // must remove it. Copying is disabled because a copy would never have been hooked yet would
    // still try to unhook itself.
    Announced() { Orvane::PlayerData::Instance()->EventLogged.Hook(this, &Announced::Add); }
    ~Announced() { Orvane::PlayerData::Instance()->EventLogged.UnHook(this, &Announced::Add); }
    Announced(const Announced&) = delete;
    Announced& operator=(const Announced&) = delete;
    // The text is copied out of the pointer, so the record does not depend on how long the sender
    // keeps its string.
    void Add(std::string* text) { texts.push_back(*text); }
    std::vector<std::string> texts;
};

// The in-game menu inside a real game screen: a living-room chapter of five plain rooms, the
// player's taps going through the director to the screen and on to the menu.
class InGameMenuOnGameScreenTest : public GameScreenScene
{
public:
    void OpenRoom(int index)
    {
        // The five levels have the same content, so what tells them apart in the announcements is
        // the number in front: index 2 reads "3. plain room".
        const std::string room =
            LevelText(RoomLines() + "  <FishBowl position=\"1000,180\" size=\"300,300\"/>\n", 3,
                      "200,60", "Plain Room");
        WriteChapter(Orvane::LevelChapter::LivingRoom, {{"P0.xml", room},
                                                        {"P1.xml", room},
                                                        {"P2.xml", room},
                                                        {"P3.xml", room},
                                                        {"P4.xml", room}});
        MakeChapters();
        Open(index, Orvane::LevelChapter::LivingRoom);
        // The screen does not start in its Play state, so frames are run until it gets there. The
        // limit of 60 x 20 frames, twenty seconds of game time, turns a screen that never starts
        // into a failed assertion instead of an endless loop.
        for (int i = 0; i < 60 * 20 && screen->GetState() != Orvane::OrvaneMain::Play; ++i)
        {
            Frames(1);
        }
        ASSERT_EQ(screen->GetState(), Orvane::OrvaneMain::Play);
    }

    // Looked up through the screen on each call, so it may be used only while a screen is open.
    InGameMenu* Menu() const { return screen->GetInGameMenu(); }

    // A finger on a control's centre and off again, in the window's top-left coordinates.
    void Tap(const Orvane::Gui::Control* c)
    {
        const Point p = InGameMenuTest::Centre(c);
        // The GUI counts y upwards from the bottom and the window counts it down from the top, so
        // a control centred at y = 75 is touched at 768 - 75 = 693.
        const Point view(p.x, 768.0f - p.y);
        engine::Director::Shared().InjectTouchBegan(0, view);
        // A frame runs between press and release, so the menu sees them as two separate steps, as
        // with a real finger.
        Frames(1);
        engine::Director::Shared().InjectTouchEnded(0, view);
        Frames(1);
    }

    void End(bool won)
    {
        screen->GetGameStats()->Finish(won);
        Frames(2);
    }
};

TEST_F(InGameMenuOnGameScreenTest, RetryAndNextLevelTakenInTheMenusReloadTheScreen)
{
    // Created before the room is opened, so the record also holds the text sent when the level
    // starts; the steps therefore look at the last entry.
    Announced announced;
    OpenRoom(2);
    struct Step
    {
        const char* name;
        std::function<void(InGameMenuOnGameScreenTest&)> choose;
        int levelIndex;
        const char* announcement;
    };
    // The steps run one after another on the same screen, each starting from what the one before
    // left behind. The next-level step has to stay last, because it moves on to index 3 while the
    // retries expect index 2.
    const std::vector<Step> steps = {
        {"pause, retry",
         [](InGameMenuOnGameScreenTest& t)
         {
             t.Tap(t.Menu()->GetPauseButton());
             ASSERT_EQ(t.Menu()->GetLook(), Look::Paused);
             t.Tap(t.Menu()->GetPauseMenu()->GetRetryButton());
         },
         2, "3. plain room restarted"},
        {"lost, retry",
         [](InGameMenuOnGameScreenTest& t)
         {
             t.End(false);
             ASSERT_EQ(t.Menu()->GetLook(), Look::LevelFailed);
             t.Tap(t.Menu()->GetGameOverMenu()->GetRetryButton());
         },
         2, "3. plain room restarted"},
        {"won, retry",
         [](InGameMenuOnGameScreenTest& t)
         {
             t.End(true);
             ASSERT_EQ(t.Menu()->GetLook(), Look::LevelComplete);
             t.Tap(t.Menu()->GetLevelCompleteMenu()->GetRetryButton());
         },
         2, "3. plain room restarted"},
        {"won, next level",
         [](InGameMenuOnGameScreenTest& t)
         {
             t.End(true);
             ASSERT_EQ(t.Menu()->GetLook(), Look::LevelComplete);
             t.Tap(t.Menu()->GetLevelCompleteMenu()->GetNextButton());
         },
         3, "4. plain room started"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.choose(*this);
        EXPECT_EQ(screen->GetLevelIndex(), step.levelIndex);
        EXPECT_EQ(announced.texts.back(), step.announcement);
        EXPECT_EQ(Menu()->GetLook(), Look::Playing);
        EXPECT_FALSE(screen->GetGameStats()->GetIsLevelFinished());
        // Back to the three shots the room's file grants, so the attempt really started afresh.
        EXPECT_EQ(screen->GetGameStats()->GetTails(), 3);
        EXPECT_FLOAT_EQ(Menu()->GetMusicVolume(), 1.0f);
        // Still one scene: the level is reloaded inside the running screen, with no second scene
        // pushed on top.
        EXPECT_EQ(engine::Director::Shared().SceneCount(), 1u);
        // Gives the reloaded level half a second before the next step taps its menu.
        Frames(30);
    }
}

TEST_F(InGameMenuOnGameScreenTest, LevelSelectFadesOutThenLeavesTheScreenAfterTheFrame)
{
    struct Case
    {
        const char* name;
        std::function<void(InGameMenuOnGameScreenTest&)> choose;
    };
    const std::vector<Case> cases = {
        {"from the pause menu",
         [](InGameMenuOnGameScreenTest& t)
         {
             t.Tap(t.Menu()->GetPauseButton());
             t.Tap(t.Menu()->GetPauseMenu()->GetLevelSelectButton());
         }},
        {"from the game-over panel",
         [](InGameMenuOnGameScreenTest& t)
         {
             t.End(false);
             t.Tap(t.Menu()->GetGameOverMenu()->GetLevelSelectButton());
         }},
        {"from the level-complete panel",
         [](InGameMenuOnGameScreenTest& t)
         {
             t.End(true);
             t.Tap(t.Menu()->GetLevelCompleteMenu()->GetLevelSelectButton());
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new recorder for each row, so the count of one below cannot include the quit of an
        // earlier row.
        Announced announced;
        OpenRoom(1);
        c.choose(*this);
        // The fade takes 0.3 s; the screen is still there, whatever else is tapped meanwhile.
        Frames(10);
        // Ten frames are about 0.17 s, roughly half of the fade, so neither the scene nor the
        // announcements may have changed yet.
        EXPECT_EQ(engine::Director::Shared().SceneCount(), 1u);
        EXPECT_TRUE(std::find(announced.texts.begin(), announced.texts.end(),
                              "2. plain room quitted") == announced.texts.end());
        // The fade ends, the screen asks to leave and goes once the frame is over.
        Frames(15);
        EXPECT_EQ(engine::Director::Shared().SceneCount(), 0u);
        EXPECT_EQ(
            std::count(announced.texts.begin(), announced.texts.end(), "2. plain room quitted"), 1);
        // Leaving through level select must not be taken for having completed the chapter.
        EXPECT_FALSE(Orvane::OrvaneMain::FinishedLastLevel);
        // The screen was destroyed with its scene, so the fixture's pointer is cleared here, as
        // Close would have done. The frames after it show that the director can keep running with
        // no scene.
        screen = nullptr;
        Frames(2);
    }
}

TEST_F(InGameMenuOnGameScreenTest, NextLevelAfterTheChaptersLastLevelLeavesForTheFrontEnd)
{
    // Index 4 is the last of the five rooms, so there is no level to go on to.
    OpenRoom(4);
    End(true);
    ASSERT_EQ(Menu()->GetLook(), Look::LevelComplete);
    Tap(Menu()->GetLevelCompleteMenu()->GetNextButton());
    // With the two frames of the tap this makes three, about 0.05 s. The exit is therefore
    // expected without the 0.3 s fade that level select goes through.
    Frames(1);
    // Two static values carry the result past the screen's destruction: that a last level was
    // finished, and in which chapter.
    EXPECT_TRUE(Orvane::OrvaneMain::FinishedLastLevel);
    EXPECT_EQ(Orvane::OrvaneMain::FinishedLastChapter, Orvane::LevelChapter::LivingRoom);
    EXPECT_EQ(engine::Director::Shared().SceneCount(), 0u);
    screen = nullptr;
}

} // namespace

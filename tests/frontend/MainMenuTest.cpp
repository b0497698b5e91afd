/*
 * Plays through the main menu's life: logo, title, chapters, levels, credits, quit dialog, and the
 * way into a game and back. Input goes either through the director as touches and keys or straight
 * into the pages' events, and time moves only when a test runs frames. A chosen level starts a
 * fade-out, after which the intro or the game screen is pushed over the menu; popping it brings
 * the same menu object back with a fade-in. Most tests call PastLogo first, because the pages
 * ignore their events while the logo shows.
 */
#include "FrontEnd/MainMenu.h"
#include "FrontEnd/ChapterMenu.h"
#include "FrontEnd/CreditsMenu.h"
#include "FrontEnd/FrontMenu.h"
#include "FrontEnd/IntroMenu.h"
#include "FrontEnd/LevelSelector.h"
#include "GameScreen/OrvaneMain.h"
#include "Presentation/AudioEngine.h"
#include "Presentation/Gui/Fader.h"
#include "Presentation/Gui/GridList.h"
#include "Presentation/Gui/GuiSystem.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/Gui/TextureControl.h"
#include "engine/SoundPlayer.h"

#include "MainMenuScene.h"
#include "support/LogRecorder.h"

#include <functional>

using Orvane::LevelChapter;
using Orvane::OrvaneMain;

namespace
{

// Adds ways to name the visible page and to move between pages. Chapters and levels are chosen by
// raising the pages' events, so neither the layout nor the scroll position of those pages matters
// to these tests.
class MainMenuTest : public MainMenuScene
{
protected:
    // Which page shows: "title", "chapters", "levels" or "credits" (exactly one must).
    std::string Page() const
    {
        std::vector<std::string> shown;
        if (menu->GetFrontMenu()->GetVisible())
        {
            shown.push_back("title");
        }
        if (menu->GetChapterMenu()->GetVisible())
        {
            shown.push_back("chapters");
        }
        if (menu->GetLevelSelector()->GetVisible())
        {
            shown.push_back("levels");
        }
        if (menu->GetCreditsMenu()->GetVisible())
        {
            shown.push_back("credits");
        }
        // When no page or several pages show, the result is a text such as "pages shown: 2", which
        // equals no page name and so fails the comparison with a useful message.
        return shown.size() == 1 ? shown[0] : "pages shown: " + std::to_string(shown.size());
    }

    void SelectChapter(LevelChapter::ChapterName chapter)
    {
        menu->GetChapterMenu()->ChapterWasSelected.Invoke(&chapter);
    }
    void SelectLevel(int level) { menu->GetLevelSelector()->LevelWasSelected.Invoke(&level); }
    // A tap on the middle of a control, through the director.
    void Tap(const Orvane::Gui::Control* c)
    {
        const engine::Point p = c->GetGlobalPosition();
        const engine::Size size = c->GetSize();
        const engine::Point a = c->GetAnchor();
        // The position is that of the anchor, and touches count y from the top. A control at (100,
        // 200) of size 80 x 40 with anchor (0, 0) has its middle at (140, 220), which is touched
        // at (140, 548) on the 768 high screen.
        const engine::Point view(p.x + size.width * (0.5f - a.x),
                                 H - (p.y + size.height * (0.5f - a.y)));
        engine::Director::Shared().InjectTouchBegan(0, view);
        // A frame of zero length lets the menu handle the touch without moving any fade or
        // animation on.
        Frame(0.0f);
        engine::Director::Shared().InjectTouchEnded(0, view);
        Frame(0.0f);
    }
    // From the title to the chapter page with the title's start button.
    void ToChapters()
    {
        // The title must be showing and the logo gone, or the tap leads nowhere. A failed ASSERT
        // here leaves this helper only; the calling test goes on.
        Tap(menu->GetFrontMenu()->GetStartButton());
        ASSERT_EQ(Page(), "chapters");
    }
    void ToCredits()
    {
        Tap(menu->GetFrontMenu()->GetInfoButton());
        ASSERT_EQ(Page(), "credits");
    }
};

TEST_F(MainMenuTest, AStartButtonHeldAndCancelledByThePlatformLeadsNowhere)
{
    PastLogo();
    const Orvane::Gui::Control* start = menu->GetFrontMenu()->GetStartButton();
    const engine::Point p = start->GetGlobalPosition();
    const engine::Point view(p.x + start->GetSize().width * (0.5f - start->GetAnchor().x),
                             H - (p.y + start->GetSize().height * (0.5f - start->GetAnchor().y)));
    engine::Director::Shared().InjectTouchBegan(0, view);
    Frame(0.0f);
    // A cancel ends the touch on the button without counting as a click, unlike the end of a touch
    // in Tap.
    engine::Director::Shared().InjectTouchCancelled(0, view);
    Frame(0.0f);
    EXPECT_EQ(Page(), "title");

    ToChapters(); // the button still answers a real tap afterwards
}

TEST_F(MainMenuTest, LogoShowsUntilMoreThanThreeSecondsHaveSummed)
{
    ASSERT_NE(menu->GetLogo(), nullptr);
    EXPECT_EQ(menu->GetLogo()->GetTexture(), "vontrel_logo_1024.png");
    // Six steps of 0.5 add up to 3 without rounding, so the limit itself is tested; the seventh
    // makes 3.5 and ends the logo.
    for (int i = 0; i < 6; ++i)
    {
        Frame(0.5f);
    }
    EXPECT_NE(menu->GetLogo(), nullptr); // 3 s exactly is not more than 3
    EXPECT_FALSE(Orvane::PlayerData::Instance()->GetFeedViewVisible());
    Frame(0.5f);
    EXPECT_EQ(menu->GetLogo(), nullptr);
    EXPECT_TRUE(Orvane::PlayerData::Instance()->GetFeedViewVisible());
}

TEST_F(MainMenuTest, TouchEndsTheLogoAtOnceAndOnlyThenDoThePagesAnswer)
{
    Frame(0.1f);
    Orvane::FrontMenu* title = menu->GetFrontMenu();
    // Raised directly, the event gets past any cover the logo gives against touches, so it is the
    // menu itself that must ignore it.
    title->StartClicked.Invoke(title);
    EXPECT_EQ(Page(), "title");
    SelectChapter(LevelChapter::Kitchen);
    EXPECT_EQ(Page(), "title");

    // The beginning of a touch is enough to end the logo; no release is sent.
    engine::Director::Shared().InjectTouchBegan(1, engine::Point(500, 400));
    Frame(0.0f);
    Frame(0.0f);
    EXPECT_EQ(menu->GetLogo(), nullptr);
    // The title is still moving in, and its start must be accepted all the same.
    EXPECT_TRUE(title->IsTitleAnimating());
    title->StartClicked.Invoke(title);
    EXPECT_EQ(Page(), "chapters");
    SelectChapter(LevelChapter::Kitchen);
    EXPECT_EQ(Page(), "levels");
    EXPECT_EQ(menu->GetSelectedChapter(), LevelChapter::Kitchen);
}

TEST_F(MainMenuTest, NavigationAndTheBackKeyOnEveryPage)
{
    PastLogo();
    // One step of navigation: arrange leads from the title to the starting page, act makes the
    // move, and the rest is what must show afterwards.
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> act;
        std::string page;
        bool quitDialog;
    };
    const auto none = [] {};
    const std::vector<Case> cases = {
        {"back on the title opens the quit dialog", none, [this] { BackKey(); }, "title", true},
        {"back twice on the title closes it", none,
         [this]
         {
             BackKey();
             BackKey();
         },
         "title", false},
        {"the title's start shows the chapters", none, [this] { ToChapters(); }, "chapters", false},
        {"the title's info shows the credits", none, [this] { ToCredits(); }, "credits", false},
        {"the credits' back goes to the title", [this] { ToCredits(); },
         [this] { menu->GetCreditsMenu()->BackClicked.Invoke(nullptr); }, "title", false},
        {"back on the credits goes to the title", [this] { ToCredits(); }, [this] { BackKey(); },
         "title", false},
        {"a chosen chapter shows its levels", [this] { ToChapters(); },
         [this] { SelectChapter(LevelChapter::LivingRoom); }, "levels", false},
        {"the chapter page's back goes to the title", [this] { ToChapters(); },
         [this] { menu->GetChapterMenu()->BackClicked.Invoke(nullptr); }, "title", false},
        {"back on the chapter page goes to the title", [this] { ToChapters(); },
         [this] { BackKey(); }, "title", false},
        {"the level page's back goes to the chapters",
         [this]
         {
             ToChapters();
             SelectChapter(LevelChapter::PlayRoom);
         },
         [this] { menu->GetLevelSelector()->BackClicked.Invoke(nullptr); }, "chapters", false},
        {"back on the level page goes to the chapters",
         [this]
         {
             ToChapters();
             SelectChapter(LevelChapter::PlayRoom);
         },
         [this] { BackKey(); }, "chapters", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All cases share one menu. This brings it back to the title, where each arrange step
        // expects to begin.
        menu->BackWasClicked(nullptr);
        c.arrange();
        c.act();
        EXPECT_EQ(Page(), c.page);
        EXPECT_EQ(menu->GetQuitDialog()->GetVisible(), c.quitDialog);
        // The toys are shown behind every page except the title.
        EXPECT_EQ(menu->GetToysLayer()->GetVisible(), c.page != "title");
        EXPECT_EQ(menu->GetFrontMenu()->quitDialogShown, c.quitDialog);
        // A dialog left open would turn the next case's back key into the one that closes it.
        if (menu->GetQuitDialog()->GetVisible())
        {
            menu->GetQuitDialog()->Hide();
        }
    }
}

TEST_F(MainMenuTest, BackKeyFromTheChaptersPutsTheWallpapersBackAtTheFirstRoom)
{
    PastLogo();
    ToChapters();
    // Stands in for having scrolled to a later chapter. The strip must return to -W, the position
    // it has when the menu is created.
    menu->GetWallpapers()->SetPosition(engine::Point(-3 * W, 0));
    BackKey();
    EXPECT_EQ(menu->GetWallpapers()->GetPosition(), engine::Point(-W, 0));
}

TEST_F(MainMenuTest, QuitDialogYesAsksTheHostToQuitAndNoClosesIt)
{
    PastLogo();
    // Drops requests made while the menu started, so that the later comparisons see only what the
    // dialog causes.
    host.calls.clear();
    LogRecorder log;
    BackKey();
    ASSERT_TRUE(menu->GetQuitDialog()->GetVisible());
    EXPECT_EQ(menu->GetQuitDialog()->GetPanel()->GetTexture(), "dialog_quit.png");
    EXPECT_TRUE(log.Logged("exitMenu is hidden"));
    menu->GetQuitDialog()->OkButtonClicked(nullptr); // "No", the right button
    EXPECT_FALSE(menu->GetQuitDialog()->GetVisible());
    EXPECT_TRUE(log.Logged("MainMenu::ExitMenuCancelled"));
    EXPECT_TRUE(host.calls.empty());

    EXPECT_FALSE(menu->GetFrontMenu()->quitDialogShown);

    BackKey();
    EXPECT_TRUE(menu->GetFrontMenu()->quitDialogShown);
    menu->GetQuitDialog()->CancelButtonClicked(nullptr); // "Yes", the left button
    EXPECT_EQ(host.calls, std::vector<std::string>{"invokeQuit"});
    // A host that keeps the game running leaves the title page answering.
    EXPECT_FALSE(menu->GetFrontMenu()->quitDialogShown);
    ToChapters();
}

// A level to choose and whether the intro is expected before the game.
struct LevelStart
{
    LevelChapter::ChapterName chapter = LevelChapter::PlayRoom;
    int level = 0;
    bool intro = false;
};

class MainMenuLevelStartTest : public MainMenuTest, public ::testing::WithParamInterface<LevelStart>
{
};

TEST_P(MainMenuLevelStartTest, ChosenLevelFadesOutAndStartsThroughTheIntroOnlyForTheFirstLevel)
{
    const LevelStart start = GetParam();
    PastLogo();
    ToChapters();
    SelectChapter(start.chapter);
    Orvane::Audio::AudioEngine& audio = menu->GetAudio();
    // The fade-in after the logo must be over, or the volumes read below would mix two fades.
    ASSERT_EQ(audio.GetMusicVolume(), 1.0f);
    SelectLevel(start.level);
    ASSERT_NE(menu->GetMusicFader(), nullptr);
    Frames(0.15f);
    EXPECT_GT(audio.GetMusicVolume(), 0.0f);
    EXPECT_LT(audio.GetMusicVolume(), 1.0f);
    // At most 60 frames, one second, so a menu that never starts the level fails the next check
    // instead of hanging the test.
    for (int i = 0; i < 60 && engine::Director::Shared().SceneCount() == 1; ++i)
    {
        Frame();
    }
    // The new scene lies on top of the menu's, which stays alive beneath it for the return.
    ASSERT_EQ(engine::Director::Shared().SceneCount(), 2u);
    // The menu's music is gone before the next scene's first frame: nothing is heard, and the
    // game screen's own music starts silent and rises with its fade-in.
    EXPECT_EQ(engine::SoundPlayer::Shared().BackgroundMusicVolume(), 0.0f);

    auto* intro = dynamic_cast<IntroMenu*>(RunningLayer());
    EXPECT_EQ(intro != nullptr, start.intro);
    if (intro != nullptr)
    {
        // Leaving the intro puts the game in its place rather than on top, so the count stays at
        // two and one pop leads back to the menu.
        intro->Exit();
        Frames(0.4f);
        EXPECT_EQ(engine::Director::Shared().SceneCount(), 2u);
    }
    auto* game = dynamic_cast<OrvaneMain*>(RunningLayer());
    ASSERT_NE(game, nullptr);
    // Set when the level starts, so the menu can tell on return which chapter was played.
    EXPECT_EQ(OrvaneMain::FinishedLastChapter, start.chapter);

    // Back from the game: the level page again, with its music, and the back key answers.
    engine::Director::Shared().PopScene();
    Frames(0.4f);
    EXPECT_EQ(RunningLayer(), menu);
    EXPECT_EQ(Page(), "levels");
    EXPECT_TRUE(engine::SoundPlayer::Shared().IsBackgroundMusicPlaying());
    EXPECT_EQ(audio.GetMusicVolume(), 1.0f);
    BackKey();
    EXPECT_EQ(Page(), "chapters");
}

// The second case changes the level and the third the chapter, which shows that the intro needs
// both the PlayRoom and its level 0.
INSTANTIATE_TEST_SUITE_P(Levels, MainMenuLevelStartTest,
                         ::testing::Values(LevelStart{LevelChapter::PlayRoom, 0, true},
                                           LevelStart{LevelChapter::PlayRoom, 1, false},
                                           LevelStart{LevelChapter::Kitchen, 0, false}),
                         [](const ::testing::TestParamInfo<LevelStart>& info)
                         {
                             // Test names may hold only letters, digits and underscores and must
                             // differ, so two entries with the same chapter and level would clash.
                             // The first entry's name ends in "level0".
                             return "chapter" + std::to_string(info.param.chapter) + "level" +
                                    std::to_string(info.param.level);
                         });

TEST_F(MainMenuTest, BackKeyDuringTheFadeOutStillNavigatesButTheGameStartsWithoutTheQuitDialog)
{
    PastLogo();
    ToChapters();
    SelectChapter(LevelChapter::LivingRoom);
    SelectLevel(1);
    // The first back goes from the levels to the chapters, the second to the title, and the third
    // opens the quit dialog, all before the fade-out ends.
    BackKey();
    EXPECT_EQ(Page(), "chapters");
    BackKey();
    BackKey();
    EXPECT_TRUE(menu->GetQuitDialog()->GetVisible());
    Frames(0.4f);
    ASSERT_NE(dynamic_cast<OrvaneMain*>(RunningLayer()), nullptr);
    // Starting the game must close the dialog and clear both flags. DialogBox::IsVisible is
    // static, so a value left set would outlast this menu's turn on the screen.
    EXPECT_FALSE(menu->GetQuitDialog()->GetVisible());
    EXPECT_FALSE(Orvane::DialogBox::IsVisible);
    EXPECT_FALSE(menu->GetFrontMenu()->quitDialogShown);
    EXPECT_EQ(menu->GetSelectedLevel(), 1);
}

TEST_F(MainMenuTest, AfterTheLastLevelOfAChapterTheChapterPageOpensOnTheNextChapter)
{
    PastLogo();
    ToChapters();
    SelectChapter(LevelChapter::Kitchen);
    // The scene's kitchen list has two levels, so index 1 is its last.
    SelectLevel(1);
    Frames(0.4f);
    ASSERT_NE(dynamic_cast<OrvaneMain*>(RunningLayer()), nullptr);
    // Set here by hand, as no level is played. FinishedLastChapter already holds the kitchen from
    // the level's start.
    OrvaneMain::FinishedLastLevel = true;
    engine::Director::Shared().PopScene();
    Frames(2.0f);
    EXPECT_EQ(Page(), "chapters");
    // The kitchen is the third chapter page; after it comes the support page.
    EXPECT_EQ(menu->GetChapterMenu()->GetGrid()->GetActiveScreen(), 3);
}

TEST_F(MainMenuTest, LevelChosenDuringTheFadeInFadesTheMusicOut)
{
    PastLogo();
    ToChapters();
    SelectChapter(LevelChapter::Kitchen);
    SelectLevel(0);
    Frames(0.4f);
    engine::Director::Shared().PopScene();
    // A single frame leaves the returning music near the start of its rise, so the second choice
    // falls inside the fade-in.
    Frame();
    Orvane::Audio::AudioEngine& audio = menu->GetAudio();
    EXPECT_LT(audio.GetMusicVolume(), 0.5f);
    SelectLevel(1); // while the return's fade-in runs
    Frame();
    // The fade-in ends a frame before the fade-out: the music must not come back up then.
    float last = audio.GetMusicVolume();
    while (engine::Director::Shared().SceneCount() == 1)
    {
        Frame();
        // The volume is compared only while music plays, since afterwards the number no longer
        // describes anything heard. Equal values are allowed, a rise is not.
        if (engine::SoundPlayer::Shared().IsBackgroundMusicPlaying())
        {
            EXPECT_LE(audio.GetMusicVolume(), last);
            last = audio.GetMusicVolume();
        }
    }
    EXPECT_NE(dynamic_cast<OrvaneMain*>(RunningLayer()), nullptr);
}

TEST_F(MainMenuTest, BackKeyDuringTheLogoOpensTheQuitDialog)
{
    ASSERT_NE(menu->GetLogo(), nullptr);
    // Unlike the title's own events, the back key is answered while the logo still shows.
    BackKey();
    EXPECT_TRUE(menu->GetQuitDialog()->GetVisible());
    EXPECT_TRUE(menu->GetFrontMenu()->quitDialogShown);
}

TEST_F(MainMenuTest, WallpapersTileSquaresOfTheirRoomsBehindTheChapterPages)
{
    struct Paper
    {
        const char* image;
        float x;
        float width;
        float height;
        float k; // tiles across the screen width
    };
    // The order is that of the strip's children. The fourth paper shares the third's place across
    // the strip but reaches only 0.4 of the height.
    const Paper papers[] = {
        {"bg_tiles_playroom.png", -0.5f * W, 1.5f * W, H, 5},
        {"bg_tiles.png", W, W, H, 6},
        {"bg_tiles_kitchen.png", 2 * W, W, H, 5},
        {"tiles_kitchen_02.png", 2 * W, W, 0.4f * H, 5},
        {"bricks.png", 3 * W, 1.5f * W, H, 6},
    };
    Orvane::Gui::Control* strip = menu->GetWallpapers();
    EXPECT_EQ(menu->GetRoot()->GetChild(0), strip);
    EXPECT_EQ(strip->GetPosition(), engine::Point(-W, 0));
    ASSERT_EQ(strip->ChildrenCount(), 5);
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(papers[i].image);
        auto* paper = dynamic_cast<Orvane::Gui::TextureControl*>(strip->GetChild(i));
        ASSERT_NE(paper, nullptr);
        EXPECT_EQ(paper->GetTexture(), papers[i].image);
        EXPECT_EQ(paper->GetPosition(), engine::Point(papers[i].x, 0));
        EXPECT_EQ(paper->GetSize(), engine::Size(papers[i].width, papers[i].height));
        // Coordinates run past 1 on these papers, so without Repeat the picture would not be tiled
        // over the rest of the area.
        EXPECT_EQ(paper->GetTextureParameters().wrapS, engine::TexParams::Repeat);
        EXPECT_EQ(paper->GetTextureParameters().wrapT, engine::TexParams::Repeat);
        // One texture repeat per tile: a tile is W / k points on each side.
        const auto& coords = paper->GetTextureCoords();
        // For the playroom a tile is 1024 / 5 = 204.8 points. Its paper, 1536 x 768, therefore
        // spans 7.5 repeats across and 3.75 up, measured from corner 3 at (0, 0).
        const float tile = W / papers[i].k;
        EXPECT_NEAR(coords[1].x - coords[0].x, papers[i].width / tile, 1e-4f);
        EXPECT_NEAR(coords[0].y - coords[3].y, papers[i].height / tile, 1e-4f);
        EXPECT_EQ(coords[3], engine::Point(0, 0));
    }
}

TEST_F(MainMenuTest, MusicVolumeRisesWithTheFadeInAfterTheLogo)
{
    Orvane::Audio::AudioEngine& audio = menu->GetAudio();
    Frame(0.1f);
    EXPECT_FALSE(engine::SoundPlayer::Shared().IsBackgroundMusicPlaying());
    engine::Director::Shared().InjectTouchBegan(1, engine::Point(500, 400));
    Frame(0.0f);
    ASSERT_NE(menu->GetMusicFader(), nullptr);
    EXPECT_TRUE(engine::SoundPlayer::Shared().IsBackgroundMusicPlaying());
    // The music is already playing but silent, so it comes in with the fade and not at full
    // volume.
    EXPECT_EQ(audio.GetMusicVolume(), 0.0f);
    float last = 0.0f;
    // The volume must still grow in the third step, so the fade lasts longer than 0.2 s; the 0.2 s
    // after the loop must finish it and remove the fader.
    for (int i = 0; i < 3; ++i)
    {
        Frame(0.1f);
        EXPECT_GT(audio.GetMusicVolume(), last);
        last = audio.GetMusicVolume();
    }
    Frames(0.2f);
    EXPECT_EQ(menu->GetMusicFader(), nullptr);
    EXPECT_EQ(audio.GetMusicVolume(), 1.0f);
}

TEST_F(MainMenuTest, EveryFrameAgesTheSoundThrottle)
{
    // Asking is not a plain query: a true answer also starts the wait for that sound, which is why
    // the same question fails straight afterwards. Only running frames lets the wait pass.
    ASSERT_TRUE(Orvane::Audio::AudioEngine::CanPlay("Button.ogg"));
    EXPECT_FALSE(Orvane::Audio::AudioEngine::CanPlay("Button.ogg"));
    Frames(0.3f);
    EXPECT_TRUE(Orvane::Audio::AudioEngine::CanPlay("Button.ogg"));
}

} // namespace

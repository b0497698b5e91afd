/*
 * Runs the chapter page inside a live front-end scene and checks its tiles, locks, taps, wallpaper
 * strip and hooks. The tests begin with LaunchWith, which stores stars, launches the scene and
 * then builds the pages, so the page starts from a known total. Show makes the page visible and
 * GoTo glides its grid to a page. What the page and the shared PlayerData raise lands in Requests,
 * where a test reads it back.
 */
#include "FrontEnd/ChapterMenu.h"
#include "FrontEnd/ChapterItem.h"
#include "FrontEnd/LevelSelector.h"
#include "Presentation/Gui/GridList.h"
#include "Presentation/Gui/Label.h"
#include "Simulation/Progress/LevelInfo.h"

#include "FrontEndScene.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::Point;
using engine::Size;
using Orvane::ChapterItem;
using Orvane::ChapterMenu;
using Orvane::LevelChapter;
using Orvane::LevelSelector;
using Orvane::PlayerData;

namespace
{

// Chapter copies the name out of the pointer at once, so a test can compare the list long after
// the event is over.
struct Requests
{
    void Chapter(LevelChapter::ChapterName* c) { chapters.push_back(*c); }
    void Rate(PlayerData*) { ++ratings; }
    void Back(Orvane::Gui::ControlEvent*) { ++backs; }
    std::vector<LevelChapter::ChapterName> chapters;
    int ratings = 0;
    int backs = 0;
};

// PlayRoom of 20 levels, LivingRoom of 5 and Kitchen of 4; the stars stored on PlayRoom's
// levels. The pages are put together as the front end does: the chapter page into the tree
// and hidden, then the level page; Show makes the chapter page the visible one.
class ChapterMenuTest : public ::testing::Test
{
protected:
    ChapterMenuTest()
    {
        // The level count sets the most stars a chapter can hold, at three a level: 20 levels give
        // the 60 in "0/60", 5 give 15 and 4 give 12.
        gui.WriteChapter("Levels_Playroom.txt", "play", 20);
        gui.WriteChapter("Levels_Livingroom.txt", "living", 5);
        gui.WriteChapter("Levels_Kitchen.txt", "kitchen", 4);
    }

    ~ChapterMenuTest() override
    {
        // PlayerData is a shared instance that outlives this fixture, while `requests` dies with
        // it. The hook made in Build has to go first, or a later rating request would call into a
        // dead object.
        PlayerData::Instance()->InspireDevelopersRequested.UnHook(&requests, &Requests::Rate);
    }

    // Stored stars adding up to `total`, three a level from the first.
    void StoreTotal(int total)
    {
        // A total of 29 puts 3 stars on each of levels 0 to 8 and 2 on level 9; a total of 0
        // stores nothing. PlayRoom has 20 levels, so 60 is the largest total that fits.
        for (int i = 0; total > 0; ++i)
        {
            gui.StoreStars("play", i, std::min(total, 3));
            total -= std::min(total, 3);
        }
    }

    void Build()
    {
        // The level page is created first because the chapter page takes it in its constructor,
        // even though it joins the tree second.
        levels = new LevelSelector(Size(FrontEndScene::Width, FrontEndScene::Height));
        page = new ChapterMenu(Size(FrontEndScene::Width, FrontEndScene::Height), levels);
        page->SetParent(gui.root.get());
        page->SetVisible(false);
        levels->SetParent(gui.root.get());
        levels->SetVisible(false);
        page->ChapterWasSelected.Hook(&requests, &Requests::Chapter);
        page->BackClicked.Hook(&requests, &Requests::Back);
        PlayerData::Instance()->InspireDevelopersRequested.Hook(&requests, &Requests::Rate);
        // This frame runs with both pages hidden. The wallpaper test relies on it leaving the
        // strip where the title page has it.
        gui.Frame();
    }

    void LaunchWith(int total)
    {
        // The stars must be stored before Launch, so that the front end comes up with them already
        // in place.
        StoreTotal(total);
        gui.Launch();
        Build();
    }

    void Show()
    {
        page->SetVisible(true);
        gui.Frame();
    }

    // Glides to a page and waits until it has settled.
    void GoTo(int index)
    {
        // MoveScreens only starts the glide, so the frames after it are needed before positions or
        // taps on the new page mean anything.
        page->GetGrid()->MoveScreens(index);
        gui.Frames(240);
    }

    ChapterItem* Tile(LevelChapter::ChapterName c) const { return page->GetTile(c); }

    FrontEndScene gui;
    Requests requests;
    // Plain pointers into the tree under gui.root, set by Build and null until then. The fixture
    // does not delete them; a test that deletes the page itself also clears the pointer.
    LevelSelector* levels = nullptr;
    ChapterMenu* page = nullptr;
};

// LivingRoom needs 30 stars, Kitchen 55.
struct StarsCase
{
    int total;
    bool livingLocked;
    bool kitchenLocked;
};

class ChapterMenuStarsTest : public ChapterMenuTest, public ::testing::WithParamInterface<StarsCase>
{
};

TEST_P(ChapterMenuStarsTest, ChaptersLockAndCountTheStarsToGoByTheStoredTotal)
{
    const StarsCase c = GetParam();
    LaunchWith(c.total);
    Show();
    EXPECT_EQ(page->GetTotalStarsLabel()->GetText(), std::to_string(c.total));
    EXPECT_EQ(Tile(LevelChapter::PlayRoom)->GetStarsLabel()->GetText(),
              std::to_string(c.total) + "/60");
    EXPECT_EQ(Tile(LevelChapter::LivingRoom)->GetStarsLabel()->GetText(), "0/15");
    EXPECT_EQ(Tile(LevelChapter::Kitchen)->GetStarsLabel()->GetText(), "0/12");

    // The stars needed per chapter are written out here rather than read from the game, so a
    // changed threshold makes the test fail.
    const struct
    {
        LevelChapter::ChapterName chapter;
        bool locked;
        int needed;
    } tiles[] = {{LevelChapter::PlayRoom, false, 0},
                 {LevelChapter::LivingRoom, c.livingLocked, 30},
                 {LevelChapter::Kitchen, c.kitchenLocked, 55}};
    for (const auto& t : tiles)
    {
        SCOPED_TRACE(t.chapter);
        ChapterItem* tile = Tile(t.chapter);
        EXPECT_EQ(tile->GetLocked(), t.locked);
        // The number is not clamped at zero: with 29 stars PlayRoom gives 0 - 29 = -29, and
        // Kitchen gives 55 - 29 = 26.
        EXPECT_EQ(tile->GetStarsToUnlock(), t.needed - c.total);
        EXPECT_EQ(tile->GetToGoLabel()->GetVisible(), t.locked);
        // The lock and its number exist only on a locked tile, while the "to go" label stays and
        // is merely hidden. This one is an ASSERT because the lock is dereferenced below.
        ASSERT_EQ(tile->GetLock() != nullptr, t.locked);
        EXPECT_EQ(tile->GetLockNumber() != nullptr, t.locked);
        if (t.locked)
        {
            EXPECT_EQ(tile->GetLockNumber()->GetText(), std::to_string(t.needed - c.total));
            EXPECT_EQ(tile->GetToGoLabel()->GetText(), "to go");
            EXPECT_EQ(tile->GetLock()->GetDesign(), "ChapterMenu/locked");
        }
    }
}

// The totals sit on both sides of each threshold, 29 and 30 for LivingRoom, 54 and 55 for Kitchen,
// so an off-by-one in the comparison shows up. Zero covers a profile with nothing stored.
INSTANTIATE_TEST_SUITE_P(Totals, ChapterMenuStarsTest,
                         ::testing::Values(StarsCase{0, true, true}, StarsCase{29, true, true},
                                           StarsCase{30, false, true}, StarsCase{54, false, true},
                                           StarsCase{55, false, false}));

TEST_F(ChapterMenuTest, AnUnlockedChapterWithoutStarsShowsItsCountAndStar)
{
    // LivingRoom opens at 30 stars, all of them earned in PlayRoom.
    LaunchWith(30);
    Show();
    // The tile has to be on screen, since the last check counts what was really drawn.
    GoTo(1);
    ChapterItem* tile = Tile(LevelChapter::LivingRoom);
    ASSERT_FALSE(tile->GetLocked());
    EXPECT_EQ(tile->GetStarsLabel()->GetText(), "0/15");
    EXPECT_TRUE(tile->GetStarsLabel()->GetVisible());
    EXPECT_TRUE(tile->GetStarsIcon()->GetVisible());
    // And they are drawn: the star's picture fills its box in the last frame.
    const Orvane::Gui::Control* icon = tile->GetStarsIcon();
    const Point centre = FrontEndScene::CentreOf(icon);
    const Size size = icon->GetSize();
    // The box corners are the centre minus and plus half the size. Exactly one quad may span them,
    // so a missing star and one drawn twice both fail.
    EXPECT_EQ(
        FrontEndScene::QuadsSpanning(Point(centre.x - size.width / 2, centre.y - size.height / 2),
                                     Point(centre.x + size.width / 2, centre.y + size.height / 2)),
        1);
}

TEST_F(ChapterMenuTest, AStarEarnedAtTheThresholdUnlocksTheChapterAtTheNextRefresh)
{
    // 29 stars fill levels 0 to 9, which leaves LivingRoom one star short and level 10 empty.
    LaunchWith(29);
    Show();
    ChapterItem* living = Tile(LevelChapter::LivingRoom);
    ASSERT_NE(living->GetLock(), nullptr);
    EXPECT_EQ(living->GetLockNumber()->GetText(), "1");

    // Level 10 had no stars; one star brings the total to 30.
    LevelChapter* playRoom = FrontEndScene::Chapter(LevelChapter::PlayRoom);
    playRoom->GetLevel(10)->SetStars(1);
    // The chapter itself opens as soon as the star is set. The tile's lock, labels and counts are
    // checked only after the next frame, when the page has refreshed.
    EXPECT_FALSE(living->GetLocked());
    gui.Frame();
    EXPECT_EQ(living->GetLock(), nullptr);
    EXPECT_EQ(living->GetLockNumber(), nullptr);
    EXPECT_FALSE(living->GetToGoLabel()->GetVisible());
    EXPECT_EQ(page->GetTotalStarsLabel()->GetText(), "30");
    EXPECT_EQ(Tile(LevelChapter::PlayRoom)->GetStarsLabel()->GetText(), "30/60");
    // Kitchen stays locked, but its number must follow the new total: 55 - 30 = 25.
    EXPECT_EQ(Tile(LevelChapter::Kitchen)->GetLockNumber()->GetText(), "25");
}

TEST_F(ChapterMenuTest, TheSupportTileShowsNoCountAndNoLock)
{
    LaunchWith(0);
    Show();
    ChapterItem* support = page->GetSupportTile();
    EXPECT_FALSE(support->GetStarsLabel()->GetVisible());
    EXPECT_FALSE(support->GetStarsIcon()->GetVisible());
    EXPECT_EQ(support->GetLock(), nullptr);
    EXPECT_EQ(support->GetButton()->GetDesign(), "ChapterMenu/btn_play_chapter04");
    // Three chapters and the support tile make four pages.
    EXPECT_EQ(page->GetGrid()->GetPageCount(), 4);
}

TEST_F(ChapterMenuTest, TapsSelectUnlockedChaptersAskForTheRatingOnTheLastPageAndIgnoreLocks)
{
    // With 30 stars LivingRoom is open and Kitchen, at 55, is not, so one run covers open, locked
    // and support tiles.
    LaunchWith(30);
    Show();
    struct Case
    {
        int pageIndex;
        std::vector<LevelChapter::ChapterName> chapters;
        int ratings;
        std::string printed;
    };
    const Case cases[] = {
        {0, {LevelChapter::PlayRoom}, 0, "Chapter no: 0\n"},
        {1, {LevelChapter::LivingRoom}, 0, "Chapter no: 1\n"},
        {2, {}, 0, "Chapter is locked\n"},
        {3, {}, 1, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pageIndex);
        GoTo(c.pageIndex);
        // Assigning a fresh value clears the records in place. The hooks hold the address of
        // `requests`, so it must remain the same object.
        requests = Requests();
        // Children of the grid's layer stand in page order, which lets the support tile be reached
        // the same way as the chapters.
        auto* tile = static_cast<ChapterItem*>(page->GetGrid()->GetLayer()->GetChild(c.pageIndex));
        // The recorder starts after the glide, so it holds only what the tap printed. The whole
        // text is compared, so an extra line fails too.
        LogRecorder log;
        log.ShowDebug(true);
        gui.Tap(FrontEndScene::CentreOf(tile->GetButton()));
        EXPECT_EQ(log.TextOf("ChapterMenu"), c.printed);
        EXPECT_EQ(requests.chapters, c.chapters);
        EXPECT_EQ(requests.ratings, c.ratings);
    }
}

TEST_F(ChapterMenuTest, OnlyAnUnlockedTileTakesThePressedLook)
{
    LaunchWith(0);
    Show();
    ChapterItem* playRoom = Tile(LevelChapter::PlayRoom);
    gui.Press(0, FrontEndScene::CentreOf(playRoom->GetButton()));
    // The pressed look is half opacity on both the tile and its button, and it ends on release.
    // Both 0.5 and 1 are exact floats, so plain equality works.
    EXPECT_EQ(playRoom->GetColor().a, 0.5f);
    EXPECT_EQ(playRoom->GetButton()->GetColor().a, 0.5f);
    gui.Release(0, FrontEndScene::CentreOf(playRoom->GetButton()));
    EXPECT_EQ(playRoom->GetButton()->GetColor().a, 1.0f);

    GoTo(1);
    ChapterItem* living = Tile(LevelChapter::LivingRoom);
    gui.Press(0, FrontEndScene::CentreOf(living->GetButton()));
    EXPECT_EQ(living->GetButton()->GetColor().a, 1.0f);
    EXPECT_EQ(living->GetLock()->GetColor().a, 1.0f);
    gui.Release(0, FrontEndScene::CentreOf(living->GetButton()));
}

TEST_F(ChapterMenuTest, TheWallpaperStripFollowsThePagesOnlyWhileTheChaptersOrLevelsShow)
{
    LaunchWith(0);
    // Putting the pages together moved nothing: the title page keeps its wallpaper.
    EXPECT_EQ(gui.strip->GetPosition(), Point(-FrontEndScene::Width, 0));

    Show();
    EXPECT_EQ(gui.strip->GetPosition(), Point(0, 80 * FrontEndScene::S));
    // Page 2 moves the strip two widths to the left. The glide ends close to its target, not
    // always on it, hence the tolerance of 0.2% of the width.
    GoTo(2);
    EXPECT_NEAR(gui.strip->GetPosition().x, -2 * FrontEndScene::Width,
                0.002f * FrontEndScene::Width);
    EXPECT_EQ(gui.strip->GetPosition().y, 80 * FrontEndScene::S);

    // The level page is shown over chapter 2: the strip stays with the grid.
    page->SetVisible(false);
    levels->SetVisible(true);
    GoTo(1);
    EXPECT_NEAR(gui.strip->GetPosition().x, -FrontEndScene::Width, 0.002f * FrontEndScene::Width);

    // Both hidden (the title page shows): the strip is left where the back key put it.
    levels->SetVisible(false);
    gui.strip->SetPosition(Point(-FrontEndScene::Width, 0));
    GoTo(3);
    // Exact equality, unlike the checks above: over the whole glide to page 3 nothing may have
    // written the strip's position.
    EXPECT_EQ(gui.strip->GetPosition(), Point(-FrontEndScene::Width, 0));
}

TEST_F(ChapterMenuTest, NextChapterGlidesToThePageAfterIt)
{
    LaunchWith(60);
    Show();
    // The argument is the chapter just finished, not the one to show. Kitchen is page 2, so the
    // grid goes to page 3, the support tile; PlayRoom then takes it back to page 1.
    page->SetNextChapter(LevelChapter::Kitchen);
    gui.Frames(240);
    EXPECT_EQ(page->GetGrid()->GetActiveScreen(), 3);
    page->SetNextChapter(LevelChapter::PlayRoom);
    gui.Frames(240);
    EXPECT_EQ(page->GetGrid()->GetActiveScreen(), 1);
}

TEST_F(ChapterMenuTest, BackPutsTheStripBehindTheTitleAndRaisesBack)
{
    LaunchWith(0);
    Show();
    // On page 1 the strip's x is already about minus one width, so it is mainly y, going from 80 *
    // S to 0, that shows Back moved it.
    GoTo(1);
    Orvane::Gui::ControlEvent e(nullptr, Point(), 0, 0.0f);
    page->BackButtonClicked(&e);
    EXPECT_EQ(gui.strip->GetPosition(), Point(-FrontEndScene::Width, 0));
    EXPECT_EQ(requests.backs, 1);
}

TEST_F(ChapterMenuTest, AGonePageNoLongerFollowsTheChaptersOrTheProfile)
{
    LaunchWith(29);
    delete page;
    page = nullptr;
    // Under the sanitizer a hook left behind would reach the deleted page here.
    FrontEndScene::Chapter(LevelChapter::PlayRoom)->GetLevel(12)->SetStars(3);
    EXPECT_TRUE(FrontEndScene::Chapter(LevelChapter::LivingRoom)->GetUnlocked());
    EXPECT_EQ(PlayerData::Instance()->GetTotalStars(), 32);
}

} // namespace

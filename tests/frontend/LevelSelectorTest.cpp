/*
 * Drives a real level page through the front end scene and checks its tiles, headline, paging,
 * taps and its reaction to progress changes. The fixture writes the chapter lists and stored
 * progress first, launches, then builds the page on the scene's root and displays the PlayRoom.
 * Touches enter through the scene, reach a tile, and come out as the page's selection event, which
 * a small listener records. Levels are also changed directly to see the tiles follow. Controls are
 * created and deleted on frames, so several checks need a frame between the change and the look.
 */
#include "FrontEnd/LevelSelector.h"
#include "FrontEnd/LevelItem.h"
#include "Presentation/Gui/GridList.h"
#include "Presentation/Gui/Label.h"
#include "Simulation/Progress/LevelInfo.h"

#include "FrontEndScene.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Point;
using engine::Size;
using Orvane::LevelChapter;
using Orvane::LevelItem;
using Orvane::LevelSelector;

namespace
{

constexpr float W = FrontEndScene::Width;
constexpr float H = FrontEndScene::Height;
constexpr float S = FrontEndScene::S;

// Listens to the page's selection event and keeps the chosen levels in order. With redisplay set
// it also shows another chapter from inside the event, while the tapped tile is still handling its
// touch.
struct Selections
{
    void On(int* level)
    {
        // The number is copied out before Display runs, so the record does not depend on the
        // pointer once the page has replaced its tiles.
        levels.push_back(*level);
        if (page != nullptr && redisplay)
        {
            page->Display(LevelChapter::LivingRoom);
        }
    }
    std::vector<int> levels;
    LevelSelector* page = nullptr;
    bool redisplay = false;
};

// PlayRoom of 20 levels: levels 0 to 3 hold 3, 2, 1 and 0 stars, levels 0 to 4 and 16 are
// unlocked. LivingRoom has 5 levels. The page shows PlayRoom.
class LevelSelectorTest : public ::testing::Test
{
protected:
    // Lists, stars and locks must be in place before Launch, and the page is built after it. The
    // page is held by a plain pointer that the fixture itself does not delete.
    LevelSelectorTest()
    {
        gui.WriteChapter("Levels_Playroom.txt", "play", 20);
        gui.WriteChapter("Levels_Livingroom.txt", "living", 5);
        gui.WriteChapter("Levels_Kitchen.txt", "kitchen", 3);
        const int stars[] = {3, 2, 1, 0};
        for (int i = 0; i < 4; ++i)
        {
            gui.StoreStars("play", i, stars[i]);
        }
        // Level 0 is not in this list, yet the tests expect its tile unlocked: it needs no stored
        // unlock. Level 16 is there to have an open level on the second page.
        for (int i : {1, 2, 3, 4, 16})
        {
            gui.StoreUnlocked("play", i);
        }
        gui.Launch();
        page = new LevelSelector(Size(W, H));
        page->SetParent(gui.root.get());
        page->LevelWasSelected.Hook(&selections, &Selections::On);
        selections.page = page;
        page->Display(LevelChapter::PlayRoom);
        gui.Frame();
    }

    // Reads the page's current tiles at each call, without a range check. A pointer from it must
    // not be kept past the frame that follows another Display, since that frame deletes the old
    // tiles.
    LevelItem* Tile(int i) const { return page->GetTiles()[static_cast<std::size_t>(i)]; }

    FrontEndScene gui;
    Selections selections;
    LevelSelector* page = nullptr;
};

TEST_F(LevelSelectorTest, TwentyLevelsFillOnePageOfFifteenAndFiveOnTheNext)
{
    ASSERT_EQ(page->GetTiles().size(), 20u);
    EXPECT_EQ(page->GetGrid()->GetPageCount(), 2);
    EXPECT_EQ(page->GetGrid()->GetLayer()->ChildrenCount(), 20);
    // Pages of (W / 2, H / 2), half a page apart, of 5 x 3 cells filled from the top row. On
    // this 16:9 screen the tiles scale by the height, so the rows keep a gap between them.
    const float pageWidth = W / 2;
    const float cellW = pageWidth / 5;
    const float cellH = H / 2 / 3;
    const float tileScale = H / 768.0f;
    const Size tileSize(90.5f * tileScale, 96 * tileScale);
    // The tile is 96 / 768 of H, or H / 8, and the cell is H / 6. That leaves H / 24, a third of
    // the tile's height, which is above the 0.2 asked for.
    EXPECT_GE(cellH - tileSize.height, 0.2f * tileSize.height);
    for (int i = 0; i < 20; ++i)
    {
        SCOPED_TRACE(i);
        LevelItem* tile = Tile(i);
        EXPECT_EQ(tile->GetNumber(), i);
        EXPECT_EQ(tile->GetNumberLabel()->GetText(), std::to_string(i + 1));
        EXPECT_EQ(tile->GetSize(), tileSize);
        const int pageIndex = i / 15;
        const int column = i % 15 % 5;
        // Rows count upwards from the bottom, so the first five tiles get row 2. Index 7 gives
        // page 0, column 2, row 1; index 16 gives page 1, column 1, row 2.
        const int row = 2 - i % 15 / 5;
        // The corner of a tile centred in its cell. The factor 1.5 is one page width plus the half
        // page between pages, so page 1 starts at 0.75 * W.
        const Point expected(pageIndex * 1.5f * pageWidth + column * cellW + cellW / 2 -
                                 tileSize.width / 2,
                             row * cellH + cellH / 2 - tileSize.height / 2);
        EXPECT_NEAR(tile->GetPosition().x, expected.x, 1e-3f);
        EXPECT_NEAR(tile->GetPosition().y, expected.y, 1e-3f);
    }
}

TEST_F(LevelSelectorTest, TilesShowTheStoredStarsAndLocks)
{
    const int stars[] = {3, 2, 1, 0, 0, 0};
    const bool locked[] = {false, false, false, false, false, true};
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(Tile(i)->GetStars(), stars[i]);
        // A star control exists for each star earned, and a lock control only on a locked tile, so
        // the controls must agree with the tile's state.
        EXPECT_EQ(static_cast<int>(Tile(i)->GetStarControls().size()), stars[i]);
        EXPECT_EQ(Tile(i)->GetLocked(), locked[i]);
        EXPECT_EQ(Tile(i)->GetLock() != nullptr, locked[i]);
    }
    // Level 16 is open although level 5 is locked: each tile shows its own level's lock, not the
    // end of an unlocked run.
    EXPECT_FALSE(Tile(16)->GetLocked());
    EXPECT_TRUE(Tile(19)->GetLocked());
}

TEST_F(LevelSelectorTest, TheHeadlineIsTheChaptersTitle)
{
    const struct
    {
        LevelChapter::ChapterName chapter;
        const char* design;
        Size size;
    } cases[] = {
        {LevelChapter::PlayRoom, "ChapterMenu/title_chapter01", Size(448 * S, 117 * S)},
        {LevelChapter::LivingRoom, "ChapterMenu/title_chapter02", Size(491 * S, 119 * S)},
        {LevelChapter::Kitchen, "ChapterMenu/title_chapter03", Size(326 * S, 118 * S)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.design);
        page->Display(c.chapter);
        Orvane::Gui::Control* headline = page->GetHeadline();
        EXPECT_EQ(headline->GetDesign(), c.design);
        EXPECT_EQ(headline->GetSize(), c.size);
        // Centred across the screen, with a quarter of its own height left above it: a title 100
        // high has its lower edge at H - 125 and its upper edge at H - 25.
        EXPECT_EQ(headline->GetPosition(),
                  Point(W / 2 - c.size.width / 2, H - 1.25f * c.size.height));
    }
}

TEST_F(LevelSelectorTest, ATapOnAnUnlockedTileAsksForThatLevelALockedOneOnlyLooksPressed)
{
    LogRecorder log;
    log.ShowDebug(true);
    gui.Tap(FrontEndScene::CentreOf(Tile(2)));
    EXPECT_EQ(log.TextOf("LevelSelector"), "Level no: 2\n");
    EXPECT_EQ(selections.levels, std::vector<int>({2}));

    LevelItem* locked = Tile(7);
    log.Clear();
    // Press and release are sent apart so that the half-transparent look can be checked while the
    // finger is still down.
    gui.Press(0, FrontEndScene::CentreOf(locked));
    EXPECT_EQ(locked->GetColor().a, 0.5f);
    EXPECT_EQ(locked->GetLock()->GetColor().a, 0.5f);
    gui.Release(0, FrontEndScene::CentreOf(locked));
    EXPECT_EQ(log.TextOf("LevelSelector"), "level is locked\n");
    EXPECT_EQ(locked->GetColor().a, 1.0f);
    EXPECT_EQ(selections.levels, std::vector<int>({2}));
}

TEST_F(LevelSelectorTest, PagesFollowASlowDragAndAFlick)
{
    Orvane::GridList* grid = page->GetGrid();
    // A slow drag over more than half the distance between two pages turns one page.
    gui.Drag(Point(1100, 360), Point(400, 360));
    // Gives the page time to come to rest after the finger lifts, so the view can be compared with
    // a whole page number.
    gui.Frames(240);
    EXPECT_EQ(grid->GetActiveScreen(), 1);
    EXPECT_FLOAT_EQ(grid->GetView(), 1.0f);
    // A slow drag over less springs back.
    gui.Drag(Point(300, 360), Point(700, 360));
    gui.Frames(240);
    EXPECT_EQ(grid->GetActiveScreen(), 1);
    // A quick flick of 60 units turns one page back.
    gui.Flick(Point(300, 360), Point(360, 360));
    gui.Frames(240);
    EXPECT_EQ(grid->GetActiveScreen(), 0);
    gui.Flick(Point(700, 360), Point(640, 360));
    gui.Frames(240);
    EXPECT_EQ(grid->GetActiveScreen(), 1);

    // Level 17 (index 16) now shows in the top row of the second page and can be chosen.
    selections.levels.clear();
    const Point centre = FrontEndScene::CentreOf(Tile(16));
    // Makes sure the second page has really brought the tile onto the screen before its centre is
    // tapped.
    EXPECT_GT(centre.x, 0.0f);
    EXPECT_LT(centre.x, W);
    gui.Tap(centre);
    EXPECT_EQ(selections.levels, std::vector<int>({16}));
}

TEST_F(LevelSelectorTest, TilesFollowTheLevelsWhileShown)
{
    Orvane::LevelChapter* playRoom = FrontEndScene::Chapter(LevelChapter::PlayRoom);
    playRoom->GetLevel(4)->SetStars(2);
    playRoom->GetLevel(5)->SetUnlocked(true);
    EXPECT_EQ(Tile(4)->GetStars(), 2);
    EXPECT_FALSE(Tile(5)->GetLocked());
    // A tile answers with the new stars and lock at once, but its star and lock controls are
    // rebuilt on the next frame.
    gui.Frame();
    EXPECT_EQ(Tile(4)->GetStarControls().size(), 2u);
    EXPECT_EQ(Tile(5)->GetLock(), nullptr);
}

TEST_F(LevelSelectorTest, ShowingAChapterAgainKeepsOneTilePerLevelAndDeletesTheOldOnesNextFrame)
{
    // Weak pointers watch the tiles without keeping them alive; each expires when its tile is
    // deleted.
    std::vector<std::weak_ptr<const bool>> old;
    for (LevelItem* tile : page->GetTiles())
    {
        old.push_back(tile->Liveness());
    }
    page->Display(LevelChapter::PlayRoom);
    EXPECT_EQ(page->GetTiles().size(), 20u);
    EXPECT_EQ(page->GetGrid()->GetLayer()->ChildrenCount(), 20);
    // The old tiles have already left the grid's layer but must live until the next frame, because
    // Display can be called from a tile's own touch handling.
    EXPECT_FALSE(old.front().expired());
    gui.Frame();
    for (const auto& gone : old)
    {
        EXPECT_TRUE(gone.expired());
    }
    // The new tiles follow the levels; the old ones are no longer asked.
    FrontEndScene::Chapter(LevelChapter::PlayRoom)->GetLevel(3)->SetStars(3);
    gui.Frame();
    EXPECT_EQ(Tile(3)->GetStarControls().size(), 3u);

    page->Display(LevelChapter::LivingRoom);
    gui.Frame();
    EXPECT_EQ(page->GetTiles().size(), 5u);
    EXPECT_EQ(page->GetGrid()->GetPageCount(), 1);
    // The PlayRoom is no longer shown, so unlocking one of its levels must leave the LivingRoom's
    // tiles as they are.
    FrontEndScene::Chapter(LevelChapter::PlayRoom)->GetLevel(6)->SetUnlocked(true);
    EXPECT_TRUE(Tile(1)->GetLocked());
}

TEST_F(LevelSelectorTest, AChapterShownFromInsideATapReplacesTheTileBeingTapped)
{
    // The tap now runs through the selection event into Display, which replaces the tile whose
    // touch is still being handled. The frame after it deletes that tile.
    selections.redisplay = true;
    gui.Tap(FrontEndScene::CentreOf(Tile(1)));
    EXPECT_EQ(selections.levels, std::vector<int>({1}));
    gui.Frame();
    EXPECT_EQ(page->GetTiles().size(), 5u);
    EXPECT_EQ(page->GetHeadline()->GetDesign(), "ChapterMenu/title_chapter02");
}

TEST_F(LevelSelectorTest, AGonePageNoLongerFollowsTheLevels)
{
    delete page;
    Orvane::LevelChapter* playRoom = FrontEndScene::Chapter(LevelChapter::PlayRoom);
    // Under the sanitizer a hook left behind would reach the deleted page here.
    playRoom->GetLevel(4)->SetStars(1);
    playRoom->GetLevel(5)->SetUnlocked(true);
    EXPECT_EQ(playRoom->GetLevel(4)->GetStars(), 1);
}

} // namespace

/*
 * Checks how a level tile lays out its stars, lock and number. The stars and the lock are built by
 * a refresh from the tile's size and state, so the tests set these first, call InvokeRefresh and
 * then read the child controls.
 */
#include "FrontEnd/LevelItem.h"
#include "Presentation/Gui/Label.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Point;
using engine::Size;
using Orvane::LevelItem;

namespace
{

// A tile 200 x 240 wide, so one unit of its drawing is w / 200 = 1 point.
TEST(LevelItem, StarsOverlapByHalfFromTheLeftAndTheLockSitsLow)
{
    for (int stars = 0; stars <= 3; ++stars)
    {
        SCOPED_TRACE(stars);
        LevelItem tile(4, stars, true, nullptr);
        tile.SetSize(Size(200, 240));
        tile.InvokeRefresh();
        // Asserted, because the loop below indexes the controls up to this count.
        ASSERT_EQ(static_cast<int>(tile.GetStarControls().size()), stars);
        for (int i = 0; i < stars; ++i)
        {
            Orvane::Gui::Control* star = tile.GetStarControls()[static_cast<std::size_t>(i)];
            EXPECT_EQ(star->GetDesign(), "LevelSelect/star");
            EXPECT_EQ(star->GetSize(), Size(84, 93));
            // 15, 57, 99: each half a star's width on; 0.2 of the height, centred.
            EXPECT_EQ(star->GetPosition(), Point(15 + 42 * i, 48 - 46.5f));
        }
        ASSERT_NE(tile.GetLock(), nullptr);
        EXPECT_EQ(tile.GetLock()->GetDesign(), "LevelSelect/lock");
        EXPECT_EQ(tile.GetLock()->GetSize(), Size(100, 98));
        // Centred across the tile, (200 - 100) / 2 = 50. Upward its middle is at 36, and less half
        // its height that gives -13, a little below the tile's edge.
        EXPECT_EQ(tile.GetLock()->GetPosition(), Point(50, 36 - 49));
    }
}

TEST(LevelItem, ShowsItsNumberCountedFromOneOverTheWholeTile)
{
    LevelItem tile(0, 0, false, nullptr);
    EXPECT_EQ(tile.GetDesign(), "LevelSelect/level_bg");
    tile.SetSize(Size(100, 120));
    // The level index starts at 0 and the shown number at 1.
    EXPECT_EQ(tile.GetNumberLabel()->GetText(), "1");
    EXPECT_EQ(tile.GetNumberLabel()->GetSize(), Size(100, 120));
    EXPECT_EQ(tile.GetNumberLabel()->GetFontSize(), 84.0f);
}

TEST(LevelItem, ARefreshRebuildsTheStarsAndTheLockFromTheNewState)
{
    LevelItem tile(2, 1, true, nullptr);
    tile.SetSize(Size(200, 240));
    tile.InvokeRefresh();
    // Counted with one star and the lock in place, as the base for the comparison after the second
    // refresh.
    const int before = tile.ChildrenCount();
    tile.SetStars(3);
    tile.SetLocked(false);
    tile.InvokeRefresh();
    EXPECT_EQ(tile.GetStarControls().size(), 3u);
    EXPECT_EQ(tile.GetLock(), nullptr);
    // One lock fewer, two stars more: nothing of the old layout is left behind.
    EXPECT_EQ(tile.ChildrenCount(), before + 1);
}

} // namespace

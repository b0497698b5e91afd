#include "Presentation/Gui/GridList.h"
#include "Presentation/Gui/OpacityButton.h"

#include "GuiTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Point;
using engine::Size;
using Orvane::GridList;
using Orvane::Gui::Control;
using Orvane::Gui::ControlEvent;

namespace
{

struct ClickLog
{
    void On(ControlEvent* e) { clicked.push_back(e->sender); }
    std::vector<Control*> clicked;
};

// A 400 x 400 list of 3 x 3 pages of 300 x 300 (gap 150) with ten 50 x 50 items: two pages,
// the first centred, so item 0 lies at (75, 275) and the right arrow at (290, 136.5).
class GuiGridListTest : public ::testing::Test
{
protected:
    GuiGridListTest()
    {
        list = new GridList(3, 3, Size(GuiTestScene::Width, GuiTestScene::Height));
        list->SetParent(gui.root.get());
        list->SetSize(Size(400, 400));
        list->SetLayerSize(Size(300, 300));
        for (int i = 0; i < 10; ++i)
        {
            items.push_back(new Control(Point(), Size(50, 50)));
            list->AddItem(items.back());
        }
        list->ItemClicked.Hook(&clicks, &ClickLog::On);
        gui.Frame();
    }

    // Frames at 60 a second until the pages have come to rest.
    void Settle()
    {
        for (int i = 0; i < 240; ++i)
        {
            gui.Frame();
        }
    }

    void Drag(int id, Point from, Point to)
    {
        gui.Press(id, from);
        gui.Frame();
        gui.Move(id, to);
        for (int i = 0; i < 10; ++i)
        {
            gui.Frame();
        }
        gui.Release(id, to);
    }

    ClickLog clicks;
    GuiTestScene gui;
    GridList* list = nullptr;
    std::vector<Control*> items;
};

TEST_F(GuiGridListTest, ItemsFillPagesFromTheTopRow)
{
    EXPECT_EQ(list->GetPageCount(), 2);
    EXPECT_EQ(list->GetLayer()->GetSize(), Size(750, 300));
    EXPECT_EQ(list->GetLayer()->GetPosition(), Point(50, 50));
    EXPECT_EQ(items[0]->GetPosition(), Point(25, 225));
    EXPECT_EQ(items[2]->GetPosition(), Point(225, 225));
    EXPECT_EQ(items[8]->GetPosition(), Point(225, 25));
    EXPECT_EQ(items[9]->GetPosition(), Point(475, 225)); // alone at the top left of page 2

    // The dots: two 6-unit dots 4.5 apart under the list, the first one active.
    ASSERT_EQ(list->ChildrenCount(), 5);
    Control* first = list->GetChild(3);
    Control* second = list->GetChild(4);
    EXPECT_EQ(first->GetPosition(), Point(191.75f, -18));
    EXPECT_EQ(second->GetPosition(), Point(202.25f, -18));
    EXPECT_EQ(first->GetSize(), Size(6, 6));
    EXPECT_EQ(first->GetDesign(), "Common/dot02");
    EXPECT_EQ(second->GetDesign(), "Common/dot01");
    auto* left = static_cast<Control*>(list->GetChild(1));
    auto* right = static_cast<Control*>(list->GetChild(2));
    EXPECT_FALSE(left->GetVisible());
    EXPECT_TRUE(right->GetVisible());
    EXPECT_EQ(right->GetPosition(), Point(290, 136.5f));
    EXPECT_EQ(right->GetSize(), Size(90, 127));
}

TEST_F(GuiGridListTest, ShortDragStillClicksALongerOneDoesNotUntilSettled)
{
    Drag(0, Point(100, 300), Point(86, 300));
    EXPECT_EQ(clicks.clicked, std::vector<Control*>({items[0]}));
    Settle();

    clicks.clicked.clear();
    Drag(0, Point(100, 300), Point(84, 300));
    gui.Tap(Point(100, 300));
    EXPECT_TRUE(clicks.clicked.empty());
    Settle();
    EXPECT_EQ(list->GetActiveScreen(), 0);
    EXPECT_FLOAT_EQ(list->GetView(), 0.0f);
    gui.Tap(Point(100, 300));
    EXPECT_EQ(clicks.clicked, std::vector<Control*>({items[0]}));
}

TEST_F(GuiGridListTest, FlickTurnsExactlyOnePage)
{
    // Below the right arrow's hit box, which doubles its size.
    gui.Press(0, Point(300, 340));
    gui.Frame();
    gui.Move(0, Point(270, 340));
    gui.Frame();
    gui.Release(0, Point(240, 340)); // 30 units in the last frame, 60 in all
    Settle();
    EXPECT_EQ(list->GetActiveScreen(), 1);
    EXPECT_FLOAT_EQ(list->GetView(), 1.0f);
    // The layer stays where the last easing step put it, about a thousandth of a page off.
    EXPECT_NEAR(list->GetLayer()->GetPosition().x, 50 - 450, 1.0f);
    EXPECT_TRUE(list->GetChild(1)->GetVisible());
    EXPECT_FALSE(list->GetChild(2)->GetVisible());
    EXPECT_EQ(list->GetChild(4)->GetDesign(), "Common/dot02");

    // A slow release of the same drag springs back to where it started.
    gui.Press(0, Point(240, 340));
    gui.Frame();
    gui.Move(0, Point(300, 340));
    for (int i = 0; i < 30; ++i)
    {
        gui.Frame();
    }
    gui.Release(0, Point(300, 340));
    Settle();
    EXPECT_FLOAT_EQ(list->GetView(), 1.0f);
}

TEST_F(GuiGridListTest, OverscrollIsHeldAndSpringsBack)
{
    gui.Press(0, Point(100, 340));
    gui.Move(0, Point(390, 340)); // almost two thirds of a page to the right
    float lowest = 0.0f;
    for (int i = 0; i < 240; ++i)
    {
        gui.Frame();
        lowest = std::min(lowest, list->GetView());
    }
    EXPECT_GE(lowest, -0.4f);
    EXPECT_LT(lowest, -0.39f);
    gui.Release(0, Point(390, 340));
    Settle();
    EXPECT_FLOAT_EQ(list->GetView(), 0.0f);
    EXPECT_NEAR(list->GetLayer()->GetPosition().x, 50.0f, 1.0f);
}

TEST_F(GuiGridListTest, ArrowsTurnPagesAndHideItemsBelowThem)
{
    gui.Tap(Point(335, 200)); // the right arrow
    Settle();
    EXPECT_EQ(list->GetActiveScreen(), 1);
    EXPECT_TRUE(clicks.clicked.empty());
    // Item 9 now lies at (75, 275), under the left arrow's doubled hit box: the tap turns
    // the page back and is not an item click.
    gui.Tap(Point(100, 300));
    EXPECT_TRUE(clicks.clicked.empty());
    Settle();
    EXPECT_EQ(list->GetActiveScreen(), 0);
}

TEST_F(GuiGridListTest, ASecondFingerDoesNotTakeTheDragOver)
{
    gui.Press(0, Point(300, 340));
    gui.Frame();
    gui.Press(1, Point(200, 340));
    gui.Move(1, Point(-200, 340));
    gui.Move(0, Point(280, 340));
    for (int i = 0; i < 240; ++i)
    {
        gui.Frame();
    }
    EXPECT_NEAR(list->GetView(), 20.0f / 450.0f, 1e-3f);
    gui.Release(1, Point(-200, 340));
    EXPECT_TRUE(list->IsDragging());
    gui.Release(0, Point(280, 340));
    EXPECT_FALSE(list->IsDragging());
    Settle();
    EXPECT_FLOAT_EQ(list->GetView(), 0.0f);
}

TEST_F(GuiGridListTest, ClearItemsHandsThemBack)
{
    gui.Tap(Point(335, 200));
    Settle();
    list->ClearItems();
    gui.Frame();
    EXPECT_EQ(list->GetActiveScreen(), 0);
    EXPECT_FLOAT_EQ(list->GetView(), 0.0f);
    EXPECT_EQ(list->GetPageCount(), 0);
    EXPECT_EQ(list->GetLayer()->ChildrenCount(), 0);
    for (Control* item : items)
    {
        EXPECT_EQ(item->GetParent(), nullptr);
        delete item;
    }
    gui.Tap(Point(100, 300)); // an empty list ignores touches
    EXPECT_FALSE(list->IsDragging());
}

TEST_F(GuiGridListTest, EasesAtOneSpeedAfterAResetAndDropsDeletedItems)
{
    gui.Tap(Point(335, 200)); // the right arrow starts the easing
    list->Reset();
    list->MoveScreens(1);
    gui.Frame(1.0f / 60.0f);
    // One easing step per frame: 1 - 0.0005^(1/60) of the way.
    EXPECT_NEAR(list->GetView(), 1.0f - std::pow(0.0005f, 1.0f / 60.0f), 1e-4f);

    delete items[9];
    items.pop_back();
    gui.Frame();
    EXPECT_EQ(list->GetPageCount(), 1);
    EXPECT_EQ(list->GetLayer()->ChildrenCount(), 9);
}

TEST(GuiGridListShapeTest, NoCellsOrPagesWithoutWidthPageNothing)
{
    GuiTestScene gui;
    auto* cellless = new GridList(0, 3, Size(1024, 768));
    cellless->SetParent(gui.root.get());
    cellless->SetLayerSize(Size(300, 300));
    cellless->AddItem(new Control(Point(), Size(10, 10)));
    auto* flat = new GridList(1, 1, Size(1024, 768));
    flat->SetParent(gui.root.get());
    flat->SetSize(Size(400, 400));
    flat->AddItem(new Control(Point(), Size(10, 10)));
    flat->AddItem(new Control(Point(), Size(10, 10)));
    gui.Frame();
    EXPECT_EQ(cellless->GetPageCount(), 0);
    EXPECT_EQ(flat->GetPageCount(), 2);

    gui.Press(0, Point(200, 200));
    gui.Move(0, Point(100, 200));
    for (int i = 0; i < 10; ++i)
    {
        gui.Frame();
    }
    gui.Release(0, Point(50, 200));
    gui.Frame();
    EXPECT_TRUE(std::isfinite(flat->GetView()));
    EXPECT_TRUE(std::isfinite(flat->GetLayer()->GetPosition().x));
}

} // namespace

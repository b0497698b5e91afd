#include "Presentation/Gui/GuiSystem.h"
#include "Presentation/Gui/OpacityButton.h"

#include "GuiTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using engine::Point;
using engine::Size;
using Orvane::Gui::Control;
using Orvane::Gui::ControlEvent;

namespace
{

using Lines = std::vector<std::string>;

// Writes "<event> <control> <touch id>" for the touch events of the controls it watches; an Up
// of a cancelled touch is written as "cancel".
// Declared before the scene, it outlives every control.
class TouchLog
{
public:
    void Watch(Control* c, const std::string& name)
    {
        names[c] = name;
        c->Down.Hook(this, &TouchLog::OnDown);
        c->Up.Hook(this, &TouchLog::OnUp);
        c->Click.Hook(this, &TouchLog::OnClick);
    }
    // Runs when c is clicked, after the line is written.
    void OnClickOf(Control* c, std::function<void()> action) { clickActions[c] = action; }

    Lines lines;

private:
    void Add(const char* event, ControlEvent* e)
    {
        lines.push_back(std::string(event) + " " + names[e->sender] + " " +
                        std::to_string(e->touchId));
    }
    void OnDown(ControlEvent* e) { Add("down", e); }
    void OnUp(ControlEvent* e) { Add(e->cancelled ? "cancel" : "up", e); }
    void OnClick(ControlEvent* e)
    {
        Add("click", e);
        auto found = clickActions.find(e->sender);
        if (found != clickActions.end())
        {
            auto action = found->second;
            action();
        }
    }

    std::map<Control*, std::string> names;
    std::map<Control*, std::function<void()>> clickActions;
};

class GuiSystemTest : public ::testing::Test
{
protected:
    TouchLog log;
    GuiTestScene gui;
};

TEST_F(GuiSystemTest, DownUpAndClickReachEveryHitControlInPreOrder)
{
    auto* panel = new Control(gui.root.get(), Point(0, 0), Size(200, 200));
    auto* button = new Control(panel, Point(50, 50), Size(40, 40));
    auto* beside = new Control(gui.root.get(), Point(300, 0), Size(50, 50));
    log.Watch(panel, "panel");
    log.Watch(button, "button");
    log.Watch(beside, "beside");

    gui.Press(3, Point(60, 60));
    EXPECT_EQ(log.lines, Lines({"down panel 3", "down button 3"}));
    log.lines.clear();
    gui.Release(3, Point(60, 60));
    EXPECT_EQ(log.lines, Lines({"up panel 3", "up button 3", "click panel 3", "click button 3"}));

    // Down on the button, up on the neighbour: each control only gets what its own touch
    // earned, and a click needs the down and the up on the same control.
    log.lines.clear();
    gui.Press(0, Point(60, 60));
    gui.Release(0, Point(320, 20));
    EXPECT_EQ(log.lines, Lines({"down panel 0", "down button 0", "up panel 0", "up button 0"}));
}

TEST_F(GuiSystemTest, ReleaseWithinTwiceTheBoxStillClicks)
{
    auto* button = new Control(gui.root.get(), Point(100, 100), Size(40, 20));
    log.Watch(button, "button");
    struct Case
    {
        Point release;
        bool click;
    } const cases[] = {
        {{130, 115}, true},  // inside
        {{150, 125}, true},  // outside, within the doubled box (80..160, 90..130)
        {{160, 130}, true},  // its corner
        {{161, 115}, false}, // beyond it: only Up
        {{120, 85}, false},
    };
    for (const Case& c : cases)
    {
        log.lines.clear();
        gui.Press(1, Point(110, 110));
        gui.Release(1, c.release);
        const Lines expected = c.click ? Lines({"down button 1", "up button 1", "click button 1"})
                                       : Lines({"down button 1", "up button 1"});
        EXPECT_EQ(log.lines, expected) << c.release.x << "," << c.release.y;
    }
}

TEST_F(GuiSystemTest, HiddenOrDisabledBetweenDownAndUpGetsUpOnly)
{
    auto* button = new Control(gui.root.get(), Point(100, 100), Size(40, 20));
    log.Watch(button, "button");
    const std::function<void(bool)> changes[] = {
        [button](bool on) { button->SetVisible(on); },
        [button](bool on) { button->SetEnabled(on); },
        [this](bool on) { gui.root->SetVisible(on); },
    };
    for (const auto& change : changes)
    {
        log.lines.clear();
        gui.Press(0, Point(110, 110));
        change(false);
        gui.Release(0, Point(110, 110));
        change(true);
        EXPECT_EQ(log.lines, Lines({"down button 0", "up button 0"}));
    }
}

TEST_F(GuiSystemTest, DestroyedOrDetachedControlsGetNoTouchAfterwards)
{
    auto* menu = new Control(gui.root.get(), Point(0, 0), Size(200, 200));
    auto* button = new Control(menu, Point(0, 0), Size(50, 50));
    auto* tile = new Control(gui.root.get(), Point(0, 0), Size(50, 50));
    auto* other = new Control(gui.root.get(), Point(0, 0), Size(50, 50));
    log.Watch(menu, "menu");
    log.Watch(button, "button");
    log.Watch(tile, "tile");
    log.Watch(other, "other");

    gui.Press(0, Point(10, 10));
    log.lines.clear();
    delete menu;
    // A list takes a tile out and its owner deletes it while the finger still rests on it.
    tile->SetParent(nullptr);
    delete tile;
    gui.Release(0, Point(10, 10));
    EXPECT_EQ(log.lines, Lines({"up other 0", "click other 0"}));
}

TEST_F(GuiSystemTest, ClickHandlerThatDeletesItsOwnPanel)
{
    auto* panel = new Control(gui.root.get(), Point(0, 0), Size(200, 200));
    auto* close = new Control(panel, Point(0, 0), Size(50, 50));
    auto* under = new Control(panel, Point(0, 0), Size(50, 50));
    auto* above = new Control(gui.root.get(), Point(0, 0), Size(50, 50));
    log.Watch(panel, "panel");
    log.Watch(close, "close");
    log.Watch(under, "under");
    log.Watch(above, "above");
    log.OnClickOf(close, [panel] { delete panel; });

    gui.Tap(Point(10, 10));
    EXPECT_EQ(log.lines, Lines({"down panel 0", "down close 0", "down under 0", "down above 0",
                                "up panel 0", "up close 0", "up under 0", "up above 0",
                                "click panel 0", "click close 0", "click above 0"}));
    EXPECT_EQ(gui.root->ChildrenCount(), 1);

    // The next touch finds only what is left.
    log.lines.clear();
    gui.Tap(Point(10, 10));
    EXPECT_EQ(log.lines, Lines({"down above 0", "up above 0", "click above 0"}));
}

TEST_F(GuiSystemTest, FingersAreFollowedIndependently)
{
    auto* left = new Control(gui.root.get(), Point(0, 0), Size(100, 100));
    auto* right = new Control(gui.root.get(), Point(500, 0), Size(100, 100));
    log.Watch(left, "left");
    log.Watch(right, "right");

    gui.Press(0, Point(50, 50));
    gui.Press(4, Point(550, 50));
    gui.Move(4, Point(560, 70));
    gui.Frame();
    EXPECT_EQ(gui.root->GetTouchPosition(4), Point(560, 70));
    EXPECT_EQ(gui.root->GetTouchPosition(0), Point(50, 50));
    gui.Release(0, Point(40, 40));
    gui.Release(4, Point(560, 70));
    EXPECT_EQ(log.lines, Lines({"down left 0", "down right 4", "up left 0", "click left 0",
                                "up right 4", "click right 4"}));
    // After the end a slot keeps the finger's last point.
    EXPECT_EQ(gui.root->GetTouchPosition(0), Point(40, 40));
    EXPECT_EQ(gui.root->GetTouchPosition(-1), Point(0, 0));
    EXPECT_EQ(gui.root->GetTouchPosition(20), Point(0, 0));
}

TEST_F(GuiSystemTest, IgnoredTouches)
{
    auto* button = new Control(gui.root.get(), Point(0, 0), Size(100, 100));
    log.Watch(button, "button");
    gui.Tap(Point(50, 50), 20); // beyond the 20 slots
    gui.root->SetEnabled(false);
    gui.Tap(Point(50, 50), 0);
    EXPECT_TRUE(log.lines.empty());
    gui.root->SetEnabled(true);
    gui.Tap(Point(50, 50), 19);
    EXPECT_EQ(log.lines, Lines({"down button 19", "up button 19", "click button 19"}));
}

// A touch the platform takes away releases what it pressed but chooses nothing, and leaves
// its slot free for the next press.
TEST_F(GuiSystemTest, CancelReleasesWithoutAClick)
{
    auto* panel = new Control(gui.root.get(), Point(0, 0), Size(200, 200));
    auto* button = new Control(panel, Point(50, 50), Size(40, 40));
    log.Watch(panel, "panel");
    log.Watch(button, "button");

    gui.Press(2, Point(60, 60));
    gui.Cancel(2, Point(60, 60));
    EXPECT_EQ(log.lines,
              Lines({"down panel 2", "down button 2", "cancel panel 2", "cancel button 2"}));
    log.lines.clear();
    gui.Release(2, Point(60, 60));
    EXPECT_TRUE(log.lines.empty());

    gui.Tap(Point(60, 60), 2);
    EXPECT_EQ(log.lines, Lines({"down panel 2", "down button 2", "up panel 2", "up button 2",
                                "click panel 2", "click button 2"}));
}

// A second finger opens a dialog scene while the first rests on a button: the button is
// released, not clicked, and stays released once the dialog is gone and the finger lifts.
TEST_F(GuiSystemTest, ButtonHeldWhileADialogSceneIsPushedIsReleasedNotClicked)
{
    auto* held = new Orvane::OpacityButton(gui.root.get(), Point(100, 100), Size(100, 50));
    auto* opener = new Control(gui.root.get(), Point(500, 100), Size(100, 50));
    log.Watch(held, "held");
    log.Watch(opener, "opener");
    engine::Scene* dialog = engine::Scene::Create();
    log.OnClickOf(opener, [dialog] { engine::Director::Shared().PushScene(dialog); });

    gui.Press(0, Point(120, 120));
    EXPECT_FLOAT_EQ(held->GetColor().a, 0.5f);
    gui.Tap(Point(520, 120), 1);
    EXPECT_EQ(engine::Director::Shared().RunningScene(), dialog);
    EXPECT_EQ(log.lines, Lines({"down held 0", "down opener 1", "up opener 1", "click opener 1",
                                "cancel held 0"}));
    EXPECT_EQ(held->GetColor(), Control::Color());

    engine::Director::Shared().PopScene();
    dialog->Release();
    EXPECT_EQ(engine::Director::Shared().RunningScene(), gui.scene);
    log.lines.clear();
    gui.Frame();
    gui.Release(0, Point(120, 120));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(held->GetColor(), Control::Color());

    gui.Tap(Point(120, 120), 0);
    EXPECT_EQ(log.lines, Lines({"down held 0", "up held 0", "click held 0"}));
}

} // namespace

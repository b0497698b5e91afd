/*
 * Exercises a tree of controls: change events, global position and visibility, hit tests, update
 * and refresh passes, numbering and destruction. Children are created with new and handed to a
 * parent that destroys them with itself, so most tests keep only the root on the stack. Much of
 * the care goes into handlers that delete their own control or an ancestor while a pass is walking
 * the tree. Recording helpers note what ran and in which order.
 */
#include "Presentation/Gui/Control.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Writes "<event> <payload>" for every change event of the controls it watches. Declare it
// before the controls, so it outlives them.
class ChangeLog
{
public:
    // Gives a control a readable name without listening to it, for one that appears only as the
    // payload of another's event.
    void Name(Control* c, const std::string& name) { names[c] = name; }
    void Watch(Control* c, const std::string& name)
    {
        Name(c, name);
        c->ParentChanged.Hook(this, &ChangeLog::OnParent);
        c->PositionChanged.Hook(this, &ChangeLog::OnPosition);
        c->SizeChanged.Hook(this, &ChangeLog::OnSize);
        c->VisibleChanged.Hook(this, &ChangeLog::OnVisible);
        c->DesignChanged.Hook(this, &ChangeLog::OnDesign);
        c->ColorChanged.Hook(this, &ChangeLog::OnColor);
        c->RotationChanged.Hook(this, &ChangeLog::OnRotation);
        c->AnchorChanged.Hook(this, &ChangeLog::OnAnchor);
        c->ChildAdded.Hook(this, &ChangeLog::OnChildAdded);
        c->ChildRemoved.Hook(this, &ChangeLog::OnChildRemoved);
    }

    std::vector<std::string> lines;

private:
    void Add(const char* event, Control* c)
    {
        // The name belongs to the control in the payload, not to the one raising the event: for
        // ChildAdded it is the child. An unregistered control gets an empty name.
        lines.push_back(std::string(event) + " " + names[c]);
    }
    void OnParent(Control* c) { Add("parent", c); }
    void OnPosition(Control* c) { Add("position", c); }
    void OnSize(Control* c) { Add("size", c); }
    void OnVisible(Control* c) { Add("visible", c); }
    void OnDesign(Control* c) { Add("design", c); }
    void OnColor(Control* c) { Add("color", c); }
    void OnRotation(Control* c) { Add("rotation", c); }
    void OnAnchor(Control* c) { Add("anchor", c); }
    void OnChildAdded(Control* c) { Add("added", c); }
    void OnChildRemoved(Control* c) { Add("removed", c); }

    std::map<Control*, std::string> names;
};

using Lines = std::vector<std::string>;

TEST(GuiControlTest, SettersRaiseOnlyRealChangesAndMovesAndHidingCascade)
{
    ChangeLog log;
    Control panel(Point(10, 20), Size(100, 50));
    auto* child = new Control(&panel, Point(1, 2), Size(3, 4));
    auto* grandchild = new Control(child, Point(), Size());
    log.Watch(&panel, "panel");
    log.Watch(child, "child");
    log.Watch(grandchild, "grandchild");

    struct Case
    {
        const char* what;
        // The actions run in order on the same tree, so each "same" row depends on the state left
        // by an earlier one. The colour rows also show that a byte value of 255 and a float of 1
        // are stored alike, since the float call after the byte call raises nothing.
        std::function<void()> action;
        Lines expected;
    } const cases[] = {
        {"move",
         [&] { panel.SetPosition(Point(11, 20)); },
         {"position panel", "position child", "position grandchild"}},
        {"same position", [&] { panel.SetPosition(Point(11, 20)); }, {}},
        {"hide",
         [&] { panel.SetVisible(false); },
         {"visible panel", "visible child", "visible grandchild"}},
        {"same visibility", [&] { panel.SetVisible(false); }, {}},
        {"size", [&] { panel.SetSize(Size(100, 51)); }, {"size panel"}},
        {"same size", [&] { panel.SetSize(Size(100, 51)); }, {}},
        {"design", [&] { child->SetDesign("Red"); }, {"design child"}},
        {"same design", [&] { child->SetDesign("Red"); }, {}},
        {"colour", [&] { child->SetColor(1.0f, 0.5f, 1.0f, 1.0f); }, {"color child"}},
        {"same colour in bytes", [&] { child->SetColor(255, 255, 255, 255); }, {"color child"}},
        {"same colour", [&] { child->SetColor(1.0f, 1.0f, 1.0f, 1.0f); }, {}},
        {"opacity", [&] { child->SetOpacity(0.25f); }, {"color child"}},
        {"same opacity", [&] { child->SetOpacity(0.25f); }, {}},
        {"rotation", [&] { child->SetRotation(30.0f); }, {"rotation child"}},
        {"same rotation", [&] { child->SetRotation(30.0f); }, {}},
        {"anchor", [&] { child->SetAnchor(Point(0.5f, 0.5f)); }, {"anchor child"}},
        {"same anchor", [&] { child->SetAnchor(Point(0.5f, 0.5f)); }, {}},
        {"enabled, z and hit multiplier raise nothing",
         [&]
         {
             child->SetEnabled(false);
             child->SetZOrder(3);
             child->SetHitMultiplier(2.0f);
         },
         {}},
        {"same parent", [&] { grandchild->SetParent(child); }, {}},
        {"re-parent",
         [&] { grandchild->SetParent(&panel); },
         {"removed grandchild", "added grandchild", "parent grandchild"}},
    };
    for (const Case& c : cases)
    {
        log.lines.clear();
        c.action();
        // Subscribers are served in address order, so a cascade's order is not fixed.
        Lines sorted = c.expected;
        // Within the re-parent row the order does matter: the old parent reports the loss, the new
        // one the gain, and the control itself comes last.
        if (std::string(c.what) != "re-parent")
        {
            std::sort(log.lines.begin(), log.lines.end());
            std::sort(sorted.begin(), sorted.end());
        }
        EXPECT_EQ(log.lines, sorted) << c.what;
    }
    EXPECT_EQ(grandchild->GetParent(), &panel);
    EXPECT_EQ(child->ChildrenCount(), 0);
    // The child is still the panel's first entry, so the moved control was appended behind it.
    EXPECT_EQ(panel.GetChild(1), grandchild);
    // Hiding the panel left the descendants' own flags alone.
    EXPECT_TRUE(child->GetVisible());
    EXPECT_FALSE(child->GetGlobalVisible());
    // Its own position is (0, 0), so it sits exactly on the panel, which the first action moved to
    // (11, 20).
    EXPECT_EQ(grandchild->GetGlobalPosition(), Point(11, 20));
    // The child's global position is (11 + 1, 20 + 2) = (12, 22), and (20, 30) minus that is (8,
    // 8).
    EXPECT_EQ(child->WorldToLocal(Point(20, 30)), Point(8, 8));
    // SetOpacity changed the alpha of the colour set before it.
    EXPECT_FLOAT_EQ(child->GetColor().a, 0.25f);
}

TEST(GuiControlTest, HitBoxAroundTheAnchorScaledAboutItsCentre)
{
    Control root;
    auto* box = new Control(&root, Point(100, 100), Size(20, 10));
    // Anchored at its middle, the 20 x 10 box covers 90 to 110 by 95 to 105, edges included. The
    // multiplier and the scale are multiplied together: 2 gives 80 to 120 by 90 to 110, and 2 *
    // 1.5 = 3 gives 70 to 130 by 85 to 115, which holds (125, 112).
    box->SetAnchor(Point(0.5f, 0.5f));
    struct Case
    {
        Point p;
        float multiplier;
        float scale;
        bool hit;
    } const cases[] = {
        {{90, 95}, 1, 1, true},    {{110, 105}, 1, 1, true}, {{111, 100}, 1, 1, false},
        {{100, 106}, 1, 1, false}, {{120, 110}, 2, 1, true}, {{121, 110}, 2, 1, false},
        {{120, 110}, 1, 2, true},  {{80, 90}, 2, 1, true},   {{125, 112}, 2, 1.5f, true},
    };
    for (const auto& c : cases)
    {
        box->SetHitMultiplier(c.multiplier);
        EXPECT_EQ(box->Hit(c.p, c.scale), c.hit) << c.p.x << "," << c.p.y << " x" << c.multiplier;
    }
    box->SetHitMultiplier(1.0f);
    // The box itself stays enabled and visible; a disabled or hidden ancestor is enough to refuse
    // the hit.
    root.SetEnabled(false);
    EXPECT_FALSE(box->Hit(Point(100, 100)));
    root.SetEnabled(true);
    root.SetVisible(false);
    EXPECT_FALSE(box->Hit(Point(100, 100)));
    root.SetVisible(true);
    EXPECT_TRUE(box->Hit(Point(100, 100)));
}

// A control that counts its updates and runs an action from its own per-frame handler.
class Ticker : public Control
{
public:
    explicit Ticker(Control* parent) : Control(parent) { Updated.Hook(this, &Ticker::OnUpdate); }
    ~Ticker() override { ++destroyed; }

    void OnUpdate(ControlEvent* e)
    {
        // Counted before the action runs, because afterwards this object may no longer exist.
        ++updates;
        EXPECT_EQ(e->sender, this);
        lastStep = e->timeStep;
        if (action)
        {
            // The action may delete this control and with it the member, so a local copy is run to
            // keep the function and its captures alive until it returns.
            auto run = action;
            run();
        }
    }

    int updates = 0;
    float lastStep = 0.0f;
    std::function<void()> action;
    // Static, so it can still be read after the tickers are gone. It adds up over all tests, and
    // each test that checks it sets it to 0 first.
    static int destroyed;
};

int Ticker::destroyed = 0;

TEST(GuiControlTest, UpdateSurvivesHandlersThatDeleteTheirControlOrAnAncestor)
{
    Control root;
    auto* fader = new Ticker(&root);
    new Ticker(fader); // dies with the fader before it is updated
    auto* next = new Ticker(&root);
    auto* last = new Ticker(&root);
    auto* panel = new Control(&root);
    auto* button = new Ticker(panel);
    auto* afterButton = new Ticker(panel);
    // Deleting the fader moves next into slot 0, which the pass has already handled, so it goes on
    // with last in slot 1. The button deletes its own parent, and afterButton has to go without
    // being updated.
    fader->action = [fader] { delete fader; };
    button->action = [panel] { delete panel; };
    Ticker::destroyed = 0;

    root.Update(0.25f);
    // The fader, its child and both buttons make four; the panel is a plain Control and is not
    // counted.
    EXPECT_EQ(Ticker::destroyed, 4);
    // The sibling that moved into the fader's place waits for the next frame.
    EXPECT_EQ(next->updates, 0);
    EXPECT_EQ(last->updates, 1);
    EXPECT_FLOAT_EQ(last->lastStep, 0.25f);
    ASSERT_EQ(root.ChildrenCount(), 2);

    root.Update(0.5f);
    EXPECT_EQ(next->updates, 1);
    EXPECT_EQ(last->updates, 2);
    (void)afterButton;
}

TEST(GuiControlTest, ChildAddedDuringThePassIsUpdatedInIt)
{
    Ticker root(nullptr);
    Ticker* added = nullptr;
    root.action = [&]
    {
        if (added == nullptr)
        {
            // The root's handler runs before its children are visited, so the new child is already
            // in the list when the pass gets there. The null check keeps it to one child.
            added = new Ticker(&root);
        }
    };
    root.Update(0.1f);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->updates, 1);
}

TEST(GuiControlTest, PreOrderIndexFromTheRootAndLazyRenumbering)
{
    Control root;
    auto* a = new Control(&root);
    auto* a1 = new Control(a);
    auto* b = new Control(&root);
    // The first question goes to the last control, so the numbering has to start at the root and
    // not at the control that was asked: the root gets 10000, then a, a1 and b follow.
    EXPECT_EQ(b->GetIndex(), 10003);
    EXPECT_EQ(root.GetIndex(), 10000);
    EXPECT_EQ(a->GetIndex(), 10001);
    EXPECT_EQ(a1->GetIndex(), 10002);

    auto* a2 = new Control(a); // after a1 in a's list, so before b in pre-order
    // Adding a2 does not renumber by itself, so b still answers its old number. Asking a2, which
    // has none yet, renumbers the tree, and only then does b move to 10004.
    EXPECT_EQ(b->GetIndex(), 10003);
    EXPECT_EQ(a2->GetIndex(), 10003);
    EXPECT_EQ(b->GetIndex(), 10004);
}

TEST(GuiControlTest, DestroyingAControlDestroysItsChildrenAfterLeavingItsParent)
{
    ChangeLog log;
    Control root;
    auto* panel = new Control(&root);
    Ticker::destroyed = 0;
    for (int i = 0; i < 3; ++i)
    {
        new Ticker(panel);
    }
    // Only the root is watched, so the children leaving the panel do not appear in the log. The
    // panel is merely named, which makes the root's event readable.
    log.Watch(&root, "root");
    log.Name(panel, "panel");
    delete panel;
    EXPECT_EQ(Ticker::destroyed, 3);
    EXPECT_EQ(root.ChildrenCount(), 0);
    EXPECT_EQ(log.lines, Lines({"removed panel"}));
}

TEST(GuiControlTest, RefreshRunsWhenDirtyInPreOrder)
{
    class Recorder : public Control
    {
    public:
        Recorder(Control* parent, std::vector<Control*>& order) : Control(parent), order(order) {}
        void Refresh() override { order.push_back(this); }
        std::vector<Control*>& order;
    };
    std::vector<Control*> order;
    Recorder root(nullptr, order);
    auto* a = new Recorder(&root, order);
    auto* a1 = new Recorder(a, order);
    auto* b = new Recorder(&root, order);
    // Marked in a different order from the expected one, so the result can only come from the
    // walk. Control a is not marked and is skipped, yet the walk still goes through it to reach
    // a1.
    a1->SetDirty();
    b->SetDirty();
    root.SetDirty();
    root.InvokeRefresh();
    EXPECT_EQ(order, (std::vector<Control*>{&root, a1, b}));
    order.clear();
    // Each refresh clears its mark, so a second pass without new marks finds nothing to do.
    root.InvokeRefresh();
    EXPECT_TRUE(order.empty());
}

TEST(GuiControlTest, RefreshThatDeletesItsControlOrAnAncestorStopsThere)
{
    class Closer : public Control
    {
    public:
        Closer(Control* parent, std::function<void()> action) : Control(parent), action(action) {}
        void Refresh() override { action(); }
        std::function<void()> action;
    };
    int refreshed = 0;
    Control root;
    auto* panel = new Control(&root);
    // Refreshing the closer destroys its parent and so the closer itself, while the pass is still
    // inside both.
    auto* closer = new Closer(panel, [panel] { delete panel; });
    // Gives the pass something to visit below the deleted control; going on to its children would
    // read freed memory.
    new Control(closer);
    auto* self = new Closer(&root, [] {});
    // Set after construction because the lambda needs the pointer that new has just returned.
    self->action = [self] { delete self; };
    new Control(self);
    auto* after = new Closer(&root, [&refreshed] { ++refreshed; });
    closer->SetDirty();
    self->SetDirty();
    after->SetDirty();

    root.InvokeRefresh();
    // Deletions shift the later siblings, so the first pass may step over one. Two passes are sure
    // to reach it, and its mark still limits it to a single refresh.
    root.InvokeRefresh();
    ASSERT_EQ(root.ChildrenCount(), 1);
    EXPECT_EQ(root.GetChild(0), after);
    EXPECT_EQ(refreshed, 1);
}

} // namespace

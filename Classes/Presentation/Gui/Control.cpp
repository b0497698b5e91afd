/*
 * Keeps the GUI tree and reports changes to it. The setters compare, store and then raise an
 * event, so handlers already read the new value. Position and visibility events travel down the
 * tree because SetParent hooks each child to its parent's events, while global values are not
 * cached but computed by walking up the parents. Update and InvokeRefresh walk down instead, and
 * watch a liveness token because the code they call may delete the control being walked.
 */
#include "Presentation/Gui/Control.h"

#include <algorithm>

namespace Orvane
{
namespace Gui
{

Control::Control()
{
    Init(nullptr, engine::Point(), engine::Size());
}

Control::Control(Control* parent)
{
    Init(parent, engine::Point(), engine::Size());
}

Control::Control(engine::Point position, engine::Size size)
{
    Init(nullptr, position, size);
}

Control::Control(Control* parent, engine::Point position, engine::Size size)
{
    Init(parent, position, size);
}

void Control::Init(Control* newParent, engine::Point newPosition, engine::Size newSize)
{
    index = -1;
    parent = nullptr;
    // Position and size are stored before SetParent, so a ChildAdded handler of the parent already
    // sees them; the two setters after it then find no difference and raise nothing.
    position = newPosition;
    size = newSize;
    anchor = engine::Point();
    rotation = 0.0f;
    SetParent(newParent);
    SetPosition(newPosition);
    SetSize(newSize);
    SetVisible(true);
    SetDesign("");
    SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    zOrder = 0;
    hitMultiplier = 1.0f;
    enabled = true;
    overlay = false;
}

Control::~Control()
{
    // Detaching comes before the children are deleted, so the root's RemovedThis and the
    // ChildRemoved handlers still find the subtree whole.
    Detach();
    // Each child takes itself out of the list as it goes.
    while (!children.empty())
    {
        delete children.front();
    }
}

void Control::SetParent(Control* p)
{
    if (p == parent)
    {
        return;
    }
    if (parent != nullptr)
    {
        Control* oldRoot = Root();
        // Compared while the old link still stands. A move between two parents under the same root
        // does not count as leaving, so RemovedThis is not called for it.
        if (p == nullptr || p->Root() != oldRoot)
        {
            oldRoot->RemovedThis(this);
        }
        parent->RemoveChild(this);
        parent->PositionChanged.UnHook(this, &Control::ParentPositionChanged);
        parent->VisibleChanged.UnHook(this, &Control::ParentVisibleChanged);
    }
    // ChildRemoved was raised with the old parent still set; ChildAdded follows with the new one,
    // so its handlers get global values that include the new ancestors.
    parent = p;
    if (p != nullptr)
    {
        p->AddChild(this);
        p->PositionChanged.Hook(this, &Control::ParentPositionChanged);
        p->VisibleChanged.Hook(this, &Control::ParentVisibleChanged);
    }
    ParentChanged.Invoke(this);
}

Control* Control::Root()
{
    Control* c = this;
    while (c->parent != nullptr)
    {
        c = c->parent;
    }
    return c;
}

void Control::AddChild(Control* c)
{
    children.push_back(c);
    ChildAdded.Invoke(c);
}

void Control::RemoveChild(Control* c)
{
    children.erase(std::remove(children.begin(), children.end(), c), children.end());
    ChildRemoved.Invoke(c);
}

void Control::ParentPositionChanged(Control*)
{
    // The event carries this control, not the ancestor that moved, so a handler can read the new
    // global position straight from its argument.
    PositionChanged.Invoke(this);
}

void Control::ParentVisibleChanged(Control*)
{
    // The control's own flag has not changed here; what may have changed is the result of
    // GetGlobalVisible.
    VisibleChanged.Invoke(this);
}

void Control::RemovedThis(Control*) {}

void Control::SetPosition(engine::Point p)
{
    if (p != position)
    {
        position = p;
        PositionChanged.Invoke(this);
    }
}

engine::Point Control::GetGlobalPosition() const
{
    engine::Point sum;
    for (const Control* c = this; c != nullptr; c = c->parent)
    {
        sum += c->position;
    }
    return sum;
}

void Control::SetSize(engine::Size s)
{
    if (s != size)
    {
        size = s;
        SizeChanged.Invoke(this);
    }
}

void Control::SetVisible(bool v)
{
    if (v != visible)
    {
        visible = v;
        VisibleChanged.Invoke(this);
    }
}

bool Control::GetGlobalVisible() const
{
    for (const Control* c = this; c != nullptr; c = c->parent)
    {
        if (!c->visible)
        {
            return false;
        }
    }
    return true;
}

bool Control::GetGlobalEnabled() const
{
    for (const Control* c = this; c != nullptr; c = c->parent)
    {
        if (!c->enabled)
        {
            return false;
        }
    }
    return true;
}

void Control::SetDesign(const std::string& d)
{
    if (d != design)
    {
        design = d;
        DesignChanged.Invoke(this);
    }
}

void Control::SetColor(const Color& c)
{
    if (c != color)
    {
        color = c;
        ColorChanged.Invoke(this);
    }
}

// Argument types pick the overload: SetColor(1, 1, 1, 1) lands here and gives about 0.004 per
// channel, while 1.0f arguments give full white.
void Control::SetColor(int r, int g, int b, int a)
{
    SetColor(Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f});
}

void Control::SetOpacity(float a)
{
    SetColor(Color{color.r, color.g, color.b, a});
}

void Control::SetRotation(float degrees)
{
    if (degrees != rotation)
    {
        rotation = degrees;
        RotationChanged.Invoke(this);
    }
}

void Control::SetAnchor(engine::Point a)
{
    if (a != anchor)
    {
        anchor = a;
        AnchorChanged.Invoke(this);
    }
}

void Control::Update(float dt)
{
    // Only a handler can delete a control while it is updated: one with neither handlers nor
    // children has nothing to run and nothing to guard.
    if (!Updated.AnyHooked() && children.empty())
    {
        return;
    }
    // The token is copied to the stack because reading the member after a handler deleted this
    // control would touch freed memory.
    const std::weak_ptr<const bool> self = alive;
    if (Updated.AnyHooked())
    {
        ControlEvent e(this, engine::Point(), 0, dt);
        Updated.Invoke(&e);
        if (self.expired())
        {
            return;
        }
    }
    // An index with a fresh size check, not an iterator, because a handler that adds a child may
    // make the vector reallocate.
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        children[i]->Update(dt);
        // A handler below may have deleted this control (an ancestor of its own).
        if (self.expired())
        {
            return;
        }
    }
}

void Control::InvokeRefresh()
{
    if (children.empty())
    {
        // Nothing is read after the refresh, which may delete this control.
        if (dirty)
        {
            // Cleared before the call, so a SetDirty made inside Refresh is kept for the next
            // pass.
            dirty = false;
            Refresh();
        }
        return;
    }
    const std::weak_ptr<const bool> self = alive;
    if (dirty)
    {
        dirty = false;
        Refresh();
    }
    // A refresh below may delete this control: check before reading its list again.
    for (std::size_t i = 0; !self.expired() && i < children.size(); ++i)
    {
        children[i]->InvokeRefresh();
    }
}

void Control::InvokeDown(engine::Point p, int touchId)
{
    ControlEvent e(this, p, touchId, 0.0f);
    Down.Invoke(&e);
}

void Control::InvokeUp(engine::Point p, int touchId, bool cancelled)
{
    ControlEvent e(this, p, touchId, 0.0f, cancelled);
    Up.Invoke(&e);
}

void Control::InvokeClick(engine::Point p, int touchId)
{
    ControlEvent e(this, p, touchId, 0.0f);
    Click.Invoke(&e);
}

bool Control::Hit(engine::Point p, float scale)
{
    if (!GetGlobalVisible() || !GetGlobalEnabled())
    {
        return false;
    }
    const float s = scale * hitMultiplier;
    // The global position marks the anchor point; adding the anchor's share of the size makes l
    // relative to the box's minimum corner.
    const engine::Point l =
        p - GetGlobalPosition() + engine::Point(anchor.x * size.width, anchor.y * size.height);
    // e is the growth in size, half of it on each side. With size 100 x 40, anchor (0.5, 0.5),
    // global position (200, 100) and s = 1.5, the point (130, 100) gives l = (-20, 20) and e =
    // (50, 20); x may run from -25 to 125, so it hits, while at s = 1 it would miss.
    const engine::Point e(size.width * s - size.width, size.height * s - size.height);
    return -e.x / 2 <= l.x && l.x <= size.width + e.x / 2 && -e.y / 2 <= l.y &&
           l.y <= size.height + e.y / 2;
}

int Control::GetIndex()
{
    // Numbers given earlier stay as they are until a control without one is asked.
    if (index == -1)
    {
        int next = 10000;
        Root()->CalcIndex(&next);
    }
    return index;
}

// A root whose first child has one child of its own and whose second has none gets 10000, then
// 10001 for the first child, 10002 for the grandchild and 10003 for the second child.
void Control::CalcIndex(int* next)
{
    index = *next;
    *next += 1;
    for (Control* child : children)
    {
        child->CalcIndex(next);
    }
}

} // namespace Gui
} // namespace Orvane

#pragma once

#include "Core/Event.h"
#include "Presentation/Gui/ControlEvent.h"
#include "engine/Point.h"
#include "engine/Size.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvane
{
namespace Gui
{

// The base of every GUI element: a node of a tree that owns its children, with a position
// relative to its parent, a size, an anchor, a rotation, an atlas design name, a colour and a
// visibility. A control never draws itself; visualizers follow its change events, which are
// raised only when a value really changes (position and visibility changes cascade to the whole
// subtree). A handler of the per-frame event may delete its own control, or an ancestor of it:
// the pass touches no deleted control.
class Control
{
public:
    // Tint and opacity, each 0..1.
    struct Color
    {
        float r = 1.0f;
        float g = 1.0f;
        float b = 1.0f;
        float a = 1.0f;

        bool operator==(const Color& o) const
        {
            return r == o.r && g == o.g && b == o.b && a == o.a;
        }
        bool operator!=(const Color& o) const { return !(*this == o); }
    };

    Control();
    explicit Control(Control* parent);
    Control(engine::Point position, engine::Size size);
    Control(Control* parent, engine::Point position, engine::Size size);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    // Leaves its tree (which forgets it), then destroys its children.
    virtual ~Control();

    Events::Event<Control> ParentChanged;
    Events::Event<Control> PositionChanged;
    Events::Event<Control> SizeChanged;
    Events::Event<Control> VisibleChanged;
    Events::Event<Control> DesignChanged;
    Events::Event<Control> ColorChanged;
    Events::Event<Control> RotationChanged;
    Events::Event<Control> AnchorChanged;
    Events::Event<ControlEvent> Down;
    Events::Event<ControlEvent> Up;
    Events::Event<ControlEvent> Click;
    Events::Event<ControlEvent> Updated;
    Events::Event<Control> ChildAdded;
    Events::Event<Control> ChildRemoved;

    // Set by owners before the design: the visual uses the atlas's overlay batch.
    bool overlay = false;

    // The name by which the control visualizer picks the visual.
    virtual std::string GetVisualizer() { return "Control"; }

    // Moves this control under p (none detaches it). A control that leaves its tree is first
    // forgotten by the tree's root together with its descendants, so no touch that began
    // before reaches it afterwards.
    void SetParent(Control* p);
    Control* GetParent() const { return parent; }
    int ChildrenCount() const { return static_cast<int>(children.size()); }
    Control* GetChild(int i) const { return children[static_cast<std::size_t>(i)]; }
    // The topmost ancestor, or this control.
    Control* Root();

    void SetPosition(engine::Point p);
    engine::Point GetPosition() const { return position; }
    // The sum of the positions of this control and its ancestors.
    engine::Point GetGlobalPosition() const;
    engine::Point WorldToLocal(engine::Point p) const { return p - GetGlobalPosition(); }
    void SetSize(engine::Size s);
    engine::Size GetSize() const { return size; }
    void SetVisible(bool v);
    bool GetVisible() const { return visible; }
    bool GetGlobalVisible() const;
    void SetDesign(const std::string& d);
    const std::string& GetDesign() const { return design; }
    void SetColor(const Color& c);
    void SetColor(float r, float g, float b, float a) { SetColor(Color{r, g, b, a}); }
    // Bytes 0..255.
    void SetColor(int r, int g, int b, int a);
    void SetOpacity(float a);
    const Color& GetColor() const { return color; }
    void SetRotation(float degrees);
    float GetRotation() const { return rotation; }
    void SetAnchor(engine::Point a);
    engine::Point GetAnchor() const { return anchor; }
    void SetEnabled(bool e) { enabled = e; }
    bool GetEnabled() const { return enabled; }
    bool GetGlobalEnabled() const;
    // Draw order of the visual; 0 uses the tree index.
    void SetZOrder(int z) { zOrder = z; }
    int GetZOrder() const { return zOrder; }
    void SetHitMultiplier(float m) { hitMultiplier = m; }
    float GetHitMultiplier() const { return hitMultiplier; }

    // Raises Updated (only when something is hooked), then updates the children in list order;
    // a child added during the pass is updated in the same pass.
    void Update(float dt);
    void SetDirty() { dirty = true; }
    // Refresh when dirty, then the children, in pre-order.
    void InvokeRefresh();
    virtual void Refresh() {}

    void InvokeDown(engine::Point p, int touchId);
    // A cancelled Up releases like any other; its event says it was cancelled.
    void InvokeUp(engine::Point p, int touchId, bool cancelled = false);
    void InvokeClick(engine::Point p, int touchId);

    // Whether p lies in the box scaled by scale x hitMultiplier about its centre (edges
    // included; rotation ignored); never while this control or an ancestor is hidden or
    // disabled.
    bool Hit(engine::Point p) { return Hit(p, 1.0f); }
    bool Hit(engine::Point p, float scale);

    // The pre-order number in the tree from 10000 at the root; asking a control that has none
    // numbers the whole tree again.
    int GetIndex();
    void CalcIndex(int* next);

    // Called on the root by a control of its tree that leaves it, while its subtree is intact.
    virtual void RemovedThis(Control* c);
    // Expires when the control is destroyed; code that may outlive a control it saw checks it.
    std::weak_ptr<const bool> Liveness() const { return alive; }

protected:
    virtual void AddChild(Control* c);
    virtual void RemoveChild(Control* c);
    // Leaves the tree now. Derived controls whose own members are followed by visualizers call
    // it first in their destructor, so the visuals go while those members still exist.
    void Detach() { SetParent(nullptr); }

private:
    void Init(Control* parent, engine::Point position, engine::Size size);
    void ParentPositionChanged(Control* ignored);
    void ParentVisibleChanged(Control* ignored);

    bool enabled = true;
    engine::Point position;
    engine::Size size;
    bool visible = true;
    std::string design;
    Color color;
    float rotation = 0.0f;
    engine::Point anchor;
    Control* parent = nullptr;
    std::vector<Control*> children;
    bool dirty = false;
    int index = -1;
    int zOrder = 0;
    float hitMultiplier = 1.0f;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

} // namespace Gui
} // namespace Orvane

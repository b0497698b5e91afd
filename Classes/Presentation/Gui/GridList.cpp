/*
 * Lays items out in pages on a sliding layer and turns drags, flicks and arrow clicks into a
 * horizontal position. Positions are counted in pages: target is where the list should go, view is
 * where it is shown, and Scrolling moves view towards target each frame while it is hooked. OnDown
 * and MoveScreens start that hook, OnUp only ends the drag, and Scrolling unhooks itself once the
 * page has settled. The moved flag spans the motion and keeps ItemWasClicked from reporting
 * clicks.
 */
#include "Presentation/Gui/GridList.h"

#include "Core/Smooth.h"
#include "Presentation/Gui/GuiSystem.h"
#include "Presentation/Gui/OpacityButton.h"

#include <algorithm>
#include <cmath>

namespace Orvane
{

namespace
{

const float Smoothing = 0.9995f;

} // namespace

GridList::GridList(int columns, int rows, engine::Size screenSize)
    : screenSize(screenSize), columns(columns), rows(rows)
{
    layer = new Gui::Control(this);
    layer->ChildRemoved.Hook(this, &GridList::ItemLeftLayer);
    SizeChanged.Hook(this, &GridList::OnResized);
    Down.Hook(this, &GridList::OnDown);
    leftArrow = new OpacityButton(this, engine::Point(), engine::Size(10.0f, 10.0f));
    leftArrow->SetDesign("Common/btn_left");
    leftArrow->SetHitMultiplier(2.0f);
    leftArrow->Click.Hook(this, &GridList::ArrowWasClicked);
    rightArrow = new OpacityButton(this, engine::Point(), engine::Size(10.0f, 10.0f));
    rightArrow->SetDesign("Common/btn_right");
    rightArrow->SetHitMultiplier(2.0f);
    rightArrow->Click.Hook(this, &GridList::ArrowWasClicked);
    // Comes last because it hides the arrows, which must exist by then.
    Reset();
}

GridList::~GridList()
{
    // Unhooked first, so items leaving the layer during teardown no longer reach ItemLeftLayer.
    layer->ChildRemoved.UnHook(this, &GridList::ItemLeftLayer);
    Detach();
}

void GridList::Reset()
{
    dragTouch = 0;
    dragging = false;
    Up.UnHook(this, &GridList::OnUp);
    SetActiveScreen(0);
    moved = false;
    target = 0.0f;
    view = 0.0f;
    // SetActiveScreen returns early on page 0 and may show the right arrow otherwise, so both
    // arrows are hidden explicitly after it.
    leftArrow->SetVisible(false);
    rightArrow->SetVisible(false);
}

void GridList::AddItem(Gui::Control* item)
{
    items.push_back(item);
    item->SetParent(layer);
    item->Click.Hook(this, &GridList::ItemWasClicked);
    SetDirty();
}

void GridList::RemoveItem(Gui::Control* item)
{
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
    item->SetParent(nullptr);
    item->Click.UnHook(this, &GridList::ItemWasClicked);
    SetDirty();
}

void GridList::ItemLeftLayer(Gui::Control* item)
{
    // Only compares the pointer and never follows it, since the item may be in the middle of its
    // destruction. An item already erased by RemoveItem is simply not found.
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
    SetDirty();
}

void GridList::ClearItems()
{
    // RemoveItem erases from items, which would invalidate a loop running over that vector itself.
    const std::vector<Gui::Control*> copy = items;
    for (Gui::Control* item : copy)
    {
        RemoveItem(item);
    }
    Reset();
}

void GridList::OnResized(Gui::Control*)
{
    layer->SetSize(GetSize());
    SetDirty();
}

void GridList::SetActiveScreen(int page)
{
    // Keeps ActiveScreenChanged to real changes, although Scrolling calls this every frame while a
    // page settles.
    if (page == activeScreen)
    {
        return;
    }
    activeScreen = page;
    for (std::size_t i = 0; i < dots.size(); ++i)
    {
        dots[i]->SetDesign(static_cast<int>(i) == page ? "Common/dot02" : "Common/dot01");
    }
    leftArrow->SetVisible(page >= 1);
    rightArrow->SetVisible(page < pageCount - 1);
    ActiveScreenChanged.Invoke(this);
}

void GridList::Refresh()
{
    for (Gui::Control* dot : dots)
    {
        delete dot;
    }
    dots.clear();
    const int perPage = columns * rows;
    // Also guards the divisions by perPage, columns and rows below.
    if (items.empty() || perPage <= 0)
    {
        pageCount = 0;
        return;
    }
    const float w = pageSize.width;
    const float h = pageSize.height;
    const float g = w * spacePercentage;
    const engine::Size size = GetSize();
    const int count = static_cast<int>(items.size());
    // Rounds up: 13 items at 3 x 2 cells give (13 + 5) / 6 = 3 pages. With pages 400 wide and a
    // gap of 200, the layer is 3 * 400 + 2 * 200 = 1600 wide.
    const int n = (count + perPage - 1) / perPage;
    layer->SetSize(engine::Size(w * n + (n - 1) * g, h));
    layer->SetPosition(engine::Point(size.width / 2 - w / 2, size.height / 2 - h / 2));

    const float cellW = w / columns;
    const float cellH = h / rows;
    for (int i = 0; i < count; ++i)
    {
        // Items fill a page row by row, the first row at the greatest y. At 3 x 2, item 7 is cell
        // 1 of page 1: column 1, row 2 - 1 - 0 = 1.
        const int page = i / perPage;
        const int cell = i % perPage;
        const int column = cell % columns;
        const int row = rows - 1 - cell / columns;
        Gui::Control* item = items[static_cast<std::size_t>(i)];
        const engine::Size itemSize = item->GetSize();
        item->SetPosition(
            engine::Point(page * (w + g) + column * cellW + cellW / 2 - itemSize.width / 2,
                          row * cellH + cellH / 2 - itemSize.height / 2));
        item->SetVisible(true);
    }
    pageCount = n;
    if (pageCount <= 1)
    {
        return;
    }

    const float s = screenSize.width / 1024.0f;
    leftArrow->SetVisible(activeScreen >= 1);
    rightArrow->SetVisible(activeScreen < pageCount - 1);
    leftArrow->SetSize(engine::Size(90 * s, 127 * s));
    rightArrow->SetSize(engine::Size(90 * s, 127 * s));
    leftArrow->SetPosition(engine::Point(20 * s, size.height / 2 - 63.5f * s));
    rightArrow->SetPosition(
        engine::Point(size.width - 90 * s - 20 * s, size.height / 2 - 63.5f * s));

    // Dots are 2% of the page width with gaps of 0.75 dot. For a width of 400 and 3 pages: 3 * 8 +
    // 2 * 6 = 36, centred in the list.
    const float d = w * 0.02f;
    const float spacing = 0.75f * d;
    const float rowWidth = pageCount * d + (pageCount - 1) * spacing;
    for (int i = 0; i < pageCount; ++i)
    {
        auto* dot = new Gui::Control(
            this, engine::Point(size.width / 2 - rowWidth / 2 + i * (d + spacing), -3 * d),
            engine::Size(d, d));
        dot->SetDesign(i == activeScreen ? "Common/dot02" : "Common/dot01");
        dots.push_back(dot);
    }
}

// Leaves the controls found under p in the caller's vector, which ItemWasClicked goes on to search
// for the arrows.
bool GridList::CoveredAt(engine::Point p, std::vector<Gui::Control*>& under)
{
    Gui::InputTouch::FindControls(under, Root(), p);
    return !under.empty() && !ControlHasThisAsParent(under.back(), this);
}

void GridList::OnDown(Gui::ControlEvent* e)
{
    auto* root = dynamic_cast<Gui::GuiSystem*>(Root());
    // A second finger is ignored during a drag, so dragTouch stays the finger that began it.
    if (pageCount <= 1 || dragging || root == nullptr)
    {
        return;
    }
    const engine::Point p = root->GetTouchPosition(e->touchId);
    std::vector<Gui::Control*> under;
    if (CoveredAt(p, under))
    {
        return;
    }
    dragTouch = e->touchId;
    dragging = true;
    dragStartTouch = p;
    lastTouch = p;
    HookScrolling();
    Up.Hook(this, &GridList::OnUp);
    // Starts from the shown position and not from target, so catching a sliding page does not make
    // it jump.
    dragStartView = view;
    // Zero until Scrolling has run once, which keeps OnUp from dividing by it and from seeing a
    // flick.
    lastTimeStep = 0.0f;
}

void GridList::HookScrolling()
{
    // Exactly one hook, however often the drag or an arrow asks.
    Updated.UnHook(this, &GridList::Scrolling);
    Updated.Hook(this, &GridList::Scrolling);
}

void GridList::Scrolling(Gui::ControlEvent* e)
{
    if (pageCount <= 1)
    {
        return;
    }
    const float w = pageSize.width;
    const float pageStep = w + w * spacePercentage;
    auto* root = dynamic_cast<Gui::GuiSystem*>(Root());
    if (dragging && root != nullptr)
    {
        const engine::Point p = root->GetTouchPosition(dragTouch);
        lastTouch = p;
        const engine::Point delta = p - dragStartTouch;
        // 225 is 15 squared: a finger that strays more than 15 units is dragging, and its release
        // no longer counts as an item click.
        if (delta.x * delta.x + delta.y * delta.y > 225.0f)
        {
            moved = true;
        }
        if (pageStep > 0.0f)
        {
            // Moving the finger left raises target: 200 units with a page step of 600 add a third
            // of a page.
            target = dragStartView + (dragStartTouch.x - p.x) / pageStep;
        }
    }
    lastTimeStep = e->timeStep;
    if (dragging)
    {
        // Lets the drag run 0.4 page past either end. This must stay below half a page, so that
        // rounding after the release lands on a real page: with 3 pages, 2.4 becomes 2 and -0.4
        // becomes 0.
        target = std::clamp(target, -0.4f, pageCount - 1 + 0.4f);
        view = smooth(view, target, Smoothing, e->timeStep);
    }
    else
    {
        target = std::round(target);
        SetActiveScreen(static_cast<int>(target));
        target = std::clamp(target, -0.4f, pageCount - 0.6f);
        view = smooth(view, target, Smoothing, e->timeStep);
        // Clicks work again from 0.01 page away, slightly before the slide ends at 0.001.
        if (std::fabs(view - target) < 0.01f)
        {
            moved = false;
        }
        if (std::fabs(view - target) < 0.001f)
        {
            Updated.UnHook(this, &GridList::Scrolling);
            view = target;
            return;
        }
    }
    layer->SetPosition(
        engine::Point(-pageStep * view + GetSize().width / 2 - w / 2, layer->GetPosition().y));
}

void GridList::OnUp(Gui::ControlEvent* e)
{
    if (!dragging || e->touchId != dragTouch)
    {
        return;
    }
    if (lastTimeStep > 0.0f)
    {
        // Measures the movement since the last frame, positive to the left. 30 units in 0.016 s
        // are 1875 per second and turn the page; in 0.25 s they are only 120 and don't.
        const float dx = lastTouch.x - e->point.x;
        const float v = dx / lastTimeStep;
        if (std::fabs(dx) > 20.0f)
        {
            if (v > 150.0f)
            {
                // Counted from where the drag began, so a flick turns one page however far the
                // finger had already pulled.
                target = dragStartView + 1;
                moved = true;
            }
            else if (v < -150.0f)
            {
                target = dragStartView - 1;
                moved = true;
            }
        }
        target = std::clamp(target, -0.4f, pageCount - 0.6f);
    }
    // Scrolling stays hooked and now takes its other branch, which settles on a whole page.
    dragging = false;
    Up.UnHook(this, &GridList::OnUp);
}

void GridList::MoveScreens(int page)
{
    // A page outside the range is pulled back to a valid one: with 3 pages, 3 becomes 2.4 here and
    // 2 when Scrolling rounds it.
    target = std::clamp(static_cast<float>(page), -0.4f, pageCount - 0.6f);
    moved = true;
    HookScrolling();
}

void GridList::ArrowWasClicked(Gui::ControlEvent* e)
{
    MoveScreens(e->sender == leftArrow ? activeScreen - 1 : activeScreen + 1);
}

void GridList::ItemWasClicked(Gui::ControlEvent* e)
{
    if (moved)
    {
        return;
    }
    std::vector<Gui::Control*> under;
    if (CoveredAt(e->point, under))
    {
        return;
    }
    // The arrows are children of the list, so CoveredAt doesn't count them as covering it.
    for (const Gui::Control* c : under)
    {
        if (c == leftArrow || c == rightArrow)
        {
            return;
        }
    }
    ItemClicked.Invoke(e);
}

bool GridList::ControlHasThisAsParent(const Gui::Control* c, const Gui::Control* p)
{
    for (; c != nullptr; c = c->GetParent())
    {
        if (c == p)
        {
            return true;
        }
    }
    return false;
}

} // namespace Orvane

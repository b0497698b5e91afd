#pragma once

#include "Presentation/Gui/Control.h"

#include <vector>

namespace Orvane
{

class OpacityButton;

// A paged grid of items (any controls) in pages of columns x rows cells, the pages side by
// side on a layer that slides horizontally. A finger drags the pages, a flick turns one page,
// the two arrows turn one page each; a row of dots shows the active page. An item's click is
// raised as ItemClicked unless the pages were moving or an arrow lay under the point. The list
// must sit in a tree whose root is a GUI root, which it asks where the dragging finger is.
// Without cells per page nothing is laid out; pages of no width do not follow a drag. An item
// its owner deletes while it is in the list leaves the list.
class GridList : public Gui::Control
{
public:
    GridList(int columns, int rows, engine::Size screenSize);
    ~GridList() override;

    Events::Event<Gui::ControlEvent> ItemClicked;
    Events::Event<GridList> ActiveScreenChanged;

    // Not dragging, first page, arrows hidden.
    void Reset();
    Gui::Control* GetLayer() const { return layer; }
    // The size of one page.
    void SetLayerSize(engine::Size s) { pageSize = s; }
    void AddItem(Gui::Control* item);
    // The item leaves the list without a parent; the caller owns it again.
    void RemoveItem(Gui::Control* item);
    void ClearItems();
    void OnResized(Gui::Control* ignored);
    void SetSpacePercentage(float p) { spacePercentage = p; }
    float GetSpacePercentage() const { return spacePercentage; }
    int GetActiveScreen() const { return activeScreen; }
    void SetActiveScreen(int page);
    int GetPageCount() const { return pageCount; }
    // The shown position, in pages.
    float GetView() const { return view; }
    bool IsDragging() const { return dragging; }

    // Lays the items out in pages and makes the dots.
    void Refresh() override;

    void OnDown(Gui::ControlEvent* e);
    void Scrolling(Gui::ControlEvent* e);
    void OnUp(Gui::ControlEvent* e);
    void MoveScreens(int page);
    void ArrowWasClicked(Gui::ControlEvent* e);
    void ItemWasClicked(Gui::ControlEvent* e);

    // p is c or one of c's ancestors.
    static bool ControlHasThisAsParent(const Gui::Control* c, const Gui::Control* p);

private:
    // An item deleted by its owner while still in the list leaves the list too.
    void ItemLeftLayer(Gui::Control* item);
    void HookScrolling();
    // Whether a control above the list, not inside it, lies topmost under p.
    bool CoveredAt(engine::Point p, std::vector<Gui::Control*>& under);

    engine::Size screenSize;
    engine::Size pageSize;
    Gui::Control* layer = nullptr;
    int columns = 0;
    int rows = 0;
    std::vector<Gui::Control*> items;
    int pageCount = 0;
    float spacePercentage = 0.5f;
    int dragTouch = 0;
    bool dragging = false;
    engine::Point lastTouch;
    int activeScreen = 0;
    std::vector<Gui::Control*> dots;
    bool moved = false;
    engine::Point dragStartTouch;
    float dragStartView = 0.0f;
    float view = 0.0f;
    float target = 0.0f;
    float lastTimeStep = 0.0f;
    OpacityButton* leftArrow = nullptr;
    OpacityButton* rightArrow = nullptr;
};

} // namespace Orvane

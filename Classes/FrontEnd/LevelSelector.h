#pragma once

#include "Core/Event.h"
#include "Presentation/Gui/Control.h"
#include "Presentation/Gui/GuiFont.h"
#include "Simulation/Progress/LevelChapter.h"

#include <map>
#include <memory>
#include <vector>

namespace Orvane
{

class GridList;
class LevelInfo;
class LevelItem;
class OpacityButton;

// The level page of the front end: the chapter's title and a paged grid of level tiles, five
// columns by three rows a page. Display fills it with a chapter; while shown it follows the
// levels' star and unlock events. A tap on an unlocked tile raises LevelWasSelected with the
// level's index; a locked tile selects nothing. Tiles of a chapter shown before leave the
// tree at once and are deleted at the page's next frame, never while a touch is delivered to
// them. The chapters' level records must outlive the page.
class LevelSelector : public Gui::Control
{
public:
    explicit LevelSelector(engine::Size screenSize);
    ~LevelSelector() override;

    // Raised with the 0-based index of the tapped level in the chapter shown.
    Events::Event<int> LevelWasSelected;
    Events::Event<Gui::ControlEvent> BackClicked;

    // Shows the chapter's title and its levels, from the first page.
    void Display(LevelChapter::ChapterName chapter);
    void FillGridList(LevelChapter::ChapterName chapter);

    void LevelStarsChanged(LevelInfo* info);
    void LevelUnlockedChanged(LevelInfo* info);
    void ItemWasClicked(Gui::ControlEvent* e);
    void BackButtonClicked(Gui::ControlEvent* e);

    GridList* GetGrid() const { return grid; }
    Gui::Control* GetHeadline() const { return headline; }
    // The tiles shown, in level order.
    std::vector<LevelItem*> GetTiles() const;

private:
    // Deletes the tiles that left the grid.
    void DeleteRetired(Gui::ControlEvent* ignored);
    void Unhook();

    engine::Size screenSize;
    float scale = 1.0f;
    Gui::Control* headline = nullptr;
    OpacityButton* backButton = nullptr;
    GridList* grid = nullptr;
    Gui::GuiFont font;
    std::map<LevelInfo*, LevelItem*> items;
    std::vector<LevelItem*> order;
    std::vector<std::unique_ptr<LevelItem>> retired;
};

} // namespace Orvane

#pragma once

#include "Core/Event.h"
#include "Presentation/Gui/Control.h"
#include "Presentation/Gui/GuiFont.h"
#include "Simulation/Progress/LevelChapter.h"

#include <map>

namespace Orvane
{
namespace Gui
{
class Label;
} // namespace Gui

class ChapterItem;
class GridList;
class OpacityButton;
class PlayerData;

// The chapter page of the front end: a horizontally paged grid with one full-page tile per
// chapter and a last tile that asks the player to rate the game, and the player's star total
// at the top left. It follows the chapters' and the profile's events, so it never needs to be
// rebuilt; moving between its pages drags the front end's wallpaper strip (the GUI root's first
// child) along while this page or the level page shows. The level page is not owned. The
// chapters and the profile must outlive the page.
class ChapterMenu : public Gui::Control
{
public:
    ChapterMenu(engine::Size screenSize, Gui::Control* levelSelector);
    ~ChapterMenu() override;

    // Raised with the chapter of an unlocked tile the player tapped.
    Events::Event<LevelChapter::ChapterName> ChapterWasSelected;
    Events::Event<Gui::ControlEvent> BackClicked;

    // Glides the grid to the page after the chapter's.
    void SetNextChapter(LevelChapter::ChapterName chapter);

    void HookChapter(LevelChapter* chapter, ChapterItem* tile);
    void ChapterStarsChanged(LevelChapter* chapter);
    void ChapterUnlockedChanged(LevelChapter* chapter);
    void TotalStarsChanged(PlayerData* profile);
    void ItemWasClicked(Gui::ControlEvent* e);
    void BackButtonClicked(Gui::ControlEvent* e);
    void OnVisibleChanged(Gui::Control* ignored);
    void ChapterLayerPositionChanged(Gui::Control* layer);

    GridList* GetGrid() const { return grid; }
    // The tile of a chapter, or null.
    ChapterItem* GetTile(LevelChapter::ChapterName chapter) const;
    ChapterItem* GetSupportTile() const { return supportTile; }
    Gui::Label* GetTotalStarsLabel() const { return totalStarsLabel; }

private:
    std::map<LevelChapter*, ChapterItem*> tiles;
    Gui::GuiFont font;
    engine::Size screenSize;
    OpacityButton* backButton = nullptr;
    GridList* grid = nullptr;
    Gui::Label* totalStarsLabel = nullptr;
    Gui::Control* totalStarsIcon = nullptr;
    ChapterItem* supportTile = nullptr;
    Gui::Control* levelSelector = nullptr;
};

} // namespace Orvane

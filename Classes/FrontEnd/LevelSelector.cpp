/*
 * Shows the level page of one chapter and reports which level the player picks. Display sets the
 * headline and refills the grid with one tile per level; items maps each level to its tile, so a
 * change of stars or lock in the progress data reaches the right one. A tap on an unlocked tile
 * raises LevelWasSelected with the 0-based index.
 */
#include "FrontEnd/LevelSelector.h"

#include <algorithm>

#include "FrontEnd/LevelItem.h"
#include "Presentation/Gui/GridList.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Simulation/Progress/LevelInfo.h"
#include "Simulation/Progress/LevelManager.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace Orvane
{

namespace
{

struct Headline
{
    const char* design;
    engine::Size size; // in units of the screen width / 1024
};

// A chapter without a case of its own gets the first chapter's headline.
Headline HeadlineOf(LevelChapter::ChapterName chapter)
{
    switch (chapter)
    {
    case LevelChapter::LivingRoom:
        return {"ChapterMenu/title_chapter02", {491, 119}};
    case LevelChapter::Kitchen:
        return {"ChapterMenu/title_chapter03", {326, 118}};
    case LevelChapter::PlayRoom:
    default:
        return {"ChapterMenu/title_chapter01", {448, 117}};
    }
}

} // namespace

LevelSelector::LevelSelector(engine::Size screenSize)
    : screenSize(screenSize), scale(screenSize.width / 1024.0f)
{
    const float s = scale;
    const float w = screenSize.width;
    const float h = screenSize.height;
    headline = new Gui::Control(this, engine::Point(w / 2 - 361.5f * s, h - 168 * s),
                                engine::Size(723 * s, 118 * s));
    headline->SetDesign("LevelSelect/headline");

    // No size: the back key is the way back.
    backButton = new OpacityButton(this, engine::Point(50 * s, 50 * s), engine::Size());
    backButton->SetDesign("LevelSelect/back");
    backButton->Click.Hook(this, &LevelSelector::BackButtonClicked);

    grid = new GridList(5, 3, screenSize);
    grid->SetLayerSize(engine::Size(w / 2, h / 2));
    grid->SetPosition(engine::Point(0, h / 4));
    grid->SetSize(engine::Size(w, h / 2));
    grid->SetParent(this);

    font.loadFromXML("Font.xml");
    SetSize(screenSize);
    grid->ItemClicked.Hook(this, &LevelSelector::ItemWasClicked);
    Updated.Hook(this, &LevelSelector::DeleteRetired);
}

// The levels belong to the level manager and can outlive this page, so their hooks must not stay
// behind.
LevelSelector::~LevelSelector()
{
    Detach();
    Unhook();
}

void LevelSelector::Display(LevelChapter::ChapterName chapter)
{
    const Headline look = HeadlineOf(chapter);
    headline->SetDesign(look.design);
    headline->SetSize(engine::Size(look.size.width * scale, look.size.height * scale));
    const engine::Size size = headline->GetSize();
    // Centred, with a gap of a quarter of its height above it. On a 2048 wide page the scale is 2,
    // so the 326 wide headline becomes 652 and starts at 1024 - 326 = 698.
    headline->SetPosition(engine::Point(GetSize().width / 2 - size.width / 2,
                                        GetSize().height - 1.25f * size.height));
    FillGridList(chapter);
}

// The map's keys are the only record of which levels were hooked, so they are unhooked before it
// is cleared. The tiles themselves are not deleted here.
void LevelSelector::Unhook()
{
    for (const auto& entry : items)
    {
        entry.first->StarsChanged.UnHook(this, &LevelSelector::LevelStarsChanged);
        entry.first->UnlockedChanged.UnHook(this, &LevelSelector::LevelUnlockedChanged);
    }
    items.clear();
    order.clear();
}

void LevelSelector::FillGridList(LevelChapter::ChapterName chapter)
{
    // The old tiles leave the tree now (no finger can reach them any more) and go at the
    // next frame: this may run inside one of their own touch events.
    for (LevelItem* tile : order)
    {
        retired.emplace_back(tile);
    }
    grid->ClearItems();
    Unhook();

    const LevelChapter* levels = LevelManager::Instance()->GetChapter(chapter);
    // The old tiles are already gone from the grid at this point, so an unknown chapter leaves an
    // empty page.
    if (levels == nullptr)
    {
        return;
    }
    for (int i = 0; i < levels->GetMaxLevels(); ++i)
    {
        LevelInfo* info = levels->GetLevel(i);
        info->StarsChanged.Hook(this, &LevelSelector::LevelStarsChanged);
        info->UnlockedChanged.Hook(this, &LevelSelector::LevelUnlockedChanged);
        auto* tile = new LevelItem(i, info->GetStars(), !info->GetUnlocked(), &font);
        // The rows have half the height of the page: on a screen wider than 4:3 a tile scaled
        // by the width alone would fill its row, so it is scaled by the tighter of the two.
        const float tileScale = std::min(scale, screenSize.height / 768.0f);
        // On a 1280 x 720 screen the width gives 1.25 and the height 0.9375; the smaller one makes
        // the tile about 84.8 x 90.
        tile->SetSize(engine::Size(90.5f * tileScale, 96 * tileScale));
        grid->AddItem(tile);
        items[info] = tile;
        order.push_back(tile);
    }
}

std::vector<LevelItem*> LevelSelector::GetTiles() const
{
    return order;
}

// Runs on the page's own update, when the touch event that caused the refill has returned.
void LevelSelector::DeleteRetired(Gui::ControlEvent*)
{
    retired.clear();
}

// A level that is not on the page now is ignored.
void LevelSelector::LevelStarsChanged(LevelInfo* info)
{
    auto found = items.find(info);
    if (found != items.end())
    {
        found->second->SetStars(info->GetStars());
    }
}

void LevelSelector::LevelUnlockedChanged(LevelInfo* info)
{
    auto found = items.find(info);
    if (found != items.end())
    {
        found->second->SetLocked(!info->GetUnlocked());
    }
}

void LevelSelector::ItemWasClicked(Gui::ControlEvent* e)
{
    // The grid reports a plain control, so the cast filters out anything that is not a level tile.
    auto* tile = dynamic_cast<LevelItem*>(e->sender);
    if (tile == nullptr)
    {
        return;
    }
    if (tile->GetLocked())
    {
        engine::Log::Print(engine::Log::Debug, "LevelSelector", "level is locked");
        return;
    }
    int number = tile->GetNumber();
    engine::Log::Print(engine::Log::Debug, "LevelSelector", "Level no: %i", number);
    // The handlers get a pointer to a local variable, so they must copy the number before they
    // return.
    LevelWasSelected.Invoke(&number);
}

void LevelSelector::BackButtonClicked(Gui::ControlEvent* e)
{
    BackClicked.Invoke(e);
}

} // namespace Orvane

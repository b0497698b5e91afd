/*
 * Builds the paged grid of chapter tiles and keeps it in step with the game's progress. Changes of
 * a chapter arrive as events, are matched to a tile through the tiles map and passed on to it; a
 * change of the player's total updates the total label and the missing stars of the mapped tiles.
 * A tap on the grid goes the other way and ends in a selection event, a log line or the support
 * action. Movement of the grid's layer is copied to the first child of the GUI root.
 */
#include "FrontEnd/ChapterMenu.h"

#include "FrontEnd/ChapterItem.h"
#include "Presentation/Gui/GridList.h"
#include "Presentation/Gui/GuiSystem.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/PlayerData.h"
#include "engine/base/Log.h"

#include <string>

namespace Orvane
{

namespace
{

struct TileLook
{
    LevelChapter::ChapterName chapter;
    const char* button;
    engine::Size buttonSize; // in units of the screen height / 768
    const char* title;
    engine::Size titleSize; // in units of the screen width / 1024
};

// The order is the page order, and the constructor relies on it: the first three rows are hooked
// to their chapters, the fourth becomes the support tile. That last row repeats Kitchen only to
// fill the field.
const TileLook Tiles[] = {
    {LevelChapter::PlayRoom,
     "ChapterMenu/btn_play_chapter01",
     {358, 310},
     "ChapterMenu/title_chapter01",
     {448, 117}},
    {LevelChapter::LivingRoom,
     "ChapterMenu/btn_play_chapter02",
     {260, 263},
     "ChapterMenu/title_chapter02",
     {491, 119}},
    {LevelChapter::Kitchen,
     "ChapterMenu/btn_play_chapter03",
     {263, 288},
     "ChapterMenu/title_chapter03",
     {326, 118}},
    // The last page asks the player to rate the game.
    {LevelChapter::Kitchen,
     "ChapterMenu/btn_play_chapter04",
     {468, 443},
     "ChapterMenu/title_chapter04",
     {748, 105}},
};

} // namespace

ChapterMenu::ChapterMenu(engine::Size screenSize, Gui::Control* levelSelector)
    : screenSize(screenSize), levelSelector(levelSelector)
{
    // Two scales are in use because the screen's proportions vary. On a 1280 x 768 screen s is
    // 1.25 and sh is 1, so the first title becomes 560 wide while its button stays 358 wide.
    const float s = screenSize.width / 1024.0f;
    const float sh = screenSize.height / 768.0f;
    // The page gives up a band of 80 * s at the bottom, and the grid is raised by the same amount:
    // a 1024 x 768 screen has pages of 1024 x 688 starting at y = 80.
    const engine::Size pageSize(screenSize.width, screenSize.height - 80 * s);

    grid = new GridList(1, 1, screenSize);
    grid->SetSpacePercentage(0);
    grid->SetLayerSize(pageSize);
    grid->SetPosition(engine::Point(0, 80 * s));
    grid->SetSize(pageSize);
    grid->SetParent(this);
    grid->GetLayer()->PositionChanged.Hook(this, &ChapterMenu::ChapterLayerPositionChanged);

    font.loadFromXML("Font.xml");

    ChapterItem* made[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        const TileLook& look = Tiles[i];
        // Tiles start unlocked; HookChapter then brings in the real state of the chapter.
        made[i] = new ChapterItem(
            look.chapter, false, &font, look.button,
            engine::Size(look.buttonSize.width * sh, look.buttonSize.height * sh), look.title,
            engine::Size(look.titleSize.width * s, look.titleSize.height * s));
        made[i]->SetSize(pageSize);
        grid->AddItem(made[i]);
    }
    supportTile = made[3];
    // Two zeros differ from the tile's initial -1, so this call takes effect and hides the star
    // count.
    supportTile->SetStars(0, 0);
    supportTile->SetStarsToUnlock(0, 0);

    LevelManager* manager = LevelManager::Instance();
    for (int i = 0; i < 3; ++i)
    {
        HookChapter(manager->GetChapter(Tiles[i].chapter), made[i]);
    }

    totalStarsLabel =
        new Gui::Label(engine::Point(80 * s, screenSize.height - 70 * s), engine::Size(50, 50 * s));
    totalStarsLabel->SetDesign("Font");
    totalStarsLabel->SetFont(&font);
    totalStarsLabel->SetColor(254, 210, 77, 255);
    totalStarsLabel->SetFontSize(80 * s);
    totalStarsLabel->SetHAlign(Gui::Label::HorizontalAlignment::Left);
    totalStarsLabel->SetParent(this);
    const engine::Point label = totalStarsLabel->GetPosition();
    totalStarsIcon = new Gui::Control(
        this,
        engine::Point(label.x - 65 * s, label.y + totalStarsLabel->GetSize().height / 2 - 25 * s),
        engine::Size(50 * s, 50 * s));
    totalStarsIcon->SetDesign("ChapterMenu/star");

    // No size: the back key is the way back.
    backButton = new OpacityButton(this, engine::Point(50 * s, 50 * s), engine::Size());
    backButton->SetDesign("LevelSelect/back");
    backButton->Click.Hook(this, &ChapterMenu::BackButtonClicked);

    grid->ItemClicked.Hook(this, &ChapterMenu::ItemWasClicked);
    VisibleChanged.Hook(this, &ChapterMenu::OnVisibleChanged);
    PlayerData::Instance()->TotalStarsChanged.Hook(this, &ChapterMenu::TotalStarsChanged);
    // The first call fills in the total by hand, as no event has been raised yet. It must come
    // after totalStarsLabel is made, since the handler writes to it.
    TotalStarsChanged(PlayerData::Instance());
}

ChapterMenu::~ChapterMenu()
{
    // Detaching comes first, while the font member still exists. The profile and the chapters live
    // on after this page, so its handlers have to be removed from their events below.
    Detach();
    PlayerData::Instance()->TotalStarsChanged.UnHook(this, &ChapterMenu::TotalStarsChanged);
    for (const auto& entry : tiles)
    {
        entry.first->StarsChanged.UnHook(this, &ChapterMenu::ChapterStarsChanged);
        entry.first->UnlockedChanged.UnHook(this, &ChapterMenu::ChapterUnlockedChanged);
    }
}

void ChapterMenu::HookChapter(LevelChapter* chapter, ChapterItem* tile)
{
    if (chapter == nullptr)
    {
        return;
    }
    // The map entry must exist before the two handlers are called, because they look the tile up
    // there and do nothing when it is not found. Calling them directly gives the tile the
    // chapter's current stars and lock state without waiting for a change.
    tiles[chapter] = tile;
    chapter->StarsChanged.Hook(this, &ChapterMenu::ChapterStarsChanged);
    chapter->UnlockedChanged.Hook(this, &ChapterMenu::ChapterUnlockedChanged);
    ChapterStarsChanged(chapter);
    ChapterUnlockedChanged(chapter);
    tile->SetStarsToUnlock(PlayerData::Instance()->GetTotalStars(), chapter->GetStarsToUnlock());
}

// The search goes through the hooked chapters and not through the tiles' own chapter values. The
// support tile also carries Kitchen but is not hooked by the constructor, so asking for Kitchen
// gives the real chapter tile.
ChapterItem* ChapterMenu::GetTile(LevelChapter::ChapterName chapter) const
{
    for (const auto& entry : tiles)
    {
        if (entry.first->GetName() == chapter)
        {
            return entry.second;
        }
    }
    return nullptr;
}

void ChapterMenu::ChapterStarsChanged(LevelChapter* chapter)
{
    auto found = tiles.find(chapter);
    if (found != tiles.end())
    {
        found->second->SetStars(chapter->GetStars(), chapter->GetTotalStars());
    }
}

void ChapterMenu::ChapterUnlockedChanged(LevelChapter* chapter)
{
    auto found = tiles.find(chapter);
    if (found != tiles.end())
    {
        found->second->SetLocked(!chapter->GetUnlocked());
    }
}

void ChapterMenu::TotalStarsChanged(PlayerData* profile)
{
    const int total = profile->GetTotalStars();
    totalStarsLabel->SetText(std::to_string(total));
    for (const auto& entry : tiles)
    {
        // Both values matter here: a chapter that needs 30 stars shows 8 to go at a total of 22
        // and 7 once the total is 23.
        entry.second->SetStarsToUnlock(total, entry.first->GetStarsToUnlock());
    }
}

void ChapterMenu::ItemWasClicked(Gui::ControlEvent* e)
{
    // This test must come before the general case: the support tile is an unlocked ChapterItem too
    // and would otherwise be reported as a choice of Kitchen.
    if (e->sender == supportTile)
    {
        PlayerData::Instance()->InspireDevelopers();
        return;
    }
    auto* tile = dynamic_cast<ChapterItem*>(e->sender);
    if (tile == nullptr)
    {
        return;
    }
    if (tile->GetLocked())
    {
        engine::Log::Print(engine::Log::Debug, "ChapterMenu", "Chapter is locked");
        return;
    }
    LevelChapter::ChapterName chapter = tile->GetChapter();
    engine::Log::Print(engine::Log::Debug, "ChapterMenu", "Chapter no: %i",
                       static_cast<int>(chapter));
    ChapterWasSelected.Invoke(&chapter);
}

void ChapterMenu::BackButtonClicked(Gui::ControlEvent* e)
{
    Gui::Control* root = Root();
    // The first child of the root is moved one screen width to the left before BackClicked is
    // raised, so handlers of that event find it already there. Outside a GuiSystem only the event
    // is raised.
    if (dynamic_cast<Gui::GuiSystem*>(root) != nullptr && root->ChildrenCount() > 0)
    {
        root->GetChild(0)->SetPosition(engine::Point(-screenSize.width, 0));
    }
    BackClicked.Invoke(e);
}

void ChapterMenu::SetNextChapter(LevelChapter::ChapterName chapter)
{
    // The enum value serves as a page number, so its values have to follow the order of the pages.
    grid->MoveScreens(static_cast<int>(chapter) + 1);
}

void ChapterMenu::OnVisibleChanged(Gui::Control*)
{
    // Layer movements are ignored while neither page shows, so a change of visibility has to bring
    // the strip up to date.
    ChapterLayerPositionChanged(grid->GetLayer());
}

void ChapterMenu::ChapterLayerPositionChanged(Gui::Control* layer)
{
    // Only in the front end's tree, and only while this page or the level page shows there.
    Gui::Control* root = Root();
    if (dynamic_cast<Gui::GuiSystem*>(root) == nullptr || root->ChildrenCount() == 0)
    {
        return;
    }
    const bool levelsShown = levelSelector != nullptr && levelSelector->Root() == root &&
                             levelSelector->GetGlobalVisible();
    if (!GetGlobalVisible() && !levelsShown)
    {
        return;
    }
    Gui::Control* strip = root->GetChild(0);
    // If this page is itself the first child, moving it would move its own layer along with it, so
    // it is left alone.
    if (strip != this)
    {
        strip->SetPosition(layer->GetGlobalPosition());
    }
}

} // namespace Orvane

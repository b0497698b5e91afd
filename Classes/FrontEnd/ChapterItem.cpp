/*
 * Builds a chapter tile from child controls and lays them out from the tile's current size.
 * Setters for the lock and the missing stars store their value and mark the tile dirty, and
 * Refresh later turns it into controls and positions; the earned stars update their label and icon
 * at once. Unlocking hooks the press handlers that dim the tile while it is held, and locking
 * removes them.
 */
#include "FrontEnd/ChapterItem.h"

#include "Presentation/Gui/Label.h"

#include <string>

namespace Orvane
{

// The member starts as the opposite of the argument, so the SetLocked call in the body, which gets
// the argument, sees a change and does its work. With locked = false the member starts true and
// Down and Up are hooked; with equal values the early return would leave the tile without its
// pressed look.
ChapterItem::ChapterItem(LevelChapter::ChapterName chapter, bool locked, Gui::GuiFont* font,
                         const std::string& buttonDesign, engine::Size buttonSize,
                         const std::string& titleDesign, engine::Size titleSize)
    : font(font), chapter(chapter), locked(!locked)
{
    SizeChanged.Hook(this, &ChapterItem::ControlResized);
    title = new Gui::Control(this, engine::Point(), titleSize);
    title->SetDesign(titleDesign);
    button = new Gui::Control(this, engine::Point(), buttonSize);
    button->SetDesign(buttonDesign);
    SetLocked(locked);
    SetDirty();
    starsLabel = MakeLabel("");
    starsIcon = new Gui::Control(this);
    starsIcon->SetDesign("ChapterMenu/star");
    toGoLabel = MakeLabel("to go");
}

ChapterItem::~ChapterItem()
{
    Detach();
}

Gui::Label* ChapterItem::MakeLabel(const std::string& text)
{
    auto* label = new Gui::Label(engine::Point(), engine::Size());
    label->SetDesign("Font");
    label->SetFont(font);
    label->SetColor(254, 210, 77, 255);
    label->SetText(text);
    label->SetParent(this);
    return label;
}

void ChapterItem::SetStars(int earned, int total)
{
    // The count starts at -1, so a first call with 0 earned stars still sets the text and the
    // visibility.
    if (earned == stars)
    {
        return;
    }
    stars = earned;
    starsLabel->SetText(std::to_string(stars) + "/" + std::to_string(total));
    const bool shown = stars != 0 || total != 0;
    starsLabel->SetVisible(shown);
    starsIcon->SetVisible(shown);
}

void ChapterItem::SetLocked(bool newLocked)
{
    // This return also keeps the press handlers from being hooked twice when the same state is set
    // again.
    if (newLocked == locked)
    {
        return;
    }
    locked = newLocked;
    SetDirty();
    if (locked)
    {
        Down.UnHook(this, &ChapterItem::IsDown);
        Up.UnHook(this, &ChapterItem::IsUp);
    }
    else
    {
        Down.Hook(this, &ChapterItem::IsDown);
        Up.Hook(this, &ChapterItem::IsUp);
    }
}

void ChapterItem::SetStarsToUnlock(int have, int needed)
{
    starsToUnlock = needed - have;
    SetDirty();
}

void ChapterItem::SetPressedAlpha(float alpha)
{
    SetColor(1.0f, 1.0f, 1.0f, alpha);
    button->SetColor(1.0f, 1.0f, 1.0f, alpha);
    if (lock != nullptr)
    {
        lock->SetColor(1.0f, 1.0f, 1.0f, alpha);
    }
}

void ChapterItem::IsDown(Gui::ControlEvent*)
{
    SetPressedAlpha(0.5f);
}

void ChapterItem::IsUp(Gui::ControlEvent*)
{
    SetPressedAlpha(1.0f);
}

void ChapterItem::ControlResized(Gui::Control*)
{
    SetDirty();
}

void ChapterItem::Refresh()
{
    const float w = GetSize().width;
    const float h = GetSize().height;
    // Offsets and font sizes below are given for a tile 768 high and scaled by t.
    const float t = h / 768.0f;
    // The lock parts are rebuilt on each refresh, so the old ones go first. The pointers must be
    // null afterwards, because an unlocked tile makes no new ones and SetPressedAlpha tests lock.
    delete lock;
    delete lockNumber;
    delete lockStar;
    lock = nullptr;
    lockNumber = nullptr;
    lockStar = nullptr;
    if (locked)
    {
        lock = new Gui::Control(this, engine::Point(w / 2 + 80 * t, h / 2 - 80 * t),
                                engine::Size(130 * t, 144 * t));
        lock->SetDesign("ChapterMenu/locked");
        lock->SetAnchor(engine::Point(0.24615385f, 0.7986111f));
        lockStar = new Gui::Control(this, engine::Point(w / 2, h / 2 - 225 * t),
                                    engine::Size(50 * t, 50 * t));
        lockStar->SetDesign("ChapterMenu/star");
        const engine::Point star = lockStar->GetPosition();
        lockNumber = MakeLabel(std::to_string(starsToUnlock));
        lockNumber->SetPosition(engine::Point(star.x - 5 * t, star.y));
        lockNumber->SetSize(engine::Size(0, 50 * t));
        lockNumber->SetFontSize(80 * t);
        lockNumber->SetHAlign(Gui::Label::HorizontalAlignment::Right);
        toGoLabel->SetPosition(engine::Point(star.x, star.y - 40 * t));
        toGoLabel->SetHAlign(Gui::Label::HorizontalAlignment::Center);
        toGoLabel->SetFontSize(80 * t);
    }
    toGoLabel->SetVisible(locked);
    const engine::Size titleSize = title->GetSize();
    // This leaves a quarter of the title's height free above it: a title 117 high on a tile 688
    // high starts at 541.75 and ends 29.25 below the top.
    title->SetPosition(engine::Point(w / 2 - titleSize.width / 2, h - 1.25f * titleSize.height));
    const engine::Size buttonSize = button->GetSize();
    button->SetPosition(engine::Point(w / 2 - buttonSize.width / 2, h / 2 - buttonSize.height / 2));
    starsLabel->SetPosition(engine::Point(w - 160 * t, h - 70 * t));
    starsLabel->SetSize(engine::Size(50, 50 * t));
    starsLabel->SetFontSize(80 * t);
    starsLabel->SetHAlign(Gui::Label::HorizontalAlignment::Left);
    const engine::Point label = starsLabel->GetPosition();
    starsIcon->SetSize(engine::Size(50 * t, 50 * t));
    starsIcon->SetPosition(
        engine::Point(label.x - 65 * t, label.y + starsLabel->GetSize().height / 2 - 25 * t));
}

} // namespace Orvane

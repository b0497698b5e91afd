/*
 * Draws one level tile and keeps it in step with its stars, lock and size. The setters and a
 * resize only mark the tile dirty; Refresh then deletes the lock and stars and builds them again
 * from the current values. Touch events change just the opacity, without a rebuild.
 */
#include "FrontEnd/LevelItem.h"

#include "Presentation/Gui/Label.h"

#include <string>

namespace Orvane
{

// The member starts as the opposite of the argument, so the SetLocked call in the body sees a
// change and takes its normal path. Inside the body, locked and stars mean the parameters.
LevelItem::LevelItem(int number, int stars, bool locked, Gui::GuiFont* font)
    : number(number), stars(stars), locked(!locked)
{
    SetDesign("LevelSelect/level_bg");
    SetStars(stars);
    SetLocked(locked);
    SetDirty();
    numberLabel = new Gui::Label(engine::Point(), engine::Size(10, 10));
    numberLabel->SetFont(font);
    numberLabel->SetText(std::to_string(number + 1));
    numberLabel->SetParent(this);
    SizeChanged.Hook(this, &LevelItem::ControlResized);
    Down.Hook(this, &LevelItem::IsDown);
    Up.Hook(this, &LevelItem::IsUp);
}

LevelItem::~LevelItem()
{
    Detach();
}

void LevelItem::SetStars(int n)
{
    if (n != stars)
    {
        stars = n;
        SetDirty();
    }
}

void LevelItem::SetLocked(bool b)
{
    if (b != locked)
    {
        locked = b;
        SetDirty();
    }
}

void LevelItem::ControlResized(Gui::Control*)
{
    SetDirty();
    numberLabel->SetSize(GetSize());
    numberLabel->SetFontSize(0.7f * GetSize().height);
}

void LevelItem::SetPressedAlpha(float alpha)
{
    SetColor(1.0f, 1.0f, 1.0f, alpha);
    if (lock != nullptr)
    {
        lock->SetColor(1.0f, 1.0f, 1.0f, alpha);
    }
    for (Gui::Control* star : starControls)
    {
        star->SetColor(1.0f, 1.0f, 1.0f, alpha);
    }
}

void LevelItem::IsDown(Gui::ControlEvent*)
{
    SetPressedAlpha(0.5f);
}

void LevelItem::IsUp(Gui::ControlEvent*)
{
    SetPressedAlpha(1.0f);
}

// Parts are measured in units of a 200 wide tile. At that width x is 1, a star is 84 wide, and
// three stars start at 15, 57 and 99. Pointers from GetLock or GetStarControls do not outlast the
// next refresh.
void LevelItem::Refresh()
{
    const float w = GetSize().width;
    const float h = GetSize().height;
    const float x = w / 200.0f;
    delete lock;
    lock = nullptr;
    if (locked)
    {
        lock = new Gui::Control(this, engine::Point(w / 2 - 50 * x, 0.15f * h - 49 * x),
                                engine::Size(100 * x, 98 * x));
        lock->SetDesign("LevelSelect/lock");
    }
    for (Gui::Control* star : starControls)
    {
        delete star;
    }
    starControls.clear();
    const engine::Size starSize(84 * x, 93 * x);
    for (int i = 0; i < stars; ++i)
    {
        // Each star half a star's width right of the one before, overlapping it.
        auto* star = new Gui::Control(
            this, engine::Point(15 * x + i * starSize.width / 2, 0.2f * h - starSize.height / 2),
            starSize);
        star->SetDesign("LevelSelect/star");
        starControls.push_back(star);
    }
}

} // namespace Orvane

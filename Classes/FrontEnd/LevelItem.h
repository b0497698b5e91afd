#pragma once

#include "Presentation/Gui/Control.h"

#include <vector>

namespace Orvane
{
namespace Gui
{
class GuiFont;
class Label;
} // namespace Gui

// One tile of the level page: the level's number, a row of overlapping stars for the stars
// earned and, while the level is locked, a lock over its lower part. Pressed it turns half
// transparent, locked or not. The tile lays itself out when the GUI root refreshes it; its
// parts are its children. The font is not owned.
class LevelItem : public Gui::Control
{
public:
    // number: the 0-based level index; the tile shows number + 1.
    LevelItem(int number, int stars, bool locked, Gui::GuiFont* font);
    ~LevelItem() override;

    void SetStars(int n);
    void SetLocked(bool b);
    int GetNumber() const { return number; }
    int GetStars() const { return stars; }
    bool GetLocked() const { return locked; }

    void ControlResized(Gui::Control* ignored);
    void IsDown(Gui::ControlEvent* e);
    void IsUp(Gui::ControlEvent* e);
    void Refresh() override;

    Gui::Label* GetNumberLabel() const { return numberLabel; }
    // Made by the refresh: the lock while locked (else null) and one control per star.
    Gui::Control* GetLock() const { return lock; }
    const std::vector<Gui::Control*>& GetStarControls() const { return starControls; }

private:
    void SetPressedAlpha(float alpha);

    int number = 0;
    int stars = 0;
    bool locked = false;
    Gui::Label* numberLabel = nullptr;
    Gui::Control* lock = nullptr;
    std::vector<Gui::Control*> starControls;
};

} // namespace Orvane

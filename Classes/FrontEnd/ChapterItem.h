#pragma once

#include "Presentation/Gui/Control.h"
#include "Simulation/Progress/LevelChapter.h"

#include <string>

namespace Orvane
{
namespace Gui
{
class GuiFont;
class Label;
} // namespace Gui

// One full-page tile of the chapter page: the chapter's picture button and title, the stars
// earned out of those reachable and, while the chapter is locked, a lock with the number of
// stars still to go. Only an unlocked tile takes the pressed look. The tile lays itself out
// when the GUI root refreshes it; its parts are its children. The font is not owned.
class ChapterItem : public Gui::Control
{
public:
    ChapterItem(LevelChapter::ChapterName chapter, bool locked, Gui::GuiFont* font,
                const std::string& buttonDesign, engine::Size buttonSize,
                const std::string& titleDesign, engine::Size titleSize);
    ~ChapterItem() override;

    // Shows "earned/total"; both 0 hide the count. An unchanged earned count changes nothing.
    void SetStars(int earned, int total);
    void SetLocked(bool newLocked);
    // The stars to go: needed - have.
    void SetStarsToUnlock(int have, int needed);

    void IsDown(Gui::ControlEvent* e);
    void IsUp(Gui::ControlEvent* e);
    void ControlResized(Gui::Control* ignored);
    void Refresh() override;

    LevelChapter::ChapterName GetChapter() const { return chapter; }
    int GetStars() const { return stars; }
    int GetStarsToUnlock() const { return starsToUnlock; }
    bool GetLocked() const { return locked; }

    Gui::Control* GetButton() const { return button; }
    Gui::Control* GetTitle() const { return title; }
    Gui::Label* GetStarsLabel() const { return starsLabel; }
    Gui::Control* GetStarsIcon() const { return starsIcon; }
    Gui::Label* GetToGoLabel() const { return toGoLabel; }
    // The lock and its count exist only while the tile is locked (after a refresh).
    Gui::Control* GetLock() const { return lock; }
    Gui::Control* GetLockStar() const { return lockStar; }
    Gui::Label* GetLockNumber() const { return lockNumber; }

private:
    Gui::Label* MakeLabel(const std::string& text);
    void SetPressedAlpha(float alpha);

    Gui::GuiFont* font = nullptr;
    LevelChapter::ChapterName chapter = LevelChapter::PlayRoom;
    int stars = -1;
    int starsToUnlock = 0;
    bool locked = false;
    Gui::Control* button = nullptr;
    Gui::Control* title = nullptr;
    Gui::Label* starsLabel = nullptr;
    Gui::Control* starsIcon = nullptr;
    Gui::Label* toGoLabel = nullptr;
    Gui::Control* lock = nullptr;
    Gui::Control* lockStar = nullptr;
    Gui::Label* lockNumber = nullptr;
};

} // namespace Orvane

#pragma once

#include "Presentation/Gui/Control.h"

#include <array>

namespace Orvane
{
namespace Gui
{
class GuiFont;
class Label;
} // namespace Gui

// The turn's multiplier on the heads-up display: five triangles that light up one by one in
// the multiplier's colour as the multiplier counter grows, and an "x" label in a box that
// flashes and shakes when the multiplier steps up. It slides in from the right with the first
// score of a turn and out again 2 s after the last news. The font is not owned.
// A per-frame loop stopped earlier in the same frame ignores the call the frame still makes.
class ComboWheel : public Gui::Control
{
public:
    ComboWheel(Gui::Control* parent, engine::Point position, engine::Size size, Gui::GuiFont* font);

    // The layout is fixed at construction.
    void Refresh() override {}

    // A base-score change: lights triangle `counter` (0..4) and the box in the colour; counter 0
    // with multiplier 1 starts a new wheel with every triangle dark and "x1".
    void SetWheelColor(int counter, int multiplier, const Color& color);
    // The multiplier stepped up: "x" and m, a flash and a shake.
    void SetMultiplier(int m);
    void Show();
    void Hide();
    // Out of view and hidden at once.
    void Reset();
    // Where the multiplier text is on the screen: its label's global position plus half its
    // size.
    engine::Point GetMultiplierPosition() const;
    bool GetIsShown() const { return isShown; }

    Gui::Control* GetTriangle(int i) const { return triangles[static_cast<std::size_t>(i)]; }
    Gui::Label* GetMultiplierLabel() const { return multiplierLabel; }
    Gui::Label* GetBackLabel() const { return backLabel; }
    Gui::Control* GetBox() const { return box; }
    Gui::Control* GetTextImage() const { return textImage; }
    engine::Point GetHomePosition() const { return homePosition; }

private:
    void StartFlash();
    void FlashLoop(Gui::ControlEvent* e);
    void StartShake();
    void ShakeLoop(Gui::ControlEvent* e);
    void StartSlide();
    void UpdateShow(Gui::ControlEvent* e);
    void StopShow();
    void StartSleep();
    void CheckSleep(Gui::ControlEvent* e);
    void StopSleep();
    Gui::Label* MakeLabel(engine::Point position, float fontSize);

    std::array<Gui::Control*, 5> triangles{};
    Gui::GuiFont* font = nullptr;
    Gui::Label* backLabel = nullptr;
    Gui::Label* multiplierLabel = nullptr;
    Gui::Control* box = nullptr;
    Gui::Control* boxHighlight = nullptr;
    Gui::Control* textImage = nullptr;
    float flashTime = 0.0f;
    bool flashing = false;
    float shakeTime = 0.0f;
    engine::Point homePosition;
    bool shaking = false;
    bool sliding = false;
    bool showing = false;
    bool isShown = false;
    float slideProgress = 0.0f;
    float sleepTime = 0.0f;
    bool sleeping = false;
    // k: the wheel's width over its design width.
    float unit = 1.0f;
};

} // namespace Orvane

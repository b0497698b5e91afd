#pragma once

#include "Core/Event.h"
#include "Presentation/Gui/Control.h"
#include "Simulation/Objects/Toy.h"

#include <array>
#include <string>
#include <vector>

namespace Orvane
{
namespace Gui
{
class GuiFont;
class Label;
} // namespace Gui
class SlotMachine;

// The slot machine on the heads-up display: the toys collected in this turn (up to three icons)
// and, at the cash-out, a 4.45 s show of a banner with the combo's name, bulbs, and the value
// rising up the screen, after which PointsAdded lets the level score count up. It slides up into
// view while the machine holds toys and down out of it when it empties. The machine and the font
// are not owned and must outlive the panel. The toys are read only when they enter a slot.
// A per-frame loop stopped earlier in the same frame ignores the call the frame still makes.
class SlotMachineControl : public Gui::Control
{
public:
    SlotMachineControl(Gui::Control* parent, engine::Point position, engine::Size size,
                       SlotMachine* machine, Gui::GuiFont* font);
    ~SlotMachineControl() override;

    // The cash-out value may now be counted into the score (raised every frame from 95 % of the
    // show until it ends).
    Events::Event<SlotMachineControl> PointsAdded;
    // H / 768, set by the owner right after construction.
    float heightScale = 1.0f;

    // Rebuilds the icons, except during a cash-out show.
    void Refresh() override;
    void Show();
    void Hide();
    // Ends any show and slide: out of view, not cashing out.
    void Stop();
    void SetTransparency(float a);
    bool IsShown() const { return showTarget; }
    bool ShowingAnyItems() const { return !toyIcons.empty(); }

    bool IsCashingOut() const { return cashingOut; }
    int GetComboMultiplier() const { return comboMultiplier; }
    Gui::Label* GetComboLabel() const { return comboLabel; }
    Gui::Control* GetBanner() const { return titleBackground; }
    const std::vector<Gui::Control*>& GetToyIcons() const { return toyIcons; }
    const std::vector<Gui::Control*>& GetLights() const { return lights; }
    engine::Point GetHomePosition() const { return homePosition; }

private:
    void SlotAdded(SlotMachine* machine);
    void CashOut(SlotMachine* machine);
    void Reset(SlotMachine* machine);
    void BuildIcons();
    void UpdaterLoop(Gui::ControlEvent* e);
    void UpdateShow(Gui::ControlEvent* e);
    void UpdateShowHide(float p);
    void StartSlide();
    void StopShow();
    void StartFlash();
    void FlashLoop(Gui::ControlEvent* e);
    void StopFlash();
    void CreateLight(engine::Point position, float rotation);
    void RemoveLights();
    void StopCashOutTimer();

    float scale = 1.0f;
    SlotMachine* slotMachine = nullptr;
    Gui::GuiFont* font = nullptr;
    std::vector<Gui::Control*> toyIcons;
    // The types of the toys in the machine, in slot order, read as each went in.
    std::vector<ORVToyType> collected;
    float hideTime = 0.0f;
    bool cashingOut = false;
    bool timerRunning = false;
    bool showTarget = false;
    bool sliding = false;
    float showProgress = 0.0f;
    engine::Point homePosition;
    Gui::Control* titleBackground = nullptr;
    Gui::Label* comboLabel = nullptr;
    Gui::Control* background = nullptr;
    float flashTime = 0.0f;
    float flashDuration = 4.45f;
    bool flashing = false;
    std::string scoreText;
    bool pairCombo = false;
    ORVToyType pairType = ToyBall;
    std::array<ORVToyType, 3> slotTypes{};
    int comboMultiplier = 1;
    int nextBulb = 0;
    std::vector<Gui::Control*> bulbs;
    std::vector<Gui::Control*> lights;
    std::array<const char*, 3> bulbDesigns{{"UI/bulb_blue", "UI/bulb_red", "UI/bulb_yellow"}};
};

} // namespace Orvane

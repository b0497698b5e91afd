#pragma once

#include "Core/Event.h"
#include "Presentation/Gui/Control.h"

#include <memory>

namespace Orvane
{

class OpacityButton;
namespace Gui
{
class GuiFont;
class Label;
} // namespace Gui

// A quit panel: "do you want to quit?" on a framed brown panel in the middle of the page, with
// a "yes" and a "no" button. It only raises the choice (Exited for yes, Cancelled for no); the
// owner decides what follows. The page owns its font and controls.
class ExitMenu : public Gui::Control
{
public:
    explicit ExitMenu(engine::Size size);
    ~ExitMenu() override;

    Events::Event<Gui::ControlEvent> Cancelled;
    Events::Event<Gui::ControlEvent> Exited;

    void CancelButtonClicked(Gui::ControlEvent* e);
    void ExitButtonClicked(Gui::ControlEvent* e);

    Gui::Control* GetPanel() const { return panel; }
    Gui::Label* GetMessage() const { return message; }
    OpacityButton* GetYesButton() const { return yesButton; }
    OpacityButton* GetNoButton() const { return noButton; }

private:
    OpacityButton* MakeButton(float centreX, const char* text);

    std::unique_ptr<Gui::GuiFont> font;
    float scale = 1.0f;
    Gui::Control* panel = nullptr;
    Gui::Label* message = nullptr;
    OpacityButton* yesButton = nullptr;
    OpacityButton* noButton = nullptr;
};

} // namespace Orvane

/*
 * Hooks its own Down, Up and Click in the constructor and answers them with a colour or a sound. A
 * cancelled touch raises Up without Click, so the button then returns to white silently.
 */
#include "Presentation/Gui/OpacityButton.h"

namespace Orvane
{

OpacityButton::OpacityButton(Gui::Control* parent, engine::Point position, engine::Size size)
    : Gui::Control(parent, position, size)
{
    Down.Hook(this, &OpacityButton::IsDown);
    Up.Hook(this, &OpacityButton::IsUp);
    Click.Hook(this, &OpacityButton::OnClicked);
}

void OpacityButton::IsDown(Gui::ControlEvent*)
{
    if (darken)
    {
        SetColor(0.5f, 0.5f, 0.5f, 1.0f);
    }
    else
    {
        SetColor(1.0f, 1.0f, 1.0f, 0.5f);
    }
}

void OpacityButton::IsUp(Gui::ControlEvent*)
{
    // Any colour set before the press is replaced, not restored.
    SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

void OpacityButton::OnClicked(Gui::ControlEvent*)
{
    audio.PlaySound("Button.ogg");
}

} // namespace Orvane

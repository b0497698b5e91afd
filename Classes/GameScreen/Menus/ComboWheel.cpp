/*
 * Shows the combo state as a wheel that slides, flashes, shakes and hides itself after a pause.
 * Each of these four effects is a loop hooked to the control's Updated event, with its own timer
 * or progress and a flag that says whether it is hooked. Starting an effect again refreshes its
 * timer without hooking the loop twice. SetWheelColor drives the display and restarts the pause
 * through Show, while SetMultiplier only changes the text and adds the flash and shake. Slide and
 * shake both write the control's position, measured from homePosition.
 */
#include "GameScreen/Menus/ComboWheel.h"

#include "Core/Random.h"
#include "Core/TransitionHelper.h"
#include "Presentation/Gui/Label.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Orvane
{

namespace
{
float H1(float u)
{
    return Utils::TransitionHelper::HermiteInterpolate(u, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}
} // namespace

ComboWheel::ComboWheel(Gui::Control* parent, engine::Point position, engine::Size size,
                       Gui::GuiFont* font)
    : Gui::Control(parent, position, size), font(font), homePosition(position),
      unit(size.width / 438.0f)
{
    // Child sizes and offsets are in units of a 438 wide design, so k scales them to the actual
    // width: a wheel 219 wide gives 0.5 and halves them.
    const float k = unit;
    const float w = size.width;
    const float h = size.height;
    SetDesign("ComboWheel/wheel");
    for (std::size_t i = 0; i < triangles.size(); ++i)
    {
        auto* triangle =
            new Gui::Control(this, engine::Point(w * 244.0f / 438.0f, h - h * 235.0f / 378.0f),
                             engine::Size(136.0f * k, 117.0f * k));
        // The anchor lies outside the triangle, so the rotations, 72 degrees apart, spread the
        // five around a shared point instead of turning each in place.
        triangle->SetAnchor(engine::Point(0.5f, -0.1f));
        triangle->SetRotation(36.0f + 72.0f * static_cast<float>(i));
        triangle->SetDesign("ComboWheel/triangle");
        triangles[i] = triangle;
    }
    textImage = new Gui::Control(this, engine::Point(182.0f * k, 185.0f * k),
                                 engine::Size(248.0f * k, 172.0f * k));
    textImage->SetDesign("ComboWheel/text");
    box = new Gui::Control(this, engine::Point(20.0f * k, 221.0f * k),
                           engine::Size(124.0f * k, 131.0f * k));
    box->SetDesign("ComboWheel/box");
    // MakeLabel parents the label to box and scales by unit, so both must be set before this call.
    backLabel = MakeLabel(engine::Point(80.0f * k, 18.0f * k), 130.0f * k);
    backLabel->SetColor(183, 183, 183, 128);
    backLabel->SetVisible(false);
    multiplierLabel = MakeLabel(engine::Point(75.0f * k, 23.0f * k), 110.0f * k);
    multiplierLabel->SetColor(60, 60, 60, 216);
    boxHighlight = new Gui::Control(box, engine::Point(8.0f * k, 33.0f * k),
                                    engine::Size(101.0f * k, 97.0f * k));
    boxHighlight->SetDesign("ComboWheel/box_highlight");
}

Gui::Label* ComboWheel::MakeLabel(engine::Point position, float fontSize)
{
    auto* label = new Gui::Label(position, engine::Size(50.0f * unit, 70.0f * unit));
    label->SetParent(box);
    // The rotation applies at the next layout, so it goes before the text.
    label->SetRotation(-45.0f);
    label->SetDesign("UI/Font");
    label->SetFont(font);
    label->SetFontSize(fontSize);
    label->SetHAlign(Gui::Label::HorizontalAlignment::Center);
    label->SetVAlign(Gui::Label::VerticalAlignment::Bottom);
    return label;
}

void ComboWheel::SetWheelColor(int counter, int multiplier, const Color& color)
{
    // Only this pair darkens the wheel. Counter 0 at a higher multiplier leaves the triangles lit
    // earlier as they are and recolours just the first.
    if (counter == 0 && multiplier == 1)
    {
        for (Gui::Control* triangle : triangles)
        {
            triangle->SetVisible(false);
        }
        box->SetVisible(false);
        backLabel->SetText("x1");
        multiplierLabel->SetText("x1");
    }
    Show();
    // A counter outside 0 to 4 lights no triangle, but the box still takes the colour and the
    // wheel still shows.
    if (counter >= 0 && counter < static_cast<int>(triangles.size()))
    {
        Gui::Control* triangle = triangles[static_cast<std::size_t>(counter)];
        triangle->SetVisible(true);
        triangle->SetColor(color);
    }
    box->SetVisible(true);
    box->SetColor(color);
    // Show starts the slide but does not touch visibility, which Reset turned off.
    SetVisible(true);
}

void ComboWheel::SetMultiplier(int m)
{
    const std::string text = "x" + std::to_string(m);
    backLabel->SetText(text);
    multiplierLabel->SetText(text);
    StartFlash();
    StartShake();
}

void ComboWheel::Show()
{
    // isShown records whether the wheel should end up in view, while showing gives the direction
    // of the current slide. They differ once a slide in has finished, as StopShow clears showing.
    isShown = true;
    showing = true;
    StartSlide();
    StartSleep();
}

void ComboWheel::Hide()
{
    isShown = false;
    showing = false;
    // A slide already under way keeps its progress and simply reverses from where it is.
    StartSlide();
}

void ComboWheel::Reset()
{
    isShown = false;
    showing = false;
    StopShow();
    // Out of view, so the next Show slides in again.
    slideProgress = 0.0f;
    SetPosition(engine::Point(homePosition.x + 1.3f * GetSize().width, homePosition.y));
    SetVisible(false);
}

engine::Point ComboWheel::GetMultiplierPosition() const
{
    const engine::Point p = multiplierLabel->GetGlobalPosition();
    const engine::Size s = multiplierLabel->GetSize();
    return engine::Point(p.x + s.width / 2.0f, p.y + s.height / 2.0f);
}

void ComboWheel::StartFlash()
{
    flashTime = 1.0f;
    if (!flashing)
    {
        flashing = true;
        Updated.Hook(this, &ComboWheel::FlashLoop);
    }
}

void ComboWheel::FlashLoop(Gui::ControlEvent* e)
{
    if (!flashing)
    {
        return;
    }
    flashTime -= e->timeStep;
    if (flashTime <= 0.0f)
    {
        textImage->SetOpacity(1.0f);
        flashing = false;
        Updated.UnHook(this, &ComboWheel::FlashLoop);
        return;
    }
    // Blinks in periods of 0.1 s, bright for the last half of each as the time counts down: 0.97
    // leaves 0.07 and is dim, 0.93 leaves 0.03 and is bright.
    textImage->SetOpacity(std::fmod(flashTime, 0.1f) < 0.05f ? 1.0f : 0.2f);
}

void ComboWheel::StartShake()
{
    shakeTime = 0.5f;
    if (!shaking)
    {
        shaking = true;
        Updated.Hook(this, &ComboWheel::ShakeLoop);
    }
}

void ComboWheel::ShakeLoop(Gui::ControlEvent* e)
{
    if (!shaking)
    {
        return;
    }
    shakeTime -= e->timeStep;
    if (shakeTime <= 0.0f)
    {
        // Puts the wheel back exactly, since the last random offset would otherwise remain.
        SetPosition(homePosition);
        shaking = false;
        Updated.UnHook(this, &ComboWheel::ShakeLoop);
        return;
    }
    // The reach shrinks with the time left, from 20 design units at 0.5 s to nothing. Offsets are
    // taken from homePosition and not from the current position, so they do not add up to a drift.
    const float reach = 40.0f * shakeTime * unit;
    const float dx = (Utils::Random::Fraction() * 2.0f - 1.0f) * reach;
    const float dy = (Utils::Random::Fraction() * 2.0f - 1.0f) * reach;
    SetPosition(engine::Point(homePosition.x + dx, homePosition.y + dy));
}

void ComboWheel::StartSlide()
{
    if (!sliding)
    {
        sliding = true;
        Updated.Hook(this, &ComboWheel::UpdateShow);
    }
}

void ComboWheel::UpdateShow(Gui::ControlEvent* e)
{
    if (!sliding)
    {
        return;
    }
    // A full slide takes half a second at this rate; a step of 0.1 s moves the progress by 0.2.
    slideProgress += e->timeStep * (showing ? 2.0f : -2.0f);
    slideProgress = std::min(std::max(slideProgress, 0.0f), 1.0f);
    SetPosition(engine::Point(homePosition.x + 1.3f * GetSize().width * H1(1.0f - slideProgress),
                              homePosition.y));
    if (slideProgress <= 0.0f || slideProgress >= 1.0f)
    {
        StopShow();
        // Tests isShown because StopShow has just cleared showing. Testing showing here would
        // reset the wheel after a slide in as well.
        if (!isShown)
        {
            Reset();
        }
    }
}

void ComboWheel::StopShow()
{
    showing = false;
    if (sliding)
    {
        sliding = false;
        Updated.UnHook(this, &ComboWheel::UpdateShow);
    }
}

void ComboWheel::StartSleep()
{
    // Each Show sets the full 2 s again, so changes that arrive closer together than that keep the
    // wheel in view.
    sleepTime = 2.0f;
    if (!sleeping)
    {
        sleeping = true;
        Updated.Hook(this, &ComboWheel::CheckSleep);
    }
}

void ComboWheel::CheckSleep(Gui::ControlEvent* e)
{
    if (!sleeping)
    {
        return;
    }
    sleepTime -= e->timeStep;
    if (sleepTime <= 0.0f)
    {
        // Unhooks the countdown before hiding, so it does not call Hide again on later frames.
        StopSleep();
        Hide();
    }
}

void ComboWheel::StopSleep()
{
    if (sleeping)
    {
        sleeping = false;
        Updated.UnHook(this, &ComboWheel::CheckSleep);
    }
}

} // namespace Orvane

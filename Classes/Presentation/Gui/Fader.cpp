/*
 * Blends a control's colour linearly from one value to another, one step per Updated event, until
 * StopFade unhooks the handler, reports the end and perhaps deletes the control.
 */
#include "Presentation/Gui/Fader.h"

#include <algorithm>

namespace Orvane
{
namespace Gui
{

Fader::Fader(Control* parent, engine::Point position, engine::Size size)
    : Control(parent, position, size)
{
}

void Fader::StartFade(float newDuration, Color newFrom, Color newTo, bool newDeleteWhenDone)
{
    duration = newDuration;
    from = newFrom;
    to = newTo;
    deleteWhenDone = newDeleteWhenDone;
    elapsed = 0.0f;
    fading = true;
    Updated.Hook(this, &Fader::UpdateFade);
}

void Fader::FadeIn(float newDuration)
{
    StartFade(newDuration, Color{1.0f, 1.0f, 1.0f, 1.0f}, Color{1.0f, 1.0f, 1.0f, 0.0f}, true);
}

void Fader::FadeOut(float newDuration)
{
    StartFade(newDuration, Color{1.0f, 1.0f, 1.0f, 0.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f}, true);
}

void Fader::UpdateFade(ControlEvent* e)
{
    if (!fading)
    {
        return;
    }
    elapsed += e->timeStep;
    // A fade of no time shows its end colour at once.
    const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
    SetColor(Color{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                   from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t});
    // Waits for more than one step past the end, so the end colour is set in an earlier frame.
    // With duration 1 and steps of 0.25, t reaches 1 at 1.0 and the fade stops at 1.5.
    if (elapsed > duration + e->timeStep)
    {
        StopFade();
    }
}

void Fader::StopFade()
{
    if (!fading)
    {
        return;
    }
    fading = false;
    // Unhooked before the event, so a handler that starts a new fade keeps its hook.
    Updated.UnHook(this, &Fader::UpdateFade);
    const std::weak_ptr<const bool> self = Liveness();
    FadeCompleted.Invoke(this);
    // The token is tested first because a handler may have deleted the fader, and then fading
    // can't be read.
    if (self.expired() || fading)
    {
        return;
    }
    if (deleteWhenDone)
    {
        delete this;
    }
}

} // namespace Gui
} // namespace Orvane

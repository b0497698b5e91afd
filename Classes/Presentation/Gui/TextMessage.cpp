/*
 * Runs a message label through its Updated event: Start hooks UpdaterLoop, each event adds its
 * time step and fades the label near the end, and Stop unhooks it.
 */
#include "Presentation/Gui/TextMessage.h"

#include <algorithm>

namespace Orvane
{

TextMessage::TextMessage(engine::Point position, engine::Size size) : Gui::Label(position, size) {}

void TextMessage::Start(float newDuration, bool newDeleteWhenDone)
{
    if (running)
    {
        return;
    }
    running = true;
    elapsed = 0.0f;
    duration = newDuration;
    deleteWhenDone = newDeleteWhenDone;
    Updated.Hook(this, &TextMessage::UpdaterLoop);
}

void TextMessage::Stop()
{
    if (!running)
    {
        return;
    }
    running = false;
    Updated.UnHook(this, &TextMessage::UpdaterLoop);
    if (deleteWhenDone)
    {
        delete this;
    }
}

void TextMessage::UpdaterLoop(Gui::ControlEvent* e)
{
    if (!running)
    {
        return;
    }
    elapsed += e->timeStep;
    // A message of no time is over at once.
    const float t = duration > 0.0f ? elapsed / duration : 1.0f;
    if (t > 0.7f)
    {
        // With a duration of 2 and 1.7 elapsed, t is 0.85 and the opacity 0.5; the clamp keeps a
        // late step from going below 0.
        SetOpacity(1.0f - std::clamp((t - 0.7f) / 0.3f, 0.0f, 1.0f));
    }
    if (elapsed > duration)
    {
        // Stop may delete this object, so no member may be touched after it.
        Stop();
    }
}

} // namespace Orvane

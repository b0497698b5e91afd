#pragma once

#include "Presentation/Gui/Control.h"

namespace Orvane
{
namespace Gui
{

// A control that animates its own colour from one value to another over a time and reports
// the end. The owner gives it a design (and the size of the screen); the fader only changes
// the colour. A fade started with delete-when-done ends with the fader deleting itself right
// after FadeCompleted: the owner drops its pointer in that handler, and nothing touches the
// fader afterwards. A handler may also delete the fader or its tree, or start a new fade.
class Fader : public Control
{
public:
    Fader(Control* parent, engine::Point position, engine::Size size);

    Events::Event<Fader> FadeCompleted;

    // Restarting a running fade hooks the frame handler once more, so that fade advances once
    // per hook each frame.
    void StartFade(float duration, Color from, Color to, bool deleteWhenDone);
    // Opaque white to clear, then deletes itself.
    void FadeIn(float duration);
    // Clear to opaque white, then deletes itself.
    void FadeOut(float duration);
    void UpdateFade(ControlEvent* e);
    // Ends a running fade: raises FadeCompleted, then deletes the fader when asked to. An idle
    // fader does nothing.
    void StopFade();

    bool IsFading() const { return fading; }
    // Elapsed over duration, not clamped; 1 for a fade of no time.
    float GetProgress() const { return duration > 0.0f ? elapsed / duration : 1.0f; }
    float GetOpacity() const { return GetColor().a; }

private:
    Color from;
    Color to;
    bool fading = false;
    float elapsed = 0.0f;
    float duration = 1.0f;
    bool deleteWhenDone = false;
};

} // namespace Gui
} // namespace Orvane

#pragma once

#include "Presentation/Gui/Label.h"

namespace Orvane
{

// A label shown for a given time: full opacity for the first 70 % of it, fading linearly to
// clear over the last 30 %. By default it deletes itself at the end (also when stopped), so an
// owner must not keep its pointer past that.
class TextMessage : public Gui::Label
{
public:
    TextMessage(engine::Point position, engine::Size size);

    // Nothing while running.
    void Start(float duration, bool deleteWhenDone);
    void Stop();
    void UpdaterLoop(Gui::ControlEvent* e);

    bool deleteWhenDone = true;

private:
    float elapsed = 0.0f;
    float duration = 0.0f;
    bool running = false;
};

} // namespace Orvane

#pragma once

#include "engine/Point.h"

namespace Orvane
{
namespace Gui
{

class Control;

// The payload of a control's touch and per-frame events: who raised it, the touch point in
// view units, the touch identifier, the frame's time step (0 for touches) and, for an Up,
// whether the platform cancelled the touch (the finger is gone, but it chose nothing).
class ControlEvent
{
public:
    ControlEvent(Control* sender, engine::Point point, int touchId, float timeStep,
                 bool cancelled = false)
        : sender(sender), point(point), touchId(touchId), timeStep(timeStep), cancelled(cancelled)
    {
    }

    Control* sender = nullptr;
    engine::Point point;
    int touchId = 0;
    float timeStep = 0.0f;
    bool cancelled = false;
};

} // namespace Gui
} // namespace Orvane

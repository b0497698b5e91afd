#pragma once

#include "engine/Point.h"

namespace Orvane
{
namespace Gui
{

class Control;

// The payload of a control's touch and per-frame events: who raised it, the touch point in
// view units, the touch identifier and the frame's time step (0 for touches).
class ControlEvent
{
public:
    ControlEvent(Control* sender, engine::Point point, int touchId, float timeStep)
        : sender(sender), point(point), touchId(touchId), timeStep(timeStep)
    {
    }

    Control* sender = nullptr;
    engine::Point point;
    int touchId = 0;
    float timeStep = 0.0f;
};

} // namespace Gui
} // namespace Orvane

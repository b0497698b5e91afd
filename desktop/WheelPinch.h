#pragma once

#include "engine/Point.h"

namespace engine
{
class Director;
}

namespace Orvane::Desktop
{

// Turns mouse-wheel turns into the two-finger pinch a touch screen would make around the
// pointer: the first turn puts two fingers down on either side of it (one a frame, as a hand
// would), each later turn spreads them (away from the user) or closes them, and a short rest of
// the wheel lifts them. The fingers are the two highest touch ids, which the mouse and the
// first fingers of a touch screen do not use.
class WheelPinch
{
public:
    static constexpr int FirstFinger = 18;
    static constexpr int SecondFinger = 19;

    // `ticks` above 0 zoom in. `pointer` is in window points from the top-left.
    void Turn(engine::Point pointer, float ticks);
    // Called once a frame before the director's frame: the next step of the pinch.
    void Frame(engine::Director& director, float dt);
    // Lifts the fingers at once as cancelled (the window went away).
    void Cancel(engine::Director& director);
    bool IsActive() const { return phase != Phase::Idle; }

private:
    enum class Phase
    {
        Idle,
        FirstDown,
        SecondDown,
        Pinching
    };

    engine::Point Finger(int side) const;

    Phase phase = Phase::Idle;
    engine::Point center;
    float spread = 0.0f;
    float pendingTicks = 0.0f;
    float restTime = 0.0f;
};

} // namespace Orvane::Desktop

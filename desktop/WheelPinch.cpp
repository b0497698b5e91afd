/*
 * Runs a small state machine that turns wheel ticks into two touches. Turn only records ticks and
 * starts a pinch, while Frame injects the touches, so several turns between two frames become one
 * move. Each phase names the step that is due next, not the one already done.
 */
#include "WheelPinch.h"

#include "engine/Director.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Desktop
{

namespace
{

// Half the distance between the fingers when they go down, in points.
constexpr float StartSpread = 80.0f;
// How much one wheel notch spreads (or closes) the fingers.
constexpr float SpreadPerTick = 1.15f;
// From the starting 80, these limits let one pinch close to an eighth or open to fifty times.
constexpr float MinSpread = 10.0f;
constexpr float MaxSpread = 4000.0f;
// The wheel at rest this long ends the pinch.
constexpr float RestToLift = 0.25f;

} // namespace

void WheelPinch::Turn(engine::Point pointer, float ticks)
{
    // An infinite or NaN tick would spoil the pending sum and then the spread.
    if (!std::isfinite(ticks) || ticks == 0.0f)
    {
        return;
    }
    // The centre is fixed here for the whole pinch; later pointer positions are ignored.
    if (phase == Phase::Idle)
    {
        phase = Phase::FirstDown;
        center = pointer;
        spread = StartSpread;
    }
    pendingTicks += ticks;
    restTime = 0.0f;
}

engine::Point WheelPinch::Finger(int side) const
{
    return engine::Point(center.x + static_cast<float>(side) * spread, center.y);
}

void WheelPinch::Frame(engine::Director& director, float dt)
{
    switch (phase)
    {
    case Phase::Idle:
        return;
    case Phase::FirstDown:
        director.InjectTouchBegan(FirstFinger, Finger(-1));
        phase = Phase::SecondDown;
        return;
    case Phase::SecondDown:
        director.InjectTouchBegan(SecondFinger, Finger(1));
        phase = Phase::Pinching;
        return;
    case Phase::Pinching:
        break;
    }
    if (pendingTicks != 0.0f)
    {
        // Ticks multiply, so equal turns back and forth cancel out unless a limit is hit: two
        // ticks take 80 to about 105.8, and minus two bring it back.
        spread = std::clamp(spread * std::pow(SpreadPerTick, pendingTicks), MinSpread, MaxSpread);
        pendingTicks = 0.0f;
        restTime = 0.0f;
        director.InjectTouchMoved(FirstFinger, Finger(-1));
        director.InjectTouchMoved(SecondFinger, Finger(1));
        return;
    }
    restTime += dt;
    if (restTime >= RestToLift)
    {
        director.InjectTouchEnded(FirstFinger, Finger(-1));
        director.InjectTouchEnded(SecondFinger, Finger(1));
        phase = Phase::Idle;
    }
}

// In FirstDown no touch has been injected yet, so there is nothing to cancel; in SecondDown only
// the first finger is down.
void WheelPinch::Cancel(engine::Director& director)
{
    if (phase == Phase::SecondDown || phase == Phase::Pinching)
    {
        director.InjectTouchCancelled(FirstFinger, Finger(-1));
    }
    if (phase == Phase::Pinching)
    {
        director.InjectTouchCancelled(SecondFinger, Finger(1));
    }
    phase = Phase::Idle;
    pendingTicks = 0.0f;
}

} // namespace Orvane::Desktop

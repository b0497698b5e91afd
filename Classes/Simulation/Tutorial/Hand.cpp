#include "Simulation/Tutorial/Hand.h"

#include <cmath>

namespace Orvane
{

Hand::Hand()
{
    Reset();
}

void Hand::Reset()
{
    start = b2Vec2(0.0f, 0.0f);
    end = b2Vec2(0.0f, 0.0f);
    current = b2Vec2(0.0f, 0.0f);
    animating = false;
    elapsed = 0.0f;
    duration = 1.0f;
}

void Hand::StartAnimation(float seconds)
{
    // Also catches a duration that is not a number, which would make the position one.
    if (!(seconds > 0.0f))
    {
        current = start;
        StopAnimation();
        return;
    }
    animating = true;
    elapsed = 0.0f;
    duration = seconds;
}

void Hand::StopAnimation()
{
    animating = false;
    elapsed = 0.0f;
    AnimationFinished.Invoke(this);
}

void Hand::Update(float dt)
{
    if (!animating)
    {
        return;
    }
    elapsed += dt;
    if (elapsed > duration)
    {
        // Past the end the sine turns negative; the hand rests at its start instead.
        current = start;
        StopAnimation();
        return;
    }
    const float s = std::sin(b2_pi * elapsed / duration);
    current = start + s * (end - start);
}

float Hand::GetProgress() const
{
    return animating ? elapsed / duration : 0.0f;
}

} // namespace Orvane

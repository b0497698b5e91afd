#pragma once

#include <box2d/b2_math.h>

#include "Core/Event.h"

namespace Orvane
{

// The pointing hand that shows the player how to pull: over its duration it moves from start to
// end and back along a sine (at the end point at half time), then raises AnimationFinished once.
// The game screen writes start and end directly.
class Hand
{
public:
    // Every point at (0, 0), then Reset.
    Hand();
    Hand(const Hand&) = delete;
    Hand& operator=(const Hand&) = delete;

    // Points at (0, 0), not animating, no time elapsed, a duration of 1 s.
    void Reset();
    // Starts the out-and-back over duration seconds; a duration that is not above 0 ends at once
    // with the hand at its start.
    void StartAnimation(float duration);
    // Not animating, no time elapsed, then AnimationFinished.
    void StopAnimation();
    // Moves the hand while animating; the update that passes the duration leaves it at its start
    // and stops the animation.
    void Update(float dt);
    // The part of the duration elapsed while animating, else 0.
    float GetProgress() const;
    bool IsAnimating() const { return animating; }

    b2Vec2 start{0.0f, 0.0f};
    b2Vec2 end{0.0f, 0.0f};
    b2Vec2 current{0.0f, 0.0f};
    Events::Event<Hand> AnimationFinished;

private:
    bool animating = false;
    float duration = 1.0f;
    float elapsed = 0.0f;
};

} // namespace Orvane

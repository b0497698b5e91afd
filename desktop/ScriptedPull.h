#pragma once

#include "engine/Point.h"

#include <string>

namespace engine
{
class Director;
}

namespace Orvane::Desktop
{

// A scripted shot: a finger that goes down on the fish of the level in play and drags, over
// half a second, to where the fish's aim vector (fish position minus finger, in world units)
// becomes the one asked for, then lifts. A scripted tap rests on the fish for TapDuration and
// lifts. Every step is placed through the game's camera as it is in that frame, so the game
// sees an ordinary finger.
class ScriptedPull
{
public:
    static constexpr double Duration = 0.5;
    static constexpr double TapDuration = 0.05;

    void Begin(float aimX, float aimY, int finger, double now, double seconds = Duration);
    // The touch of this frame, injected before the director's frame; false with `error` set
    // when no level with a fish is in play.
    bool Frame(engine::Director& director, double now, std::string& error);
    bool IsActive() const { return active; }

private:
    bool active = false;
    bool down = false;
    bool done = false;
    float aimX = 0.0f;
    float aimY = 0.0f;
    int finger = 0;
    double start = 0.0;
    double duration = Duration;
    engine::Point last;
};

} // namespace Orvane::Desktop

#pragma once

// One live particle of a particle system, in the system's own coordinates (points).

#include "engine/Point.h"

#include <array>

namespace engine
{

struct Particle
{
    Point position;
    Point velocity;                                             // points per second
    std::array<float, 4> color = {1.0f, 1.0f, 1.0f, 1.0f};      // r, g, b, a in 0..1
    std::array<float, 4> colorDelta = {0.0f, 0.0f, 0.0f, 0.0f}; // per second
    float size = 0.0f;                                          // side of its square
    float sizeDelta = 0.0f;                                     // per second
    float timeToLive = 0.0f;                                    // seconds
};

} // namespace engine

#pragma once

namespace Orvane
{
namespace Utils
{

// Easing curves of the animations: the damped punch of bouncing elements, a four-point Hermite
// curve for smooth moves, and the signed turn between two angles. Pure, single precision.
class TransitionHelper
{
public:
    // A damped oscillation over t in [0, 1]: amplitude x 2^(-10 t) x sin(t x 2 pi / 0.3),
    // exactly 0 at t = 0 and t = 1.
    static float punch(float amplitude, float t);

    // The cubic Hermite curve from y1 (mu = 0) to y2 (mu = 1) with outer points y0 and y3.
    // Note the order: the two inner points come first.
    static float HermiteInterpolate(float mu, float y1, float y2, float y0, float y3, float tension,
                                    float bias);

    // The turn from angle a to angle b in radians, wrapped once: within [-pi, pi] for inputs
    // within (-pi, pi]; a difference of exactly pi comes back as -pi.
    static float CalcAngle(float a, float b);
};

} // namespace Utils
} // namespace Orvane

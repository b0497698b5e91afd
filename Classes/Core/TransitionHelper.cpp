/*
 * Computes easing values and angle differences from the arguments alone, with no state kept
 * between calls.
 */
#include "Core/TransitionHelper.h"

#include <cmath>

namespace Orvane
{
namespace Utils
{

namespace
{
const float twoPi = 6.2831855f;
const double pi = 3.14159265358979323846;
} // namespace

float TransitionHelper::punch(float amplitude, float t)
{
    // The formula does not end at 0 by itself: at t = 1 it would leave about 0.0008 of the
    // amplitude.
    if (t == 0.0f || t == 1.0f)
    {
        return 0.0f;
    }
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin(t * twoPi / 0.3f);
}

float TransitionHelper::HermiteInterpolate(float mu, float y1, float y2, float y0, float y3,
                                           float tension, float bias)
{
    const float mu2 = mu * mu;
    const float mu3 = mu2 * mu;
    const float k = (1.0f - tension) * 0.5f;
    // The tangents at y1 and y2 blend the slopes on either side; tension 1 makes k, and so both
    // tangents, 0.
    const float m0 = (y1 - y0) * (1.0f + bias) * k + (y2 - y1) * (1.0f - bias) * k;
    const float m1 = (y2 - y1) * (1.0f + bias) * k + (y3 - y2) * (1.0f - bias) * k;
    return (2.0f * mu3 - 3.0f * mu2 + 1.0f) * y1 + (mu3 - 2.0f * mu2 + mu) * m0 + (mu3 - mu2) * m1 +
           (-2.0f * mu3 + 3.0f * mu2) * y2;
}

float TransitionHelper::CalcAngle(float a, float b)
{
    const float d = b - a;
    // One wrap picks the shorter way round: from -3 to 3 the difference 6 becomes about -0.283.
    if (static_cast<double>(d) >= pi)
    {
        return d - twoPi;
    }
    if (static_cast<double>(d) <= -pi)
    {
        return d + twoPi;
    }
    return d;
}

} // namespace Utils
} // namespace Orvane

/*
 * Computes one step of exponential decay towards a target.
 */
#include "Core/Smooth.h"

#include <algorithm>
#include <cmath>

namespace Orvane
{

float smooth(float current, float target, float factor, float elapsed)
{
    if (!(elapsed > 0.0f))
    {
        return current;
    }
    const float keep = 1.0f - std::min(std::max(factor, 0.0f), 1.0f);
    // With factor 0.75, going from 0 to 8 gives 4 after 0.5 s and 6 after 1 s.
    return (current - target) * std::pow(keep, elapsed) + target;
}

} // namespace Orvane

/*
 * Turns lrand48 draws into fractions and, through Index, into element numbers.
 */
#include "Core/Random.h"

#include <cstdlib>

namespace Orvane
{
namespace Utils
{

float Random::Fraction()
{
    return static_cast<float>(lrand48()) / 2147483648.0f;
}

int Random::Index(float fraction, int count)
{
    // The negated test also sends a NaN fraction to 0, before the cast to int.
    if (count < 1 || !(fraction > 0.0f))
    {
        return 0;
    }
    const float scaled = fraction * static_cast<float>(count);
    if (!(scaled < static_cast<float>(count)))
    {
        return count - 1;
    }
    return static_cast<int>(scaled);
}

int Random::NextIndex(int count)
{
    return Index(Fraction(), count);
}

} // namespace Utils
} // namespace Orvane

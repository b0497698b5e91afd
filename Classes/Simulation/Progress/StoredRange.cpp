/*
 * Forces numbers into a range: a stored value with a logged warning, a 64-bit sum silently into an
 * int.
 */
#include "Simulation/Progress/StoredRange.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Orvane
{

int StoredRange::Clamp(int value, int low, int high, const std::string& key)
{
    // A star count of 7 in the range 0 to 3 becomes 3, and -1 becomes 0. low must not exceed high.
    const int kept = std::clamp(value, low, high);
    if (kept != value)
    {
        engine::Log::Print(engine::Log::Warn,
                           "ZEP LOG: ", "stored %s is %d, out of range (%d to %d): taken as %d",
                           key.c_str(), value, low, high, kept);
    }
    return kept;
}

int StoredRange::Saturate(long long sum)
{
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

} // namespace Orvane

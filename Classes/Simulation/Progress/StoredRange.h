#pragma once

#include <climits>
#include <string>

namespace Orvane
{

// Keeps stored progress within what the game can hold and show. A value read from the store
// outside its range is taken as the nearest valid one, and logged with its key; sums of stored
// values are taken in 64 bits and saturated to an int.
class StoredRange
{
public:
    // `value` within [low, high]; `key` names the stored value in the log line.
    static int Clamp(int value, int low, int high, const std::string& key);
    // The sum saturated to [INT_MIN, INT_MAX].
    static int Saturate(long long sum);

    static constexpr int MaxStars = 3;
};

} // namespace Orvane

#pragma once

#include <string>

namespace Orvane
{

// One tip of the tip viewer: a title and a picture, available from a level of a chapter on.
// A default-made tip (empty texts, locked, numbers 0) is the empty tip.
struct TipInfo
{
    // Matched against lower-cased requests.
    std::string name;
    std::string title;
    std::string image;
    bool unlocked = false;
    // The 1-based level number within its chapter from which the tip is available.
    int levelToUnlock = 0;
    // The 1-based chapter: 1 PlayRoom, 2 LivingRoom, 3 Kitchen.
    int chapter = 0;
    // The position in the sorted list, set when the tips are unlocked.
    int index = 0;
};

} // namespace Orvane

#pragma once

namespace Orvane
{
namespace Utils
{

// One weighted entry of a Randomizer. The item is stored as given, never copied or owned.
template <class T> class ItemRandomizer
{
public:
    void set(T* newItem, float newWeight)
    {
        item = newItem;
        weight = newWeight;
    }

    float weight = 0.0f;
    T* item = nullptr;
};

} // namespace Utils
} // namespace Orvane

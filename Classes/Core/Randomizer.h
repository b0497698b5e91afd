#pragma once

#include "Core/ItemRandomizer.h"
#include "Core/Random.h"

#include <map>
#include <string>
#include <vector>

namespace Orvane
{
namespace Utils
{

// Weighted random choice of one item out of a named group (sound variants, idle faces). An item
// with twice the weight has twice the chance; items are not owned.
template <class T> class Randomizer
{
public:
    Randomizer() = default;
    Randomizer(const Randomizer&) = delete;
    Randomizer& operator=(const Randomizer&) = delete;
    ~Randomizer() { Clear(); }

    // Appends one entry to key's group; the same item may be added more than once.
    void AddItem(const std::string& key, T* item, float weight)
    {
        ItemRandomizer<T> entry;
        entry.set(item, weight);
        items[key].push_back(entry);
    }

    // A weighted pick from key's group, or null for an unknown or empty group. A group of one
    // entry returns it without drawing a random number.
    T* GetItem(const std::string& key) const
    {
        const std::vector<ItemRandomizer<T>>* list = Find(key);
        if (list == nullptr)
        {
            return nullptr;
        }
        if (list->size() == 1)
        {
            return list->front().item;
        }
        return Pick(*list, Random::Fraction());
    }

    // The same pick with a given fraction in [0, 1] instead of a drawn one: the entry whose
    // share of the summed weights covers fraction x total, else the last entry.
    T* GetItemAt(const std::string& key, float fraction) const
    {
        const std::vector<ItemRandomizer<T>>* list = Find(key);
        return list == nullptr ? nullptr : Pick(*list, fraction);
    }

    // Forgets every group; the items themselves are untouched.
    void Clear() { items.clear(); }

private:
    const std::vector<ItemRandomizer<T>>* Find(const std::string& key) const
    {
        auto found = items.find(key);
        if (found == items.end() || found->second.empty())
        {
            return nullptr;
        }
        return &found->second;
    }

    static T* Pick(const std::vector<ItemRandomizer<T>>& list, float fraction)
    {
        float total = 0.0f;
        for (const ItemRandomizer<T>& entry : list)
        {
            total += entry.weight;
        }
        const float r = fraction * total;
        float start = 0.0f;
        for (const ItemRandomizer<T>& entry : list)
        {
            if (start <= r && r < start + entry.weight)
            {
                return entry.item;
            }
            start += entry.weight;
        }
        return list.back().item;
    }

    std::map<std::string, std::vector<ItemRandomizer<T>>> items;
};

} // namespace Utils
} // namespace Orvane

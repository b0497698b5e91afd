/*
 * Packs rectangles by keeping a list of free boxes that may overlap, starting with one box as
 * large as the image. Pack sorts the indices by one measure of size at a time and passes them to
 * PackInOrder, which puts each padded rectangle into the top left corner of the tightest free box
 * and has Occupy cut that area out of the list. Every attempt resets the list, so a failed order
 * leaves nothing behind.
 */
#include "RectPacker.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <numeric>

namespace assetgen
{

RectPacker::RectPacker(int imageWidth, int imageHeight, int padding)
    : imageWidth(imageWidth), imageHeight(imageHeight), padding(padding)
{
}

// The pieces left over keep the full height or width of the free box and so overlap. Using 10x10
// at the corner of a 100x50 box leaves 90x50 on the right and 100x40 below. Because of the
// overlap, every free box has to be tested, not just the chosen one.
void RectPacker::Occupy(const Box& used)
{
    std::vector<Box> next;
    for (const Box& f : free)
    {
        bool apart = used.x >= f.x + f.w || used.x + used.w <= f.x || used.y >= f.y + f.h ||
                     used.y + used.h <= f.y;
        if (apart)
        {
            next.push_back(f);
            continue;
        }
        // What is left of the free box on each side of the used one.
        if (used.x > f.x)
        {
            next.push_back({f.x, f.y, used.x - f.x, f.h});
        }
        if (used.x + used.w < f.x + f.w)
        {
            next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
        }
        if (used.y > f.y)
        {
            next.push_back({f.x, f.y, f.w, used.y - f.y});
        }
        if (used.y + used.h < f.y + f.h)
        {
            next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
        }
    }
    // Drop free boxes that lie inside another one.
    free.clear();
    for (size_t i = 0; i < next.size(); ++i)
    {
        bool inside = false;
        for (size_t j = 0; j < next.size() && !inside; ++j)
        {
            const Box& a = next[i];
            const Box& b = next[j];
            bool contained =
                a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
            bool same = a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
            // Of several equal boxes only the first stays. Without the index test, equal boxes
            // would remove each other and that space would be lost.
            inside = i != j && contained && (!same || j < i);
        }
        if (!inside)
        {
            free.push_back(next[i]);
        }
    }
}

std::vector<RectPacker::Placement>
RectPacker::PackInOrder(const std::vector<std::pair<int, int>>& sizes,
                        const std::vector<size_t>& order)
{
    free.assign(1, Box{0, 0, imageWidth, imageHeight});
    std::vector<Placement> result(sizes.size());
    for (size_t r : order)
    {
        // Padded and rounded up to even sizes, so every placement stays on even coordinates.
        int w = (sizes[r].first + padding + 1) & ~1;
        // With padding 2, a side of 30 becomes 32 and one of 31 becomes 34. The padding has to fit
        // at the image's right and lower edges too.
        int h = (sizes[r].second + padding + 1) & ~1;
        int bestShort = INT_MAX;
        int bestLong = INT_MAX;
        Box best;
        for (const Box& f : free)
        {
            if (f.w < w || f.h < h)
            {
                continue;
            }
            int shortSide = std::min(f.w - w, f.h - h);
            int longSide = std::max(f.w - w, f.h - h);
            if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong))
            {
                bestShort = shortSide;
                bestLong = longSide;
                best = {f.x, f.y, w, h};
            }
        }
        // No free box was large enough, so the whole order is given up.
        if (bestShort == INT_MAX)
        {
            return {};
        }
        result[r] = {best.x, best.y, true};
        Occupy(best);
    }
    return result;
}

std::vector<RectPacker::Placement> RectPacker::Pack(const std::vector<std::pair<int, int>>& sizes)
{
    // Several orders are tried (largest, longest side, tallest, widest first); the first that
    // places every rectangle wins.
    using Key = std::function<long(const std::pair<int, int>&)>;
    const Key keys[] = {
        [](const std::pair<int, int>& s) { return static_cast<long>(s.first) * s.second; },
        [](const std::pair<int, int>& s) { return static_cast<long>(std::max(s.first, s.second)); },
        [](const std::pair<int, int>& s) { return static_cast<long>(s.second); },
        [](const std::pair<int, int>& s) { return static_cast<long>(s.first); }};
    for (const Key& key : keys)
    {
        std::vector<size_t> order(sizes.size());
        std::iota(order.begin(), order.end(), 0);
        // Rectangles with equal keys keep their input order, so the same input gives the same
        // layout.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return key(sizes[a]) > key(sizes[b]); });
        std::vector<Placement> result = PackInOrder(sizes, order);
        // An empty result means failure, except when there was nothing to place.
        if (!result.empty() || sizes.empty())
        {
            result.resize(sizes.size());
            return result;
        }
    }
    return std::vector<Placement>(sizes.size());
}

} // namespace assetgen

#include "RectPacker.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace assetgen
{

RectPacker::RectPacker(int imageWidth, int imageHeight, int padding)
    : imageWidth(imageWidth), imageHeight(imageHeight), padding(padding)
{
    skyline.push_back({0, 0, imageWidth});
}

bool RectPacker::Fit(size_t index, int w, int h, int& y) const
{
    int x = skyline[index].x;
    if (x + w > imageWidth)
    {
        return false;
    }
    int left = w;
    y = skyline[index].y;
    for (size_t i = index; left > 0; ++i)
    {
        if (i >= skyline.size())
        {
            return false;
        }
        y = std::max(y, skyline[i].y);
        if (y + h > imageHeight)
        {
            return false;
        }
        left -= skyline[i].width;
    }
    return true;
}

void RectPacker::Add(size_t index, int x, int y, int w, int h)
{
    skyline.insert(skyline.begin() + static_cast<long>(index), Segment{x, y + h, w});
    for (size_t i = index + 1; i < skyline.size(); ++i)
    {
        Segment& prev = skyline[i - 1];
        Segment& cur = skyline[i];
        if (cur.x >= prev.x + prev.width)
        {
            break;
        }
        int shrink = prev.x + prev.width - cur.x;
        cur.x += shrink;
        cur.width -= shrink;
        if (cur.width > 0)
        {
            break;
        }
        skyline.erase(skyline.begin() + static_cast<long>(i));
        --i;
    }
    for (size_t i = 0; i + 1 < skyline.size(); ++i)
    {
        if (skyline[i].y == skyline[i + 1].y)
        {
            skyline[i].width += skyline[i + 1].width;
            skyline.erase(skyline.begin() + static_cast<long>(i) + 1);
            --i;
        }
    }
}

std::vector<RectPacker::Placement>
RectPacker::PackInOrder(const std::vector<std::pair<int, int>>& sizes,
                        const std::vector<size_t>& order)
{
    skyline.assign(1, Segment{0, 0, imageWidth});
    std::vector<Placement> result(sizes.size());
    for (size_t r : order)
    {
        // Padded and rounded up to even sizes, so every placement stays on even coordinates.
        int w = (sizes[r].first + padding + 1) & ~1;
        int h = (sizes[r].second + padding + 1) & ~1;
        int bestY = imageHeight + 1;
        int bestWidth = imageWidth + 1;
        size_t bestIndex = 0;
        int bestX = 0;
        for (size_t i = 0; i < skyline.size(); ++i)
        {
            int y = 0;
            if (Fit(i, w, h, y) &&
                (y + h < bestY || (y + h == bestY && skyline[i].width < bestWidth)))
            {
                bestY = y + h;
                bestWidth = skyline[i].width;
                bestIndex = i;
                bestX = skyline[i].x;
            }
        }
        if (bestY > imageHeight)
        {
            return {};
        }
        result[r] = {bestX, bestY - h, true};
        Add(bestIndex, bestX, bestY - h, w, h);
    }
    return result;
}

std::vector<RectPacker::Placement> RectPacker::Pack(const std::vector<std::pair<int, int>>& sizes)
{
    // Several orders are tried (tallest, widest, largest, longest side first); the first that
    // places every rectangle wins.
    using Key = std::function<long(const std::pair<int, int>&)>;
    const Key keys[] = {[](const std::pair<int, int>& s) { return static_cast<long>(s.second); },
                        [](const std::pair<int, int>& s) { return static_cast<long>(s.first); },
                        [](const std::pair<int, int>& s)
                        { return static_cast<long>(s.first) * s.second; },
                        [](const std::pair<int, int>& s)
                        { return static_cast<long>(std::max(s.first, s.second)); }};
    for (const Key& key : keys)
    {
        std::vector<size_t> order(sizes.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return key(sizes[a]) > key(sizes[b]); });
        std::vector<Placement> result = PackInOrder(sizes, order);
        if (!result.empty() || sizes.empty())
        {
            result.resize(sizes.size());
            return result;
        }
    }
    return std::vector<Placement>(sizes.size());
}

} // namespace assetgen

// Places rectangles in a square image without overlap (skyline, bottom-left rule).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace assetgen
{

class RectPacker
{
public:
    struct Placement
    {
        int x = 0;
        int y = 0;
        bool placed = false;
    };

    // `padding` pixels are kept free right of and below every rectangle; positions are even so
    // that the half-size image keeps every rectangle on whole pixels.
    RectPacker(int imageWidth, int imageHeight, int padding);

    // Places the rectangles; the result is parallel to `sizes` (width, height). When they do not
    // all fit, every placement is marked not placed.
    std::vector<Placement> Pack(const std::vector<std::pair<int, int>>& sizes);

private:
    struct Segment
    {
        int x = 0;
        int y = 0;
        int width = 0;
    };

    // Empty when some rectangle does not fit.
    std::vector<Placement> PackInOrder(const std::vector<std::pair<int, int>>& sizes,
                                       const std::vector<size_t>& order);
    bool Fit(size_t index, int w, int h, int& y) const;
    void Add(size_t index, int x, int y, int w, int h);

    int imageWidth = 0;
    int imageHeight = 0;
    int padding = 0;
    std::vector<Segment> skyline;
};

} // namespace assetgen

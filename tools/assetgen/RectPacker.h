// Places rectangles in an image without overlap (maximal free rectangles, best short side fit).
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
    struct Box
    {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };

    // Empty when some rectangle does not fit.
    std::vector<Placement> PackInOrder(const std::vector<std::pair<int, int>>& sizes,
                                       const std::vector<size_t>& order);
    void Occupy(const Box& used);

    int imageWidth = 0;
    int imageHeight = 0;
    int padding = 0;
    std::vector<Box> free;
};

} // namespace assetgen

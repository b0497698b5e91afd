#pragma once

// One textured quad of the render list. Corners and texture coordinates are in the order
// bottom-left, bottom-right, top-right, top-left; texture v = 0 is the image's top edge.

#include "engine/Color4.h"
#include "engine/Point.h"

#include <array>

namespace engine
{

struct Quad
{
    std::array<Point, 4> corners;
    std::array<Point, 4> texCoords;
    Color4 color;
};

} // namespace engine

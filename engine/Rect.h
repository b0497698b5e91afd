#pragma once

// An origin and a size. Texture rectangles measure their origin from the image's top-left
// corner; the origin may be negative and the size tiny or larger than the image.

#include "engine/Point.h"
#include "engine/Size.h"

namespace engine
{

struct Rect
{
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height)
    {
    }
    constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    constexpr float MinX() const { return origin.x; }
    constexpr float MinY() const { return origin.y; }
    constexpr float MaxX() const { return origin.x + size.width; }
    constexpr float MaxY() const { return origin.y + size.height; }
    constexpr bool Contains(const Point& p) const
    {
        return p.x >= MinX() && p.x <= MaxX() && p.y >= MinY() && p.y <= MaxY();
    }

    constexpr bool operator==(const Rect& other) const
    {
        return origin == other.origin && size == other.size;
    }
    constexpr bool operator!=(const Rect& other) const { return !(*this == other); }
};

} // namespace engine

#pragma once

// A width and a height in points (floats).

namespace engine
{

struct Size
{
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr bool operator==(const Size& other) const
    {
        return width == other.width && height == other.height;
    }
    constexpr bool operator!=(const Size& other) const { return !(*this == other); }
};

} // namespace engine

#pragma once

// A colour with alpha, one byte per channel: the vertex colour of a quad (tint and opacity).

#include <cstdint>

namespace engine
{

struct Color4
{
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4() = default;
    constexpr Color4(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha)
    {
    }

    constexpr bool operator==(const Color4& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    constexpr bool operator!=(const Color4& other) const { return !(*this == other); }
};

} // namespace engine

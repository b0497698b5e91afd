#pragma once

// An opaque colour, one byte per channel (a node's tint; white leaves a texture unchanged).

#include <cstdint>

namespace engine
{

struct Color3
{
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3() = default;
    constexpr Color3(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}

    constexpr bool operator==(const Color3& other) const
    {
        return r == other.r && g == other.g && b == other.b;
    }
    constexpr bool operator!=(const Color3& other) const { return !(*this == other); }
};

} // namespace engine

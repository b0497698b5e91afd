/*
 * Does plain value arithmetic on pairs of floats: the binary operators return new values, while +=
 * and -= change the left side and return it for chaining.
 */
#pragma once

// A 2-D point or vector in points (floats), with the arithmetic the scene code needs.

namespace engine
{

struct Point
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    constexpr Point operator+(const Point& other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(const Point& other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    // No check for zero: the result then follows float rules, infinity or NaN.
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Point& operator+=(const Point& other)
    {
        x += other.x;
        y += other.y;
        return *this;
    }
    Point& operator-=(const Point& other)
    {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    // Compares exactly, without a tolerance, so values that differ only by rounding are unequal.
    constexpr bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(const Point& other) const { return !(*this == other); }
};

// Lets the factor stand on the left as well.
constexpr Point operator*(float factor, const Point& point)
{
    return point * factor;
}

} // namespace engine

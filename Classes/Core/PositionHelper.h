#pragma once

#include "Core/Random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orvane
{
namespace Utils
{

// Scatters points over a rectangle and pushes crowded pairs apart. Works on any point type with
// float members x and y (the engine's point, a Box2D vector).
class PositionHelper
{
public:
    // count random points inside [minCorner, maxCorner] (x drawn before y, point by point),
    // then exactly 100 passes over every pair in order, moving each pair closer than
    // minDistance apart by half the shortfall each and clamping both into the rectangle. Pairs
    // may still end closer in a crowded rectangle. Points on the same spot are pushed apart
    // along x (along y when the rectangle has no width); no point leaves the rectangle.
    template <class P>
    static std::vector<P> CalcEvenRectangle(int count, const P& minCorner, const P& maxCorner,
                                            float minDistance)
    {
        std::vector<P> points;
        if (count <= 0)
        {
            return points;
        }
        const float loX = std::min(minCorner.x, maxCorner.x);
        const float hiX = std::max(minCorner.x, maxCorner.x);
        const float loY = std::min(minCorner.y, maxCorner.y);
        const float hiY = std::max(minCorner.y, maxCorner.y);
        points.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
        {
            P point = minCorner;
            point.x =
                Clamp(minCorner.x + (maxCorner.x - minCorner.x) * Random::Fraction(), loX, hiX);
            point.y =
                Clamp(minCorner.y + (maxCorner.y - minCorner.y) * Random::Fraction(), loY, hiY);
            points.push_back(point);
        }
        if (!(minDistance > 0.0f))
        {
            return points;
        }

        const float minDistanceSquared = minDistance * minDistance;
        for (int pass = 0; pass < 100; ++pass)
        {
            for (size_t i = 0; i < points.size(); ++i)
            {
                for (size_t j = i + 1; j < points.size(); ++j)
                {
                    P& pi = points[i];
                    P& pj = points[j];
                    const float dx = pj.x - pi.x;
                    const float dy = pj.y - pi.y;
                    const float lengthSquared = dx * dx + dy * dy;
                    if (!(lengthSquared < minDistanceSquared))
                    {
                        continue;
                    }
                    const float length = std::sqrt(lengthSquared);
                    float ux = 1.0f;
                    float uy = 0.0f;
                    if (length > 0.0f)
                    {
                        ux = dx / length;
                        uy = dy / length;
                    }
                    else if (!(hiX > loX))
                    {
                        ux = 0.0f;
                        uy = 1.0f;
                    }
                    const float half = (minDistance - length) * 0.5f;
                    pi.x = Clamp(pi.x - ux * half, loX, hiX);
                    pi.y = Clamp(pi.y - uy * half, loY, hiY);
                    pj.x = Clamp(pj.x + ux * half, loX, hiX);
                    pj.y = Clamp(pj.y + uy * half, loY, hiY);
                }
            }
        }
        return points;
    }

private:
    static float Clamp(float value, float lo, float hi)
    {
        return std::min(std::max(value, lo), hi);
    }
};

} // namespace Utils
} // namespace Orvane

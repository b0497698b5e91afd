#include "Core/PositionHelper.h"
#include "Core/Smooth.h"
#include "Core/TransitionHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Orvane::smooth;
using Orvane::Utils::PositionHelper;
using Orvane::Utils::TransitionHelper;

namespace
{

const float pi = 3.14159265358979f;

TEST(TransitionHelperTest, Punch)
{
    EXPECT_EQ(TransitionHelper::punch(2.0f, 0.0f), 0.0f);
    EXPECT_EQ(TransitionHelper::punch(2.0f, 1.0f), 0.0f);
    EXPECT_NEAR(TransitionHelper::punch(1.0f, 0.075f), 0.5946f, 1e-4f);
    EXPECT_NEAR(TransitionHelper::punch(3.0f, 0.075f), 3.0f * 0.5946f, 1e-3f);
}

TEST(TransitionHelperTest, HermiteTakesInnerPointsFirst)
{
    const struct
    {
        float mu, y1, y2, y0, y3, tension, bias, expected;
    } cases[] = {
        {0.0f, 3.0f, 7.0f, 1.0f, 9.0f, 0.3f, 0.2f, 3.0f},
        {1.0f, 3.0f, 7.0f, 1.0f, 9.0f, 0.3f, 0.2f, 7.0f},
        {0.5f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5625f},
        {0.5f, 0.0f, 1.0f, 3.0f, 1.0f, 1.0f, 0.5f, 0.5f},
        {0.25f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.15625f}, // 3t^2 - 2t^3
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR(
            TransitionHelper::HermiteInterpolate(c.mu, c.y1, c.y2, c.y0, c.y3, c.tension, c.bias),
            c.expected, 1e-6f)
            << c.mu << " " << c.y1 << " " << c.y2;
    }
}

TEST(TransitionHelperTest, CalcAngleWrapsOnce)
{
    EXPECT_NEAR(TransitionHelper::CalcAngle(3.0f, -3.0f), 2.0f * pi - 6.0f, 1e-5f);
    EXPECT_NEAR(TransitionHelper::CalcAngle(-3.0f, 3.0f), 6.0f - 2.0f * pi, 1e-5f);
    EXPECT_NEAR(TransitionHelper::CalcAngle(0.5f, 1.25f), 0.75f, 1e-6f);
    // Single-precision pi lies just above pi, so a turn of it wraps to -pi and back.
    EXPECT_NEAR(TransitionHelper::CalcAngle(0.0f, pi), -pi, 1e-6f);
    EXPECT_NEAR(TransitionHelper::CalcAngle(0.0f, -pi), pi, 1e-6f);
}

TEST(SmoothTest, ApproachIsFrameRateIndependent)
{
    EXPECT_FLOAT_EQ(smooth(10.0f, 0.0f, 0.5f, 1.0f), 5.0f);
    EXPECT_FLOAT_EQ(smooth(10.0f, 0.0f, 0.5f, 2.0f), 2.5f);
    EXPECT_FLOAT_EQ(smooth(10.0f, 0.0f, 0.5f, 0.0f), 10.0f);
    EXPECT_FLOAT_EQ(smooth(4.0f, 8.0f, 0.0f, 3.0f), 4.0f);
    EXPECT_FLOAT_EQ(smooth(4.0f, 8.0f, 1.0f, 0.01f), 8.0f);
    EXPECT_FLOAT_EQ(smooth(10.0f, 0.0f, 0.9f, 1.0f), 1.0f);

    float value = 10.0f;
    for (int frame = 0; frame < 60; ++frame)
    {
        value = smooth(value, 0.0f, 0.9f, 1.0f / 60.0f);
    }
    EXPECT_NEAR(value, 1.0f, 1e-4f);
}

TEST(SmoothTest, NeverLeavesTowardsInfinity)
{
    // Time running backwards or a factor beyond 1 must not push the value away or make it
    // undefined.
    EXPECT_FLOAT_EQ(smooth(10.0f, 0.0f, 1.0f, -0.5f), 10.0f);
    EXPECT_FLOAT_EQ(smooth(10.0f, 10.0f, 1.0f, -0.5f), 10.0f);
    EXPECT_FLOAT_EQ(smooth(10.0f, 0.0f, 1.5f, 0.5f), 0.0f);
}

struct Spot
{
    float x = 0.0f;
    float y = 0.0f;
};

bool Inside(const Spot& p, const Spot& lo, const Spot& hi)
{
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

float Distance(const Spot& a, const Spot& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(PositionHelperTest, CountsAndBounds)
{
    const Spot lo{-5.0f, 2.0f};
    const Spot hi{15.0f, 22.0f};
    EXPECT_TRUE(PositionHelper::CalcEvenRectangle(0, lo, hi, 3.0f).empty());
    EXPECT_TRUE(PositionHelper::CalcEvenRectangle(-2, lo, hi, 3.0f).empty());

    const std::vector<Spot> one = PositionHelper::CalcEvenRectangle(1, lo, hi, 3.0f);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(Inside(one[0], lo, hi));

    // Five points with room to spare end up spread by the minimum distance.
    const std::vector<Spot> spread = PositionHelper::CalcEvenRectangle(5, lo, hi, 3.0f);
    ASSERT_EQ(spread.size(), 5u);
    for (size_t i = 0; i < spread.size(); ++i)
    {
        EXPECT_TRUE(Inside(spread[i], lo, hi));
        for (size_t j = i + 1; j < spread.size(); ++j)
        {
            EXPECT_GT(Distance(spread[i], spread[j]), 2.99f) << i << "," << j;
        }
    }
}

TEST(PositionHelperTest, DegenerateRectanglesGiveNoUndefinedCoordinates)
{
    // Every point on one spot: nothing to push along, and still no NaN.
    const Spot corner{4.0f, 4.0f};
    for (const Spot& p : PositionHelper::CalcEvenRectangle(5, corner, corner, 1.0f))
    {
        EXPECT_EQ(p.x, 4.0f);
        EXPECT_EQ(p.y, 4.0f);
    }

    // No width: every x is min.x; coinciding points are pushed apart along y.
    const Spot lo{2.0f, 0.0f};
    const Spot hi{2.0f, 10.0f};
    const std::vector<Spot> line = PositionHelper::CalcEvenRectangle(6, lo, hi, 1.0f);
    ASSERT_EQ(line.size(), 6u);
    for (const Spot& p : line)
    {
        EXPECT_EQ(p.x, 2.0f);
        EXPECT_TRUE(Inside(p, lo, hi)) << p.y;
    }
    for (size_t i = 0; i < line.size(); ++i)
    {
        for (size_t j = i + 1; j < line.size(); ++j)
        {
            EXPECT_GT(Distance(line[i], line[j]), 0.99f) << i << "," << j;
        }
    }
}

TEST(PositionHelperTest, CrowdedPointsStayFiniteAndInside)
{
    // A crowd on a line of no height: points clamped onto the same end meet on one spot and
    // must still come out finite and inside.
    const Spot lo{0.0f, 1.0f};
    const Spot hi{3.0f, 1.0f};
    const std::vector<Spot> crowd = PositionHelper::CalcEvenRectangle(20, lo, hi, 2.0f);
    for (const Spot& p : crowd)
    {
        EXPECT_TRUE(std::isfinite(p.x));
        EXPECT_TRUE(Inside(p, lo, hi)) << p.x << "," << p.y;
    }
}

} // namespace

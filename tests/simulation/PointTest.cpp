/*
 * Checks that a Point ages by the times given to Update and is over only once past its lifetime.
 */
#include "Simulation/World/Point.h"

#include <gtest/gtest.h>

namespace
{

using Orvane::Point;

TEST(PointTest, LivesUntilItsTimeExceedsTheLifetime)
{
    Point point(250, b2Vec2(3.0f, 4.5f), 1.0f);
    EXPECT_EQ(point.time, 0.0f);

    EXPECT_FALSE(point.Update(0.5f));
    EXPECT_FLOAT_EQ(point.GetPercent(), 0.5f);
    EXPECT_FALSE(point.Update(0.5f)); // exactly the lifetime is not yet over
    EXPECT_TRUE(point.Update(0.125f));
    EXPECT_EQ(point.value, 250);
    EXPECT_EQ(point.position.x, 3.0f);
}

TEST(PointTest, APointWithoutLifetimeIsOverAtOnceAndShowsAsFinished)
{
    // 0 / 0 has no value, so a zero lifetime must read as fully elapsed, 1.
    Point point(10, b2Vec2(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(point.GetPercent(), 1.0f);
    EXPECT_TRUE(point.Update(0.016f));
}

} // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Simulation/Tutorial/Hand.h"

using Orvane::Hand;

namespace
{

// Counts AnimationFinished and notes where the hand was when it came.
class FinishCounter
{
public:
    explicit FinishCounter(Hand* hand) : hand(hand)
    {
        hand->AnimationFinished.Hook(this, &FinishCounter::Finished);
    }
    ~FinishCounter() { hand->AnimationFinished.UnHook(this, &FinishCounter::Finished); }

    int count = 0;
    b2Vec2 where{0.0f, 0.0f};

private:
    void Finished(Hand* finished)
    {
        ++count;
        where = finished->current;
        EXPECT_FALSE(finished->IsAnimating());
    }

    Hand* hand;
};

} // namespace

TEST(HandTest, GoesOutAndBackOverItsDurationAndFinishesOnce)
{
    Hand hand;
    FinishCounter finished(&hand);
    hand.start = b2Vec2(2.0f, 1.0f);
    hand.end = b2Vec2(6.0f, -3.0f);
    hand.StartAnimation(1.5f);
    EXPECT_TRUE(hand.IsAnimating());

    // Frames of 1/16 s are exact: 12 of them reach half time, 24 the whole duration.
    const float frame = 1.0f / 16.0f;
    for (int i = 0; i < 12; ++i)
    {
        hand.Update(frame);
    }
    EXPECT_NEAR(hand.current.x, 6.0f, 1e-5f);
    EXPECT_NEAR(hand.current.y, -3.0f, 1e-5f);
    EXPECT_NEAR(hand.GetProgress(), 0.5f, 1e-6f);

    // A quarter of the way the sine is at sin(pi / 4).
    Hand quarter;
    quarter.end = b2Vec2(10.0f, 0.0f);
    quarter.StartAnimation(2.0f);
    quarter.Update(0.5f);
    EXPECT_NEAR(quarter.current.x, 10.0f * std::sqrt(0.5f), 1e-4f);

    for (int i = 0; i < 12; ++i)
    {
        hand.Update(frame);
    }
    // At exactly the duration it is back at its start and still running.
    EXPECT_NEAR(hand.current.x, 2.0f, 1e-5f);
    EXPECT_NEAR(hand.current.y, 1.0f, 1e-5f);
    EXPECT_TRUE(hand.IsAnimating());
    EXPECT_EQ(finished.count, 0);

    // The first update past the duration ends it, at the start and not beyond.
    hand.Update(frame);
    EXPECT_EQ(finished.count, 1);
    EXPECT_FLOAT_EQ(finished.where.x, 2.0f);
    EXPECT_FLOAT_EQ(finished.where.y, 1.0f);
    EXPECT_FALSE(hand.IsAnimating());
    EXPECT_FLOAT_EQ(hand.GetProgress(), 0.0f);

    hand.Update(frame);
    hand.Update(5.0f);
    EXPECT_EQ(finished.count, 1);
    EXPECT_FLOAT_EQ(hand.current.x, 2.0f);
}

TEST(HandTest, DurationThatIsNotPositiveFinishesAtOnce)
{
    const float durations[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (const float duration : durations)
    {
        Hand hand;
        FinishCounter finished(&hand);
        hand.start = b2Vec2(3.0f, 4.0f);
        hand.end = b2Vec2(9.0f, 9.0f);
        hand.StartAnimation(duration);
        EXPECT_EQ(finished.count, 1) << duration;
        EXPECT_FALSE(hand.IsAnimating()) << duration;
        hand.Update(0.1f);
        EXPECT_EQ(finished.count, 1) << duration;
        EXPECT_FLOAT_EQ(hand.current.x, 3.0f) << duration;
        EXPECT_FLOAT_EQ(hand.current.y, 4.0f) << duration;
        EXPECT_FLOAT_EQ(hand.GetProgress(), 0.0f) << duration;
    }
}

TEST(HandTest, ResetClearsPointsAndStopsWithoutFinishing)
{
    Hand hand;
    FinishCounter finished(&hand);
    hand.start = b2Vec2(1.0f, 1.0f);
    hand.end = b2Vec2(5.0f, 5.0f);
    hand.StartAnimation(1.5f);
    hand.Update(0.5f);
    hand.Reset();
    EXPECT_FALSE(hand.IsAnimating());
    EXPECT_EQ(finished.count, 0);
    EXPECT_FLOAT_EQ(hand.start.x, 0.0f);
    EXPECT_FLOAT_EQ(hand.end.y, 0.0f);
    EXPECT_FLOAT_EQ(hand.current.x, 0.0f);
    hand.Update(1.0f);
    EXPECT_FLOAT_EQ(hand.current.x, 0.0f);
    EXPECT_EQ(finished.count, 0);

    // Stopping by hand also announces the end.
    hand.StartAnimation(1.5f);
    hand.StopAnimation();
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(hand.IsAnimating());
}

#include <gtest/gtest.h>

#include <cmath>

#include "FishTestWorld.h"

using Orvane::Fish;

namespace
{

// The bowl's rest point, high above the floor so nothing but the swim moves the fish.
const b2Vec2 BowlTarget(0.0f, 20.0f);

// A finger below and to the left of the fish, at the given distance.
b2Vec2 PullPoint(const Fish& fish, float distance)
{
    const float diagonal = distance / std::sqrt(2.0f);
    return fish.GetPosition() - b2Vec2(diagonal, diagonal);
}

void EnterBowl(FishTestWorld& world, const b2Vec2& extent)
{
    world.fish.SetPosition(BowlTarget - b2Vec2(0.0f, 1.0f));
    world.fish.SetInWater(BowlTarget, extent, false);
}

} // namespace

TEST(FishSwimTest, EnteringTheBowlTakesTheFishOutOfTheScenesMovement)
{
    FishTestWorld world;
    world.Settle();
    EXPECT_TRUE(world.fish.TestForMoving());
    EXPECT_TRUE(world.fish.CanBeBlownUp());
    EnterBowl(world, b2Vec2(4.0f, 0.05f));
    EXPECT_EQ(world.Count("InBowl"), 1);
    EXPECT_TRUE(world.fish.IsInWater());
    EXPECT_EQ(world.fish.GetState(), Fish::InBowl);
    EXPECT_FALSE(world.fish.TestForMoving());
    EXPECT_FALSE(world.fish.CanBeBlownUp());

    const int stars[] = {0, 1, 2, 3, 7};
    const Fish::FishState moods[] = {Fish::InBowlSad, Fish::InBowlSad, Fish::InBowl,
                                     Fish::InBowlHappy, Fish::InBowlHappy};
    for (int i = 0; i < 5; ++i)
    {
        world.fish.SetJumpEnabled(false, stars[i]);
        EXPECT_EQ(world.fish.GetState(), moods[i]) << stars[i] << " stars";
    }

    world.fish.Reset();
    EXPECT_FALSE(world.fish.IsInWater());
    EXPECT_TRUE(world.fish.TestForMoving());
}

TEST(FishSwimTest, FallingIntoTheBowlDuringAPullEndsThePullWithoutAShot)
{
    FishTestWorld world;
    world.Settle();
    FishEventLog log(&world.fish);
    ASSERT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 0));
    const b2Vec2 finger = PullPoint(world.fish, 5.0f);
    world.fish.Aiming(finger, 0);
    world.Frames(30, false);

    EnterBowl(world, b2Vec2(4.0f, 0.05f));
    EXPECT_FALSE(world.fish.IsAiming());
    EXPECT_EQ(world.fish.GetTouchIndex(), -1);
    EXPECT_EQ(world.Count("PullEnded"), 1);
    world.fish.Aiming(finger, 0);
    EXPECT_FALSE(world.fish.EndAim(finger, 0));
    EXPECT_EQ(world.Count("Fired"), 0);
    EXPECT_EQ(log.Count("Flung"), 0);
    EXPECT_EQ(world.fish.GetState(), Fish::InBowl);
}

TEST(FishSwimTest, BowlTooNarrowToSwimInKeepsTheFishSettling)
{
    FishTestWorld world;
    world.fish.SetPosition(BowlTarget + b2Vec2(1.0f, 0.5f));
    world.fish.SetInWater(BowlTarget, b2Vec2(0.0f, 0.05f), true);
    for (int frame = 0; frame < 20 * 64; ++frame)
    {
        world.Frame();
        const b2Vec2 p = world.fish.GetPosition();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "frame " << frame;
        ASSERT_TRUE(std::isfinite(world.fish.GetRotation()));
    }
    // Drawn to the rest point across, never swimming (the fin never beats) nor jumping.
    EXPECT_NEAR(world.fish.GetPosition().x, BowlTarget.x, 0.1f);
    EXPECT_FLOAT_EQ(world.fish.GetFinRotation(), 0.0f);
    EXPECT_EQ(world.Count("Jumped"), 0);
    EXPECT_EQ(world.fish.GetState(), Fish::InBowl);
}

TEST(FishSwimTest, ThreeStarFishJumpsThroughTheMiddleOfTheBowl)
{
    FishTestWorld world;
    FishEventLog log(&world.fish);
    const b2Vec2 extent(4.0f, 0.05f);
    EnterBowl(world, extent);
    world.fish.SetJumpEnabled(true, 3);

    // The fish is slow and in the middle: it swims off in its first frame and jumps in the next.
    world.Frames(2);
    const float jumpStart = world.clock;
    const float startX = world.fish.GetPosition().x;
    std::vector<float> splashes;
    float highest = world.fish.GetPosition().y;
    float landedX = 0.0f;
    while (world.clock < jumpStart + 2.5f - FrameTime / 2.0f)
    {
        world.Frame();
        highest = std::max(highest, world.fish.GetPosition().y);
        if (log.Count("HitWaterSurface") > static_cast<int>(splashes.size()))
        {
            splashes.push_back(world.clock);
        }
        landedX = world.fish.GetPosition().x;
    }
    ASSERT_EQ(world.Count("Jumped"), 1);
    ASSERT_EQ(splashes.size(), 1u);
    // Progress runs at 0.4 per second: "Jumped" past a quarter, the splash past 0.85. The
    // jump's first frame is its time 0.
    EXPECT_NEAR(world.TimesOf("Jumped")[0] - FrameTime - jumpStart, 0.625f, 1.01f * FrameTime);
    EXPECT_NEAR(splashes[0] - FrameTime - jumpStart, 2.125f, 1.01f * FrameTime);
    // The fish trails its path a little, smoothed towards it frame by frame.
    EXPECT_NEAR(highest - (BowlTarget.y - 1.0f), 10.0f, 0.5f);
    EXPECT_FLOAT_EQ(world.fish.jumpFaceTime, 0.0f);
    // It lands 0.55 of the swim's half width further on, then swims back and jumps again.
    EXPECT_NEAR(landedX - startX, 0.55f * extent.x, 0.35f);
    world.Frames(3 * 64);
    EXPECT_EQ(world.Count("Jumped"), 2);
    EXPECT_LT(world.fish.GetPosition().x, landedX);
}

TEST(FishSwimTest, SadFishBobsInPlaceWithASmallFinBeat)
{
    FishTestWorld world;
    EnterBowl(world, b2Vec2(4.0f, 0.05f));
    world.fish.SetJumpEnabled(false, 1);
    float widestFin = 0.0f;
    for (int frame = 0; frame < 10 * 64; ++frame)
    {
        world.Frame();
        widestFin = std::max(widestFin, -world.fish.GetFinRotation());
        float progress = 0.0f;
        bool first = false;
        ASSERT_FALSE(world.fish.IsSwimmingTurning(0.19634955f, progress, first));
        ASSERT_NEAR(world.fish.GetPosition().x, BowlTarget.x, 1e-3f);
    }
    EXPECT_NEAR(widestFin, 10.0f * 3.14159265f / 180.0f, 1e-3f);
    EXPECT_EQ(world.Count("Jumped"), 0);
}

TEST(FishSwimTest, TurnWindowsComeAtTheRightThenTheLeftEndOfTheSwim)
{
    FishTestWorld world;
    EnterBowl(world, b2Vec2(4.0f, 0.05f));
    const float window = 0.19634955f;
    struct Run
    {
        bool first;
        int frames;
        float firstProgress;
        float lastProgress;
        bool rising;
        bool onTheRight;
        bool onTheLeft;
    };
    std::vector<Run> runs;
    bool turning = false;
    // A little more than one whole swing, which takes 2 pi seconds.
    for (int frame = 0; frame < 7 * 64; ++frame)
    {
        world.Frame();
        float progress = -1.0f;
        bool first = false;
        const bool now = world.fish.IsSwimmingTurning(window, progress, first);
        if (now)
        {
            const float x = world.fish.GetPosition().x - BowlTarget.x;
            if (!turning)
            {
                runs.push_back({first, 0, progress, progress, true, true, true});
            }
            Run& run = runs.back();
            run.rising = run.rising && progress >= run.lastProgress && first == run.first;
            run.lastProgress = progress;
            run.onTheRight = run.onTheRight && x > 0.0f;
            run.onTheLeft = run.onTheLeft && x < 0.0f;
            ++run.frames;
        }
        turning = now;
    }
    ASSERT_GE(runs.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(testing::Message() << "turn " << i);
        const Run& run = runs[i];
        EXPECT_EQ(run.first, i == 0);
        // The window spans twice its half width of phase, at one radian per second.
        EXPECT_NEAR(run.frames, 2.0f * window * 64.0f, 1.0f);
        EXPECT_TRUE(run.rising);
        EXPECT_LT(run.firstProgress, 0.05f);
        EXPECT_GT(run.lastProgress, 0.95f);
        EXPECT_TRUE(i == 0 ? run.onTheRight : run.onTheLeft);
    }
}

TEST(FishSwimTest, SwimStaysTheSameWhetherOrNotAnyoneAsksAboutTurns)
{
    // Two fish swim the same way; the turn of one is asked every frame (as the drawing does),
    // the other's only once at the end.
    FishTestWorld watched;
    FishTestWorld unwatched;
    const b2Vec2 extent(4.0f, 0.05f);
    EnterBowl(watched, extent);
    EnterBowl(unwatched, extent);
    int turns = 0;
    float progress = 0.0f;
    bool first = false;
    for (int frame = 0; frame < 40 * 64; ++frame)
    {
        watched.Frame();
        unwatched.Frame();
        turns += watched.fish.IsSwimmingTurning(0.19634955f, progress, first) ? 1 : 0;
        ASSERT_LE(std::fabs(watched.fish.GetPosition().x - BowlTarget.x), extent.x + 1e-3f);
    }
    EXPECT_GT(turns, 0);
    float unwatchedProgress = -1.0f;
    bool unwatchedFirst = !first;
    const bool watchedTurning = watched.fish.IsSwimmingTurning(0.19634955f, progress, first);
    EXPECT_EQ(unwatched.fish.IsSwimmingTurning(0.19634955f, unwatchedProgress, unwatchedFirst),
              watchedTurning);
    watched.Frames(8);
    unwatched.Frames(8);
    EXPECT_NEAR(unwatched.fish.GetPosition().x, watched.fish.GetPosition().x, 1e-3f);
    EXPECT_NEAR(unwatched.fish.GetRotation(), watched.fish.GetRotation(), 1e-3f);
}

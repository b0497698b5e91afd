/*
 * Checks the fish's face and mood over simulated time: idle faces, sleep, grins, crying, blinks
 * and the scream at an obstacle. Each test builds its own FishTestWorld and steps it frame by
 * frame, 64 frames to the second. Events are read from two records, the world's own counts and
 * times and, in some tests, a FishEventLog attached to the fish. The two can disagree under the
 * same event name, and the first two tests rest on that difference.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FishTestWorld.h"

using Orvane::Fish;

TEST(FishMoodTest, LeftAloneTheFishChangesFacesFallsAsleepAndSnores)
{
    FishTestWorld world;
    FishEventLog log(&world.fish);
    // 1/64 s frames add up exactly, so the clock reads the fish's idle time.
    world.Frames(15 * 64 - 1);
    // 959 frames end one frame short of 15 s. With a draw about every 3 s from the start (0, 3, 6,
    // 9, 12), that makes five.
    const int draws = world.Count("IdleStateChanged");
    EXPECT_EQ(draws, 5);
    // Every draw changed the face: a face never follows itself.
    EXPECT_EQ(log.Count("IdleStateChanged"), draws);
    const std::vector<float> drawTimes = world.TimesOf("IdleStateChanged");
    for (size_t i = 1; i < drawTimes.size(); ++i)
    {
        EXPECT_NEAR(drawTimes[i] - drawTimes[i - 1], 3.0f, 2.0f * FrameTime);
    }
    EXPECT_NE(world.fish.GetIdleState(), Fish::Sleeping);

    world.Frame();
    EXPECT_EQ(world.clock, 15.0f);
    EXPECT_EQ(world.fish.GetIdleState(), Fish::Sleeping);
    // Falling asleep reaches the log as a change of face, but it is no draw, so the world's count
    // further down stays at its old value.
    EXPECT_EQ(log.Count("IdleStateChanged"), draws + 1);
    // Running on to 27 s passes the moment at 25 s when a sixth snore would be due, so the list
    // below also proves that the snoring stops.
    while (world.clock < 27.0f)
    {
        world.Frame();
    }
    // The first snore comes as the fish falls asleep, then one every 2 s until 25 s.
    EXPECT_EQ(world.TimesOf("SnorrEmitted"),
              (std::vector<float>{15.0f, 17.0f, 19.0f, 21.0f, 23.0f}));
    EXPECT_EQ(world.fish.GetIdleState(), Fish::Sleeping);
    EXPECT_EQ(world.Count("IdleStateChanged"), draws);

    // A pull wakes it with a new random face.
    ASSERT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 0));
    world.Frame();
    // This leans on the order of the enum: the faces that can be drawn must not come after
    // IdleHead4.
    EXPECT_LE(world.fish.GetIdleState(), Fish::IdleHead4);
    EXPECT_EQ(world.Count("IdleStateChanged"), draws + 1);
}

TEST(FishMoodTest, AfterTheLastShotTheFaceStaysPlain)
{
    FishTestWorld world;
    FishEventLog log(&world.fish);
    world.fish.lastShot = true;
    world.fish.StartGrin(4.0f);
    EXPECT_EQ(world.fish.GetIdleState(), Fish::IdleHead0);
    world.Frames(10 * 64);
    EXPECT_EQ(world.fish.GetIdleState(), Fish::IdleHead0);
    EXPECT_EQ(log.Count("IdleStateChanged"), 0);
    // The draws still happen and are still announced, every 3 s.
    EXPECT_EQ(world.Count("IdleStateChanged"), 4);
}

TEST(FishMoodTest, GrinLastsItsTimeAndOnlyIdleMasksTheLook)
{
    FishTestWorld world;
    world.Settle();
    world.fish.StartGrin(4.0f);
    EXPECT_EQ(world.Count("GrinStarted"), 1);
    EXPECT_EQ(world.fish.GetIdleState(), Fish::Grinning);
    world.Frames(4 * 64);
    EXPECT_EQ(world.fish.GetIdleState(), Fish::Grinning);
    // The grin is still on after exactly 4 s, so two more frames are needed to carry it past its
    // end.
    world.Frames(2);
    EXPECT_EQ(world.Count("GrinEnded"), 1);
    EXPECT_EQ(world.fish.GetIdleState(), Fish::IdleHead1);

    world.fish.StartGrin(4.0f);
    world.fish.ImpulseContact(&world.floor, 30.0f, b2Vec2(0.0f, 1.0f));
    world.fish.SetOnlyIdle(true);
    EXPECT_EQ(world.fish.GetIdleState(), Fish::IdleHead0);
    EXPECT_EQ(world.fish.GetState(), Fish::Idle);
    // No frame runs while the mask is on, so the grin and the hit must come back unchanged: the
    // mask alters what the getters report, not the stored state.
    world.fish.SetOnlyIdle(false);
    EXPECT_EQ(world.fish.GetIdleState(), Fish::Grinning);
    EXPECT_EQ(world.fish.GetState(), Fish::LightHit);
}

TEST(FishMoodTest, RunningOutOfTailsMakesTheFishCry)
{
    FishTestWorld world;
    world.Settle();
    FishEventLog log(&world.fish);
    world.fish.SetOutOfTails(true);
    // Repeating the same value must announce nothing, hence the counts of one. Clearing the flag
    // below is a real change and counts again.
    world.fish.SetOutOfTails(true);
    EXPECT_EQ(world.Count("OutOfTails"), 1);
    EXPECT_EQ(log.Count("OutOfTailsChanged"), 1);
    EXPECT_TRUE(world.fish.GetOutOfTails());
    world.Frames(32);
    EXPECT_EQ(world.fish.GetState(), Fish::Crying);
    EXPECT_FLOAT_EQ(world.fish.outOfTailsTime, 0.5f);

    world.fish.SetOutOfTails(false);
    EXPECT_EQ(world.Count("OutOfTails"), 2);
    EXPECT_EQ(log.Count("OutOfTailsChanged"), 2);
    EXPECT_FLOAT_EQ(world.fish.outOfTailsTime, 0.0f);
}

TEST(FishMoodTest, BlinksCloseTheEyesForAFifthOfASecondAtLeastTwoSecondsApart)
{
    FishTestWorld world;
    world.Settle();
    std::vector<int> closedRuns;
    std::vector<int> openRuns;
    bool wasBlinking = world.fish.IsBlinking();
    int run = 0;
    float longestBlink = 0.0f;
    for (int frame = 0; frame < 40 * 64; ++frame)
    {
        world.Frame();
        ++run;
        if (world.fish.IsBlinking())
        {
            longestBlink = std::max(longestBlink, world.fish.blinkTime);
        }
        if (world.fish.IsBlinking() != wasBlinking)
        {
            (wasBlinking ? closedRuns : openRuns).push_back(run);
            wasBlinking = world.fish.IsBlinking();
            run = 0;
        }
    }
    ASSERT_GE(closedRuns.size(), 3u);
    EXPECT_EQ(world.Count("Blinked"), static_cast<int>(closedRuns.size() + wasBlinking));
    for (int closed : closedRuns)
    {
        EXPECT_EQ(closed, 13); // 0.2 s in whole frames
    }
    // After a blink the eyes stay open 2 s, then each second it is decided again.
    for (size_t i = 1; i < openRuns.size(); ++i)
    {
        EXPECT_GE(openRuns[i], 128);
        EXPECT_EQ((openRuns[i] - 128) % 64, 0);
    }
    EXPECT_NEAR(longestBlink, 0.2f, FrameTime);
}

TEST(FishMoodTest, ScreamAtAnObstacleAheadEndsOnTouchingIt)
{
    FishTestWorld world;
    world.simulation.SetGravity(b2Vec2(0.0f, 0.0f));
    FishTestBox wall(b2Vec2(12.0f, 20.0f), b2Vec2(0.5f, 5.0f));
    world.simulation.AddObject(&wall);
    world.fish.SetPosition(b2Vec2(0.0f, 20.0f));
    world.fish.Body()->SetLinearVelocity(b2Vec2(3.0f, 0.0f));

    float screamX = 0.0f;
    int touchedFrame = -1;
    for (int frame = 0; frame < 6 * 64 && touchedFrame < 0; ++frame)
    {
        // Read before the step, so screamX is where the fish stood when the screaming frame began.
        // Its starting value of 0 means that no scream has been seen yet.
        const float x = world.fish.GetPosition().x;
        world.Frame();
        if (screamX == 0.0f && world.Count("ScreamingStarted") == 1)
        {
            screamX = x;
            EXPECT_EQ(world.fish.GetIdleState(), Fish::Screaming);
            EXPECT_FLOAT_EQ(world.fish.faceTime, 2.0f);
        }
        if (wall.beginContacts > 0)
        {
            touchedFrame = frame;
        }
    }
    ASSERT_GE(touchedFrame, 0);
    // The ray looks from 4 to 6 units ahead: the wall's face at 11.5 comes into it at x = 5.5.
    EXPECT_NEAR(screamX, 5.5f, 3.0f * FrameTime);
    // It flies facing where it goes.
    EXPECT_NEAR(world.fish.GetRotation(), 0.001f, 1e-4f);
    EXPECT_EQ(world.Count("ScreamingEnded"), 0);
    EXPECT_EQ(world.Count("ScreamingStarted"), 1);

    world.Frame();
    EXPECT_EQ(world.Count("ScreamingEnded"), 1);
    // Time left on the face shows that the touch ended the scream, not its 2 s running out.
    EXPECT_GT(world.fish.faceTime, 0.0f);
    EXPECT_NE(world.fish.GetIdleState(), Fish::Screaming);
}

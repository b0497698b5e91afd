/*
 * Checks the fish as a player meets it: resting and rolling, grabbing, pulling, flinging, tapping,
 * taking blows and coming to rest. Each test builds its own FishTestWorld, usually lets the fish
 * settle, then drives it by touches through BeginAim, Aiming and EndAim or by direct calls.
 * Results are read from the fish, from the named events the world counts and from a log of the
 * events raised by the fish. Frames last 1/64 s, and those run with false advance the fish without
 * stepping the physics, which lets a test hold position and speed fixed while time passes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FishTestWorld.h"

using Orvane::Fish;

namespace
{

// A finger point at the given distance from the fish, below and to the left of it, so the pull
// throws the fish up and to the right.
b2Vec2 PullPoint(const Fish& fish, float distance)
{
    // Splitting by the root of two keeps the length: a distance of 5 gives about 3.54 on each
    // axis.
    const float diagonal = distance / std::sqrt(2.0f);
    return fish.GetPosition() - b2Vec2(diagonal, diagonal);
}

} // namespace

TEST(FishTest, FishComesCloserToSceneryThanToBlocks)
{
    FishTestWorld world;
    world.fish.SetPosition(b2Vec2(0.0f, 3.0f));
    world.Frames(3 * 64);
    // On static scenery its inner circle of 0.8 of the radius carries it.
    EXPECT_NEAR(world.fish.GetPosition().y, 0.8f * FishRadius, 0.02f);
    const float r = FishRadius;
    // Two circles of density 1.2 make up the mass, one of the full radius and one of 0.8 of it;
    // 0.8 squared is the 0.64.
    EXPECT_NEAR(world.fish.Body()->GetMass(), 1.2f * b2_pi * (r * r + 0.64f * r * r), 1e-3f);
    EXPECT_FLOAT_EQ(world.fish.Body()->GetAngularDamping(), 10.0f);
    EXPECT_NEAR(world.fish.ForceMultiplier(), 0.1f * world.fish.Body()->GetMass(), 1e-5f);

    // A loose block meets the whole radius.
    FishTestBox block(b2Vec2(30.0f, 0.5f), b2Vec2(2.0f, 0.5f));
    // The category decides which circle carries the fish. The block's top is at 0.5 + 0.5 = 1, so
    // the fish rests a whole radius above that and not 0.8 of one.
    block.category = 2;
    world.simulation.AddObject(&block);
    world.fish.SetPosition(b2Vec2(30.0f, 4.0f));
    world.fish.SetAwake(true);
    world.Frames(3 * 64);
    EXPECT_NEAR(world.fish.GetPosition().y, 1.0f + FishRadius, 0.02f);
}

TEST(FishTest, ReleaseFiresPokesOrDropsByHoldTimeAndPull)
{
    enum Outcome
    {
        Fires,
        Pokes,
        Nothing
    };
    struct Case
    {
        int heldFrames; // of 1/64 s
        float distance;
        bool pullsAllowed;
        Outcome outcome;
    };
    const Case cases[] = {
        // A quick pull of more than half the way fires.
        {13, 5.0f, true, Fires},
        // Quick and short: a tap, just below and at 0.3 s.
        {16, 2.5f, true, Pokes},
        {19, 2.5f, true, Pokes},
        {20, 2.5f, true, Fires},
        // Long but with no real pull: dropped.
        {64, 1.5f, true, Nothing},
        // A forbidden pull still pokes when short, and never fires.
        {6, 0.5f, false, Pokes},
        {13, 5.0f, false, Pokes},
        {64, 5.0f, false, Nothing},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.heldFrames << " frames, " << c.distance << " units, "
                                        << (c.pullsAllowed ? "allowed" : "forbidden"));
        FishTestWorld world;
        FishTestBox nearBox(b2Vec2(2.5f, 1.0f), b2Vec2(0.2f, 0.2f), true);
        world.simulation.AddObject(&nearBox);
        world.Settle();
        FishEventLog log(&world.fish);
        world.fish.SetPullingAllowed(c.pullsAllowed);

        const bool began = world.fish.BeginAim(world.fish.GetPosition(), 3);
        // A forbidden pull is refused, yet the fish remembers the touch; without that it could not
        // turn the later EndAim into a poke.
        EXPECT_EQ(began, c.pullsAllowed);
        EXPECT_EQ(world.fish.GetTouchIndex(), 3);
        const b2Vec2 finger = PullPoint(world.fish, c.distance);
        for (int i = 0; i < c.heldFrames; ++i)
        {
            world.fish.Aiming(finger, 3);
            // Only the fish's clock runs, so it stays where the finger point was worked out and
            // the aim does not drift.
            world.Frame(false);
        }
        // Read before EndAim, since that call ends the aiming.
        const b2Vec2 aim = world.fish.GetAimVector();
        const bool fired = world.fish.EndAim(finger, 3);

        EXPECT_EQ(fired, c.outcome == Fires);
        // Sent in each case, even for a forbidden pull whose beginning sent no PullStarted.
        EXPECT_EQ(world.Count("PullEnded"), 1);
        EXPECT_EQ(world.Count("Fired"), c.outcome == Fires ? 1 : 0);
        EXPECT_EQ(log.Count("Flung"), c.outcome == Fires ? 1 : 0);
        EXPECT_EQ(world.Count("Poke"), c.outcome == Pokes ? 1 : 0);
        EXPECT_EQ(log.Count("Poked"), c.outcome == Pokes ? 1 : 0);
        EXPECT_EQ(nearBox.pokes, c.outcome == Pokes ? 1 : 0);
        EXPECT_EQ(world.fish.HasBeenFlung(), c.outcome == Fires);
        EXPECT_FALSE(world.fish.IsAiming());
        EXPECT_EQ(world.fish.GetTouchIndex(), -1);
        if (c.outcome == Fires)
        {
            // The shot is an impulse of 41 times the aim vector, so the speed is that divided by
            // the mass; the settled fish adds nothing of its own.
            const b2Vec2 expected = (41.0f / world.fish.Body()->GetMass()) * aim;
            EXPECT_NEAR(world.fish.GetVelocity().x, expected.x, 1e-3f);
            EXPECT_NEAR(world.fish.GetVelocity().y, expected.y, 1e-3f);
            EXPECT_TRUE(world.fish.Body()->IsAwake());
            EXPECT_FLOAT_EQ(world.fish.GetTimeSinceLastSlung(), 0.0f);
            EXPECT_EQ(world.fish.GetIdleState(), Fish::IdleHead1);
        }
        else
        {
            EXPECT_LT(world.fish.GetVelocityLength(), 0.5f);
        }
    }
}

TEST(FishTest, PullIsCappedAtItsMaximumLength)
{
    FishTestWorld world;
    world.Settle();
    ASSERT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 0));
    EXPECT_EQ(world.Count("PullStarted"), 1);
    EXPECT_EQ(world.fish.GetState(), Fish::Pulled);

    // 10 units is past the maximum of 6.67: the aim vector is cut to that length, while the aim
    // position and the unclamped percentage still follow the finger.
    const b2Vec2 finger = world.fish.GetPosition() - b2Vec2(10.0f, 0.0f);
    world.fish.Aiming(finger, 0);
    world.fish.Aiming(finger, 1); // not the holding touch
    // One event for two calls, because the second came from a touch that does not hold the fish.
    EXPECT_EQ(world.Count("IsPulling"), 1);
    EXPECT_FLOAT_EQ(world.fish.GetAimVector().Length(), 6.6666665f);
    EXPECT_FLOAT_EQ(world.fish.GetAimVector().x, 6.6666665f);
    EXPECT_FLOAT_EQ(world.fish.GetPullPercent(), 1.0f);
    EXPECT_GT(world.fish.GetPullPercentNotClamped(), 1.0f);
    EXPECT_TRUE(world.fish.IsAimActive());
    EXPECT_EQ(world.fish.GetAimPosition().x, finger.x);
    // The fish points where it will fly.
    EXPECT_NEAR(world.fish.GetRotation(), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(world.fish.GetMinPullLength(), 1.95f);

    // A finger within the minimum pull length leaves the aim inactive.
    world.fish.Aiming(world.fish.GetPosition() - b2Vec2(0.0f, 1.0f), 0);
    EXPECT_FALSE(world.fish.IsAimActive());
    EXPECT_FLOAT_EQ(world.fish.GetPullPercent(), 0.0f);
    EXPECT_LT(world.fish.GetPullPercentNotClamped(), 0.0f);
}

TEST(FishTest, BeginAimRefusesWhenTheFishCannotBeGrabbed)
{
    {
        SCOPED_TRACE("not in a world");
        Fish loose(b2Vec2(0.0f, 0.0f), FishRadius);
        // Lifts the demand to lie still, so the refusal can only come from the fish having no
        // world.
        loose.OverrideFlingLyingStill(true);
        EXPECT_FALSE(loose.BeginAim(b2Vec2(0.0f, 0.0f), 0));
        EXPECT_EQ(loose.GetTouchIndex(), -1);
    }
    {
        SCOPED_TRACE("rolling at 0.6 on the floor");
        FishTestWorld world;
        world.Settle();
        world.fish.Body()->SetLinearVelocity(b2Vec2(0.6f, 0.0f));
        EXPECT_FALSE(world.fish.BeginAim(world.fish.GetPosition(), 0));
        // A refused grab must not keep the touch, or the next finger would find the fish taken.
        EXPECT_EQ(world.fish.GetTouchIndex(), -1);
        // Held by a hook, the same fish may be grabbed.
        world.fish.OverrideFlingLyingStill(true);
        EXPECT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 0));
    }
    {
        SCOPED_TRACE("in the air");
        FishTestWorld world;
        world.fish.SetPosition(b2Vec2(0.0f, 20.0f));
        world.Frames(4);
        EXPECT_FALSE(world.fish.BeginAim(world.fish.GetPosition(), 0));
    }
    {
        SCOPED_TRACE("the point misses the fish and its tail");
        FishTestWorld world;
        world.Settle();
        const b2Vec2 centre = world.fish.GetPosition();
        // Both points lie 0.1 beyond three radii from the centre, one ahead of the fish and one
        // above it, away from the tail.
        EXPECT_FALSE(world.fish.BeginAim(centre + b2Vec2(3.0f * FishRadius + 0.1f, 0.0f), 0));
        EXPECT_FALSE(world.fish.BeginAim(centre + b2Vec2(0.0f, 3.0f * FishRadius + 0.1f), 0));
        EXPECT_EQ(world.fish.GetTouchIndex(), -1);
        // The tail point lies behind the fish; a finger within twice the radius of it grabs.
        const b2Vec2 tail = centre - b2Vec2(1.5f * FishRadius + 1.0f, 0.0f);
        EXPECT_TRUE(world.fish.Hit(tail - b2Vec2(2.0f * FishRadius - 0.1f, 0.0f)));
        EXPECT_FALSE(world.fish.Hit(tail - b2Vec2(2.0f * FishRadius + 0.1f, 0.0f)));
        EXPECT_TRUE(world.fish.BeginAim(tail - b2Vec2(2.0f, 0.0f), 0));
    }
    {
        SCOPED_TRACE("a second finger while one holds the fish");
        FishTestWorld world;
        world.Settle();
        ASSERT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 0));
        EXPECT_FALSE(world.fish.BeginAim(world.fish.GetPosition(), 1));
        // Lifting a finger that does not hold the fish must not end the pull of the one that does.
        EXPECT_FALSE(world.fish.EndAim(world.fish.GetPosition(), 1));
        EXPECT_EQ(world.fish.GetTouchIndex(), 0);
        EXPECT_TRUE(world.fish.IsAiming());
        EXPECT_EQ(world.Count("PullStarted"), 1);
        EXPECT_EQ(world.Count("PullEnded"), 0);
    }
    {
        SCOPED_TRACE("a touch kept by a forbidden pull");
        FishTestWorld world;
        world.Settle();
        world.fish.SetPullingAllowed(false);
        EXPECT_FALSE(world.fish.BeginAim(world.fish.GetPosition(), 0));
        // The remembered touch blocks a second finger just as a real pull would, though no pull
        // has started.
        EXPECT_FALSE(world.fish.BeginAim(world.fish.GetPosition(), 1));
        EXPECT_EQ(world.fish.GetTouchIndex(), 0);
        EXPECT_EQ(world.Count("PullStarted"), 0);
    }
}

TEST(FishTest, TouchKeptByAForbiddenPullIsFreedWhenPullsAreAllowedBeforeItEnds)
{
    FishTestWorld world;
    world.Settle();
    world.fish.SetPullingAllowed(false);
    EXPECT_FALSE(world.fish.BeginAim(world.fish.GetPosition(), 2));
    ASSERT_EQ(world.fish.GetTouchIndex(), 2);
    // A whole second, so the end of the touch is too late to count as a tap and no poke can hide
    // the result.
    world.Frames(64);
    world.fish.SetPullingAllowed(true);

    // The permission changed while the finger was down, so this touch ends with no aim ever begun.
    // It must still be let go; otherwise the fish would refuse each later finger.
    EXPECT_FALSE(world.fish.EndAim(world.fish.GetPosition(), 2));
    EXPECT_EQ(world.fish.GetTouchIndex(), -1);
    EXPECT_EQ(world.Count("Poke"), 0);
    // The next touch may pull and fire.
    ASSERT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 4));
    const b2Vec2 finger = PullPoint(world.fish, 5.0f);
    world.fish.Aiming(finger, 4);
    // 30 frames are 0.47 s, beyond the limit for a tap.
    world.Frames(30, false);
    EXPECT_TRUE(world.fish.EndAim(finger, 4));
}

TEST(FishTest, FlingAddsToTheSwingOfAHeldFishAndRemembersIt)
{
    FishTestWorld world;
    world.fish.SetPosition(b2Vec2(0.0f, 20.0f));
    // Held by a hook, swinging: the world is not stepped, so the swing stays as set.
    world.fish.OverrideFlingLyingStill(true);
    const b2Vec2 swing(1.5f, -0.5f);
    world.fish.Body()->SetLinearVelocity(swing);
    ASSERT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 0));
    const b2Vec2 finger = PullPoint(world.fish, 5.0f);
    world.fish.Aiming(finger, 0);
    world.Frames(30, false);
    const b2Vec2 aim = world.fish.GetAimVector();
    ASSERT_TRUE(world.fish.EndAim(finger, 0));

    // The speed before the shot is kept apart from the result, which is the swing plus the impulse
    // divided by the mass.
    EXPECT_EQ(world.fish.GetVelBeforeFling(), swing);
    const b2Vec2 expected = swing + (41.0f / world.fish.Body()->GetMass()) * aim;
    EXPECT_NEAR(world.fish.GetVelocity().x, expected.x, 1e-3f);
    EXPECT_NEAR(world.fish.GetVelocity().y, expected.y, 1e-3f);
}

TEST(FishTest, ChangingInteractionWakesTheFish)
{
    FishTestWorld world;
    world.Settle();
    world.fish.Body()->SetAwake(false);
    // The fish can interact from the start, so setting the same value again changes nothing and
    // leaves the body asleep.
    world.fish.SetInteract(true);
    EXPECT_FALSE(world.fish.Body()->IsAwake());

    world.fish.SetInteract(false);
    EXPECT_FALSE(world.fish.CanInteract());
    EXPECT_TRUE(world.fish.Body()->IsAwake());
    // The tiny downward speed is part of the change: the body is awake and has some motion, but
    // too little to see.
    EXPECT_EQ(world.fish.GetVelocity(), b2Vec2(0.0f, -0.001f));
    world.fish.Reset();
    EXPECT_TRUE(world.fish.CanInteract());
}

TEST(FishTest, CancelledPullFiresNothingAndFreesTheFish)
{
    FishTestWorld world;
    world.Settle();
    FishEventLog log(&world.fish);
    ASSERT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 0));
    world.fish.Aiming(PullPoint(world.fish, 5.0f), 0);
    // Cancelling sends PullEnded like a release does, but neither flings nor pokes, and gives the
    // touch back.
    world.fish.CancelShot();
    EXPECT_EQ(world.Count("PullEnded"), 1);
    EXPECT_FALSE(world.fish.IsAiming());
    EXPECT_EQ(world.fish.GetTouchIndex(), -1);
    // The lifted finger no longer belongs to the fish.
    EXPECT_FALSE(world.fish.EndAim(PullPoint(world.fish, 5.0f), 0));
    EXPECT_EQ(log.Count("Flung"), 0);
    EXPECT_EQ(log.Count("Poked"), 0);
    EXPECT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 1));
}

TEST(FishTest, RestartDuringPullLeavesTheFishShootable)
{
    FishTestWorld world;
    world.Settle();
    FishEventLog log(&world.fish);
    ASSERT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 0));
    world.fish.Aiming(PullPoint(world.fish, 5.0f), 0);
    world.Frames(10, false);

    // A restart puts the fish back at the level's start, above the floor.
    world.fish.SetPosition(b2Vec2(0.0f, 4.0f));
    // Reset comes in the middle of a held pull. It has to clear the aim, the touch and the pulled
    // look together, since a touch left behind would block the next grab.
    world.fish.Reset();
    EXPECT_EQ(log.Count("WasReset"), 1);
    EXPECT_FALSE(world.fish.IsAiming());
    EXPECT_EQ(world.fish.GetTouchIndex(), -1);
    EXPECT_EQ(world.fish.GetState(), Fish::Idle);
    EXPECT_FLOAT_EQ(world.fish.GetRotation(), 0.0f);

    // The fish was put down at a height of 4 and cannot be grabbed in the air, so it has to land
    // first.
    world.Settle();
    ASSERT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 5));
    const b2Vec2 finger = PullPoint(world.fish, 5.0f);
    world.fish.Aiming(finger, 5);
    world.Frames(30, false);
    EXPECT_TRUE(world.fish.EndAim(finger, 5));
    EXPECT_EQ(log.Count("Flung"), 1);
}

TEST(FishTest, SecondQuickTapMakesTheFishAngryAndStillPokes)
{
    struct Case
    {
        int framesBetween;
        bool angry;
    };
    // Frames from one release to the next: 11 are 0.17 s and still make the fish angry, 14 are
    // 0.22 s and do not.
    const Case cases[] = {{3, true}, {11, true}, {14, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.framesBetween << " frames between the taps");
        FishTestWorld world;
        FishTestBox inReach(b2Vec2(-2.6f, 1.0f), b2Vec2(0.2f, 0.2f), true);
        FishTestBox unwilling(b2Vec2(2.0f, 2.0f), b2Vec2(0.2f, 0.2f), true);
        unwilling.canBePoked = false;
        FishTestBox outOfReach(b2Vec2(6.0f, 1.0f), b2Vec2(0.2f, 0.2f), true);
        world.simulation.AddObject(&inReach);
        world.simulation.AddObject(&unwilling);
        world.simulation.AddObject(&outOfReach);
        world.Settle();
        FishEventLog log(&world.fish);

        // Held for one frame at the fish's own centre, so both time and distance make it a tap.
        auto tap = [&world]()
        {
            world.fish.BeginAim(world.fish.GetPosition(), 0);
            world.Frame();
            world.fish.EndAim(world.fish.GetPosition(), 0);
        };
        tap();
        // One less, because the second tap runs a frame of its own before it ends.
        world.Frames(c.framesBetween - 1);
        tap();

        EXPECT_EQ(log.Count("Poked"), 2);
        EXPECT_EQ(world.Count("Poke"), 2);
        EXPECT_EQ(inReach.pokes, 2);
        EXPECT_EQ(unwilling.pokes, 0);
        EXPECT_EQ(outOfReach.pokes, 0);
        EXPECT_EQ(world.Count("AngryStarted"), c.angry ? 1 : 0);
        EXPECT_EQ(world.fish.GetIdleState() == Fish::Angry, c.angry);
        if (c.angry)
        {
            EXPECT_FLOAT_EQ(world.fish.faceTime, 3.0f);
            // Anger wears off after 3 s into the fourth face.
            world.Frames(3 * 64 + 2);
            EXPECT_EQ(world.Count("AngryEnded"), 1);
            EXPECT_EQ(world.fish.GetIdleState(), Fish::IdleHead4);
        }
    }
}

TEST(FishTest, ImpactReactionsFollowTheImpulseThresholds)
{
    struct Case
    {
        float impulse;
        b2Vec2 normal;
        bool hitSomething;
        Fish::FishState state;
        const char* sound;
    };
    // The fish faces +x; a normal against its facing is a blow on its front.
    const Case cases[] = {
        {5.0f, b2Vec2(-1.0f, 0.0f), false, Fish::Idle, nullptr},
        {5.5f, b2Vec2(-1.0f, 0.0f), true, Fish::Idle, nullptr},
        {5.5f, b2Vec2(1.0f, 0.0f), false, Fish::Idle, nullptr},
        // Two circles give no normal.
        {20.0f, b2Vec2(0.0f, 0.0f), false, Fish::Idle, nullptr},
        {25.0f, b2Vec2(-1.0f, 0.0f), true, Fish::Idle, nullptr},
        {26.0f, b2Vec2(0.0f, 1.0f), false, Fish::LightHit, "HitLight"},
        {50.0f, b2Vec2(-0.6f, 0.8f), true, Fish::LightHit, "HitLight"},
        {51.0f, b2Vec2(-1.0f, 0.0f), true, Fish::HeavyHit, "HitHeavy"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "impulse " << c.impulse);
        FishTestWorld world;
        world.Settle();
        FishEventLog log(&world.fish);
        world.fish.ImpulseContact(&world.floor, c.impulse, c.normal);

        // The plain Hit is sent for each contact here, even below the thresholds; only the
        // reactions depend on strength and direction.
        EXPECT_EQ(world.Count("Hit"), 1);
        EXPECT_EQ(log.Count("HitSomething"), c.hitSomething ? 1 : 0);
        EXPECT_EQ(world.fish.GetState(), c.state);
        // The null check comes first because a std::string cannot be built from a null pointer.
        EXPECT_EQ(world.Count("HitLight"), c.sound && std::string(c.sound) == "HitLight");
        EXPECT_EQ(world.Count("HitHeavy"), c.sound && std::string(c.sound) == "HitHeavy");
        if (c.impulse > 5.0f)
        {
            // The impulse is kept for a blow from behind as well, although HitSomething is raised
            // only for the front.
            EXPECT_FLOAT_EQ(world.fish.hitImpulse, c.impulse);
        }
        if (c.sound)
        {
            EXPECT_FLOAT_EQ(world.fish.GetHitPercent(), 1.0f);
            // The hit look lasts the reaction second, then the state follows the contacts.
            world.Frames(66);
            EXPECT_EQ(world.fish.GetState(), Fish::Idle);
            EXPECT_EQ(world.Count("BecameIdle"), 1);
        }
    }
}

TEST(FishTest, ImpactsAreIgnoredWhileAimingOrInWaterAndQuietWhenDisabled)
{
    {
        FishTestWorld world;
        world.Settle();
        ASSERT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 0));
        // 60 would be a heavy hit at rest; here the pulled look has to survive it.
        world.fish.ImpulseContact(&world.floor, 60.0f, b2Vec2(-1.0f, 0.0f));
        EXPECT_EQ(world.Count("Hit"), 0);
        EXPECT_EQ(world.fish.GetState(), Fish::Pulled);
    }
    {
        FishTestWorld world;
        world.Settle();
        world.fish.SetInWater(world.fish.GetPosition(), b2Vec2(1.0f, 0.1f), false);
        world.fish.ImpulseContact(&world.floor, 60.0f, b2Vec2(-1.0f, 0.0f));
        EXPECT_EQ(world.Count("Hit"), 0);
        EXPECT_EQ(world.fish.GetState(), Fish::InBowl);
    }
    {
        FishTestWorld world;
        world.Settle();
        FishEventLog log(&world.fish);
        // Turns off the event and the stored impulse but not the look: the light hit still shows.
        world.fish.hitSomethingEnabled = false;
        world.fish.ImpulseContact(&world.floor, 30.0f, b2Vec2(-1.0f, 0.0f));
        EXPECT_EQ(log.Count("HitSomething"), 0);
        EXPECT_FLOAT_EQ(world.fish.hitImpulse, 0.0f);
        EXPECT_EQ(world.fish.GetState(), Fish::LightHit);
    }
}

TEST(FishTest, StrictRestAfterTheLastShotNeedsAQuietRun)
{
    FishTestWorld world;
    world.Settle();
    ASSERT_TRUE(world.fish.IsLyingStill());
    world.fish.lastShot = true;
    // The world is not stepped from here on: the frames' speeds are set by hand.
    auto quietFrame = [&world]()
    {
        // Set anew before each frame, so the fish records a speed of exactly zero every time.
        world.fish.Body()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        world.Frame(false);
    };

    // 24 quiet frames are too few and the 25th is enough. The frames spent settling before
    // lastShot was set do not count towards it, and IsLyingStill(false) skips this demand.
    for (int frame = 1; frame <= 24; ++frame)
    {
        quietFrame();
        EXPECT_FALSE(world.fish.IsLyingStill()) << frame << " quiet frames";
        EXPECT_TRUE(world.fish.IsLyingStill(false));
    }
    quietFrame();
    EXPECT_TRUE(world.fish.IsLyingStill());

    // One noisy frame holds the rest back until it leaves the last 30 frames.
    world.fish.Body()->SetLinearVelocity(b2Vec2(0.11f, 0.0f));
    world.Frame(false);
    for (int frame = 1; frame <= 29; ++frame)
    {
        quietFrame();
        EXPECT_FALSE(world.fish.IsLyingStill()) << frame << " quiet frames after the noise";
    }
    quietFrame();
    EXPECT_TRUE(world.fish.IsLyingStill());

    // A new level forgets the history.
    world.fish.Reset();
    EXPECT_FALSE(world.fish.lastShot);
}

TEST(FishTest, FishTouchingNothingIsNeverAtRestUnlessHeld)
{
    FishTestWorld world;
    world.fish.SetPosition(b2Vec2(0.0f, 30.0f));
    world.Frame();
    // The frame gave the fish some falling speed, so it is set back to zero; what prevents rest is
    // then the missing contact alone.
    world.fish.Body()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    EXPECT_FALSE(world.fish.IsLyingStill());
    EXPECT_FALSE(world.fish.IsLyingStill(false));
    world.fish.OverrideFlingLyingStill(true);
    // Held, the fish counts as lying still even at a speed of 3, and even under the strict rule of
    // the last shot.
    world.fish.Body()->SetLinearVelocity(b2Vec2(3.0f, 0.0f));
    EXPECT_TRUE(world.fish.IsLyingStill());
    world.fish.lastShot = true;
    EXPECT_TRUE(world.fish.IsLyingStill());
}

TEST(FishTest, FlungFishRaisesLyingStillOnceBeforeLyingStillChanged)
{
    FishTestWorld world;
    world.Settle();
    FishEventLog log(&world.fish);
    ASSERT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 0));
    const b2Vec2 finger = PullPoint(world.fish, 3.0f);
    world.fish.Aiming(finger, 0);
    // 25 frames are 0.39 s, so a pull as short as 3 units is taken as a shot and not as a tap.
    world.Frames(25);
    ASSERT_TRUE(world.fish.EndAim(finger, 0));

    // The pulled look holds for the reaction time, then the fish is flying.
    world.Frames(16);
    EXPECT_EQ(world.fish.GetState(), Fish::Pulled);
    world.Frames(24);
    EXPECT_EQ(world.fish.GetState(), Fish::Flying);
    EXPECT_EQ(world.Count("BecameFlying"), 1);
    // After 40 frames the time is 7 frames below 1.3, which puts the change to flying at about the
    // 33rd frame, just after half a second.
    EXPECT_FLOAT_EQ(world.fish.jumpFaceTime, 1.3f - 7.0f * FrameTime);

    int frames = 0;
    // The bound of 20 s ends the loop if the fish does not come to rest; the comparison below then
    // fails instead of hanging.
    while (log.Count("LyingStill") == 0 && frames < 20 * 64)
    {
        world.Frame();
        ++frames;
    }
    // Five more seconds at rest would bring out a second LyingStill.
    world.Frames(5 * 64);

    std::vector<std::string> restEvents;
    // Other events, such as hits on landing, fall in between in varying number, so only these
    // three are compared for order.
    for (const std::string& name : log.raised)
    {
        if (name == "Flung" || name == "LyingStill" || name == "LyingStillChanged")
        {
            restEvents.push_back(name);
        }
    }
    const std::vector<std::string> expected = {"Flung", "LyingStill", "LyingStillChanged"};
    EXPECT_EQ(restEvents, expected);
    EXPECT_FALSE(world.fish.HasBeenFlung());
    EXPECT_EQ(world.fish.GetState(), Fish::Idle);
    EXPECT_EQ(world.Count("BecameFlying"), 1);
    EXPECT_GE(world.Count("BecameIdle"), 1);
}

TEST(FishTest, RestingFishTurnsUprightTheShortWayWhateverTurnsItMadeBefore)
{
    struct Case
    {
        float start;
        bool flipped;
        float upright;
    };
    const float pi = b2_pi;
    // The fish turns to the nearest multiple of pi, which also keeps its flip: from 2.0 it is 1.14
    // to pi but 2.0 back to 0. The target keeps earlier whole turns, so 2 pi + 2 ends at 3 pi and
    // does not unwind to pi.
    const Case cases[] = {
        {0.5f, false, 0.0f},
        {2.0f, true, pi},
        // Five radians is a quarter turn short of a whole one: the fish looks down and right.
        {5.0f, false, 2.0f * pi},
        {-5.0f, false, -2.0f * pi},
        {2.0f * pi + 2.0f, true, 3.0f * pi},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "starting at " << c.start << " rad");
        FishTestWorld world;
        world.Settle();
        world.fish.SetRotation(c.start);
        EXPECT_EQ(world.fish.IsFlipped(), c.flipped);
        // The physics stays out, so the turn comes from the fish alone.
        world.Frames(5 * 64, false);
        EXPECT_NEAR(world.fish.GetRotation(), c.upright, 0.01f);
        EXPECT_EQ(world.fish.IsFlipped(), c.flipped);
    }
}

TEST(FishTest, HelpArrowPointsAtTheTailUnlessThePullHidesIt)
{
    FishTestWorld world;
    world.Settle();
    // Starts at a value the arrow does not use, so the check shows that it was written.
    float rotation = 1.0f;
    const b2Vec2 tail = world.fish.GetPosition() - b2Vec2(1.5f * FishRadius + 1.0f, 0.0f);
    // The arrow moves with the time given: 2 units above the tail at 0.25 and 1 unit above it at
    // 0.75. No image string is passed, which has to be accepted.
    b2Vec2 point = world.fish.PointHere(0.25f, "", &rotation, nullptr);
    EXPECT_FLOAT_EQ(rotation, -b2_pi / 2.0f);
    EXPECT_NEAR(point.x, tail.x, 1e-5f);
    EXPECT_NEAR(point.y, tail.y + 2.0f, 1e-5f);
    point = world.fish.PointHere(0.75f, "", &rotation, nullptr);
    EXPECT_NEAR(point.y, tail.y + 1.0f, 1e-5f);

    point = world.fish.PointHere(0.25f, "tap", &rotation, nullptr);
    EXPECT_FLOAT_EQ(rotation, 0.0f);
    EXPECT_EQ(point.x, world.fish.GetPosition().x);
    EXPECT_EQ(point.y, world.fish.GetPosition().y);

    ASSERT_TRUE(world.fish.BeginAim(world.fish.GetPosition(), 0));
    point = world.fish.PointHere(0.25f, "", &rotation, nullptr);
    // While the fish is pulled, the arrow is not switched off but placed far outside the level.
    EXPECT_EQ(point.x, -10000.0f);
    EXPECT_EQ(point.y, -10000.0f);
}

TEST(FishTest, FlyingHeadFirstIntoAWallIsAHeavyHitOnItsFront)
{
    FishTestWorld world;
    // Without gravity the fish flies level and meets the wall head-on, so the normal is almost
    // purely horizontal.
    world.simulation.SetGravity(b2Vec2(0.0f, 0.0f));
    FishTestBox wall(b2Vec2(8.0f, 20.0f), b2Vec2(0.5f, 5.0f));
    world.simulation.AddObject(&wall);
    FishEventLog log(&world.fish);
    world.fish.SetPosition(b2Vec2(0.0f, 20.0f));
    world.fish.Body()->SetLinearVelocity(b2Vec2(8.0f, 0.0f));
    // The wall's near face is at 7.5 and the fish does 8 units per second, so it strikes within
    // this second, and the hit look has not yet worn off when the state is read.
    world.Frames(64);

    EXPECT_GE(log.Count("HitSomething"), 1);
    EXPECT_GT(world.fish.hitImpulse, 50.0f);
    // The wall pushes the fish back: the normal points from the wall towards the fish.
    EXPECT_LT(world.fish.hitNormal.x, -0.99f);
    EXPECT_GE(world.Count("HitHeavy"), 1);
    EXPECT_GE(world.Count("Hit"), world.Count("HitHeavy"));
    EXPECT_EQ(world.fish.GetState(), Fish::HeavyHit);
}

#include <gtest/gtest.h>

#include <cmath>

#include "Simulation/World/PhysicsSystem.h"

namespace
{

// A free dynamic body gains -10/60 units per second of downward speed with every step, so its
// velocity tells how many steps the world took.
b2Body* AddFreeBody(b2World* world)
{
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = world->CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    body->CreateFixture(&circle, 1.0f);
    return body;
}

int StepsTaken(const b2Body* body)
{
    return static_cast<int>(std::lround(-body->GetLinearVelocity().y / (10.0f / 60.0f)));
}

} // namespace

TEST(PhysicsSystemTest, WorldFallsWithGravityOfTenAndMaySleep)
{
    PhysicsSystem physics;
    b2World* world = physics.getWorld();
    EXPECT_FLOAT_EQ(world->GetGravity().x, 0.0f);
    EXPECT_FLOAT_EQ(world->GetGravity().y, -10.0f);
    EXPECT_TRUE(world->GetAllowSleeping());
    EXPECT_FALSE(world->GetAutoClearForces());
    EXPECT_FLOAT_EQ(PhysicsSystem::FIXED_TIMESTEP, 0.016666668f);
}

TEST(PhysicsSystemTest, StepsTakenAndTimeKeptPerFrame)
{
    struct Case
    {
        std::vector<float> frames;
        int steps;
        float accumulator;
        float tolerance;
    };
    const float nan = std::nanf("");
    const float infinity = HUGE_VALF;
    const Case cases[] = {
        {{0.0f}, 0, 0.0f, 0.0f},
        {{0.02f}, 1, 0.0033333f, 1e-6f},
        // Six steps owed, two taken, the other four dropped.
        {{0.1f}, 2, 0.0f, 1e-7f},
        {{0.01f}, 0, 0.01f, 1e-7f},
        {{0.01f, 0.01f}, 1, 0.0033333f, 1e-6f},
        {{1.0f / 60.0f}, 1, 0.0f, 1e-7f},
        // Frame times that are not numbers count as no time.
        {{0.01f, nan}, 0, 0.01f, 1e-7f},
        {{infinity, 0.01f}, 0, 0.01f, 1e-7f},
    };
    for (const Case& c : cases)
    {
        PhysicsSystem physics;
        b2Body* body = AddFreeBody(physics.getWorld());
        for (float dt : c.frames)
        {
            physics.update(dt);
        }
        SCOPED_TRACE(testing::Message()
                     << "first frame " << c.frames.front() << ", " << c.frames.size() << " frames");
        EXPECT_EQ(StepsTaken(body), c.steps);
        EXPECT_NEAR(physics.GetAccumulator(), c.accumulator, c.tolerance);
        EXPECT_LT(physics.GetAccumulator(), PhysicsSystem::FIXED_TIMESTEP);
    }
}

TEST(PhysicsSystemTest, SlowFrameDoesNotCatchUpLater)
{
    PhysicsSystem physics;
    b2Body* body = AddFreeBody(physics.getWorld());
    // 0.105 s owes six steps and leaves 0.005 s; only 0.005 s of it is carried on.
    physics.update(0.105f);
    physics.update(0.01f);
    EXPECT_EQ(StepsTaken(body), 2);
    EXPECT_NEAR(physics.GetAccumulator(), 0.015f, 1e-6f);
}

TEST(PhysicsSystemTest, FrameOfDaysTakesTwoStepsAndKeepsLessThanOne)
{
    // Single precision cannot pay off the steps of such a frame exactly; what is left must
    // still be less than one step and not below zero, or the world stalls for a while (for good
    // once the remainder is infinite).
    for (const float dt : {284167.0f, 516245.0f, 910279.0f, 1.0e7f, 3.0e38f})
    {
        PhysicsSystem physics;
        b2Body* body = AddFreeBody(physics.getWorld());
        physics.update(dt);
        EXPECT_EQ(StepsTaken(body), 2) << dt;
        EXPECT_LT(physics.GetAccumulator(), PhysicsSystem::FIXED_TIMESTEP) << dt;
        EXPECT_GT(physics.GetAccumulator(), -1e-6f) << dt;
        physics.update(PhysicsSystem::FIXED_TIMESTEP);
        EXPECT_EQ(StepsTaken(body), 3) << dt;
    }
}

TEST(PhysicsSystemTest, ForcesAreClearedOncePerUpdateNotPerStep)
{
    PhysicsSystem physics;
    b2World* world = physics.getWorld();
    world->SetGravity(b2Vec2(0.0f, 0.0f));
    b2Body* body = AddFreeBody(world);
    const float mass = body->GetMass();

    // A force of 60 * mass adds one unit per second of speed with each step.
    body->ApplyForceToCenter(b2Vec2(60.0f * mass, 0.0f), true);
    physics.update(2.0f / 60.0f + 0.001f);
    EXPECT_NEAR(body->GetLinearVelocity().x, 2.0f, 1e-4f);

    physics.update(2.0f / 60.0f);
    EXPECT_NEAR(body->GetLinearVelocity().x, 2.0f, 1e-4f);

    // A frame without a step still clears the force applied before it.
    body->ApplyForceToCenter(b2Vec2(60.0f * mass, 0.0f), true);
    physics.update(0.0f);
    physics.update(1.0f / 60.0f);
    EXPECT_NEAR(body->GetLinearVelocity().x, 2.0f, 1e-4f);
}

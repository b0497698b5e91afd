#include "Simulation/World/PhysicsSystem.h"

#include "engine/base/Log.h"

#include <cassert>
#include <cfloat>
#include <cmath>

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<b2World>(b2Vec2(0.0f, -10.0f)))
{
    world_->SetAllowSleeping(true);
    world_->SetAutoClearForces(false);
}

PhysicsSystem::~PhysicsSystem()
{
    engine::Log::Print(engine::Log::Debug, "PhysicsSystem", "DESTRUCTING PHYSICS...");
    world_.reset();
    engine::Log::Print(engine::Log::Debug, "PhysicsSystem", "...PHYSICS DESTRUCTED");
}

void PhysicsSystem::update(float dt)
{
    if (!std::isfinite(dt))
    {
        dt = 0.0f;
    }
    fixedTimestepAccumulator_ += dt;

    // Every owed step is paid off the accumulator, also those that are not taken. The count
    // stays a float until it is known to be small, so no time owed can overflow an int.
    const float owedSteps = std::floor(fixedTimestepAccumulator_ / FIXED_TIMESTEP);
    if (owedSteps > 0.0f)
    {
        fixedTimestepAccumulator_ -= owedSteps * FIXED_TIMESTEP;
    }
    // A frame of days is too long for single precision to pay off exactly; the remainder
    // would then be a step or more (or even infinite) and stall the world. Such time is
    // dropped like any other owed beyond two steps.
    if (!(fixedTimestepAccumulator_ > -FIXED_TIMESTEP &&
          fixedTimestepAccumulator_ < FIXED_TIMESTEP + FLT_EPSILON))
    {
        fixedTimestepAccumulator_ = 0.0f;
    }
    assert(fixedTimestepAccumulator_ < FIXED_TIMESTEP + FLT_EPSILON &&
           "Accumulator must have a value lesser than the fixed time step");

    const int steps = owedSteps >= 2.0f ? 2 : static_cast<int>(owedSteps);
    for (int i = 0; i < steps; ++i)
    {
        singleStep_(FIXED_TIMESTEP);
    }
    world_->ClearForces();
}

void PhysicsSystem::singleStep_(float dt)
{
    world_->Step(dt, static_cast<int32>(velocityIterations_),
                 static_cast<int32>(positionIterations_));
}

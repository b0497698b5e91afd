#pragma once

#include <memory>

#include <box2d/box2d.h>

// The Box2D world of one game screen, advanced at a fixed 60 steps per second. Frame time is
// paid into an accumulator; at most two steps are taken per update and time owed beyond them
// is dropped, so a slow frame leaves the world behind real time instead of piling up work.
// Forces are cleared once per update, after all its steps.
class PhysicsSystem
{
public:
    static constexpr float FIXED_TIMESTEP = 1.0f / 60.0f;

    PhysicsSystem();
    ~PhysicsSystem();

    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    b2World* getWorld() { return world_.get(); }

    // Advances the world by dt seconds in fixed steps. A frame time that is not a finite
    // number counts as no time at all, and what is left owed is always less than one step.
    void update(float dt);

    // One world step of dt seconds with the system's iteration counts.
    void singleStep_(float dt);

    // Time owed to the world, always below one fixed step after an update.
    float GetAccumulator() const { return fixedTimestepAccumulator_; }

private:
    float fixedTimestepAccumulator_ = 0.0f;
    float velocityIterations_ = 10.0f;
    float positionIterations_ = 8.0f;
    std::unique_ptr<b2World> world_;
};

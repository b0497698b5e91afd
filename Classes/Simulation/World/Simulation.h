#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "Core/Event.h"
#include "Simulation/World/SimulationObject.h"

class PhysicsSystem;
class SimulationContacter;

namespace Orvane
{
namespace Logic
{

// The physical scene of one game screen: owns the world and its contact listener, makes and
// destroys the bodies of the objects registered with it (the objects themselves belong to
// others), advances the world once per frame and then delivers the frame's contacts, tells when
// everything has come to rest, and marks the objects on screen.
class Simulation
{
public:
    // Raised once each time the scene goes from moving to resting.
    Events::Event<Simulation> AllBodiesFeltAsleep;

    // Gravity (0, -10) until SetGravity.
    Simulation();
    // Destroys the world with every body still in it. Registered objects are not touched (they
    // may be gone already): their body pointers must not be used afterwards.
    ~Simulation();

    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Registers the object and makes its body, asleep, from a copy of its body definition (an
    // angle that is not a finite number becomes 0); body and object are linked both ways, then the
    // object makes its fixtures. An object registered already is refused and logged.
    void AddObject(SimulationObject* object);
    // Destroys the object's body (after its DestroyPhysics) and forgets the object; its last
    // position goes back into its definition. Unregistered or null objects are left alone.
    // Safe during contact delivery.
    void RemoveObject(SimulationObject* object);
    // Every registered object leaves as by RemoveObject, in the order they were added, but the
    // bodies are not destroyed one by one: they go at once with the world, which an empty one
    // with the same gravity and contact listener replaces (its clock starts anew). The queued
    // contacts and the in-view list are dropped. Not during contact delivery.
    void RemoveAllObjects();
    bool IsRegistered(const SimulationObject* object) const
    {
        return object != nullptr && object->registration == number;
    }
    // The registered objects in the order they were added.
    const std::vector<SimulationObject*>& GetObjects() const;

    void SetGravity(const b2Vec2& gravity);
    b2World* GetWorld() { return world; }
    // The fixed-step clock that advances the world in Update.
    PhysicsSystem* GetPhysics() { return physics.get(); }

    // Steps the world by dt, delivers the contacts, then tests whether anything still moves.
    void Update(float dt);

    SimulationContacter* GetContacter() { return contacter.get(); }

    bool IsAllBodiesAsleep() const { return !moving; }

    // Marks the objects with a fixture overlapping the box from min to max as in view, and
    // clears the marks of the previous call.
    void CalcInView(const b2Vec2& min, const b2Vec2& max);

    // Empties the contact queues and the in-view list. Call it after removing a level's objects
    // and before deleting them, so nothing still names them.
    void Reset();

    // An area query that lists the object of every fixture reported, once per report, and
    // lets the query run to the end; CalcInView marks the same objects.
    class CallBack : public b2QueryCallback
    {
    public:
        explicit CallBack(std::vector<SimulationObject*>* list) : list(list) {}
        bool ReportFixture(b2Fixture* fixture) override;

    private:
        std::vector<SimulationObject*>* list = nullptr;
    };

private:
    // Closes the gaps removals left in objects, keeping the order, and renumbers the slots.
    void CloseGaps() const;

    std::unique_ptr<PhysicsSystem> physics;
    b2World* world = nullptr;
    // Told apart from every other simulation of the process, also from a deleted one whose
    // objects still carry its number.
    const std::uint32_t number;
    // Registered objects in the order they were added; each object knows its slot here. A
    // removal leaves a null in its slot (so removing is not a search and a shift, and touches
    // no other object); the gaps are closed before the list is read and before an object is
    // added to a list that is more than half gaps, and the list empties at once when its last
    // object goes.
    mutable std::vector<SimulationObject*> objects;
    mutable std::size_t gaps = 0;
    std::unique_ptr<SimulationContacter> contacter;
    bool moving = false;
    std::vector<SimulationObject*> inViewList;
};

} // namespace Logic
} // namespace Orvane

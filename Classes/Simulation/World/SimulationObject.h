#pragma once

#include <cstdint>

#include <box2d/box2d.h>

#include "Simulation/World/IExplodable.h"
#include "Simulation/World/IFlammable.h"
#include "Simulation/World/IFreezable.h"
#include "Simulation/World/IPokeable.h"

namespace Orvane
{
namespace Logic
{

// The base of every physical thing in a level. Before the object is registered with the
// simulation it holds only the body definition its body will be made from; afterwards it holds
// the body (owned by the simulation's world) and position, angle and velocity live there. The
// accessors below work in both states. Kind flags, set by the derived constructors and never
// changed, stand in for type queries. The virtual operations are how contacts, pokes, fire,
// blasts and ice reach the object; the base answers each with "nothing happens".
// Points are world units; sizes are b2Vec2 (width, height); a bounding box is a b2AABB.
class SimulationObject : public IPokeable, public IFlammable, public IExplodable, public IFreezable
{
public:
    SimulationObject() = default;
    SimulationObject(const SimulationObject&) = delete;
    SimulationObject& operator=(const SimulationObject&) = delete;

    bool CanBePoked() const override { return false; }
    bool Poke() override { return false; }

    virtual ~SimulationObject() = default;

    // (min x, min y) to (max x, max y); the base gives an empty box at the position.
    virtual b2AABB GetBoundingBox() const;

    virtual void BeginContact(SimulationObject* other);
    virtual void EndContact(SimulationObject* other);
    // The normal points from the contact's first object towards its second.
    virtual void ImpulseContact(SimulationObject* other, float impulse, const b2Vec2& worldNormal);

    // Makes the fixtures; the body exists when this is called.
    virtual void InitPhysicsProperties() {}
    // Called just before the body is destroyed: joints and extra bodies go here.
    virtual void DestroyPhysics() {}
    // False keeps the object out of the simulation's test of whether anything still moves.
    virtual bool TestForMoving() const { return true; }
    // True switches the contact with other off for this step and reports it as an impulse
    // contact instead, with the value written through impulse.
    virtual bool DisableResponse(SimulationObject* other, float* impulse);

    bool IsFlammable() const override { return false; }
    bool Burn(float /*time*/) override { return false; }
    bool CanFireSpread() const override { return false; }
    float GetBurnProgress() const override { return 0.0f; }

    bool CanBeBlownUp() const override { return false; }
    b2Body* BodyToBlow() const override { return nullptr; }
    void ApplyForce(float /*force*/) override {}
    float ForceMultiplier() const override { return 0.0f; }

    bool IsFreezable() const override { return false; }
    bool Freeze(float /*time*/) override { return false; }
    bool CanIceSpread() const override { return false; }
    float GetFreezeProgress() const override { return 0.0f; }

    b2Vec2 GeometricalPosition() const override { return GetPosition(); }
    b2Vec2 GeometricalArea() const override { return b2Vec2(0.0f, 0.0f); }
    float GeometricalRotation() const override { return 0.0f; }

    // The body is set only by the simulation that made it.
    b2Body* Body() const { return body; }
    void SetBody(b2Body* newBody) { body = newBody; }
    b2BodyDef BodyDefinition() const { return bodyDefinition; }

    // With a body these move or turn it and keep the other value; without one they change the
    // definition the body will be made from.
    void SetPosition(const b2Vec2& position)
    {
        if (body)
        {
            body->SetTransform(position, body->GetAngle());
        }
        else
        {
            bodyDefinition.position = position;
        }
    }
    b2Vec2 GetPosition() const { return body ? body->GetPosition() : bodyDefinition.position; }
    void SetRotation(float radians);
    float GetRotation() const;
    // (0, 0) without a body.
    b2Vec2 GetVelocity() const;
    // The world point of a body-local point; without a body the position plus the point,
    // without rotation.
    b2Vec2 GetWorldPosition(const b2Vec2& localPoint) const;
    // Wakes the body or puts it to sleep; nothing without a body.
    void SetAwake(bool awake);

    // While set, every contact of the body is switched off before it is solved.
    void SetPhysicsDisabled(bool disabled) { physicsDisabled = disabled; }
    bool GetPhysicsDisabled() const { return physicsDisabled; }

    // The object a body or fixture belongs to, or null for a body without one.
    static SimulationObject* FromBody(b2Body* body)
    {
        return body ? reinterpret_cast<SimulationObject*>(body->GetUserData().pointer) : nullptr;
    }
    static SimulationObject* FromFixture(b2Fixture* fixture)
    {
        return fixture ? FromBody(fixture->GetBody()) : nullptr;
    }

protected:
    // The box of the given size centred on the position, ignoring rotation.
    b2AABB BoxAroundPosition(const b2Vec2& size) const;
    // Gives body one box fixture of the given size centred on its origin, with friction 0.5,
    // restitution 0 and the default filter.
    static void AddBoxFixture(b2Body* body, const b2Vec2& size, float density, bool isSensor);

    // The data members are laid out in this order on purpose: what taking an object out of the
    // simulation reads and writes (its body, its registration, the position in its definition)
    // shares the object's first cache line with the vtable pointers.
    b2Body* body = nullptr;

private:
    friend class Simulation;
    // The number of the simulation that holds the object (0 for none) and the object's place in
    // that simulation's list.
    std::uint32_t registration = 0;
    std::uint32_t slot = 0;

protected:
    b2BodyDef bodyDefinition;
    bool physicsDisabled = false;

public:
    bool inView = false;
    bool isFish = false;
    bool isExplodable = false;
    bool isFlammable = false;
    bool isFreezable = false;
    bool isScorable = false;
    bool isPokeable = false;
    bool isPointable = false;
    bool isPowerUpBlock = false;
    bool isBlock = false;
    bool isToy = false;
    bool isFishBowl = false;
    // How many entries of the fire and ice power-ups' maps have named the object and not yet
    // ended: while none has, no contact of the object can spread fire or ice from it or to it
    // through a neighbour's entry, so the power-ups skip its contacts without a look-up.
    int spreadEntries = 0;
};

} // namespace Logic
} // namespace Orvane

/*
 * Answers position, angle and velocity from the body while there is one and from the body
 * definition otherwise, so callers need not know whether the object is registered. The contact
 * handlers here do nothing and DisableResponse leaves contacts on, so derived classes override
 * just what they react to. Two helpers build axis-aligned boxes and box fixtures from full sizes.
 */
#include "Simulation/World/SimulationObject.h"

namespace Orvane
{
namespace Logic
{

b2AABB SimulationObject::GetBoundingBox() const
{
    b2AABB box;
    box.lowerBound = GetPosition();
    box.upperBound = box.lowerBound;
    return box;
}

b2AABB SimulationObject::BoxAroundPosition(const b2Vec2& size) const
{
    // Size (2, 4) at position (10, 5) gives the box from (9, 3) to (11, 7).
    const b2Vec2 position = GetPosition();
    const b2Vec2 half(size.x * 0.5f, size.y * 0.5f);
    b2AABB box;
    box.lowerBound = position - half;
    box.upperBound = position + half;
    return box;
}

void SimulationObject::AddBoxFixture(b2Body* body, const b2Vec2& size, float density, bool isSensor)
{
    b2PolygonShape box;
    // SetAsBox takes half extents. The shape may be a local because CreateFixture clones it.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = isSensor;
    fixture.density = density;
    fixture.friction = 0.5f;
    fixture.restitution = 0.0f;
    body->CreateFixture(&fixture);
}

void SimulationObject::BeginContact(SimulationObject* /*other*/) {}

void SimulationObject::EndContact(SimulationObject* /*other*/) {}

void SimulationObject::ImpulseContact(SimulationObject* /*other*/, float /*impulse*/,
                                      const b2Vec2& /*worldNormal*/)
{
}

bool SimulationObject::DisableResponse(SimulationObject* /*other*/, float* /*impulse*/)
{
    return false;
}

void SimulationObject::SetRotation(float radians)
{
    if (body)
    {
        body->SetTransform(body->GetPosition(), radians);
    }
    else
    {
        bodyDefinition.angle = radians;
    }
}

float SimulationObject::GetRotation() const
{
    // On removal the simulation copies back just the position, so the angle then comes from the
    // definition, not from the body's last turn.
    return body ? body->GetAngle() : bodyDefinition.angle;
}

b2Vec2 SimulationObject::GetVelocity() const
{
    return body ? body->GetLinearVelocity() : b2Vec2(0.0f, 0.0f);
}

b2Vec2 SimulationObject::GetWorldPosition(const b2Vec2& localPoint) const
{
    return body ? body->GetWorldPoint(localPoint) : bodyDefinition.position + localPoint;
}

void SimulationObject::SetAwake(bool awake)
{
    if (body)
    {
        body->SetAwake(awake);
    }
}

} // namespace Logic
} // namespace Orvane

/*
 * Builds the level's ceiling: the constructor fills in the body definition, and
 * InitPhysicsProperties, which needs an existing body, places it and adds one solid box.
 */
#include "Simulation/Objects/LevelCeiling.h"

namespace Orvane
{

LevelCeiling::LevelCeiling(const b2Vec2& position, const b2Vec2& size)
    : position(position), size(size)
{
    bodyDefinition.type = b2_staticBody;
    bodyDefinition.position = position;
}

void LevelCeiling::InitPhysicsProperties()
{
    body->SetTransform(position, body->GetAngle());

    b2PolygonShape box;
    // SetAsBox takes half extents, hence the halving.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1.0f;
    fixture.friction = 0.15f;
    fixture.restitution = 0.0f;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 7;
    body->CreateFixture(&fixture);
}

} // namespace Orvane

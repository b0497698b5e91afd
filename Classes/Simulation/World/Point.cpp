/*
 * Adds up frame time as a score number's age; at exactly its lifetime it still lives, with percent
 * 1.
 */
#include "Simulation/World/Point.h"

namespace Orvane
{

Point::Point(int value, const b2Vec2& position, float lifetime)
    : position(position), value(value), lifetime(lifetime)
{
}

bool Point::Update(float dt)
{
    time += dt;
    return time > lifetime;
}

float Point::GetPercent() const
{
    return lifetime > 0.0f ? time / lifetime : 1.0f;
}

} // namespace Orvane

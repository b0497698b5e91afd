/*
 * Works in two passes: a box query lists the candidates, then each one is measured, damaged and
 * pushed. The passes stay apart because ApplyForce can take bodies out of the world, which must
 * not happen while the query is walking it.
 */
#include "Simulation/World/Blast.h"

#include "Simulation/World/SimulationObject.h"

namespace Orvane
{

std::vector<Logic::SimulationObject*> Blast::Explode(b2World* world, const b2Vec2& centre,
                                                     const Exclusion& leaveOut)
{
    std::vector<Logic::SimulationObject*> blasted;
    if (world == nullptr)
    {
        return blasted;
    }
    std::vector<Logic::SimulationObject*> entries;
    CallBack query(&entries, &leaveOut);
    b2AABB box;
    box.lowerBound = centre - b2Vec2(Radius, Radius);
    box.upperBound = centre + b2Vec2(Radius, Radius);
    world->QueryAABB(&query, box);

    for (Logic::SimulationObject* entry : entries)
    {
        // Asked anew for each entry, since an object listed twice may have lost its body on its
        // first turn.
        const b2Body* reached = entry->BodyToBlow();
        if (reached == nullptr)
        {
            continue;
        }
        const b2Vec2 offset = reached->GetPosition() - centre;
        // The box is a square whose corners lie about 14.1 from the centre, so this test cuts it
        // down to the circle.
        if (offset.LengthSquared() > Radius * Radius)
        {
            continue;
        }
        const float distance = offset.Length();
        const b2Vec2 direction =
            distance > b2_epsilon ? (1.0f / distance) * offset : b2Vec2(0.0f, 1.0f);
        // At distance 4 this gives (10 - 4) * 5 = 30, so ApplyForce gets 3000; at distance 10 both
        // are 0.
        const float force = (Radius - distance) * Strength;
        entry->ApplyForce(force * 100.0f);
        // ApplyForce may have killed the object and taken its body out of the world.
        b2Body* pushed = entry->BodyToBlow();
        if (pushed == nullptr)
        {
            continue;
        }
        pushed->ApplyLinearImpulse(force * entry->ForceMultiplier() * direction, centre, true);
        blasted.push_back(entry);
    }
    return blasted;
}

bool Blast::CallBack::ReportFixture(b2Fixture* fixture)
{
    Logic::SimulationObject* object = Logic::SimulationObject::FromFixture(fixture);
    // An empty exclusion leaves nothing out; it is tested first because calling an empty
    // std::function throws.
    if (object != nullptr && object->isExplodable && object->CanBeBlownUp() &&
        !(*leaveOut && (*leaveOut)(object)))
    {
        entries->push_back(object);
    }
    return true;
}

} // namespace Orvane

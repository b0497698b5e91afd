/*
 * Looks for pokeable objects around a body with a Box2D area query, then either pokes them or
 * merely announces that some are there. Both public calls go through InReach, which returns its
 * list once the query has ended, so the poking happens outside Box2D's callback.
 */
#include "Simulation/Objects/FishPoker.h"

#include <algorithm>

#include "Core/EventManager.h"
#include "Simulation/World/SimulationObject.h"

namespace Orvane
{

namespace
{
const float PokeReach = 3.0f;
}

bool FishPoker::CallBack::ReportFixture(b2Fixture* fixture)
{
    Logic::SimulationObject* object = Logic::SimulationObject::FromFixture(fixture);
    // An object with several fixtures is reported once per fixture; it is poked once.
    if (object != nullptr && object->isPokeable && object->CanBePoked() &&
        std::find(found.begin(), found.end(), object) == found.end())
    {
        found.push_back(object);
    }
    // True tells Box2D to go on; false would end the query at this fixture.
    return true;
}

std::vector<Logic::SimulationObject*> FishPoker::InReach(b2Body* body)
{
    CallBack query;
    if (body == nullptr)
    {
        return query.found;
    }
    const b2Vec2 centre = body->GetPosition();
    b2AABB box;
    box.lowerBound = centre - b2Vec2(PokeReach, PokeReach);
    box.upperBound = centre + b2Vec2(PokeReach, PokeReach);
    // Box2D compares broad-phase boxes, not exact shapes, so a fixture slightly outside the square
    // can be reported too.
    body->GetWorld()->QueryAABB(&query, box);
    return query.found;
}

void FishPoker::Poke(b2Body* body)
{
    for (Logic::SimulationObject* object : InReach(body))
    {
        object->Poke();
    }
    Utils::EventManager::Instance()->Invoke("Poke", this, "Poke");
}

bool FishPoker::Test(b2Body* body)
{
    if (InReach(body).empty())
    {
        return false;
    }
    FishCanPoke.Invoke(this);
    return true;
}

} // namespace Orvane

#include "Simulation/World/SimulationContacter.h"

#include <algorithm>

#include "Simulation/World/ContactListener.h"
#include "Simulation/World/SimulationObject.h"

using Orvane::Logic::ContactListener;
using Orvane::Logic::SimulationObject;

namespace
{

// The manifold's local normal in world coordinates, turned by the body of fixture A. For
// face-A and circle manifolds this points from A towards B; the game's normal readers only
// meet those.
b2Vec2 WorldNormal(b2Contact* contact)
{
    const b2Rot& rotation = contact->GetFixtureA()->GetBody()->GetTransform().q;
    return b2Mul(rotation, contact->GetManifold()->localNormal);
}

// Whether the object is of a kind whose DisableResponse can only switch a contact with the fish
// off (blocks and toys) or never does (bowls and pick-ups).
bool SwitchesOnlyForTheFish(const SimulationObject* object)
{
    return object->isBlock || object->isToy || object->isFishBowl || object->isPowerUpBlock;
}

float LargestNormalImpulse(const b2Manifold& manifold)
{
    float largest = 0.0f;
    for (int32 i = 0; i < manifold.pointCount; ++i)
    {
        largest = std::max(largest, manifold.points[i].normalImpulse);
    }
    return largest;
}

} // namespace

void SimulationContacter::BeginContact(b2Contact* contact)
{
    Record(beginContacts_, contact, 0.0f, b2Vec2(0.0f, 0.0f));
}

void SimulationContacter::EndContact(b2Contact* contact)
{
    Record(endContacts_, contact, 0.0f, b2Vec2(0.0f, 0.0f));
}

void SimulationContacter::PreSolve(b2Contact* contact, const b2Manifold* oldManifold)
{
    SimulationObject* a = SimulationObject::FromFixture(contact->GetFixtureA());
    SimulationObject* b = SimulationObject::FromFixture(contact->GetFixtureB());
    if ((a && a->GetPhysicsDisabled()) || (b && b->GetPhysicsDisabled()))
    {
        contact->SetEnabled(false);
        return;
    }
    if (!a || !b)
    {
        return;
    }
    // Most contacts of a heap are between blocks: neither asks, so the impulse is not needed.
    if (!a->isFish && !b->isFish && SwitchesOnlyForTheFish(a) && SwitchesOnlyForTheFish(b))
    {
        return;
    }
    AskToSwitchOff(contact, oldManifold, a, b);
}

void SimulationContacter::AskToSwitchOff(b2Contact* contact, const b2Manifold* oldManifold,
                                         SimulationObject* a, SimulationObject* b)
{
    float impulse =
        std::max(LargestNormalImpulse(*contact->GetManifold()), LargestNormalImpulse(*oldManifold));
    const bool disabled = a->DisableResponse(b, &impulse) || b->DisableResponse(a, &impulse);
    if (disabled)
    {
        contact->SetEnabled(false);
        Record(impulseContacts_, contact, impulse, WorldNormal(contact));
    }
}

void SimulationContacter::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse)
{
    // Every touching contact of every step comes here: the body of fixture A is looked up once
    // for its object and for the normal.
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    SimulationObject* a = SimulationObject::FromBody(bodyA);
    SimulationObject* b = SimulationObject::FromFixture(contact->GetFixtureB());
    if (!a || !b)
    {
        return;
    }
    const b2Manifold* manifold = contact->GetManifold();
    const float normalImpulse = manifold->pointCount > 0 ? impulse->normalImpulses[0] : 0.0f;
    impulseContacts_.push_back(SimulationContact{
        a, b, normalImpulse, b2Mul(bodyA->GetTransform().q, manifold->localNormal)});
}

void SimulationContacter::Record(std::vector<SimulationContact>& queue, b2Contact* contact,
                                 float impulse, const b2Vec2& worldNormal)
{
    SimulationObject* a = SimulationObject::FromFixture(contact->GetFixtureA());
    SimulationObject* b = SimulationObject::FromFixture(contact->GetFixtureB());
    if (!a || !b)
    {
        return;
    }
    queue.push_back(SimulationContact{a, b, impulse, worldNormal});
}

void SimulationContacter::Update()
{
    ++deliveryDepth_;
    Deliver<Pass::Begin>(beginContacts_);
    Deliver<Pass::End>(endContacts_);
    Deliver<Pass::Impulse>(impulseContacts_);
    --deliveryDepth_;
    if (deliveryDepth_ == 0)
    {
        listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr),
                         listeners_.end());
    }
}

template <SimulationContacter::Pass pass>
void SimulationContacter::Deliver(std::vector<SimulationContact>& queue)
{
    // By index and on a copy: handlers append to the queues (a destroyed body reports its
    // ends) and may empty them.
    for (std::size_t i = 0; i < queue.size(); ++i)
    {
        const SimulationContact record = queue[i];
        SimulationObject* a = record.objectA;
        SimulationObject* b = record.objectB;
        if constexpr (pass == Pass::Begin)
        {
            a->BeginContact(b);
            b->BeginContact(a);
        }
        else if constexpr (pass == Pass::End)
        {
            a->EndContact(b);
            b->EndContact(a);
        }
        else
        {
            a->ImpulseContact(b, record.impulse, record.worldNormal);
            b->ImpulseContact(a, record.impulse, record.worldNormal);
        }
        for (std::size_t j = 0; j < listeners_.size(); ++j)
        {
            ContactListener* listener = listeners_[j];
            if (!listener)
            {
                continue;
            }
            if constexpr (pass == Pass::Begin)
            {
                listener->BeginContact(a, b);
            }
            else if constexpr (pass == Pass::End)
            {
                listener->EndContact(a, b);
            }
            else
            {
                listener->ImpulseContact(a, b, record.impulse, record.worldNormal);
            }
        }
    }
    queue.clear();
}

void SimulationContacter::AddListener(ContactListener* listener)
{
    if (listener)
    {
        listeners_.push_back(listener);
    }
}

void SimulationContacter::RemoveListener(ContactListener* listener)
{
    const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (!listener || found == listeners_.end())
    {
        return;
    }
    if (deliveryDepth_ > 0)
    {
        *found = nullptr;
    }
    else
    {
        listeners_.erase(found);
    }
}

void SimulationContacter::Reset()
{
    beginContacts_.clear();
    endContacts_.clear();
    impulseContacts_.clear();
}

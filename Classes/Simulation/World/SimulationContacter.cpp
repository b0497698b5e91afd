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
    const float normalImpulse =
        contact->GetManifold()->pointCount > 0 ? impulse->normalImpulses[0] : 0.0f;
    Record(impulseContacts_, contact, normalImpulse, WorldNormal(contact));
}

void SimulationContacter::Record(std::vector<SimulationContact>& queue, b2Contact* contact,
                                 float impulse, const b2Vec2& worldNormal)
{
    SimulationContact record;
    record.objectA = SimulationObject::FromFixture(contact->GetFixtureA());
    record.objectB = SimulationObject::FromFixture(contact->GetFixtureB());
    if (!record.objectA || !record.objectB)
    {
        return;
    }
    record.impulse = impulse;
    record.worldNormal = worldNormal;
    queue.push_back(record);
}

void SimulationContacter::Update()
{
    ++deliveryDepth_;
    Deliver(beginContacts_, Pass::Begin);
    Deliver(endContacts_, Pass::End);
    Deliver(impulseContacts_, Pass::Impulse);
    --deliveryDepth_;
    if (deliveryDepth_ == 0)
    {
        listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr),
                         listeners_.end());
    }
}

void SimulationContacter::Deliver(std::vector<SimulationContact>& queue, Pass pass)
{
    // By index and on a copy: handlers append to the queues (a destroyed body reports its
    // ends) and may empty them.
    for (std::size_t i = 0; i < queue.size(); ++i)
    {
        const SimulationContact record = queue[i];
        SimulationObject* a = record.objectA;
        SimulationObject* b = record.objectB;
        switch (pass)
        {
        case Pass::Begin:
            a->BeginContact(b);
            b->BeginContact(a);
            break;
        case Pass::End:
            a->EndContact(b);
            b->EndContact(a);
            break;
        case Pass::Impulse:
            a->ImpulseContact(b, record.impulse, record.worldNormal);
            b->ImpulseContact(a, record.impulse, record.worldNormal);
            break;
        }
        for (std::size_t j = 0; j < listeners_.size(); ++j)
        {
            ContactListener* listener = listeners_[j];
            if (!listener)
            {
                continue;
            }
            switch (pass)
            {
            case Pass::Begin:
                listener->BeginContact(a, b);
                break;
            case Pass::End:
                listener->EndContact(a, b);
                break;
            case Pass::Impulse:
                listener->ImpulseContact(a, b, record.impulse, record.worldNormal);
                break;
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

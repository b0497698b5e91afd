#pragma once

#include <cstddef>
#include <vector>

#include <box2d/box2d.h>

namespace Orvane
{
namespace Logic
{
class ContactListener;
class SimulationObject;
} // namespace Logic
} // namespace Orvane

// One contact recorded during a world step. The two objects are taken from the fixtures'
// bodies when the contact is recorded, so the record keeps naming them even after a handler
// has destroyed their bodies.
struct SimulationContact
{
    Orvane::Logic::SimulationObject* objectA = nullptr;
    Orvane::Logic::SimulationObject* objectB = nullptr;
    // Normal impulse; 0 in begin and end records.
    float impulse = 0.0f;
    // Contact normal in world coordinates; (0, 0) in begin and end records.
    b2Vec2 worldNormal = b2Vec2(0.0f, 0.0f);
};

// The world's contact listener. During a step it only records what Box2D reports (objects must
// not react inside a step); Update hands the records out afterwards: all begins, then all ends,
// then all impulses, each to object A, then object B, then every registered listener. Records
// made while a pass runs (a handler destroying a body ends its contacts) are delivered in that
// pass when they belong to it, else in the next pass or frame. Before a contact is solved
// either object may switch it off; a switched-off contact can still be reported as an impulse.
// Contacts of bodies without an object are neither recorded nor switched by an object.
class SimulationContacter : public b2ContactListener
{
public:
    SimulationContacter() = default;
    ~SimulationContacter() override = default;

    SimulationContacter(const SimulationContacter&) = delete;
    SimulationContacter& operator=(const SimulationContacter&) = delete;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // Delivers and empties the three queues; called once per frame after the world's update.
    virtual void Update();

    // Listeners are not owned and are called in registration order; duplicates are allowed.
    void AddListener(Orvane::Logic::ContactListener* listener);
    // Removes the first registration of the listener; one that is not registered is ignored.
    // A listener removed during delivery gets no further calls, and the others miss none.
    void RemoveListener(Orvane::Logic::ContactListener* listener);

    // Empties the queues; the listeners stay.
    void Reset();

private:
    enum class Pass
    {
        Begin,
        End,
        Impulse
    };

    template <Pass pass> void Deliver(std::vector<SimulationContact>& queue);
    // Asks both objects whether to switch the contact off; kept apart from PreSolve, whose
    // usual way (a contact between two blocks) then does not pay for it.
    [[gnu::noinline]] void AskToSwitchOff(b2Contact* contact, const b2Manifold* oldManifold,
                                          Orvane::Logic::SimulationObject* a,
                                          Orvane::Logic::SimulationObject* b);
    void Record(std::vector<SimulationContact>& queue, b2Contact* contact, float impulse,
                const b2Vec2& worldNormal);

    std::vector<SimulationContact> beginContacts_;
    std::vector<SimulationContact> endContacts_;
    std::vector<SimulationContact> impulseContacts_;
    // A listener removed during delivery leaves a null entry, dropped once delivery is over,
    // so the indices of the running walk stay valid.
    std::vector<Orvane::Logic::ContactListener*> listeners_;
    int deliveryDepth_ = 0;
};

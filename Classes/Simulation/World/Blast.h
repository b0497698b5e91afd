#pragma once

#include <functional>
#include <vector>

#include <box2d/box2d.h>

namespace Orvane
{

namespace Logic
{
class SimulationObject;
}

// The explosion of a firecracker or a stick of dynamite. Every explodable object that can be
// blown up, has a fixture in the box of the blast radius around the centre and its body's centre
// within the radius, takes ApplyForce with (radius - distance) x strength x 100 and then the
// impulse (radius - distance) x strength x its ForceMultiplier away from the centre, applied at
// the centre (so it also spins). An object is taken once per fixture: the fish with its two
// circles is pushed twice. An object that ApplyForce takes out of the world gets no impulse. A
// body centred exactly on the blast is pushed straight up.
class Blast
{
public:
    static constexpr float Radius = 10.0f;
    static constexpr float Strength = 5.0f;

    // True for an object the blast must leave alone (the firecracker itself, the fish carrying
    // the dynamite).
    using Exclusion = std::function<bool(const Logic::SimulationObject*)>;

    // Blows the objects around centre away; returns those that took an impulse, once per
    // fixture, in the order the world reported them.
    static std::vector<Logic::SimulationObject*> Explode(b2World* world, const b2Vec2& centre,
                                                         const Exclusion& leaveOut);

private:
    // Lists the object of every fixture reported that is explodable, can be blown up and is not
    // left out, and lets the query run to the end.
    class CallBack : public b2QueryCallback
    {
    public:
        CallBack(std::vector<Logic::SimulationObject*>* entries, const Exclusion* leaveOut)
            : entries(entries), leaveOut(leaveOut)
        {
        }
        bool ReportFixture(b2Fixture* fixture) override;

    private:
        std::vector<Logic::SimulationObject*>* entries = nullptr;
        const Exclusion* leaveOut = nullptr;
    };
};

} // namespace Orvane

#pragma once

#include <box2d/b2_math.h>

namespace Orvane
{
namespace Logic
{

class SimulationObject;

// A receiver of every contact the simulation delivers after its step, besides the two objects
// involved. Each operation does nothing unless overridden. Implementers are deleted through
// their own type, never through this interface.
class ContactListener
{
public:
    virtual void BeginContact(SimulationObject* /*a*/, SimulationObject* /*b*/) {}
    virtual void EndContact(SimulationObject* /*a*/, SimulationObject* /*b*/) {}
    // The normal points from a towards b; it is (0, 0) for a contact of two circles.
    virtual void ImpulseContact(SimulationObject* /*a*/, SimulationObject* /*b*/, float /*impulse*/,
                                const b2Vec2& /*worldNormal*/)
    {
    }

protected:
    ~ContactListener() = default;
};

} // namespace Logic
} // namespace Orvane

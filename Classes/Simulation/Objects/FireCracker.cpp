#include "Simulation/Objects/FireCracker.h"

#include "Simulation/World/Blast.h"

namespace Orvane
{

namespace
{

// The smallest impulse that sets a firecracker off.
const float triggerImpulse = 2.0f;
// A poke counts as a hit far above the trigger.
const float pokeImpulse = 100.0f;

} // namespace

FireCracker::FireCracker()
{
    isPokeable = true;
}

bool FireCracker::Poke()
{
    ImpulseContact(nullptr, pokeImpulse, b2Vec2(0.0f, 1.0f));
    return true;
}

void FireCracker::ImpulseContact(Logic::SimulationObject* /*other*/, float impulse,
                                 const b2Vec2& /*worldNormal*/)
{
    if (exploded || !(impulse >= triggerImpulse) || body == nullptr)
    {
        return;
    }
    exploded = true;
    const Logic::SimulationObject* self = this;
    Blast::Explode(body->GetWorld(), GetPosition(),
                   [self](const Logic::SimulationObject* object) { return object == self; });
    Raise("Explode");
    Activated.Invoke(this);
    Kill();
}

} // namespace Orvane

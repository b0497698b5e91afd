#pragma once

#include "Simulation/Objects/Item.h"

namespace Orvane
{

// A firecracker that goes off once, when something hits it with an impulse of 2 or more or the
// fish pokes it: it blows the objects within 10 units away (see Blast), raises the named event
// "Explode", Activated and Died, and is taken out of the room by the game scene. A mulligan does
// not bring it back.
class FireCracker : public Item
{
public:
    FireCracker();
    ~FireCracker() override = default;

    bool CanBePoked() const override { return true; }
    // Sets the firecracker off as a hard hit would; true.
    bool Poke() override;
    // Explodes on an impulse of at least 2, once; without a body (out of the world) it does
    // nothing.
    void ImpulseContact(Logic::SimulationObject* other, float impulse,
                        const b2Vec2& worldNormal) override;

    bool HasExploded() const { return exploded; }

private:
    bool exploded = false;
};

} // namespace Orvane

#pragma once

class b2Body;

namespace Orvane
{

// An object that blasts (firecracker, dynamite) push away.
class IExplodable
{
public:
    virtual bool CanBeBlownUp() const = 0;
    // The body the blast pushes, or null.
    virtual b2Body* BodyToBlow() const = 0;
    virtual void ApplyForce(float force) = 0;
    // The factor of the blast's impulse for this object.
    virtual float ForceMultiplier() const = 0;

protected:
    ~IExplodable() = default;
};

} // namespace Orvane

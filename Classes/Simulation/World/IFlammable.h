#pragma once

#include "Simulation/World/IGeometrical.h"

namespace Orvane
{

// An object the fire power-up can set alight.
class IFlammable : public IGeometrical
{
public:
    virtual bool IsFlammable() const = 0;
    // Advances the burning to the given seconds since the object caught fire; true when the
    // object is dead and its burning ends.
    virtual bool Burn(float time) = 0;
    virtual bool CanFireSpread() const = 0;
    // The time last passed to Burn.
    virtual float GetBurnProgress() const = 0;

protected:
    ~IFlammable() = default;
};

} // namespace Orvane

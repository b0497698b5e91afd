#pragma once

#include "Simulation/World/IGeometrical.h"

namespace Orvane
{

// An object the ice power-up can freeze.
class IFreezable : public IGeometrical
{
public:
    virtual bool IsFreezable() const = 0;
    // Advances the freezing to the given seconds of freezing; true when the object is dead and
    // its freezing ends.
    virtual bool Freeze(float time) = 0;
    virtual bool CanIceSpread() const = 0;
    // The time last passed to Freeze.
    virtual float GetFreezeProgress() const = 0;

protected:
    ~IFreezable() = default;
};

} // namespace Orvane

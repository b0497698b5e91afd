#include "Simulation/PowerUps/FirePowerUp.h"

namespace Orvane
{

FirePowerUp::FirePowerUp(SimulationContacter* contacter) : SpreadingPowerUp<IFlammable>(contacter)
{
}

void FirePowerUp::Activated()
{
    if (IFlammable* fish = OwnerInterface())
    {
        affected[fish] = 0.0f;
    }
}

void FirePowerUp::Deactivated()
{
    if (IFlammable* fish = OwnerInterface())
    {
        affected.erase(fish);
        spreadDone.erase(fish);
    }
}

IFlammable* FirePowerUp::InterfaceOf(Logic::SimulationObject* object) const
{
    return object != nullptr && object->isFlammable ? static_cast<IFlammable*>(object) : nullptr;
}

} // namespace Orvane

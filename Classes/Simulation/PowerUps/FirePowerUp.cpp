#include "Simulation/PowerUps/FirePowerUp.h"

namespace Orvane
{

// Flammable objects; a contact spreads fire when either object burns.
FirePowerUp::FirePowerUp(SimulationContacter* contacter)
    : SpreadingPowerUp<IFlammable>(contacter, &Logic::SimulationObject::isFlammable, false)
{
}

void FirePowerUp::Activated()
{
    if (IFlammable* fish = OwnerInterface())
    {
        Enter(fish, 0.0f);
    }
}

void FirePowerUp::Deactivated()
{
    if (IFlammable* fish = OwnerInterface())
    {
        Leave(fish);
        spreadDone.erase(fish);
    }
}

} // namespace Orvane

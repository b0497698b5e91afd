#include "Simulation/PowerUps/IcePowerUp.h"

#include "Core/EventManager.h"

namespace Orvane
{

// Freezable objects; a contact spreads ice only between two of them (the frozen fish spreads
// it only when it touches a block).
IcePowerUp::IcePowerUp(SimulationContacter* contacter)
    : SpreadingPowerUp<IFreezable>(contacter, &Logic::SimulationObject::isFreezable, true)
{
}

bool IcePowerUp::IsGeneratingPoints() const
{
    for (const auto& entry : affected)
    {
        if (entry.second < 1.5f)
        {
            return true;
        }
    }
    return false;
}

void IcePowerUp::Activated()
{
    if (IFreezable* fish = OwnerInterface())
    {
        Enter(fish, 1.0f);
        owner->SetOnlyIdle(true);
        owner->Freeze(1.0f);
    }
    Raise("Activated");
}

void IcePowerUp::Deactivated()
{
    if (IFreezable* fish = OwnerInterface())
    {
        Leave(fish);
        spreadDone.erase(fish);
        // A newer ice or a dynamite on the fish keeps what it set.
        if (!PartnerHoldsIdleFace())
        {
            owner->SetOnlyIdle(false);
        }
        if (!PartnerActive(PowerUpIce, 0))
        {
            owner->Freeze(0.0f);
        }
    }
    Raise("Deactivated");
}

void IcePowerUp::Added(IFreezable* object)
{
    FreezableAdded.Invoke(object);
    Raise("FreezeStarted");
}

void IcePowerUp::Raise(const char* eventName)
{
    Utils::EventManager::Instance()->Invoke("Ice", this, eventName);
}

} // namespace Orvane

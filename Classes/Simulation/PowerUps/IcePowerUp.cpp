#include "Simulation/PowerUps/IcePowerUp.h"

#include "Core/EventManager.h"

namespace Orvane
{

IcePowerUp::IcePowerUp(SimulationContacter* contacter) : SpreadingPowerUp<IFreezable>(contacter) {}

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
        affected[fish] = 1.0f;
        owner->SetOnlyIdle(true);
        owner->Freeze(1.0f);
    }
    Raise("Activated");
}

void IcePowerUp::Deactivated()
{
    if (IFreezable* fish = OwnerInterface())
    {
        affected.erase(fish);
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

IFreezable* IcePowerUp::InterfaceOf(Logic::SimulationObject* object) const
{
    return object != nullptr && object->isFreezable ? static_cast<IFreezable*>(object) : nullptr;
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

/*
 * Turns contacts of the owner fish into blasts that use up sticks, and adds fire or ice carried by
 * the same fish. ImpulseContact filters the contact, spends a stick, runs Blast::Explode and hands
 * the objects it returns to the remembered fires and ices. Those come from Combine through
 * Remember, which hooks their deactivation and deletion so that Forget drops each pointer in time.
 * A blast does not itself call Deactivate when the last stick goes; EndWhenSpent does that at the
 * next pull or turn change.
 */
#include "Simulation/PowerUps/DynamitePowerUp.h"

#include <vector>

#include "Core/EventManager.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "Simulation/World/Blast.h"
#include "engine/base/Log.h"

namespace Orvane
{

namespace
{

void Raise(DynamitePowerUp* dynamite, const char* eventName)
{
    Utils::EventManager::Instance()->Invoke("Dynamite", dynamite, eventName);
}

} // namespace

DynamitePowerUp::DynamitePowerUp(SimulationContacter* contacter) : contacter(contacter)
{
    count = 1;
    if (contacter != nullptr)
    {
        contacter->AddListener(this);
    }
}

DynamitePowerUp::~DynamitePowerUp()
{
    // Walks a copy, because Forget erases from the member set and would invalidate the loop's
    // iterator. Forgetting also removes the hooks, which would otherwise point at a deleted
    // dynamite.
    for (FirePowerUp* fire : std::set<FirePowerUp*>(combinedFire))
    {
        Forget(fire);
    }
    for (IcePowerUp* ice : std::set<IcePowerUp*>(combinedIce))
    {
        Forget(ice);
    }
    if (contacter != nullptr)
    {
        contacter->RemoveListener(this);
    }
}

void DynamitePowerUp::ImpulseContact(Logic::SimulationObject* a, Logic::SimulationObject* b,
                                     float /*impulse*/, const b2Vec2& /*worldNormal*/)
{
    // Update lowers retrigger by the frame time, so after a blast with 0.1 s frames it goes 0.15,
    // 0.05, -0.05 and the third frame allows contacts again.
    if (count < 1 || retrigger > 0.0f || merged || !active || owner == nullptr)
    {
        return;
    }
    Logic::SimulationObject* fish = owner;
    if (a != fish && b != fish)
    {
        return;
    }
    Logic::SimulationObject* other = a == fish ? b : a;
    if (other == nullptr || other->isPowerUpBlock)
    {
        return;
    }
    // The body only serves to reach the world, so the other object's will do when the fish has
    // none.
    b2Body* anyBody = fish->Body() != nullptr ? fish->Body() : other->Body();
    if (anyBody == nullptr)
    {
        return;
    }
    // Fixed structure is left to the pins: the fish can stick to it without losing a stick.
    if (PinsActive() && other->Body() != nullptr && other->Body()->GetType() == b2_staticBody)
    {
        return;
    }

    // Stick and delay are booked before the blast, so a contact reported while it runs is turned
    // away by the first check.
    SetCount(count - 1);
    retrigger = 0.25f;
    const b2Vec2 centre = fish->GetPosition();
    engine::Log::Print(engine::Log::Debug, "ZEP LOG: ", "DynamitePowerUp blast at %f, %f", centre.x,
                       centre.y);
    const std::vector<Logic::SimulationObject*> blasted =
        Blast::Explode(anyBody->GetWorld(), centre,
                       [](const Logic::SimulationObject* object) { return object->isFish; });
    fadeProgress = 1.0f;

    // The last stick replaces the velocity instead of adding to it: (-7, -3) becomes (-1, 10), and
    // a fish with no sideways speed goes to the right.
    if (count <= 0 && fish->Body() != nullptr)
    {
        const float side = fish->Body()->GetLinearVelocity().x < 0.0f ? -1.0f : 1.0f;
        fish->Body()->SetLinearVelocity(b2Vec2(side, 10.0f));
    }

    // Forgotten before they act, so nothing they set off can meet a stale memory.
    const std::set<FirePowerUp*> fires = combinedFire;
    const std::set<IcePowerUp*> ices = combinedIce;
    for (FirePowerUp* fire : fires)
    {
        Forget(fire);
    }
    for (IcePowerUp* ice : ices)
    {
        Forget(ice);
    }
    for (FirePowerUp* fire : fires)
    {
        fire->IgniteObjects(blasted);
    }
    // Taken from the copy, since the member set is empty by now, and set before the events below
    // so their listeners read this blast's value.
    fireExplosion = !fires.empty();
    // Past the brittle age, so the blasted stone is brittle at its first freeze.
    for (IcePowerUp* ice : ices)
    {
        // An object that already freezes keeps its own time.
        ice->FreezeObjects(blasted, 2.6f);
    }
    iceExplosion = !ices.empty();

    Raise(this, "Explode");
    Exploded.Invoke(this);
}

bool DynamitePowerUp::PinsActive() const
{
    for (const PowerUp* partner : combined)
    {
        if (partner->GetType() == PowerUpPinCushion && partner->IsActive())
        {
            return true;
        }
    }
    return false;
}

void DynamitePowerUp::FireOrIceDeactivated(PowerUp* powerUp)
{
    Forget(powerUp);
}

void DynamitePowerUp::Activated()
{
    if (count <= 0)
    {
        return;
    }
    if (owner != nullptr)
    {
        owner->SetOnlyIdle(true);
    }
    Raise(this, "Activated");
}

void DynamitePowerUp::Deactivated()
{
    // An absorbed dynamite leaves silently, and the idle face stays for the one that took it over.
    if (merged)
    {
        return;
    }
    Raise(this, "Deactivated");
    // An ice on the fish keeps its idle face.
    if (owner != nullptr && !PartnerHoldsIdleFace())
    {
        owner->SetOnlyIdle(false);
    }
}

void DynamitePowerUp::Combine(PowerUp* other)
{
    if (merged)
    {
        return;
    }
    switch (other->GetType())
    {
    case PowerUpFire:
    case PowerUpIce:
        Remember(other);
        break;
    case PowerUpDynamite:
    {
        auto* absorbed = static_cast<DynamitePowerUp*>(other);
        // Must be set before Deactivate, as Deactivated checks it.
        absorbed->merged = true;
        absorbed->Deactivate(false);
        SetCount(count + 1);
        break;
    }
    // Nothing to remember: PinsActive looks through the combined power-ups at each contact.
    case PowerUpPinCushion:
        break;
    }
}

void DynamitePowerUp::EndWhenSpent()
{
    if (count <= 0)
    {
        Deactivate(false);
    }
}

void DynamitePowerUp::Remember(PowerUp* powerUp)
{
    bool added = false;
    if (powerUp->GetType() == PowerUpFire)
    {
        added = combinedFire.insert(static_cast<FirePowerUp*>(powerUp)).second;
    }
    else
    {
        added = combinedIce.insert(static_cast<IcePowerUp*>(powerUp)).second;
    }
    // Combining the same power-up twice adds no second hook, so the single UnHook in Forget is
    // enough.
    if (added)
    {
        powerUp->PowerUpDeactivated.Hook(this, &DynamitePowerUp::FireOrIceDeactivated);
        powerUp->Deleting.Hook(this, &DynamitePowerUp::FireOrIceDeactivated);
    }
}

void DynamitePowerUp::Forget(PowerUp* powerUp)
{
    // Compared as power-ups: a power-up being deleted is no longer a fire or an ice.
    bool found = false;
    for (auto it = combinedFire.begin(); it != combinedFire.end() && !found; ++it)
    {
        if (static_cast<PowerUp*>(*it) == powerUp)
        {
            combinedFire.erase(it);
            found = true;
            break;
        }
    }
    for (auto it = combinedIce.begin(); it != combinedIce.end() && !found; ++it)
    {
        if (static_cast<PowerUp*>(*it) == powerUp)
        {
            combinedIce.erase(it);
            found = true;
            break;
        }
    }
    // A power-up found in neither set is not touched, so forgetting it again does nothing.
    if (found)
    {
        powerUp->PowerUpDeactivated.UnHook(this, &DynamitePowerUp::FireOrIceDeactivated);
        powerUp->Deleting.UnHook(this, &DynamitePowerUp::FireOrIceDeactivated);
    }
}

} // namespace Orvane

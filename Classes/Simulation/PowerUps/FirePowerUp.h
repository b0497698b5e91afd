#pragma once

#include <vector>

#include "Core/Event.h"
#include "Simulation/PowerUps/SpreadingPowerUp.h"
#include "Simulation/World/IFlammable.h"

namespace Orvane
{

// The burning fish, for the rest of the shot it was picked up in and two more shots: what it
// touches and what lies near burning things catches fire and burns out. The fish itself burns
// from activation to deactivation; the objects it lit burn on after that, keeping the power-up
// alive until the last one is out and the fade is gone.
class FirePowerUp : public SpreadingPowerUp<IFlammable>
{
public:
    // Registers with the contacter until deleted.
    explicit FirePowerUp(SimulationContacter* contacter);
    ~FirePowerUp() override = default;

    // More than one entry burns (the fish and anything else, or two objects once inactive).
    bool IsGeneratingPoints() const override { return affected.size() > 1; }
    PowerUpType GetType() const override { return PowerUpFire; }

    // The flame animation phase in [0, 1).
    float GetBurnPeriod() const { return period; }
    bool IsBurning(IFlammable* object) const { return IsAffected(object); }

    // Sets everything flammable with a fixture in centre +- (radius, radius) on fire, except
    // the owner fish.
    void SpreadFire(const b2Vec2& centre, float radius) { Spread(centre, radius); }
    // Nothing for an object that cannot burn or already burns; else it burns from 0 and
    // FlammableAdded is raised.
    void SetObjectOnFire(IFlammable* object) { Affect(object, 0.0f); }
    // SetObjectOnFire for every flammable object of the list.
    void IgniteObjects(const std::vector<Logic::SimulationObject*>& objects)
    {
        AffectObjects(objects, 0.0f);
    }

    // An object caught fire (never raised for the fish).
    Events::Event<IFlammable> FlammableAdded;
    // A burning object's entry ended.
    Events::Event<IFlammable> FlammableRemoved;

protected:
    // The fish burns from time 0.
    void Activated() override;
    // The fish stops burning; the other objects burn out.
    void Deactivated() override;

    bool CanBeAffected(IFlammable* object) const override { return object->IsFlammable(); }
    bool CanSpread(IFlammable* object) const override { return object->CanFireSpread(); }
    bool Advance(IFlammable* object, float time) override { return object->Burn(time); }
    void Added(IFlammable* object) override { FlammableAdded.Invoke(object); }
    void Removed(IFlammable* object) override { FlammableRemoved.Invoke(object); }
};

} // namespace Orvane

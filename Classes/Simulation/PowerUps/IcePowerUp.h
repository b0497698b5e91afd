#pragma once

#include <vector>

#include "Core/Event.h"
#include "Simulation/PowerUps/SpreadingPowerUp.h"
#include "Simulation/World/IFreezable.h"

namespace Orvane
{

// The frozen fish, for the rest of the shot it was picked up in and two more shots: stone it
// touches, and stone near frozen stone, freezes and after 2.5 s turns brittle. Frozen objects
// stay in the map until they break, keeping the power-up alive after its turns. Raises the
// named events "Activated", "Deactivated" and "FreezeStarted" of type "Ice".
class IcePowerUp : public SpreadingPowerUp<IFreezable>
{
public:
    // Registers with the contacter until deleted.
    explicit IcePowerUp(SimulationContacter* contacter);
    ~IcePowerUp() override = default;

    // Some entry has been frozen for less than 1.5 s (the fish's own, from 1.0, for half a
    // second).
    bool IsGeneratingPoints() const override;
    PowerUpType GetType() const override { return PowerUpIce; }

    // In [0, 1), advancing by 1.5 per second.
    float GetFreezePeriod() const { return period; }
    bool IsFreezing(IFreezable* object) const { return IsAffected(object); }

    // Freezes everything freezable with a fixture in centre +- (radius, radius), except the
    // owner fish, from time 0.
    void SpreadIce(const b2Vec2& centre, float radius) { Spread(centre, radius); }
    // Nothing for an object that cannot freeze or already freezes; else it freezes from time,
    // FreezableAdded and "FreezeStarted" are raised.
    void FreezeObject(IFreezable* object, float time) { Affect(object, time); }
    // FreezeObject for every freezable object of the list.
    void FreezeObjects(const std::vector<Logic::SimulationObject*>& objects, float time)
    {
        AffectObjects(objects, time);
    }

    Events::Event<IFreezable> FreezableAdded;
    Events::Event<IFreezable> FreezableRemoved;

protected:
    // The fish freezes from 1.0 and shows only its idle face.
    void Activated() override;
    // The fish thaws, and shows all its faces again, unless another ice (or, for the faces, a
    // dynamite with sticks) is still on it; frozen objects stay.
    void Deactivated() override;

    bool CanBeAffected(IFreezable* object) const override { return object->IsFreezable(); }
    bool CanSpread(IFreezable* object) const override { return object->CanIceSpread(); }
    bool Advance(IFreezable* object, float time) override { return object->Freeze(time); }
    void Added(IFreezable* object) override;
    void Removed(IFreezable* object) override { FreezableRemoved.Invoke(object); }

private:
    void Raise(const char* eventName);
};

} // namespace Orvane

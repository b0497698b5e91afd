#pragma once

#include <set>

#include <box2d/b2_math.h>

#include "Core/Event.h"
#include "Simulation/PowerUps/PowerUp.h"
#include "Simulation/World/ContactListener.h"
#include "Simulation/World/SimulationContacter.h"

namespace Orvane
{

class FirePowerUp;
class IcePowerUp;

// Sticks of dynamite on the fish: its next contact with anything but a pick-up blows
// everything explodable within 10 units away (never the fish itself), using one stick; another
// blast can come 0.25 s later at the earliest. The last stick makes the fish hop. A fire or ice
// the fish also carries is remembered and carried into the next blast, which sets the blasted
// objects on fire or freezes them brittle at once. While a combined pin cushion is active,
// static bodies never set it off. A second dynamite is absorbed and adds its stick. Raises
// "Activated", "Deactivated" and "Explode" of type "Dynamite", and Exploded after each blast.
// A remembered fire or ice is unhooked as soon as it is forgotten, and on deletion.
class DynamitePowerUp : public PowerUp, public Logic::ContactListener
{
public:
    // Registers with the contacter until deleted.
    explicit DynamitePowerUp(SimulationContacter* contacter);
    ~DynamitePowerUp();

    void Update(float dt) override { retrigger -= dt; }
    bool IsAlive() const override { return active; }
    PowerUpType GetType() const override { return PowerUpDynamite; }
    // A spent dynamite ends when the next pull starts.
    void BeginPull() override { EndWhenSpent(); }

    // The blast.
    void ImpulseContact(Logic::SimulationObject* a, Logic::SimulationObject* b, float impulse,
                        const b2Vec2& worldNormal) override;

    // No stick left.
    bool GetIsDetonated() const { return count <= 0; }
    // Whether the last blast carried fire, or ice.
    bool IsFireExplosion() const { return fireExplosion; }
    bool IsIceExplosion() const { return iceExplosion; }
    // 1 from the first blast on.
    float GetFadeProgress() const { return fadeProgress; }
    // Some combined power-up is an active pin cushion.
    bool PinsActive() const;
    // Another dynamite absorbed this one; it never acts again.
    bool IsMerged() const { return merged; }
    // Forgets a remembered fire or ice that was deactivated or deleted.
    void FireOrIceDeactivated(PowerUp* powerUp);

    Events::Event<DynamitePowerUp> Exploded;

protected:
    // Only the idle face shows while sticks remain, and after them while an ice is on the fish.
    void Activated() override;
    void Deactivated() override;
    void TurnStarted() override { EndWhenSpent(); }
    void TurnEnded() override { EndWhenSpent(); }
    // Remembers a fire or ice and absorbs a dynamite; nothing once merged.
    void Combine(PowerUp* other) override;

private:
    void EndWhenSpent();
    void Remember(PowerUp* powerUp);
    void Forget(PowerUp* powerUp);

    bool merged = false;
    float fadeProgress = 0.0f;
    SimulationContacter* contacter = nullptr;
    std::set<FirePowerUp*> combinedFire;
    bool fireExplosion = false;
    std::set<IcePowerUp*> combinedIce;
    bool iceExplosion = false;
    float retrigger = 0.0f;
};

} // namespace Orvane

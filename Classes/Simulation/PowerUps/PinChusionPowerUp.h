#pragma once

#include <box2d/box2d.h>

#include "Simulation/PowerUps/PowerUp.h"
#include "Simulation/World/ContactListener.h"
#include "Simulation/World/SimulationContacter.h"

namespace Orvane
{

// The fish covered in pins, for the rest of the shot it was picked up in and two more shots:
// touching fixed structure (a static block of glass, furniture, earth and the like) pins it
// there with a free revolute joint until the next shot is fired. Pins take hold only 0.05 s
// after activation or a release. A pinned fish stops at once and counts as lying still. The
// named event "Hit" of type "PinCushion" is raised at each pin. A joint that Box2D destroyed
// with the block's body is forgotten, never touched again.
class PinChusionPowerUp : public PowerUp, public Logic::ContactListener
{
public:
    // Registers with the contacter until deleted.
    explicit PinChusionPowerUp(SimulationContacter* contacter);
    ~PinChusionPowerUp();

    void Update(float dt) override;
    // While active or its spikes are still fading.
    bool IsAlive() const override { return fadeProgress > 0.001f || active; }
    PowerUpType GetType() const override { return PowerUpPinCushion; }
    // Releases the fish.
    void Clear() override { Release(); }
    // The body the fish is pinned to (a b2Body), or null.
    void* GetMulliganData() override;
    // With a body: releases any pin and pins the fish at its start point to that body, without
    // "Hit" and without stopping it. A body no longer in the fish's world is ignored.
    void UseMulliganData(void* data, const b2Vec2& fishStart) override;

    // Pins the owner fish touching fixed structure while it may.
    void BeginContact(Logic::SimulationObject* a, Logic::SimulationObject* b) override;

    // The spike size for drawing, in [0, 1].
    float GetFadeProgress() const { return fadeProgress; }
    // A joint holds the fish.
    bool SpikesStuck() const { return LivePin() != nullptr; }

protected:
    void Activated() override { sinceRelease = 0.0f; }
    // A shot releases the pin; the pin cushion ends at the shot after its last turn.
    void TurnStarted() override;
    void TurnEnded() override { SetCount(count - 1); }
    // An older pin cushion gives way to a newer one, releasing its pin.
    void Combine(PowerUp* other) override;

private:
    // The pin joint while it still joins the fish's body to the pinned body; else forgets it.
    b2Joint* LivePin() const;
    void Pin(b2Body* to, const b2Vec2& anchor);
    // Destroys a live pin and lets the fish go.
    void Release();

    SimulationContacter* contacter = nullptr;
    mutable b2Joint* pinJoint = nullptr;
    mutable b2Body* pinnedBody = nullptr;
    float sinceRelease = 0.0f;
    float fadeProgress = 0.0f;
};

} // namespace Orvane

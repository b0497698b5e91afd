#pragma once

#include <vector>

#include <box2d/b2_math.h>

#include "Core/Event.h"

namespace Orvane
{

class Fish;

// An ability the fish carries after a pick-up: it follows its owner fish, counts down over the
// player's turns (shots for fire, ice and the pin cushion, sticks for the dynamite) and ends when
// its uses run out, when another power-up replaces it, or when the level ends. The game scene
// activates, turns, combines and drops power-ups; the kinds react to contacts as listeners of
// the simulation's contacter. Activate and Deactivate do nothing when already in that state;
// the turn operations act only while active. A deactivated power-up may stay alive (finishing
// what it started) until IsAlive turns false.
class PowerUp
{
public:
    enum PowerUpType
    {
        PowerUpFire = 0,
        PowerUpPinCushion = 1,
        PowerUpDynamite = 2,
        PowerUpIce = 3
    };

    PowerUp() = default;
    PowerUp(const PowerUp&) = delete;
    PowerUp& operator=(const PowerUp&) = delete;

    // Raises Deleting first, so those who remember this power-up can forget it.
    virtual ~PowerUp();

    virtual void Update(float /*dt*/) {}
    // True holds back the end of the turn.
    virtual bool IsGeneratingPoints() const { return false; }
    // False lets the scene drop the power-up.
    virtual bool IsAlive() const { return false; }
    virtual PowerUpType GetType() const { return PowerUpFire; }
    // The player starts a pull.
    virtual void BeginPull() {}
    // Every kind but the pin cushion ends when a level is lost.
    virtual bool ShouldDeactivateOnLevelFail() const { return GetType() != PowerUpPinCushion; }
    // Called by a mulligan after Deactivate.
    virtual void Clear() {}
    // What a mulligan must keep of this power-up to rebuild it, or null; owned by the kind.
    virtual void* GetMulliganData() { return nullptr; }
    // Rebuilds from data taken by GetMulliganData of a power-up of the same type.
    virtual void UseMulliganData(void* /*data*/, const b2Vec2& /*fishStart*/) {}

    // Owner = fish, active, then Activated; nothing when already active.
    void Activate(Fish* fish);
    // Inactive; "InBowl" when the level ends (levelEnd), then Deactivated and
    // PowerUpDeactivated; nothing when already inactive.
    void Deactivate(bool levelEnd);
    // A shot is fired: TurnStarted, then CountChanged and TurnBegun; only while active.
    void BeginTurn();
    // The flung fish came to rest: TurnEnded, then CountChanged and TurnFinished; only while
    // active.
    void EndTurn();
    // While active: remembers every other active power-up of the list, in list order, and
    // combines with each as it is found. A remembered partner that is deleted is forgotten.
    void CombinePowerUp(const std::vector<PowerUp*>& powerUps);

    // Raises CountChanged when the count really changes.
    void SetCount(int newCount);
    int GetCount() const { return count; }
    Fish* GetOwner() const { return owner; }
    bool IsActive() const { return active; }
    // The other active power-ups found by the last CombinePowerUp.
    const std::vector<PowerUp*>& GetCombined() const { return combined; }

    Events::Event<PowerUp> TurnBegun;
    Events::Event<PowerUp> TurnFinished;
    Events::Event<PowerUp> PowerUpDeactivated;
    Events::Event<PowerUp> CountChanged;
    // Raised as the power-up is deleted; the payload may be compared, not used.
    Events::Event<PowerUp> Deleting;

protected:
    virtual void Activated() {}
    virtual void Deactivated() {}
    virtual void TurnStarted() {}
    virtual void TurnEnded() {}
    // Another active power-up, met by CombinePowerUp.
    virtual void Combine(PowerUp* /*other*/) {}

    // Some other power-up met by the last CombinePowerUp is still active, of the type and with
    // at least minCount uses.
    bool PartnerActive(PowerUpType type, int minCount) const;
    // An ice or a dynamite with sticks other than this one still shows the fish's idle face.
    bool PartnerHoldsIdleFace() const
    {
        return PartnerActive(PowerUpIce, 0) || PartnerActive(PowerUpDynamite, 1);
    }

    std::vector<PowerUp*> combined;
    Fish* owner = nullptr;
    int count = 0;
    bool active = false;

private:
    void PartnerDeleted(PowerUp* partner);
    void ForgetPartners();
};

} // namespace Orvane

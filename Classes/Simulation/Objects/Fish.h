#pragma once

#include <deque>
#include <string>

#include <box2d/box2d.h>

#include "Core/Event.h"
#include "Core/Randomizer.h"
#include "Simulation/Objects/FishPoker.h"
#include "Simulation/World/IPointable.h"
#include "Simulation/World/SimulationObject.h"

namespace Orvane
{

// The player's projectile: a dynamic body of two circles that a finger grabs, pulls back and
// lets go, which throws it with an impulse proportional to the pull; a short touch that is no
// pull pokes what lies around it. The fish counts what it touches, reacts to hard impacts,
// decides when it lies still (which ends a turn), shows faces and moods, and swims and jumps in
// the bowl it lands in. Every change the presentation reacts to is raised as a typed event or
// as a named event of type "Fish".
class Fish : public Logic::SimulationObject, public IPointable
{
public:
    enum FishState
    {
        Idle = 0,
        Pulled = 1,
        Flying = 2,
        LightHit = 3,
        HeavyHit = 4,
        InBowlSad = 5,
        InBowl = 6,
        InBowlHappy = 7,
        Crying = 8
    };

    enum IdleState
    {
        IdleHead0 = 0,
        IdleHead1 = 1,
        IdleHead2 = 2,
        IdleHead3 = 3,
        IdleHead4 = 4,
        Screaming = 5,
        Grinning = 6,
        Sleeping = 7,
        Angry = 8
    };

    // A fish of the given radius at the position, reset and not yet in a world.
    Fish(const b2Vec2& position, float radius);
    ~Fish() override = default;

    // The two circles; called when the fish is added to the simulation.
    void InitPhysicsProperties() override;
    // Back to the start of a level: still, upright, out of the bowl, every timer and mood
    // cleared and any pull in progress dropped. Raises WasReset at the end.
    void Reset();
    // One frame of the fish's own behaviour; called once per frame before the physics step.
    void Update(float dt);

    // Whether a world point grabs the fish: near its body or on its tail.
    bool Hit(const b2Vec2& point) const;
    // Starts a pull for the touch at the world point; false when the fish refuses (no body, a
    // pull or touch already holds it, it is not at rest, the point misses it, or pulls are not
    // allowed, in which case the touch still belongs to the fish and may end as a tap).
    bool BeginAim(const b2Vec2& point, int touch);
    // Follows the pulling finger; only for the touch that holds the fish.
    void Aiming(const b2Vec2& point, int touch);
    // The holding finger is lifted: fires, pokes or drops the pull. True when a shot was fired.
    bool EndAim(const b2Vec2& point, int touch);
    // Abandons the pull without firing (a second finger began a pinch).
    void CancelShot();
    void SetPullingAllowed(bool allowed) { pullingAllowed = allowed; }
    // The touch holding the fish, or -1.
    int GetTouchIndex() const { return touchIndex; }

    bool IsAiming() const { return aiming; }
    // Aiming with a pull longer than the minimum pull length.
    bool IsAimActive() const;
    b2Vec2 GetAimVector() const { return aimVector; }
    b2Vec2 GetAimPosition() const { return aimPosition; }
    float GetMaxPullLength() const;
    float GetMinPullLength() const;
    // How far the pull goes from the minimum to the maximum length; below 0 or above 1 outside.
    float GetPullPercentNotClamped() const;
    float GetPullPercent() const;
    b2Vec2 GetVelBeforeFling() const { return velocityBeforeFling; }
    float GetTimeSinceLastSlung() const { return timeSinceLastSlung; }
    bool HasBeenFlung() const { return beenFlung; }
    float GetVelocityLength() const;
    float GetRadius() const { return radius; }
    // 0 while only the idle look may show, else the state.
    FishState GetState() const;
    // The reaction time left.
    float GetHitPercent() const { return reactionTime; }
    // The fish faces left: its angle, taken within one turn, is a quarter turn or more either way.
    bool IsFlipped() const;

    // The strict rest test.
    bool IsLyingStill() const;
    // At rest: held, or touching something and slow. A strict test after the last shot asks for
    // a run of quiet frames.
    bool IsLyingStill(bool strict) const;
    // While set (held by a hook or pinned) the fish counts as lying still.
    void OverrideFlingLyingStill(bool held) { lyingStillOverride = held; }
    void SetInteract(bool interact);
    bool CanInteract() const { return canInteract; }
    // The fish swimming in a bowl does not keep the scene moving.
    bool TestForMoving() const override { return !inWater; }

    void BeginContact(Logic::SimulationObject* other) override;
    void EndContact(Logic::SimulationObject* other) override;
    void ImpulseContact(Logic::SimulationObject* other, float impulse,
                        const b2Vec2& worldNormal) override;

    bool IsFlammable() const override { return false; }
    bool Burn(float /*time*/) override { return false; }
    bool CanFireSpread() const override { return true; }
    float GetBurnProgress() const override { return 0.0f; }

    bool IsFreezable() const override { return false; }
    // Shows the frost; the fish is never frozen through.
    bool Freeze(float time) override;
    bool CanIceSpread() const override { return true; }
    float GetFreezeProgress() const override { return freezeProgress; }

    bool CanBeBlownUp() const override { return !inWater; }
    b2Body* BodyToBlow() const override { return body; }
    void ApplyForce(float /*force*/) override {}
    float ForceMultiplier() const override;

    b2Vec2 GeometricalPosition() const override { return GetPosition(); }
    b2Vec2 GeometricalArea() const override { return b2Vec2(0.0f, 0.0f); }
    float GeometricalRotation() const override { return GetRotation(); }

    // The plain arrow points down at the tail (off screen while pulled); others at the fish.
    b2Vec2 PointHere(float phase, const std::string& arrowType, float* rotation,
                     std::string* image) override;

    // The face; with the last shot under way every face becomes IdleHead0.
    void SetIdleState(IdleState face);
    IdleState GetIdleState() const;
    // While set the state and face read as 0 (a power-up rides on the fish).
    void SetOnlyIdle(bool only) { onlyIdle = only; }
    void StartGrin(float seconds);
    void SetOutOfTails(bool out);
    bool GetOutOfTails() const { return outOfTails; }
    bool IsBlinking() const { return blinking; }
    bool IsInWater() const { return inWater; }
    float GetFinRotation() const { return finRotation; }
    void SetFinRotation(float radians) { finRotation = radians; }
    // The fish enters a bowl: it settles at target, then swims within extent (half width and
    // height) around it; a bowl too narrow to swim in (an extent of 0) keeps it settling. A pull
    // in progress is abandoned.
    void SetInWater(const b2Vec2& target, const b2Vec2& extent, bool jump);
    // After a won level: whether the fish jumps, and its bowl mood from the stars.
    void SetJumpEnabled(bool jump, int stars);
    // Whether the swim is reversing within the window (radians) around a turn; progress runs
    // 0..1 over the window and first tells which of the two turns it is.
    bool IsSwimmingTurning(float window, float& progress, bool& first);

    // Raised at the end of Reset.
    Events::Event<Fish> WasReset;
    // The last impact over 5 while hits are enabled.
    b2Vec2 hitNormal{0.0f, 0.0f};
    float hitImpulse = 0.0f;
    // Cleared by the game screen while a power-up rides on the fish: impacts then raise no
    // HitSomething.
    bool hitSomethingEnabled = true;
    // An impact over 5 on the fish's front.
    Events::Event<Fish> HitSomething;
    // Seconds the eyes have been closed in the current blink.
    float blinkTime = 0.0f;
    // A shot was fired.
    Events::Event<Fish> Flung;
    // The fish came to rest after a fling (raised just before LyingStillChanged).
    Events::Event<Fish> LyingStill;
    // The fish came to rest.
    Events::Event<Fish> LyingStillChanged;
    // A tap poked.
    Events::Event<Fish> Poked;
    // A jump in the bowl came back down into the water.
    Events::Event<Fish> HitWaterSurface;
    FishPoker poker;
    // Cheering time left after take-off or a jump in the bowl.
    float jumpFaceTime = 0.0f;
    Events::Event<Fish> OutOfTailsChanged;
    // Seconds since the fish ran out of tails.
    float outOfTailsTime = 0.0f;
    // Time left of the scream, grin or anger face.
    float faceTime = 0.0f;
    // The stored face changed.
    Events::Event<Fish> IdleStateChanged;
    // Set by the game screen when the current shot used the last tail.
    bool lastShot = false;

private:
    // Ends the obstacle ray cast at the first fixture that is not the fish's own.
    class RayCastHandler : public b2RayCastCallback
    {
    public:
        explicit RayCastHandler(const Fish* fish) : fish(fish) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override;

        const Fish* fish = nullptr;
        bool hit = false;
    };

    void Send(const char* eventName);
    void ComputeAim(const b2Vec2& point);
    void ShouldPoke();
    void CheckForObstacles();
    // Turns the fish a little towards upright, facing the way it faces now.
    void TurnUpright(float dt);
    bool TouchingOrHeld() const { return contactCount > 0 || lyingStillOverride; }

    void UpdateIdle(float dt);
    void FindRandomIdleState();
    void UpdateBlinking(float dt);
    void UpdateSettling(float dt);
    void StartSwimming(bool facingLeft, const b2Vec2& position);
    void UpdateSwimming(float dt);
    void StartJump();
    void UpdateJumping(float dt);

    bool flyingAnnounced = false;
    float idleTime = 0.0f;
    b2FixtureDef innerFixture;
    b2FixtureDef outerFixture;
    b2CircleShape innerCircle;
    b2CircleShape outerCircle;
    float radius = 0.0f;
    bool aiming = false;
    b2Vec2 aimPosition{0.0f, 0.0f};
    int touchIndex = -1;
    bool pullingAllowed = true;
    b2Vec2 pullStart{0.0f, 0.0f};
    b2Vec2 aimVector{0.0f, 0.0f};
    int contactCount = 0;
    bool inWater = false;
    b2Vec2 bowlTarget{0.0f, 0.0f};
    float timeSinceLastSlung = 1000000.0f;
    FishState state = Idle;
    float reactionTime = 10000.0f;
    float airTime = 0.0f;
    bool blinking = false;
    float blinkTimer = 0.0f;
    bool lyingStillOverride = false;
    bool wasLyingStill = false;
    bool onlyIdle = false;
    float freezeProgress = 0.0f;
    bool beenFlung = false;
    float finRotation = 0.0f;
    float touchTime = 0.0f;
    float finTime = 0.0f;
    // 0 not in a bowl, 1 settling, 2 swimming, 3 jumping.
    int bowlPhase = 0;
    float swimPhase = 0.0f;
    float bobPhase = 0.0f;
    b2Vec2 swimExtent{0.0f, 0.0f};
    b2Vec2 jumpStart{0.0f, 0.0f};
    bool jumpRight = false;
    bool jumpEnabled = false;
    bool landedRaised = false;
    bool jumpedRaised = false;
    b2Vec2 rawAim{0.0f, 0.0f};
    bool canInteract = true;
    Utils::Randomizer<int> faces;
    // The five idle faces the randomiser hands out.
    int faceValues[5] = {IdleHead0, IdleHead1, IdleHead2, IdleHead3, IdleHead4};
    IdleState idleState = IdleHead0;
    bool outOfTails = false;
    float tapWindow = 0.0f;
    float idleFaceTimer = 0.0f;
    b2Vec2 velocityBeforeFling{0.0f, 0.0f};
    // Squared speeds of the last frames while the last shot is under way, oldest first.
    std::deque<float> speedHistory;
};

} // namespace Orvane

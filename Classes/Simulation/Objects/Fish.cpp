/*
 * Simulates the fish: a touch pulls and flings it, contacts and timers choose its state and face,
 * and in a bowl scripted motion replaces free flight. BeginAim, Aiming and EndAim follow one
 * touch, remembered in touchIndex, and EndAim turns it into a fling, a poke or nothing. Update
 * runs once per frame and takes either the bowl path (settling, swimming, jumping) or the dry
 * path, then reports when the fish comes to rest. Reset returns the shared timers and flags to
 * their starting values.
 */
#include "Simulation/Objects/Fish.h"

#include <algorithm>
#include <cmath>

#include "Core/EventManager.h"
#include "Core/Random.h"
#include "Core/Smooth.h"
#include "Core/TransitionHelper.h"
#include "engine/base/Log.h"

namespace Orvane
{

namespace
{
const float Pi = 3.14159265358979f;
const float TwoPi = 2.0f * Pi;
const float DegreesToRadians = Pi / 180.0f;

const float MaxPullLength = 6.6666665f;
// Impulse per unit of pull. With the pull capped at 6.67 units, the strongest fling is about 41 *
// 6.67 = 273.
const float FlingStrength = 41.0f;
const float ShortTouch = 0.3f;
// Compared with squared speeds, so it stands for a speed of 0.1.
const float QuietSquaredSpeed = 0.010000001f;
const size_t QuietFramesNeeded = 25;
const size_t SpeedHistoryLength = 30;
const char* const FacesKey = "IdleHeads";

// The angle brought into [-pi, pi).
float WithinOneTurn(float angle)
{
    // fmod keeps the sign of its input, hence the correction below. For -3pi/2 the sum is -pi/2, a
    // full turn makes it 3pi/2, and the result is pi/2.
    float turned = std::fmod(angle + Pi, TwoPi);
    if (turned < 0.0f)
    {
        turned += TwoPi;
    }
    return turned - Pi;
}

// The signed turn from one angle to another, the shorter way round whatever turns the body
// made before.
float ShortestTurn(float from, float to)
{
    return Utils::TransitionHelper::CalcAngle(WithinOneTurn(from), to);
}

float AngleOf(const b2Vec2& v)
{
    return std::atan2(v.y, v.x);
}

// The phase clamped to [-20, 20] and reduced modulo a whole turn, keeping its sign.
float ReducedPhase(float phase)
{
    return std::fmod(std::clamp(phase, -20.0f, 20.0f), TwoPi);
}

// A point of the jump: two quarter ellipses from start up to the apex (start + (w1, h)) and
// down to (start.x + w1 + w2, start.y), by progress 0..1.
b2Vec2 JumpPoint(const b2Vec2& start, float height, float firstWidth, float secondWidth,
                 float progress)
{
    const float q = std::clamp(progress, 0.0f, 1.0f);
    if (q <= 0.5f)
    {
        // Runs from -pi/2 to 0. At progress 0.25 the angle is -pi/4, which gives 0.71 of the first
        // width but only 0.29 of the height: the path leaves the start flat and gets steeper.
        const float angle = Pi / 2.0f * 2.0f * q - Pi / 2.0f;
        return b2Vec2(start.x + firstWidth * std::cos(angle),
                      start.y + height + height * std::sin(angle));
    }
    // Runs from -pi to -pi/2. At progress 0.5 it yields the apex, the same point the first half
    // ends on, so the two widths may differ without a jump in the path.
    const float angle = Pi / 2.0f * (2.0f * q - 1.0f) - Pi;
    return b2Vec2(start.x + firstWidth + secondWidth + secondWidth * std::cos(angle),
                  start.y + height + height * std::sin(angle));
}
} // namespace

Fish::Fish(const b2Vec2& position, float radius) : radius(radius)
{
    isFish = true;
    isExplodable = true;
    isFlammable = true;
    isFreezable = true;
    isPointable = true;

    bodyDefinition.type = b2_dynamicBody;
    bodyDefinition.position = position;
    bodyDefinition.linearDamping = 0.0f;
    bodyDefinition.angularDamping = 10.0f;
    bodyDefinition.fixedRotation = false;

    Reset();
    for (int& face : faceValues)
    {
        faces.AddItem(FacesKey, &face, 1.0f);
    }
}

void Fish::InitPhysicsProperties()
{
    // The inner circle meets static scenery, the full radius loose blocks: the fish gets closer
    // to walls than to blocks.
    innerCircle.m_radius = 0.8f * radius;
    innerFixture.shape = &innerCircle;
    innerFixture.density = 1.2f;
    innerFixture.friction = 1.0f;
    innerFixture.restitution = 0.1f;
    // Box2D lets two fixtures collide when each one's mask holds the other's category. Static
    // blocks have category 1 and mask 7, which includes 4; dynamic blocks have category 2 and mask
    // 11, which includes the outer circle's 8. Changing a bit here needs the matching change in
    // the blocks.
    innerFixture.filter.categoryBits = 4;
    innerFixture.filter.maskBits = 1;

    outerCircle.m_radius = radius;
    outerFixture.shape = &outerCircle;
    outerFixture.density = 1.2f;
    outerFixture.friction = 1.0f;
    outerFixture.restitution = 0.1f;
    outerFixture.filter.categoryBits = 8;
    outerFixture.filter.maskBits = 2;

    // Both circles have density, so both add to the mass: 1.2 * pi * (0.64 + 1) * radius squared.
    // Altering either one changes how fast a fling sends the fish off.
    body->CreateFixture(&innerFixture);
    body->CreateFixture(&outerFixture);
}

void Fish::Reset()
{
    inWater = false;
    if (body)
    {
        body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        body->SetAngularVelocity(0.0f);
        body->SetAwake(true);
    }
    SetRotation(0.0f);
    state = Idle;
    blinking = false;
    blinkTimer = 0.0f;
    // Update leaves the state alone until this has run down, so a reset fish stays Idle until a
    // pull or a hard hit sets a shorter time.
    reactionTime = 10000.0f;
    lyingStillOverride = false;
    contactCount = 0;
    onlyIdle = false;
    freezeProgress = 0.0f;
    beenFlung = false;
    timeSinceLastSlung = 1000000.0f;
    finRotation = 0.0f;
    bowlPhase = 0;
    finTime = 0.0f;
    pullingAllowed = true;
    hitSomethingEnabled = true;
    canInteract = true;
    touchIndex = -1;
    // A restart during a pull must not leave the fish believing it is still held.
    aiming = false;
    SetIdleState(IdleHead0);
    jumpFaceTime = 0.0f;
    flyingAnnounced = false;
    outOfTails = false;
    outOfTailsTime = 0.0f;
    idleFaceTimer = 0.0f;
    idleTime = 0.0f;
    tapWindow = 0.0f;
    swimPhase = 0.0f;
    bobPhase = 0.0f;
    lastShot = false;
    speedHistory.clear();
    // Raised last, so handlers see the finished reset. The constructor calls Reset too.
    WasReset.Invoke(this);
}

void Fish::Send(const char* eventName)
{
    Utils::EventManager::Instance()->Invoke("Fish", this, eventName);
}

bool Fish::Hit(const b2Vec2& point) const
{
    const b2Transform frame(GetPosition(), b2Rot(GetRotation()));
    const b2Vec2 local = b2MulT(frame, point);
    // The tail lies behind the centre and gets a circle of its own. With radius 1 it sits at
    // (-2.5, 0): a touch at (-4, 0) is outside the body's 3 units but 1.5 from the tail, so it
    // hits.
    const b2Vec2 tail(-(1.5f * radius) - 1.0f, 0.0f);
    return local.Length() <= 3.0f * radius || (local - tail).Length() < 2.0f * radius;
}

void Fish::ComputeAim(const b2Vec2& point)
{
    // Points from the finger to the fish, so pulling back shoots forward. rawAim keeps the full
    // length for the pull percentage, while aimVector is capped and drives the fling.
    rawAim = GetPosition() - point;
    aimVector = rawAim;
    const float length = rawAim.Length();
    if (length > MaxPullLength)
    {
        aimVector *= MaxPullLength / length;
    }
    // Close to the centre a small finger movement would swing the direction wildly, so short pulls
    // leave the rotation as it is.
    if (length > 1.25f)
    {
        SetRotation(AngleOf(aimVector));
    }
}

bool Fish::BeginAim(const b2Vec2& point, int touch)
{
    if (!body || aiming || touchIndex >= 0)
    {
        return false;
    }
    if (!(lyingStillOverride || IsLyingStill()) || !Hit(point))
    {
        return false;
    }
    touchTime = 0.0f;
    idleTime = 0.0f;
    // Taken even when pulling is not allowed: the touch can then still end as a poke in EndAim,
    // although this method returns false.
    touchIndex = touch;
    if (!pullingAllowed)
    {
        return false;
    }
    ComputeAim(point);
    // Not counted down while aiming, so the Pulled state lasts up to half a second after the
    // release unless a hit or the water replaces it.
    reactionTime = 0.5f;
    aiming = true;
    pullStart = point;
    state = Pulled;
    Send("PullStarted");
    engine::Log::Print(engine::Log::Debug, "Fish", "FISH WAS HITTED");
    engine::Log::Print(engine::Log::Debug, "Fish", "Fish down");
    aimPosition = point;
    return true;
}

void Fish::Aiming(const b2Vec2& point, int touch)
{
    if (!body || !aiming || touch != touchIndex)
    {
        return;
    }
    ComputeAim(point);
    aimPosition = point;
    Send("IsPulling");
}

bool Fish::EndAim(const b2Vec2& /*point*/, int touch)
{
    if (!body || touchIndex < 0 || touch != touchIndex)
    {
        return false;
    }
    if (!aiming && pullingAllowed)
    {
        // Pulls were allowed while a touch that could only tap held the fish: let the finger
        // go, or no later touch could grab the fish.
        touchIndex = -1;
        return false;
    }
    Send("PullEnded");
    touchIndex = -1;

    // A quick touch needs a pull beyond half to fire, which tells a flick from a tap. With radius
    // 1 the usable range is 1.5 to 6.67: a quick pull of 5 is at 68 percent and fires, one of 3 is
    // at 29 percent and becomes a poke. Held for 0.3 seconds or longer, the pull of 3 fires too.
    const bool fires =
        IsAimActive() && pullingAllowed && (touchTime >= ShortTouch || GetPullPercent() > 0.5f);
    if (!fires)
    {
        if (touchTime < ShortTouch)
        {
            ShouldPoke();
        }
        aiming = false;
        return false;
    }

    SetIdleState(IdleHead1);
    // Has to be read before the impulse changes it.
    velocityBeforeFling = body->GetLinearVelocity();
    body->ApplyLinearImpulse(FlingStrength * aimVector, body->GetWorldCenter(), true);
    timeSinceLastSlung = 0.0f;
    SetRotation(AngleOf(aimVector));
    aiming = false;
    Send("Fired");
    // Set before Flung is raised; Update clears it when the fish next comes to rest and raises
    // LyingStill for that fling.
    beenFlung = true;
    Flung.Invoke(this);
    return true;
}

void Fish::CancelShot()
{
    aiming = false;
    Send("PullEnded");
    touchIndex = -1;
}

void Fish::ShouldPoke()
{
    tapWindow += 0.2f;
    // One tap fills the window to exactly 0.2, which is not enough. UpdateIdle drains it, so a
    // second tap 0.15 seconds later finds 0.05 left, reaches 0.25 and makes the fish angry.
    if (tapWindow > 0.2f)
    {
        // An angry face with at least 2 of its 3 seconds left is prolonged without announcing the
        // anger again.
        if (!(idleState == Angry && faceTime >= 2.0f))
        {
            Send("AngryStarted");
        }
        faceTime = 3.0f;
        SetIdleState(Angry);
    }
    Send("Poke");
    poker.Poke(body);
    Poked.Invoke(this);
}

bool Fish::IsAimActive() const
{
    return aiming && aimVector.Length() > GetMinPullLength();
}

float Fish::GetMaxPullLength() const
{
    return MaxPullLength;
}

float Fish::GetMinPullLength() const
{
    return 1.5f * radius;
}

float Fish::GetPullPercentNotClamped() const
{
    // Below 0 for pulls under the minimum and above 1 past the maximum: with radius 1, a length of
    // 10 gives 8.5 / 5.17 = 1.65.
    return (rawAim.Length() - GetMinPullLength()) / (GetMaxPullLength() - GetMinPullLength());
}

float Fish::GetPullPercent() const
{
    return std::clamp(GetPullPercentNotClamped(), 0.0f, 1.0f);
}

float Fish::GetVelocityLength() const
{
    return GetVelocity().Length();
}

Fish::FishState Fish::GetState() const
{
    return onlyIdle ? Idle : state;
}

bool Fish::IsFlipped() const
{
    const float angle = WithinOneTurn(GetRotation());
    return angle <= -Pi / 2.0f || angle >= Pi / 2.0f;
}

bool Fish::IsLyingStill() const
{
    return IsLyingStill(true);
}

bool Fish::IsLyingStill(bool strict) const
{
    if (lyingStillOverride)
    {
        return true;
    }
    // A fish can be slow at the top of its flight, so without a contact it does not count as lying
    // still.
    if (contactCount <= 0)
    {
        return false;
    }
    if (!(lastShot && strict))
    {
        return GetVelocityLength() < 0.5f;
    }
    // The strict test for the last shot. Each sample in the history has to be quiet, so one fast
    // frame delays the verdict until it has dropped out of the 30 kept.
    return speedHistory.size() >= QuietFramesNeeded &&
           std::all_of(speedHistory.begin(), speedHistory.end(),
                       [](float squaredSpeed) { return squaredSpeed <= QuietSquaredSpeed; });
}

void Fish::SetInteract(bool interact)
{
    if (interact != canInteract && body)
    {
        // A tiny push wakes the body so that pick-ups it already overlaps are noticed.
        body->SetLinearVelocity(b2Vec2(0.0f, -0.001f));
    }
    canInteract = interact;
}

void Fish::BeginContact(Logic::SimulationObject* /*other*/)
{
    ++contactCount;
}

void Fish::EndContact(Logic::SimulationObject* /*other*/)
{
    // Reset zeroes the count while contacts may still exist, and their ends arrive later; the
    // clamp absorbs them.
    contactCount = std::max(0, contactCount - 1);
}

void Fish::ImpulseContact(Logic::SimulationObject* /*other*/, float impulse,
                          const b2Vec2& worldNormal)
{
    if (aiming || inWater)
    {
        return;
    }
    Send("Hit");
    if (impulse > 5.0f && body && hitSomethingEnabled)
    {
        hitNormal = worldNormal;
        hitImpulse = impulse;
        // The normal points from the other object towards the fish: against the facing means
        // the fish was struck on its front.
        const b2Vec2 facing = body->GetWorldVector(b2Vec2(1.0f, 0.0f));
        if (b2Dot(worldNormal, facing) < 0.0f)
        {
            HitSomething.Invoke(this);
        }
    }
    if (impulse > 25.0f)
    {
        idleTime = 0.0f;
        // Holds the hit state for a second before Update picks Idle or Flying again. An impulse of
        // 30 gives LightHit, one of 60 HeavyHit, and exactly 50 is still light.
        reactionTime = 1.0f;
        const bool heavy = impulse > 50.0f;
        state = heavy ? HeavyHit : LightHit;
        // Suppresses BecameFlying for a fish knocked into the air; the flag is cleared once it
        // lies still.
        flyingAnnounced = true;
        jumpFaceTime = 0.0f;
        Send(heavy ? "HitHeavy" : "HitLight");
    }
}

bool Fish::Freeze(float time)
{
    freezeProgress = time;
    return false;
}

float Fish::ForceMultiplier() const
{
    return body ? body->GetMass() * 0.1f : 0.0f;
}

b2Vec2 Fish::PointHere(float phase, const std::string& arrowType, float* rotation,
                       std::string* /*image*/)
{
    if (!arrowType.empty())
    {
        if (rotation)
        {
            *rotation = 0.0f;
        }
        return GetPosition();
    }
    if (aiming)
    {
        // Far outside the room, so the pointer is out of view during a pull.
        return b2Vec2(-10000.0f, -10000.0f);
    }
    if (rotation)
    {
        *rotation = -Pi / 2.0f;
    }
    const b2Vec2 tail = GetWorldPosition(b2Vec2(-(1.5f * radius) - 1.0f, 0.0f));
    // Bobs between 1 and 2 units above the tail: phase 0.25 gives 2, phase 0.75 gives 1.
    return tail + b2Vec2(0.0f, std::sin(TwoPi * phase) * 0.5f + 1.5f);
}

void Fish::TurnUpright(float dt)
{
    const float rotation = GetRotation();
    // A fish facing left settles at pi, so it keeps its direction instead of rolling over. The
    // remaining angle shrinks by a share of 2 * dt per call: 0.5 becomes 0.48 at dt 0.02.
    const float target = IsFlipped() ? Pi : 0.0f;
    SetRotation(rotation + ShortestTurn(rotation, target) * dt * 2.0f);
}

void Fish::Update(float dt)
{
    touchTime += dt;
    timeSinceLastSlung += dt;
    jumpFaceTime = std::max(0.0f, jumpFaceTime - dt);
    if (outOfTails)
    {
        outOfTailsTime += dt;
        state = Crying;
    }
    if (state == Idle)
    {
        idleTime += dt;
    }

    if (inWater)
    {
        UpdateBlinking(dt);
        switch (bowlPhase)
        {
        case 1:
            UpdateSettling(dt);
            break;
        case 2:
            UpdateSwimming(dt);
            break;
        case 3:
            UpdateJumping(dt);
            break;
        default:
            break;
        }
    }
    else
    {
        if (!aiming)
        {
            if (reactionTime >= 0.0f)
            {
                reactionTime -= dt;
            }
            if (reactionTime < 0.0f)
            {
                // Zero goes negative again on the next frame, so from here on the state is chosen
                // anew each frame until something sets a longer time.
                reactionTime = 0.0f;
                const FishState next = outOfTails ? Crying : TouchingOrHeld() ? Idle : Flying;
                if (next != state)
                {
                    state = next;
                    idleTime = 0.0f;
                    if (next == Idle)
                    {
                        Send("BecameIdle");
                    }
                    else if (next == Flying && !flyingAnnounced)
                    {
                        Send("BecameFlying");
                        jumpFaceTime = 1.3f;
                        flyingAnnounced = true;
                    }
                }
            }
            // The loose test: on the last shot the fish straightens up and blinks before the
            // strict test below accepts it as resting.
            if (IsLyingStill(false))
            {
                flyingAnnounced = false;
                TurnUpright(dt);
                UpdateBlinking(dt);
            }
        }

        UpdateIdle(dt);

        if (TouchingOrHeld())
        {
            airTime = 0.0f;
        }
        else
        {
            airTime += dt;
            const b2Vec2 velocity = GetVelocity();
            // Short, slow hops keep their rotation; faster or longer flight turns the fish along
            // its path.
            if (velocity.Length() > 5.0f || airTime > 0.75f)
            {
                SetRotation(AngleOf(velocity) + 0.001f);
                CheckForObstacles();
            }
        }
    }

    if (!physicsDisabled)
    {
        const bool still = IsLyingStill();
        // Events mark the change from moving to resting. Starting to move again just updates the
        // flag, and LyingStill additionally needs a fling since the last rest.
        if (wasLyingStill)
        {
            wasLyingStill = still;
        }
        else if (still)
        {
            wasLyingStill = true;
            if (beenFlung)
            {
                beenFlung = false;
                LyingStill.Invoke(this);
            }
            LyingStillChanged.Invoke(this);
        }
    }

    if (!lastShot)
    {
        // Only frames since the last shot began count towards its rest.
        speedHistory.clear();
    }
    else if (body)
    {
        // Added after the rest check above, so the 25 samples it needs are available on the 26th
        // frame of the last shot at the earliest.
        speedHistory.push_back(body->GetLinearVelocity().LengthSquared());
        while (speedHistory.size() > SpeedHistoryLength)
        {
            speedHistory.pop_front();
        }
    }
}

float Fish::RayCastHandler::ReportFixture(b2Fixture* fixture, const b2Vec2& /*point*/,
                                          const b2Vec2& /*normal*/, float /*fraction*/)
{
    // For Box2D, returning 1 goes on with the full ray and 0 ends it. The fish's own circles are
    // skipped and the first other fixture reported is enough, nearest or not.
    if (fixture->GetBody() == fish->Body())
    {
        return 1.0f;
    }
    hit = true;
    return 0.0f;
}

void Fish::CheckForObstacles()
{
    if (idleState == Screaming || contactCount > 0 || airTime < 1.0f || physicsDisabled || !body)
    {
        return;
    }
    const b2Vec2 velocity = body->GetLinearVelocity();
    const float speed = velocity.Length();
    if (speed <= 0.0001f)
    {
        return;
    }
    const b2Vec2 direction = (1.0f / speed) * velocity;
    const b2Vec2 position = body->GetPosition();
    RayCastHandler handler(this);
    // Looks at the stretch from 4 to 6 units ahead: at (10, 20) moving right, from (14, 20) to
    // (16, 20).
    body->GetWorld()->RayCast(&handler, position + 4.0f * direction, position + 6.0f * direction);
    if (handler.hit)
    {
        SetIdleState(Screaming);
        faceTime = 2.0f;
        Send("ScreamingStarted");
    }
}

void Fish::SetIdleState(IdleState face)
{
    // During the last shot any requested face becomes IdleHead0. The event is raised only when the
    // shown face really changes.
    const IdleState shown = lastShot ? IdleHead0 : face;
    if (shown != idleState)
    {
        idleState = shown;
        IdleStateChanged.Invoke(this);
    }
}

Fish::IdleState Fish::GetIdleState() const
{
    return onlyIdle ? IdleHead0 : idleState;
}

void Fish::StartGrin(float seconds)
{
    // faceTime is shared by the grinning, angry and screaming faces, so whichever starts last sets
    // the time.
    faceTime = seconds;
    SetIdleState(Grinning);
    Send("GrinStarted");
}

void Fish::SetOutOfTails(bool out)
{
    // Repeating the current value must not restart outOfTailsTime or raise the events again.
    if (out == outOfTails)
    {
        return;
    }
    outOfTailsTime = 0.0f;
    outOfTails = out;
    Send("OutOfTails");
    OutOfTailsChanged.Invoke(this);
}

void Fish::UpdateIdle(float dt)
{
    if (idleTime >= 15.0f && idleState != Sleeping)
    {
        idleFaceTimer = 0.0f;
        SetIdleState(Sleeping);
    }
    if (tapWindow > 0.0f)
    {
        tapWindow -= dt;
    }
    switch (idleState)
    {
    case Screaming:
        if (faceTime > 0.0f && contactCount == 0)
        {
            faceTime -= dt;
        }
        else
        {
            Send("ScreamingEnded");
            FindRandomIdleState();
        }
        break;
    case Grinning:
        if (faceTime > 0.0f)
        {
            faceTime -= dt;
        }
        else
        {
            Send("GrinEnded");
            SetIdleState(IdleHead1);
        }
        break;
    case Sleeping:
        // A touch or a hard hit sets idleTime back to 0, which wakes the fish here.
        if (idleTime < 15.0f)
        {
            FindRandomIdleState();
        }
        else if (idleTime < 25.0f)
        {
            idleFaceTimer -= dt;
            if (idleFaceTimer <= 0.0f)
            {
                idleFaceTimer = 2.0f;
                Send("SnorrEmitted");
            }
        }
        break;
    case Angry:
        if (faceTime > 0.0f)
        {
            faceTime -= dt;
        }
        else
        {
            Send("AngryEnded");
            SetIdleState(IdleHead4);
        }
        break;
    default:
        if (idleFaceTimer > 0.0f)
        {
            idleFaceTimer -= dt;
        }
        else
        {
            FindRandomIdleState();
        }
        break;
    }
}

void Fish::FindRandomIdleState()
{
    // The five faces always hold another one than the current, so the draw ends.
    const int* drawn = nullptr;
    do
    {
        drawn = faces.GetItem(FacesKey);
    } while (drawn != nullptr && *drawn == idleState);
    idleFaceTimer = 3.0f;
    SetIdleState(drawn != nullptr ? static_cast<IdleState>(*drawn) : IdleHead0);
    Send("IdleStateChanged");
}

void Fish::UpdateBlinking(float dt)
{
    blinkTimer -= dt;
    if (blinking)
    {
        blinkTime += dt;
    }
    if (blinkTimer > 0.0f)
    {
        return;
    }
    if (blinking)
    {
        blinking = false;
        blinkTimer = 2.0f;
    }
    else if (Utils::Random::Fraction() < 0.5f)
    {
        // A blink lasts 0.2 seconds and is followed by a 2 second pause, then a one-in-two chance
        // per second. With one failed draw on average, blinks come about every 3.2 seconds.
        blinking = true;
        blinkTimer = 0.2f;
        blinkTime = 0.0f;
        Send("Blinked");
    }
    else
    {
        blinkTimer = 1.0f;
    }
}

void Fish::SetInWater(const b2Vec2& target, const b2Vec2& extent, bool jump)
{
    // A fish that slid into the water while pulled is no longer the player's to shoot.
    if (aiming)
    {
        CancelShot();
    }
    bowlTarget = target;
    inWater = true;
    state = InBowl;
    Send("InBowl");
    finTime = 0.0f;
    swimExtent = extent;
    bowlPhase = 1;
    jumpEnabled = jump;
}

void Fish::SetJumpEnabled(bool jump, int stars)
{
    jumpEnabled = jump;
    if (stars == 0 || stars == 1)
    {
        state = InBowlSad;
    }
    else if (stars == 2)
    {
        state = InBowl;
    }
    else if (stars == 3)
    {
        state = InBowlHappy;
    }
}

void Fish::UpdateSettling(float dt)
{
    if (!body)
    {
        return;
    }
    b2Vec2 velocity = body->GetLinearVelocity();
    const b2Vec2 position = body->GetPosition();
    velocity.x = smooth(velocity.x, 0.0f, 0.4f, dt);
    velocity.y = smooth(velocity.y, 0.0f, 0.9f, dt);
    body->SetLinearVelocity(velocity);
    TurnUpright(dt);
    // A spring towards the target, twice as stiff vertically. An offset of 2 to the side at dt
    // 0.02 gives an impulse of 1.2.
    const b2Vec2 pull((bowlTarget.x - position.x) * 30.0f * dt,
                      (bowlTarget.y - position.y) * 60.0f * dt);
    body->ApplyLinearImpulse(pull, position, true);
    // Tests the damped velocity from before this frame's pull. A bowl with a zero extent keeps the
    // fish in this phase.
    if (velocity.Length() < 2.5f && swimExtent.x > 0.0f && swimExtent.y > 0.0f)
    {
        StartSwimming(IsFlipped(), position);
    }
}

void Fish::StartSwimming(bool facingLeft, const b2Vec2& position)
{
    if (bowlPhase == 2)
    {
        return;
    }
    bowlPhase = 2;
    // Continue the swim from where the fish is. Only a bowl wide and high enough to swim in
    // gets here (see UpdateSettling), so both extents are above 0.
    const float across = std::clamp((position.x - bowlTarget.x) / swimExtent.x, -1.0f, 1.0f);
    swimPhase = ReducedPhase(std::asin(across));
    if (facingLeft)
    {
        // Same sine, so the same place, but the cosine is negative, which means swimming left.
        // Halfway to the right the phase is 0.52 for rightward and 2.62 for leftward movement.
        swimPhase = Pi - swimPhase;
    }
    const float up = std::clamp((position.y - (bowlTarget.y - 1.0f)) / swimExtent.y, -1.0f, 1.0f);
    // The swim uses the sine of five times bobPhase, so the angle is divided by 5 to match.
    bobPhase = std::asin(up) / 5.0f;
}

void Fish::UpdateSwimming(float dt)
{
    if (!body)
    {
        return;
    }
    const bool sad = state == InBowlSad;
    const float beat = std::sin(finTime * 20.0f) * 0.5f + 0.5f;
    finRotation = -beat * (sad ? 10.0f : 60.0f) * DegreesToRadians;

    // The position is set directly below; without this, gravity would build up speed and drag the
    // fish off its path.
    body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    b2Vec2 position = body->GetPosition();
    // A sad fish stays in the middle and just bobs; others cross the bowl and return in 2pi, about
    // 6.3 seconds.
    const b2Vec2 goal(bowlTarget.x + std::sin(swimPhase) * swimExtent.x * (sad ? 0.0f : 1.0f),
                      bowlTarget.y - 1.0f + std::sin(bobPhase * 5.0f) * swimExtent.y);
    position.x = smooth(position.x, goal.x, 0.99f, dt);
    position.y = smooth(position.y, goal.y, 0.99f, dt);

    float rotation = body->GetAngle();
    if (sad)
    {
        rotation += ShortestTurn(rotation, IsFlipped() ? Pi : 0.0f) * dt * 2.0f;
    }
    else
    {
        // The cosine is the direction of the sideways sine movement, so its sign tells which way
        // to face.
        rotation = (std::cos(swimPhase) < 0.0f ? Pi : 0.0f) + std::sin(finTime * 20.0f) * 0.05f;
    }
    body->SetTransform(position, rotation);

    // Kept within one turn here, so the swim never depends on anyone asking about turns.
    swimPhase = std::fmod(swimPhase + dt, TwoPi);
    bobPhase += dt;
    finTime += dt;

    if (jumpEnabled && std::fabs(position.x - bowlTarget.x) < swimExtent.x * 0.1f)
    {
        StartJump();
    }
}

void Fish::StartJump()
{
    if (bowlPhase == 3)
    {
        return;
    }
    bowlPhase = 3;
    finTime = 0.0f;
    jumpStart = GetPosition();
    jumpRight = std::cos(swimPhase) > 0.0f;
    jumpedRaised = false;
    landedRaised = false;
}

void Fish::UpdateJumping(float dt)
{
    if (!body)
    {
        return;
    }
    const float t = finTime;
    body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    const float direction = jumpRight ? 1.0f : -1.0f;
    float progress = 0.0f;
    if (t <= 0.5f)
    {
        if (t > 0.25f && !jumpedRaised)
        {
            jumpedRaised = true;
            Send("Jumped");
            jumpFaceTime = 1.3f;
        }
        // Eases into the apex: t 0.25 already gives 0.35, t 0.5 gives 0.5. The other branch
        // mirrors this, starting at 0.5 and reaching 0.65 at t 0.75 and 1 at t 1.
        progress = std::sin(t * Pi) * 0.5f;
    }
    else
    {
        if (t > 0.85f && !landedRaised)
        {
            landedRaised = true;
            HitWaterSurface.Invoke(this);
        }
        progress = 1.0f - std::sin((t - 0.5f) * Pi + Pi / 2.0f) * 0.5f;
    }
    // Aims to land 0.55 of the extent from the start, outside the middle tenth where
    // UpdateSwimming would start the next jump at once.
    const b2Vec2 goal = JumpPoint(jumpStart, 10.0f, swimExtent.x * 0.3f * direction,
                                  swimExtent.x * 0.25f * direction, progress);

    b2Vec2 position = body->GetPosition();
    const float heading = AngleOf(goal - position);
    float rotation = body->GetAngle();
    if (t == 0.0f)
    {
        rotation = heading;
    }
    rotation += ShortestTurn(rotation, heading) * dt * 8.0f;
    position.x = smooth(position.x, goal.x, 0.999f, dt);
    position.y = smooth(position.y, goal.y, 0.999f, dt);
    body->SetTransform(position, rotation);

    // Time runs at 0.4 speed here, so a whole jump takes 2.5 seconds.
    finTime += dt * 0.4f;
    if (finTime >= 1.0f)
    {
        // Back into the swim, turned round.
        StartSwimming(jumpRight, position);
    }
}

bool Fish::IsSwimmingTurning(float window, float& progress, bool& first)
{
    if (state == InBowlSad)
    {
        return false;
    }
    swimPhase = ReducedPhase(swimPhase);
    // The turns lie at pi/2 on the right and 3pi/2 on the left, so negative phases are moved into
    // the positive turn first.
    const float a = swimPhase < 0.0f ? swimPhase + TwoPi : swimPhase;
    if (a > Pi / 2.0f - window && a < Pi / 2.0f + window)
    {
        // Goes from 0 to 1 across the window: with window 0.5, a phase 0.25 past pi/2 gives 0.75.
        // A window of 0 fails the strict comparisons, so there is no division by zero, and on
        // false both outputs stay untouched.
        progress = (a - (Pi / 2.0f - window)) / (2.0f * window);
        first = true;
        return true;
    }
    if (a > 3.0f * Pi / 2.0f - window && a < 3.0f * Pi / 2.0f + window)
    {
        progress = (a - (3.0f * Pi / 2.0f - window)) / (2.0f * window);
        first = false;
        return true;
    }
    return false;
}

} // namespace Orvane

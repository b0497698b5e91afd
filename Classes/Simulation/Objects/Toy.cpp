/*
 * Turns contacts, fire, blasts, pokes and falls into loss of a toy's life. Impacts and pokes go
 * through Damage, which takes one point at a time and calls Kill at zero; falling, burning out and
 * blasts call Kill directly. Kill raises Scored and then Died, and Raise reports the steps as
 * named events.
 */
#include "Simulation/Objects/Toy.h"

#include "Core/EventManager.h"
#include "engine/base/Log.h"

#include <cmath>

namespace Orvane
{

namespace
{

const char* const logTag = "ZEP LOG: ";
// The impulse that costs a toy one life point.
const float toyStrength = 15.0f;
const float burnOutTime = 2.5f;

} // namespace

Toy::Toy(const b2Vec2& position, const b2Vec2& size, float rotation, bool isStatic, ORVToyType type)
    : size(size), type(type)
{
    isExplodable = true;
    isFlammable = true;
    isScorable = true;
    isPokeable = true;
    isPointable = true;
    isToy = true;

    bodyDefinition.type = isStatic ? b2_staticBody : b2_dynamicBody;
    bodyDefinition.fixedRotation = false;
    bodyDefinition.linearDamping = 0.0f;
    bodyDefinition.angularDamping = 0.0f;
    bodyDefinition.position = position;
    bodyDefinition.angle = rotation;

    // A type number outside the enum is worth 0 points, yet still adds 1 to the multiplier.
    const bool knownType = type >= ToyBall && type <= ToyTeddy;
    SetScore(knownType ? 1000 : 0, 1);
}

bool Toy::Update(float /*dt*/)
{
    if (!IsDead() && GetPosition().y < 0.0f)
    {
        Kill();
    }
    return IsDead();
}

void Toy::Damage()
{
    if (IsDead())
    {
        return;
    }
    --life;
    Raise("Damaged");
    if (IsDead())
    {
        Kill();
    }
}

// Has no guard of its own, so the callers in this class check that the toy was alive first. Scored
// must come before Died, because the level's Died handler unhooks its Scored handler.
void Toy::Kill()
{
    life = 0;
    InvokeScore();
    Died.Invoke(this);
}

bool Toy::Poke()
{
    while (!IsDead())
    {
        Damage();
    }
    return true;
}

b2AABB Toy::GetBoundingBox() const
{
    return BoxAroundPosition(size);
}

void Toy::ImpulseContact(Logic::SimulationObject* other, float impulse,
                         const b2Vec2& /*worldNormal*/)
{
    // Without this check a fish touching a dead toy would set its life back to 1 and score it a
    // second time.
    if (life < 1)
    {
        return;
    }
    if (other != nullptr && other->isFish)
    {
        // Any touch of the fish collects the toy, whatever the impulse.
        life = 1;
        // With life forced to 1, this single call reaches zero and runs Kill, so "Damaged", the
        // score and Died all come before "Collected".
        Damage();
        Raise("Collected");
        return;
    }
    // Life points lost: impulse over 15, halves rounded away from zero; hits beyond death
    // change nothing.
    const float hits = std::round(impulse / toyStrength);
    // An impulse of 7 rounds to no hit, 22.5 gives 1.5 and so 2 hits, and 37.5 gives 2.5 and so 3,
    // enough to kill a fresh toy.
    for (int hit = 0; hit < hits && !IsDead(); ++hit)
    {
        Damage();
    }
    if (IsDead())
    {
        Raise("Destroyed");
    }
}

void Toy::InitPhysicsProperties()
{
    engine::Log::Print(engine::Log::Debug, logTag, "Toy #1 type : %d", static_cast<int>(type));
    engine::Log::Print(engine::Log::Debug, logTag, "Toy #1");

    b2CircleShape circle;
    circle.m_radius = size.x * 0.5f;
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);

    b2FixtureDef definition;
    // A ball uses size.x as its diameter and ignores size.y; the other types get the full box.
    definition.shape = type == ToyBall ? static_cast<const b2Shape*>(&circle) : &box;
    definition.density = 1.0f;
    definition.friction = type == ToyCar ? 0.0f : 0.5f;
    definition.restitution = 0.0f;

    engine::Log::Print(engine::Log::Debug, logTag, "Toy #2");
    engine::Log::Print(engine::Log::Debug, logTag, "Toy #2 fixtureDef.shape.GetType() = %d",
                       static_cast<int>(definition.shape->GetType()));
    engine::Log::Print(engine::Log::Debug, logTag, "Toy #3");
    if (body == nullptr)
    {
        engine::Log::Print(engine::Log::Debug, logTag, "Toy #3_ body not existing");
        return;
    }
    // Box2D clones the shape here, so the local circle and box may go out of scope afterwards.
    body->CreateFixture(&definition);
    engine::Log::Print(engine::Log::Debug, logTag, "Toy #4");
}

bool Toy::DisableResponse(Logic::SimulationObject* other, float* impulse)
{
    // A fresh static toy reports 3 * 15 * 2 = 90, twice the impulse that would use up its
    // remaining life.
    if (other != nullptr && other->isFish && IsStaticBody())
    {
        *impulse = static_cast<float>(life) * toyStrength * 2.0f;
        return true;
    }
    return false;
}

bool Toy::Burn(float time)
{
    if (burnProgress == 0.0f)
    {
        Raise("Ignited");
    }
    // The argument replaces the progress instead of adding to it, so it is the total burning time,
    // not a frame's step.
    burnProgress = time;
    if (time > burnOutTime && !IsDead())
    {
        Raise("BurnedOut");
        Kill();
    }
    return IsDead();
}

bool Toy::CanFireSpread() const
{
    return burnProgress > 0.5f;
}

void Toy::ApplyForce(float /*force*/)
{
    if (IsStaticBody() && !IsDead())
    {
        Kill();
    }
}

float Toy::ForceMultiplier() const
{
    return body != nullptr ? body->GetMass() * 0.5f : 0.0f;
}

b2Vec2 Toy::GeometricalPosition() const
{
    return GetPosition();
}

b2Vec2 Toy::GeometricalArea() const
{
    return b2Vec2(size.x * 0.5f, size.y * 0.5f);
}

float Toy::GeometricalRotation() const
{
    return GetRotation();
}

b2Vec2 Toy::PointHere(float phase, const std::string& /*arrowType*/, float* rotation,
                      std::string* /*image*/)
{
    if (rotation != nullptr)
    {
        *rotation = -1.5707964f;
    }
    const float lift = 2.0f + 0.5f + 0.5f * std::sin(2.0f * b2_pi * phase);
    return GetPosition() + b2Vec2(0.0f, lift);
}

void Toy::Raise(const char* eventName)
{
    Utils::EventManager::Instance()->Invoke("Doll", this, eventName);
}

} // namespace Orvane

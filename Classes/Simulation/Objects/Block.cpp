#include "Simulation/Objects/Block.h"

#include "Core/EventManager.h"
#include "Core/Random.h"

#include <cmath>

namespace Orvane
{

namespace
{

struct Material
{
    float density;
    float friction;
    float strength;
    int baseScore;
    int multiplierAddition;
};

Material MaterialOf(ORVBlockType type)
{
    switch (type)
    {
    case BlockGlass:
        return {1.0f, 0.15f, 47.0f, 0, 0};
    case BlockPaper:
        return {0.25f, 1.0f, 20.0f, 20, 1};
    case BlockStone:
        return {4.0f, 1.0f, 83.0f, 100, 1};
    case BlockWood:
        return {2.0f, 1.0f, 47.0f, 50, 1};
    default:
        return {1.0f, 0.5f, 47.0f, 0, 0};
    }
}

// The strength a frozen block falls to; no material has it, so it also marks a brittle block.
const float brittleStrength = 7.0f;
const float burnOutTime = 2.5f;
const float brittleTime = 2.5f;

} // namespace

Block::Block(const b2Vec2& position, const b2Vec2& size, float rotation, bool isStatic,
             ORVBlockType type, ORVBlockShape shape)
    : size(size), type(type), shape(shape), strength(MaterialOf(type).strength)
{
    isExplodable = true;
    isFlammable = true;
    isFreezable = true;
    isScorable = true;
    isPokeable = true;
    isBlock = true;

    bodyDefinition.type = isStatic ? b2_staticBody : b2_dynamicBody;
    bodyDefinition.fixedRotation = false;
    bodyDefinition.linearDamping = 0.1f;
    bodyDefinition.angularDamping = 0.1f;
    bodyDefinition.position = position;
    bodyDefinition.angle = rotation;

    const Material material = MaterialOf(type);
    SetScore(material.baseScore, material.multiplierAddition);
}

bool Block::IsBreakableMaterial() const
{
    return type == BlockPaper || type == BlockWood || type == BlockStone;
}

bool Block::ConsideredStatic() const
{
    return IsStaticBody() && !IsBreakableMaterial();
}

bool Block::Peggified() const
{
    return IsStaticBody() && IsBreakableMaterial();
}

bool Block::Update(float /*dt*/)
{
    if (!IsDead() && GetPosition().y < 0.0f)
    {
        Kill();
    }
    return IsDead();
}

void Block::Damage()
{
    if (IsDead())
    {
        return;
    }
    --life;
    if (IsDead())
    {
        Raise("Destroyed");
        Kill();
    }
}

void Block::Kill()
{
    life = 0;
    InvokeScore();
    if (dieCallback)
    {
        // A copy, so the callback may hook another one while it runs.
        const std::function<void(void*, Block*)> callback = dieCallback;
        callback(dieOwner, this);
    }
}

bool Block::CanBePoked() const
{
    return !ConsideredStatic();
}

bool Block::Poke()
{
    while (!IsDead())
    {
        Damage();
    }
    return true;
}

b2AABB Block::GetBoundingBox() const
{
    return BoxAroundPosition(size);
}

void Block::ImpulseContact(Logic::SimulationObject* /*other*/, float impulse,
                           const b2Vec2& /*worldNormal*/)
{
    // Most impulses of a heap at rest are far below half the strength: such a quotient rounds
    // to no hit, and the impulse is then at most half the strength, so nothing happens.
    const float ratio = impulse / strength;
    if (!(ratio >= 0.5f) || ConsideredStatic())
    {
        return;
    }
    if (impulse > strength * 0.5f)
    {
        Raise("Damaged");
    }
    // Hit points lost: impulse over strength, halves rounded away from zero. Hits beyond death
    // change nothing, so the count stops there (also for an impulse that is not finite).
    const float hits = std::round(ratio);
    for (int hit = 0; hit < hits && !IsDead(); ++hit)
    {
        Damage();
    }
}

void Block::InitPhysicsProperties()
{
    const Material material = MaterialOf(type);
    strength = material.strength;

    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    b2FixtureDef definition;
    definition.shape = &box;
    definition.density = material.density;
    definition.friction = material.friction;
    definition.restitution = 0.0f;
    // Static blocks meet static things, dynamic blocks and the fish's inner circle; dynamic
    // blocks meet static things, dynamic blocks and the fish's outer circle.
    if (IsStaticBody())
    {
        definition.filter.categoryBits = 1;
        definition.filter.maskBits = 7;
    }
    else
    {
        definition.filter.categoryBits = 2;
        definition.filter.maskBits = 11;
    }
    fixture = body->CreateFixture(&definition);
}

bool Block::DisableResponse(Logic::SimulationObject* other, float* impulse)
{
    if (other != nullptr && other->isFish && Peggified())
    {
        *impulse = strength * static_cast<float>(life) * 2.0f;
        return true;
    }
    return false;
}

bool Block::IsFlammable() const
{
    return !ConsideredStatic() && (type == BlockWood || type == BlockPaper);
}

bool Block::Burn(float time)
{
    if (burnProgress == 0.0f)
    {
        Raise("Ignited");
    }
    SetAwake(true);
    burnProgress = time;
    if (time > burnOutTime && !IsDead())
    {
        Raise("BurnedOut");
        Kill();
    }
    return IsDead();
}

bool Block::CanFireSpread() const
{
    if (fireSpreadThreshold == 0.0f)
    {
        fireSpreadThreshold = (Utils::Random::Fraction() * 2.0f - 1.0f) * 0.5f * 0.95f;
    }
    return burnProgress > fireSpreadThreshold + 0.5f;
}

bool Block::CanBeBlownUp() const
{
    return !ConsideredStatic();
}

void Block::ApplyForce(float /*force*/)
{
    if (Peggified() && !IsDead())
    {
        Kill();
    }
}

float Block::ForceMultiplier() const
{
    return body != nullptr ? body->GetMass() * 0.5f : 0.0f;
}

bool Block::IsFreezable() const
{
    return !ConsideredStatic() && type == BlockStone;
}

bool Block::Freeze(float time)
{
    if (freezeProgress == 0.0f)
    {
        Raise("FreezeBegin");
    }
    SetAwake(true);
    freezeProgress = time;
    if (time > brittleTime && strength != brittleStrength)
    {
        strength = brittleStrength;
        if (body != nullptr && fixture != nullptr)
        {
            fixture->SetFriction(0.05f);
            // Contacts keep the friction they were made with unless told otherwise.
            for (b2ContactEdge* edge = body->GetContactList(); edge != nullptr; edge = edge->next)
            {
                edge->contact->ResetFriction();
            }
        }
        Raise("Frozen");
    }
    return IsDead();
}

bool Block::CanIceSpread() const
{
    return freezeProgress > 0.25f;
}

b2Vec2 Block::GeometricalPosition() const
{
    return GetPosition();
}

b2Vec2 Block::GeometricalArea() const
{
    return body != nullptr ? size : b2Vec2(0.0f, 0.0f);
}

float Block::GeometricalRotation() const
{
    return GetRotation();
}

void Block::Raise(const char* eventName)
{
    Utils::EventManager::Instance()->Invoke("Block", this, eventName);
}

} // namespace Orvane

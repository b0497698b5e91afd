/*
 * Pins the owner fish to fixed structure it touches and frees it at the next shot. BeginContact
 * decides whether a touch counts, Pin makes the revolute joint and Release destroys it. Box2D
 * deletes a joint along with either of its bodies, so the stored pointers are used only after
 * LivePin has confirmed them. The mulligan methods hand out the pinned body and later pin the fish
 * to it again.
 */
#include "Simulation/PowerUps/PinChusionPowerUp.h"

#include <algorithm>

#include "Core/EventManager.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"

namespace Orvane
{

PinChusionPowerUp::PinChusionPowerUp(SimulationContacter* contacter) : contacter(contacter)
{
    // TurnEnded takes one off: 2 after the shot of the pick-up, then 1 and 0 after two more. The
    // shot after that deactivates it in TurnStarted.
    count = 3;
    if (contacter != nullptr)
    {
        contacter->AddListener(this);
    }
}

PinChusionPowerUp::~PinChusionPowerUp()
{
    if (contacter != nullptr)
    {
        contacter->RemoveListener(this);
    }
}

void PinChusionPowerUp::Update(float dt)
{
    // Spikes grow or shrink fully in 0.2 s; a 0.1 s frame moves them by 0.5.
    fadeProgress = std::min(std::max(fadeProgress + (active ? dt : -dt) * 5.0f, 0.0f), 1.0f);
    sinceRelease += dt;
}

void* PinChusionPowerUp::GetMulliganData()
{
    return LivePin() != nullptr ? pinnedBody : nullptr;
}

void PinChusionPowerUp::UseMulliganData(void* data, const b2Vec2& fishStart)
{
    if (data == nullptr || owner == nullptr || owner->Body() == nullptr)
    {
        return;
    }
    b2Body* to = static_cast<b2Body*>(data);
    b2World* world = owner->Body()->GetWorld();
    bool inWorld = false;
    // The body may have been destroyed since it was handed out, so its address is only compared
    // with the world's bodies until it is found there.
    for (b2Body* body = world->GetBodyList(); body != nullptr && !inWorld; body = body->GetNext())
    {
        inWorld = body == to;
    }
    if (!inWorld)
    {
        return;
    }
    sinceRelease = 0.0f;
    // The lying-still override is left alone here, because Pin sets it again below.
    if (b2Joint* joint = LivePin())
    {
        world->DestroyJoint(joint);
        pinJoint = nullptr;
        pinnedBody = nullptr;
    }
    Pin(to, fishStart);
}

void PinChusionPowerUp::BeginContact(Logic::SimulationObject* a, Logic::SimulationObject* b)
{
    // Without the 0.05 s wait, a fish just let go could be pinned again to the structure it is
    // leaving.
    if (!active || owner == nullptr || SpikesStuck() || sinceRelease < 0.05f)
    {
        return;
    }
    Logic::SimulationObject* fish = owner;
    if (a != fish && b != fish)
    {
        return;
    }
    Logic::SimulationObject* other = a == fish ? b : a;
    // isBlock is tested before the cast to Block, which is valid only for blocks.
    if (fish->Body() == nullptr || other == nullptr || other->Body() == nullptr ||
        !other->isBlock || !static_cast<Block*>(other)->ConsideredStatic() || other->isFishBowl)
    {
        return;
    }
    Pin(other->Body(), fish->Body()->GetPosition());
    fish->Body()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    Utils::EventManager::Instance()->Invoke("PinCushion", this, "Hit");
}

void PinChusionPowerUp::TurnStarted()
{
    Release();
    if (count <= 0)
    {
        Deactivate(false);
    }
}

void PinChusionPowerUp::Combine(PowerUp* other)
{
    if (other->GetType() == PowerUpPinCushion)
    {
        // Only an active pin cushion releases its pin at a shot: one that gives way lets go
        // now, or the fish would stay pinned for the rest of the level.
        Release();
        Deactivate(false);
    }
}

b2Joint* PinChusionPowerUp::LivePin() const
{
    if (pinJoint != nullptr && owner != nullptr && owner->Body() != nullptr)
    {
        // Searches the fish's own joint list instead of reading through pinJoint, which may
        // already be freed. The other body is compared too, in case a new joint got the same
        // address.
        for (b2JointEdge* edge = owner->Body()->GetJointList(); edge != nullptr; edge = edge->next)
        {
            if (edge->joint == pinJoint && edge->other == pinnedBody)
            {
                return pinJoint;
            }
        }
    }
    pinJoint = nullptr;
    pinnedBody = nullptr;
    return nullptr;
}

void PinChusionPowerUp::Pin(b2Body* to, const b2Vec2& anchor)
{
    b2RevoluteJointDef definition;
    // The anchor is a world point, which Initialize converts to each body's local coordinates from
    // their present positions.
    definition.Initialize(owner->Body(), to, anchor);
    pinJoint = owner->Body()->GetWorld()->CreateJoint(&definition);
    pinnedBody = to;
    owner->OverrideFlingLyingStill(true);
}

void PinChusionPowerUp::Release()
{
    b2Joint* joint = LivePin();
    if (joint == nullptr)
    {
        return;
    }
    sinceRelease = 0.0f;
    owner->OverrideFlingLyingStill(false);
    owner->Body()->GetWorld()->DestroyJoint(joint);
    pinJoint = nullptr;
    pinnedBody = nullptr;
}

} // namespace Orvane

/*
 * Hangs a sensor body on a chain of jointed links and holds a touching fish there with one more
 * joint until it is flung. InitPhysicsProperties builds the chain from the item's height, and
 * DestroyPhysics takes it down again. In between, BeginContact catches, FishHasBeenFlung releases
 * and EndContact makes the hook ready for the next catch. heldFish tells who hangs on the hook
 * now, while caught normally stays set a little longer, until the fish has left the sensor.
 */
#include "Simulation/Objects/Hook.h"

#include "Simulation/Objects/Fish.h"

#include <algorithm>
#include <cmath>

namespace Orvane
{

namespace
{

// Links are a quarter of the hook's width, and each at most about 2 units long.
const float linkWidth = Hook::HookWidth * 0.25f;
const float longestLink = 2.0f;
const int fewestLinks = 2;
// A rope shorter than this would give links without area, which Box2D refuses.
const float shortestRope = b2_linearSlop;
// How far below the hook's centre, along its axis, a caught fish hangs.
const float fishDrop = 2.0f;

// Initialize turns the world anchor into local anchors using the bodies' current transforms, so
// both bodies must already be in their final place when this is called.
b2RevoluteJointDef FreeJoint(b2Body* a, b2Body* b, const b2Vec2& anchor)
{
    b2RevoluteJointDef definition;
    definition.Initialize(a, b, anchor);
    definition.enableLimit = false;
    definition.enableMotor = false;
    return definition;
}

} // namespace

b2BodyDef Hook::Link::BodyDef(bool first, const b2Vec2& position)
{
    b2BodyDef definition;
    definition.type = first ? b2_staticBody : b2_dynamicBody;
    definition.fixedRotation = false;
    definition.linearDamping = 0.2f;
    definition.angularDamping = 0.2f;
    definition.position = position;
    return definition;
}

void Hook::Link::AddFixture() const
{
    AddBoxFixture(body, size, 0.3f, true);
}

double Hook::LinkCount(float ropeLength)
{
    // Written as a negated comparison so that NaN is turned away too.
    if (!(ropeLength >= shortestRope) || !std::isfinite(ropeLength))
    {
        return 0.0;
    }
    // A rope of 5 units gives ceil(2.5) = 3 links, one of 1 unit still gives 2. The result is a
    // double so that a huge length cannot overflow an integer before the caller clips it.
    return std::max(static_cast<double>(fewestLinks),
                    static_cast<double>(std::ceil(ropeLength / longestLink)));
}

Hook::~Hook()
{
    ForgetFish();
}

void Hook::BeginContact(Logic::SimulationObject* other)
{
    if (caught || other == nullptr || !other->isFish)
    {
        return;
    }
    Fish* fish = static_cast<Fish*>(other);
    caught = true;
    heldFish = fish;
    fish->OverrideFlingLyingStill(true);
    // The fish is moved before the joint is made, because its new position serves as the anchor.
    fish->SetPosition(GetWorldPosition(b2Vec2(0.0f, -fishDrop)));
    if (body != nullptr && fish->Body() != nullptr)
    {
        const b2RevoluteJointDef definition = FreeJoint(body, fish->Body(), fish->GetPosition());
        fishJoint = body->GetWorld()->CreateJoint(&definition);
    }
    fish->Flung.Hook(this, &Hook::FishHasBeenFlung);
    Raise("Hook");
    HookEnabled.Invoke(this);
    Activated.Invoke(this);
}

void Hook::EndContact(Logic::SimulationObject* other)
{
    // Moving the fish down at the catch can itself end the contact, so a fish still held must not
    // clear the flag.
    if (other != nullptr && other->isFish && heldFish == nullptr)
    {
        caught = false;
    }
}

void Hook::InitPhysicsProperties()
{
    const b2Vec2 anchor = body->GetPosition();
    // Until here size.y is the length of the rope; the far end has to be worked out before size is
    // overwritten with the hook's own measures below.
    b2Vec2 end = body->GetWorldPoint(b2Vec2(0.0f, -size.y));
    const float angle = body->GetAngle();
    size = b2Vec2(HookWidth, HookHeight);

    AddBoxFixture(body, size, 0.5f, true);

    b2Vec2 rope = end - anchor;
    float length = rope.Length();
    if (LinkCount(length) == 0.0)
    {
        return;
    }
    const float longestRope = static_cast<float>(MostLinks) * longestLink;
    if (length > longestRope)
    {
        // Scaling keeps the direction: a rope of 900 units is multiplied by 600 / 900, and its end
        // moves up to match.
        rope *= longestRope / length;
        length = longestRope;
        end = anchor + rope;
    }
    const int count = static_cast<int>(LinkCount(length));
    const float step = 1.0f / static_cast<float>(count);
    b2World* world = body->GetWorld();
    for (int i = 0; i < count; ++i)
    {
        Link link;
        link.size = b2Vec2(linkWidth, length * step);
        // Link centres lie at the middle of equal shares: with 3 links at 1/6, 1/2 and 5/6 of the
        // rope, with joints between them at 1/3 and 2/3.
        const b2Vec2 centre = anchor + (step * 0.5f + static_cast<float>(i) * step) * rope;
        const b2BodyDef definition = Link::BodyDef(i == 0, centre);
        link.body = world->CreateBody(&definition);
        // The link is turned before its joint is made, or the joint would store an anchor for the
        // unturned link.
        link.body->SetTransform(centre, angle);
        link.AddFixture();
        if (i > 0)
        {
            const b2RevoluteJointDef joint = FreeJoint(
                links.back().body, link.body, anchor + (static_cast<float>(i) * step) * rope);
            joints.push_back(world->CreateJoint(&joint));
        }
        links.push_back(link);
    }

    // The centre goes 0.35 of the hook's height, about 1.4 units, past the rope's end, so the last
    // joint holds the hook in its upper part. This too must come before the joint is made.
    body->SetTransform(end + (HookHeight * 0.35f / length) * rope, angle);
    const b2RevoluteJointDef joint = FreeJoint(links.back().body, body, end);
    joints.push_back(world->CreateJoint(&joint));
}

void Hook::DestroyPhysics()
{
    if (body == nullptr)
    {
        return;
    }
    b2World* world = body->GetWorld();
    if (b2Joint* joint = LiveFishJoint())
    {
        world->DestroyJoint(joint);
        fishJoint = nullptr;
    }
    // Joints go before the links, since DestroyBody also destroys the joints attached to a body
    // and would leave these pointers dangling.
    for (b2Joint* joint : joints)
    {
        world->DestroyJoint(joint);
    }
    joints.clear();
    for (const Link& link : links)
    {
        world->DestroyBody(link.body);
    }
    links.clear();
}

b2Vec2 Hook::PointHere(float phase, const std::string& /*arrowType*/, float* rotation,
                       std::string* /*image*/)
{
    if (rotation != nullptr)
    {
        *rotation = 1.5707964f;
    }
    // The sine swings the drop around 2.5: phase 0.25 gives 3 units, phase 0.75 gives 2.
    const float drop = 2.0f + 0.5f + 0.5f * std::sin(2.0f * b2_pi * phase);
    return GetPosition() - b2Vec2(0.0f, drop);
}

void Hook::MulliganRemember()
{
    linkPositions.clear();
    for (const Link& link : links)
    {
        LinkPos remembered;
        remembered.position = link.body->GetPosition();
        remembered.angle = link.body->GetAngle();
        remembered.velocity = link.body->GetLinearVelocity();
        linkPositions.push_back(remembered);
    }
    rememberedPosition = GetPosition();
    rememberedRotation = GetRotation();
    rememberedVelocity = GetVelocity();
    rememberedCaught = caught;
}

void Hook::MulliganUse()
{
    if (!rememberedCaught && heldFish != nullptr)
    {
        FishHasBeenFlung(heldFish);
        // Cleared by hand, so the hook can catch again without waiting for the fish to leave the
        // sensor.
        caught = false;
    }
    // The smaller count keeps both lists in range if the rope has been taken down or rebuilt since
    // the turn began.
    const size_t count = std::min(links.size(), linkPositions.size());
    for (size_t i = 0; i < count; ++i)
    {
        links[i].body->SetTransform(linkPositions[i].position, linkPositions[i].angle);
        links[i].body->SetLinearVelocity(linkPositions[i].velocity);
    }
    if (body != nullptr)
    {
        body->SetTransform(rememberedPosition, rememberedRotation);
        body->SetLinearVelocity(rememberedVelocity);
    }
}

void Hook::FishHasBeenFlung(Fish* /*fish*/)
{
    // HookDisabled is raised only if the joint was still there to destroy; the fish is forgotten
    // either way.
    if (b2Joint* joint = LiveFishJoint())
    {
        body->GetWorld()->DestroyJoint(joint);
        fishJoint = nullptr;
        HookDisabled.Invoke(this);
    }
    ForgetFish();
}

b2Joint* Hook::LiveFishJoint()
{
    if (fishJoint != nullptr && body != nullptr)
    {
        // Only the addresses are compared, so a joint Box2D has already freed is never read
        // through the old pointer.
        for (b2JointEdge* edge = body->GetJointList(); edge != nullptr; edge = edge->next)
        {
            if (edge->joint == fishJoint)
            {
                return fishJoint;
            }
        }
    }
    fishJoint = nullptr;
    return nullptr;
}

void Hook::ForgetFish()
{
    // Returning early lets the destructor call this after a fling has already released the fish.
    if (heldFish == nullptr)
    {
        return;
    }
    heldFish->Flung.UnHook(this, &Hook::FishHasBeenFlung);
    heldFish->OverrideFlingLyingStill(false);
    heldFish = nullptr;
}

} // namespace Orvane

#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "Simulation/Objects/Item.h"

namespace Orvane
{

class Fish;

// A hook hanging from a fixed point on a rope as long as the item is high: at least two sensor
// links, the first fixed, joined by free revolute joints, with the hook's sensor body on the
// last one. The fish touching the hook is caught: it is moved two units below the hook's
// centre, jointed there and counts as lying still, so it can be aimed and flung again. The fling
// lets it go; the hook catches again only once the fish has left its sensor. Links carry no
// simulation object, so contacts and queries pass them by. For a mulligan the hook remembers
// where its links and body were at the start of the turn, and lets go of a fish caught since.
class Hook : public Item
{
public:
    // One link of the rope, owned by the hook.
    struct Link
    {
        // A static body for the first link, dynamic for the others, at position.
        static b2BodyDef BodyDef(bool first, const b2Vec2& position);
        // The link's sensor box of its size.
        void AddFixture() const;

        b2Body* body = nullptr;
        // Width and length in world units.
        b2Vec2 size = b2Vec2(0.0f, 0.0f);
    };

    // One remembered link state.
    struct LinkPos
    {
        b2Vec2 position = b2Vec2(0.0f, 0.0f);
        float angle = 0.0f;
        b2Vec2 velocity = b2Vec2(0.0f, 0.0f);
    };

    // The width and height the hook's own body takes when its rope is made.
    static constexpr float HookWidth = 1.5f;
    static constexpr float HookHeight = 1.5f * 2.6730769f;
    // The most links a rope hangs in (a rope of 600 units, higher than any room): a longer
    // rope is clipped to that length.
    static constexpr int MostLinks = 300;

    // The number of links a rope of that length hangs in, before the clip to MostLinks: none
    // for a rope without length, else at least two of at most 2 units each.
    static double LinkCount(float ropeLength);

    Hook() = default;
    // Lets go of a fish still held (it no longer counts as lying still); the joint is gone with
    // the body by then, and HookDisabled is not raised.
    ~Hook() override;

    // Catches the fish, unless a fish is caught already or has not left the hook since.
    void BeginContact(Logic::SimulationObject* other) override;
    // The fish leaving the sensor lets the hook catch again, once no fish is held.
    void EndContact(Logic::SimulationObject* other) override;
    // Builds the rope down the item's turned vertical axis from the body's position and hangs
    // the hook's sensor body (of the hook's own size from now on) at its end. A rope without
    // length makes no links and leaves the hook where it is; a rope needing more than MostLinks
    // is clipped to the length they hold.
    void InitPhysicsProperties() override;
    // Lets go of the fish's joint and destroys the rope; the hook's body goes afterwards.
    void DestroyPhysics() override;
    // A point bobbing between 2 and 3 units below the hook, the arrow pointing up.
    b2Vec2 PointHere(float phase, const std::string& arrowType, float* rotation,
                     std::string* image) override;
    // Remembers every link's and the hook's position, angle and velocity, and whether it held
    // the fish.
    void MulliganRemember() override;
    // Lets go of a fish caught since the turn started, then puts the links and the hook back.
    // Angular velocities are not restored, and a fish let go since is not caught again.
    void MulliganUse() override;

    const std::vector<Link>& GetLinks() const { return links; }
    Fish* GetHeldFish() const { return heldFish; }
    // Set from the catch until the fish has left the hook after being let go.
    bool IsCaught() const { return caught; }
    // The handler of the held fish's Flung: destroys the joint, raises HookDisabled and lets
    // the fish go.
    void FishHasBeenFlung(Fish* fish);

private:
    // The joint holding the fish while it is still in the world; it is forgotten once Box2D
    // has destroyed it with the fish's body.
    b2Joint* LiveFishJoint();
    // Lets the held fish go; the fish joint must be gone already.
    void ForgetFish();

    Fish* heldFish = nullptr;
    std::vector<b2Joint*> joints;
    std::vector<Link> links;
    b2Joint* fishJoint = nullptr;
    bool caught = false;
    bool rememberedCaught = false;
    std::vector<LinkPos> linkPositions;
    b2Vec2 rememberedPosition = b2Vec2(0.0f, 0.0f);
    float rememberedRotation = 0.0f;
    b2Vec2 rememberedVelocity = b2Vec2(0.0f, 0.0f);
};

} // namespace Orvane

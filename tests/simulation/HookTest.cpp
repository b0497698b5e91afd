/*
 * Checks the hook that hangs on a rope and catches the fish: how the rope is built from links and
 * joints, how the fish is caught, held and flung off, and how a mulligan restores it all. The
 * tests run a real Box2D world and count its bodies and joints, so a leaked or doubly removed
 * joint shows up. A journal gathers both kinds of events the hook raises, which makes their order
 * testable. Objects must be added to the simulation before they have bodies, and the fish is
 * noticed by the hook's sensor during a world step. Two further tests cover the item factory and
 * where help arrows point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Core/EventHandler.h"
#include "Core/EventManager.h"
#include "Simulation/Objects/FireCracker.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/Hook.h"
#include "Simulation/World/Simulation.h"

#include "JointCount.h"

using Orvane::Fish;
using Orvane::Hook;
using Orvane::Item;
using Orvane::ItemFactory;
using Orvane::Logic::Simulation;

namespace
{

constexpr float FrameTime = 1.0f / 60.0f;

// Writes the hook's named events and typed events into one journal, in the order raised.
class HookJournal : public Orvane::Utils::EventHandler<Item>
{
public:
    HookJournal(Item* item, std::vector<std::string>* journal) : item(item), journal(journal)
    {
        item->HookEnabled.Hook(this, &HookJournal::OnEnabled);
        item->HookDisabled.Hook(this, &HookJournal::OnDisabled);
        item->Activated.Hook(this, &HookJournal::OnActivated);
    }

    // Needs the item to be alive, so the handler has to be deleted before the hook is destroyed.
    // TearDown sees to that.
    ~HookJournal() override
    {
        item->HookEnabled.UnHook(this, &HookJournal::OnEnabled);
        item->HookDisabled.UnHook(this, &HookJournal::OnDisabled);
        item->Activated.UnHook(this, &HookJournal::OnActivated);
    }

    // The event manager's way in: it passes the event's name, which is where the "Hook" entries
    // come from. The other three names are written by the callbacks hooked to the item itself.
    void Invoked(Item* /*object*/, const std::string& eventName, void* /*data*/) override
    {
        journal->push_back(eventName);
    }

private:
    void OnEnabled(Item*) { journal->push_back("HookEnabled"); }
    void OnDisabled(Item*) { journal->push_back("HookDisabled"); }
    void OnActivated(Item*) { journal->push_back("Activated"); }

    Item* item;
    std::vector<std::string>* journal;
};

// A hook hanging from (0, 20) on a rope of 3 units, and the fish in the air beside it.
class HookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The second number of the size is the rope's length. The hook's own size is set when it
        // is added to the simulation.
        hook.Init(b2Vec2(0.0f, 20.0f), b2Vec2(1.0f, 3.0f), 0.0f, false, Item::ItemHook);
        simulation.AddObject(&hook);
        simulation.AddObject(&fish);
        fish.Reset();
        // The handler belongs to the event manager; it unhooks itself when deleted.
        journalHandler = new HookJournal(&hook, &journal);
        Orvane::Utils::EventManager::Instance()->AddEventHandler("Item", journalHandler);
    }

    void TearDown() override
    {
        // Comes first so that the journal handler unhooks from a living hook, and so that nothing
        // raised by the removals below reaches it.
        Orvane::Utils::EventManager::Instance()->DeleteAll();
        simulation.RemoveObject(&hook);
        simulation.RemoveObject(&fish);
    }

    // The fish is updated by hand before the world steps, once per frame.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            fish.Update(FrameTime);
            simulation.Update(FrameTime);
        }
    }

    // Puts the fish on the hook's sensor and lets the world notice.
    void TouchHook()
    {
        // The position alone does not make a contact: Box2D finds it in the next step, and the
        // fish must be awake for that. The speed is cleared so that it does not move off the
        // sensor first.
        fish.SetPosition(hook.GetPosition());
        fish.Body()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        fish.SetAwake(true);
        Frames(1);
    }

    // A full pull to the right, released at once.
    void Fling()
    {
        // The pull goes 6 units to the left of the fish, which sends it to the right. The start is
        // stored first so that all three calls measure from the same point.
        const b2Vec2 at = fish.GetPosition();
        ASSERT_TRUE(fish.BeginAim(at, 0));
        fish.Aiming(at - b2Vec2(6.0f, 0.0f), 0);
        ASSERT_TRUE(fish.EndAim(at - b2Vec2(6.0f, 0.0f), 0));
    }

    Simulation simulation;
    // The fish outlives the hook, as in the game.
    Fish fish{b2Vec2(30.0f, 30.0f), 1.3f};
    Hook hook;
    std::vector<std::string> journal;
    // Not owned here: the event manager deletes the handler in TearDown.
    HookJournal* journalHandler = nullptr;
};

TEST(HookRopeTest, LinksShareTheRopeAlongTheTurnedAxis)
{
    struct Case
    {
        float length;
        float rotation;
        int links;
        float linkLength;
    };
    // A link is at most 2 units long and a rope has at least two links, which share its length
    // evenly. A length of 7 needs 4 links of 1.75, while 0.5 still gives 2 links, of 0.25 each.
    // The turned ropes must have the same links as the straight ones.
    const Case cases[] = {
        {3.0f, 0.0f, 2, 1.5f}, {0.5f, 0.0f, 2, 0.25f},  {7.0f, 0.0f, 4, 1.75f},
        {3.0f, 0.6f, 2, 1.5f}, {7.0f, -1.1f, 4, 1.75f}, {4.5f, 0.0f, 3, 1.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "length " << c.length << ", rotation " << c.rotation);
        Simulation simulation;
        Hook hook;
        const b2Vec2 anchor(5.0f, 30.0f);
        hook.Init(anchor, b2Vec2(2.0f, c.length), c.rotation, true, Item::ItemHook);
        simulation.AddObject(&hook);

        // The rope's direction is straight down, turned by the rotation: (0, -1) for 0, and
        // leaning towards positive x for a positive angle.
        const b2Vec2 down(std::sin(c.rotation), -std::cos(c.rotation));
        const std::vector<Hook::Link>& links = hook.GetLinks();
        ASSERT_EQ(static_cast<int>(links.size()), c.links);
        for (int i = 0; i < c.links; ++i)
        {
            const Hook::Link& link = links[i];
            EXPECT_NEAR(link.size.x, 0.375f, 1e-6f);
            EXPECT_NEAR(link.size.y, c.linkLength, 1e-5f);
            // For length 3 without rotation the centres lie 0.75 and 2.25 below the anchor, at y =
            // 29.25 and 27.75.
            const b2Vec2 centre = anchor + ((static_cast<float>(i) + 0.5f) * c.linkLength) * down;
            EXPECT_NEAR(link.body->GetPosition().x, centre.x, 1e-4f);
            EXPECT_NEAR(link.body->GetPosition().y, centre.y, 1e-4f);
            EXPECT_NEAR(link.body->GetAngle(), c.rotation, 1e-6f);
            // The first link is static and so holds up the whole rope; the others are free to
            // swing.
            EXPECT_EQ(link.body->GetType(), i == 0 ? b2_staticBody : b2_dynamicBody);
            EXPECT_TRUE(link.body->GetFixtureList()->IsSensor());
            // Links are plain bodies that lead back to no simulation object, unlike the hook's own
            // body.
            EXPECT_EQ(Orvane::Logic::SimulationObject::FromBody(link.body), nullptr);
        }
        // One joint between each two links and one from the last link to the hook.
        EXPECT_EQ(JointCount(simulation.GetWorld()), c.links);

        // The hook hangs below the rope's end, and its sensor has the hook's own size.
        const b2Vec2 expected = anchor + (c.length + Hook::HookHeight * 0.35f) * down;
        EXPECT_NEAR(hook.GetPosition().x, expected.x, 1e-4f);
        EXPECT_NEAR(hook.GetPosition().y, expected.y, 1e-4f);
        // The size is no longer the one given to Init, which was 2 by the rope's length.
        EXPECT_NEAR(hook.GetSize().x, 1.5f, 1e-6f);
        EXPECT_NEAR(hook.GetSize().y, 4.0096154f, 1e-5f);
        EXPECT_TRUE(hook.Body()->GetFixtureList()->IsSensor());

        // Removing the hook must take its links and all their joints along. The world held nothing
        // else, so both counts fall to 0.
        simulation.RemoveObject(&hook);
        EXPECT_TRUE(hook.GetLinks().empty());
        EXPECT_EQ(simulation.GetWorld()->GetBodyCount(), 0);
        EXPECT_EQ(JointCount(simulation.GetWorld()), 0);
    }
}

TEST(HookRopeTest, ARopeLongerThanTheMostLinksHoldIsClipped)
{
    // Links are at most 2 units long, so the most links hold a rope of 600 units.
    struct Case
    {
        float length;
        size_t links;
        float ropeLength;
    };
    // 600 is the longest rope that fits, 601 is just over it, and the last one would need 50000
    // links.
    const Case cases[] = {{600.0f, 300, 600.0f}, {601.0f, 300, 600.0f}, {1.0e5f, 300, 600.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "length " << c.length);
        // LinkCount gives the unclipped number, 301 for a length of 601. The limit of 300 is
        // applied when the rope is built.
        EXPECT_EQ(Hook::LinkCount(c.length), std::ceil(c.length / 2.0f));
        Simulation simulation;
        Hook hook;
        const b2Vec2 anchor(5.0f, 30.0f);
        hook.Init(anchor, b2Vec2(2.0f, c.length), 0.0f, true, Item::ItemHook);
        simulation.AddObject(&hook);
        ASSERT_EQ(hook.GetLinks().size(), c.links);
        // The links share the clipped length, so they stay 2 units long instead of being stretched
        // over the longer rope.
        EXPECT_NEAR(hook.GetLinks().back().size.y, 2.0f, 1e-4f);
        // The hook hangs at the end of the clipped rope, near y = -571 in all three cases. The
        // tolerance is wider than in the test above because floats are coarser at such distances.
        EXPECT_NEAR(hook.GetPosition().y, 30.0f - c.ropeLength - Hook::HookHeight * 0.35f, 1e-2f);
        simulation.RemoveObject(&hook);
    }
}

// With a length of 0 the rule of at least two links does not apply: there is no rope and no joint,
// and the hook sits right at its anchor without the offset below a rope's end.
TEST(HookRopeTest, AHookWithoutRopeLengthHangsWithoutLinks)
{
    Simulation simulation;
    Hook hook;
    hook.Init(b2Vec2(5.0f, 30.0f), b2Vec2(1.0f, 0.0f), 0.0f, false, Item::ItemHook);
    simulation.AddObject(&hook);
    EXPECT_TRUE(hook.GetLinks().empty());
    EXPECT_EQ(JointCount(simulation.GetWorld()), 0);
    EXPECT_NEAR(hook.GetPosition().y, 30.0f, 1e-6f);
    simulation.RemoveObject(&hook);
}

TEST_F(HookTest, CatchesReleasesAndCatchesAgainOnlyAfterTheFishLeft)
{
    TouchHook();
    ASSERT_EQ(hook.GetHeldFish(), &fish);
    EXPECT_TRUE(hook.IsCaught());
    // A catch raises the typed event first, then the item's own two events.
    EXPECT_EQ(journal, (std::vector<std::string>{"Hook", "HookEnabled", "Activated"}));
    // The fish hangs two units below the hook's centre and counts as lying still in the air.
    const b2Vec2 hangPoint = hook.GetWorldPosition(b2Vec2(0.0f, -2.0f));
    EXPECT_NEAR(fish.GetPosition().x, hangPoint.x, 1e-4f);
    EXPECT_NEAR(fish.GetPosition().y, hangPoint.y, 1e-4f);
    EXPECT_TRUE(fish.IsLyingStill());
    const int ropeJoints = static_cast<int>(hook.GetLinks().size());
    // The fish hangs on a single joint of its own, on top of those of the rope.
    EXPECT_EQ(JointCount(simulation.GetWorld()), ropeJoints + 1);

    // Hanging, it stays with the hook as the world runs.
    Frames(30);
    // The distance is looser here because the joint is solved step by step and gives a little
    // while the rope moves.
    EXPECT_LT(b2Distance(fish.GetPosition(), hook.GetWorldPosition(b2Vec2(0.0f, -2.0f))), 0.05f);

    Fling();
    // No frame has run since the release, so the hook lets go within EndAim itself, before the
    // fish has moved away.
    EXPECT_EQ(journal.back(), "HookDisabled");
    EXPECT_EQ(hook.GetHeldFish(), nullptr);
    EXPECT_EQ(JointCount(simulation.GetWorld()), ropeJoints);
    EXPECT_FALSE(fish.IsLyingStill());
    // Still inside the sensor, the fish is not caught again, not even by a further begin.
    EXPECT_TRUE(hook.IsCaught());
    // Called by hand to stand for a second contact while the fish has not left. Without the caught
    // flag the hook would grab the fish again the moment it was flung.
    hook.BeginContact(&fish);
    EXPECT_EQ(hook.GetHeldFish(), nullptr);

    // 20 frames are a third of a second, enough for the fish to leave the sensor. That end of
    // contact clears the flag and raises no event, so the journal stays at four entries.
    Frames(20);
    EXPECT_GT(b2Distance(fish.GetPosition(), hook.GetPosition()), 5.0f);
    EXPECT_FALSE(hook.IsCaught());
    EXPECT_EQ(journal.size(), 4u);

    TouchHook();
    EXPECT_EQ(hook.GetHeldFish(), &fish);
    EXPECT_EQ(journal, (std::vector<std::string>{"Hook", "HookEnabled", "Activated", "HookDisabled",
                                                 "Hook", "HookEnabled", "Activated"}));
}

TEST_F(HookTest, AnotherObjectIsNotCaught)
{
    Orvane::FireCracker cracker;
    // Placed right on the hook's sensor, so the contact does happen and is turned down because the
    // object is not a fish.
    cracker.Init(hook.GetPosition(), b2Vec2(0.5f, 0.5f), 0.0f, false, Item::ItemFireCracker);
    simulation.AddObject(&cracker);
    cracker.SetAwake(true);
    Frames(2);
    EXPECT_FALSE(hook.IsCaught());
    EXPECT_TRUE(journal.empty());
    simulation.RemoveObject(&cracker);
}

TEST_F(HookTest, MulliganPutsRopeAndHookBackAndLetsGoOfAFishCaughtSince)
{
    // Lets the rope move for a few frames first, so that the remembered state is one reached by
    // the simulation and not just the one it was built with.
    hook.SetAwake(true);
    Frames(10);
    hook.MulliganRemember();
    std::vector<b2Transform> links;
    for (const Hook::Link& link : hook.GetLinks())
    {
        // Stores a copy of the transform, since the body's own changes with the next step.
        links.push_back(link.body->GetTransform());
    }
    const b2Vec2 position = hook.GetPosition();
    const float angle = hook.GetRotation();
    const b2Vec2 velocity = hook.GetVelocity();

    // During the shot the fish is caught and swings the rope.
    TouchHook();
    hook.Body()->ApplyLinearImpulse(b2Vec2(100.0f, 0.0f), hook.GetPosition(), true);
    Frames(20);
    // Makes sure the hook really was moved; otherwise the comparisons below would hold without any
    // restoring.
    ASSERT_GT(b2Distance(hook.GetPosition(), position), 0.5f);

    hook.MulliganUse();
    // The fish was not held when the state was remembered, so it is let go, with the same event as
    // for a fling.
    EXPECT_EQ(hook.GetHeldFish(), nullptr);
    // Unlike after a fling, the flag is cleared at once and does not wait for the fish to leave
    // the sensor.
    EXPECT_FALSE(hook.IsCaught());
    EXPECT_FALSE(fish.IsLyingStill());
    EXPECT_EQ(journal.back(), "HookDisabled");
    EXPECT_EQ(JointCount(simulation.GetWorld()), static_cast<int>(links.size()));
    // The links are moved back as well as the hook. If the hook alone were moved, the joints would
    // pull it towards the displaced rope in the next step.
    for (size_t i = 0; i < links.size(); ++i)
    {
        const b2Body* link = hook.GetLinks()[i].body;
        EXPECT_NEAR(link->GetPosition().x, links[i].p.x, 1e-5f);
        EXPECT_NEAR(link->GetPosition().y, links[i].p.y, 1e-5f);
        EXPECT_NEAR(link->GetAngle(), links[i].q.GetAngle(), 1e-5f);
    }
    EXPECT_NEAR(hook.GetPosition().x, position.x, 1e-5f);
    EXPECT_NEAR(hook.GetPosition().y, position.y, 1e-5f);
    EXPECT_NEAR(hook.GetRotation(), angle, 1e-5f);
    EXPECT_NEAR(hook.GetVelocity().x, velocity.x, 1e-5f);
    EXPECT_NEAR(hook.GetVelocity().y, velocity.y, 1e-5f);
}

// The fish was already held when the state was remembered, so using the mulligan must neither drop
// it nor catch it anew. The journal shows this: still the three entries of the first catch.
TEST_F(HookTest, MulliganKeepsAFishThatWasHeldAtTheTurnStart)
{
    TouchHook();
    hook.MulliganRemember();
    Frames(5);
    hook.MulliganUse();
    EXPECT_EQ(hook.GetHeldFish(), &fish);
    EXPECT_TRUE(fish.IsLyingStill());
    EXPECT_EQ(journal, (std::vector<std::string>{"Hook", "HookEnabled", "Activated"}));
}

TEST_F(HookTest, JointsGoneWithABodyAreForgotten)
{
    // The fish's body goes first: Box2D takes the fish joint with it.
    TouchHook();
    const int ropeJoints = static_cast<int>(hook.GetLinks().size());
    // Box2D destroys the joints attached to a body together with it, so the hook must forget its
    // pointer to the fish joint and not destroy it a second time.
    simulation.RemoveObject(&fish);
    EXPECT_EQ(JointCount(simulation.GetWorld()), ropeJoints);
    hook.MulliganUse();
    EXPECT_EQ(hook.GetHeldFish(), nullptr);
    // Losing the fish together with its body is no release, so no event is raised, not even by the
    // mulligan.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "HookDisabled"), 0);
    simulation.RemoveObject(&hook);
    EXPECT_EQ(JointCount(simulation.GetWorld()), 0);
    EXPECT_EQ(simulation.GetWorld()->GetBodyCount(), 0);

    // The hook's body goes while it holds the fish: the fish is free to move on its own.
    simulation.AddObject(&fish);
    // The hook has to build a new rope when it is added again, with no trace of the joints that
    // are gone.
    simulation.AddObject(&hook);
    TouchHook();
    ASSERT_EQ(hook.GetHeldFish(), &fish);
    simulation.RemoveObject(&hook);
    EXPECT_EQ(JointCount(simulation.GetWorld()), 0);
    EXPECT_EQ(fish.Body()->GetJointList(), nullptr);
    // The hook still holds the fish after its own body is gone, and the fling ends that. There is
    // no joint left to destroy at this point.
    Fling();
    EXPECT_EQ(hook.GetHeldFish(), nullptr);
    EXPECT_FALSE(fish.IsLyingStill());
}

TEST(HookLifetimeTest, DeletingTheHookLetsGoOfTheFish)
{
    Simulation simulation;
    Fish fish(b2Vec2(0.0f, 0.0f), 1.3f);
    simulation.AddObject(&fish);
    {
        // The inner block ends the hook's life before the fish's, so that its destructor has to do
        // the letting go.
        Hook hook;
        hook.Init(b2Vec2(0.0f, 20.0f), b2Vec2(1.0f, 3.0f), 0.0f, true, Item::ItemHook);
        simulation.AddObject(&hook);
        fish.SetPosition(hook.GetPosition());
        fish.SetAwake(true);
        simulation.Update(FrameTime);
        ASSERT_EQ(hook.GetHeldFish(), &fish);
        simulation.RemoveObject(&hook);
        // The fish touches nothing once the hook's sensor is gone, yet the hook still holds it.
        simulation.Update(FrameTime);
        // Removing the hook from the world does not release the fish. The step in between shows
        // that the missing contact does not do so either.
        EXPECT_TRUE(fish.IsLyingStill());
    }
    // The destructor has taken back the lying-still state it gave the fish, which would otherwise
    // hang in the air for good.
    EXPECT_FALSE(fish.IsLyingStill());
    // Nothing is hooked to the fish's fling any more.
    const b2Vec2 at = fish.GetPosition();
    // The fish no longer counts as lying still, so that state is forced before it is aimed.
    fish.OverrideFlingLyingStill(true);
    ASSERT_TRUE(fish.BeginAim(at, 0));
    fish.Aiming(at - b2Vec2(6.0f, 0.0f), 0);
    // The release raises the fish's fling event. A hook still listening to it would be called here
    // after its destruction.
    EXPECT_TRUE(fish.EndAim(at - b2Vec2(6.0f, 0.0f), 0));
    simulation.RemoveObject(&fish);
}

TEST(ItemMakerTest, MakesHooksAndFireCrackersFromTheirDefinitions)
{
    ItemFactory::ItemDefinition definition;
    definition.position = b2Vec2(3.0f, 4.0f);
    definition.size = b2Vec2(1.0f, 2.0f);
    definition.rotation = 0.25f;
    definition.isStatic = true;

    // The maker is set for the whole factory, not just for this test. It is taken out again before
    // the first ASSERT, so a failure cannot leave it in place for other tests.
    Item::InstallMaker();
    // Type 0 makes a hook and type 1 a fire cracker. Type 2 has no item and gives null, not an
    // error.
    definition.type = 0;
    ItemFactory::ItemPointer hook = ItemFactory::CreateItem(definition);
    definition.type = 1;
    definition.isStatic = false;
    ItemFactory::ItemPointer cracker = ItemFactory::CreateItem(definition);
    definition.type = 2;
    ItemFactory::ItemPointer none = ItemFactory::CreateItem(definition);
    ItemFactory::SetItemMaker(nullptr);

    ASSERT_NE(dynamic_cast<Hook*>(hook.get()), nullptr);
    EXPECT_EQ(hook->GetType(), Item::ItemHook);
    EXPECT_TRUE(hook->ConsideredStatic());
    // Position and size are still those of the definition, because the item has not been added to
    // a simulation. A hook gets its place below the rope and its own size when that happens.
    EXPECT_EQ(hook->GetPosition(), b2Vec2(3.0f, 4.0f));
    EXPECT_EQ(hook->GetSize(), b2Vec2(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(hook->GetRotation(), 0.25f);
    ASSERT_NE(dynamic_cast<Orvane::FireCracker*>(cracker.get()), nullptr);
    EXPECT_EQ(cracker->GetType(), Item::ItemFireCracker);
    EXPECT_FALSE(cracker->ConsideredStatic());
    EXPECT_TRUE(cracker->isPokeable);
    EXPECT_FALSE(hook->isPokeable);
    EXPECT_EQ(none, nullptr);
}

TEST(ItemPointTest, ArrowsBobAboveAnItemAndBelowAHook)
{
    Orvane::FireCracker cracker;
    cracker.Init(b2Vec2(3.0f, 4.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, Item::ItemFireCracker);
    Hook hook;
    hook.Init(b2Vec2(3.0f, 4.0f), b2Vec2(1.0f, 3.0f), 0.0f, false, Item::ItemHook);
    for (float phase : {0.0f, 0.25f, 0.75f})
    {
        // The distance swings around 2.5 by half a unit: 2.5 at phase 0, 3.0 at 0.25 and 2.0 at
        // 0.75. At 0.25 the arrow is therefore at y = 7 above the cracker and at y = 1 below the
        // hook.
        const float bob = 2.5f + 0.5f * std::sin(2.0f * b2_pi * phase);
        float rotation = 0.0f;
        const b2Vec2 above = cracker.PointHere(phase, "", &rotation, nullptr);
        EXPECT_NEAR(above.y, 4.0f + bob, 1e-5f);
        // The two rotations have opposite signs because the arrows point at their items from
        // opposite sides.
        EXPECT_NEAR(rotation, -b2_pi / 2.0f, 1e-6f);
        const b2Vec2 below = hook.PointHere(phase, "", &rotation, nullptr);
        EXPECT_NEAR(below.y, 4.0f - bob, 1e-5f);
        EXPECT_NEAR(rotation, b2_pi / 2.0f, 1e-6f);
        EXPECT_FLOAT_EQ(below.x, 3.0f);
    }
}

} // namespace

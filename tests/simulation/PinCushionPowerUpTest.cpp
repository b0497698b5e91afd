/*
 * Checks when a pin cushion fixes the fish to a block and when it lets go, using a real simulation
 * and counting the joints in its Box2D world. Build sets up the block, the fish and an active pin
 * cushion, after which a test either runs whole frames or calls BeginContact and Update by hand to
 * control the timing. Pins are observed from three sides that must agree: SpikesStuck, the joint
 * count and the "Hit" events gathered in hits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/EventHandlerBase.h"
#include "Core/EventManager.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/PowerUps/PinChusionPowerUp.h"
#include "Simulation/World/Simulation.h"

#include "JointCount.h"

using Orvane::Block;
using Orvane::PinChusionPowerUp;

namespace
{

constexpr float FrameTime = 1.0f / 60.0f;

// Counts the pin cushion's "Hit".
class HitCounter : public Orvane::Utils::EventHandlerBase
{
public:
    explicit HitCounter(int* hits) : hits(hits) {}
    void Invoke(void* /*object*/, const char* eventName, void* /*data*/) override
    {
        // Converted to a string so that the characters are compared and not the addresses.
        if (std::string(eventName) == "Hit")
        {
            ++*hits;
        }
    }

private:
    int* hits;
};

// The fish with a fresh pin cushion, dropped from a height onto one block.
class PinCushionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler keeps the address of hits while the event manager is shared beyond this
        // fixture, so TearDown has to empty the manager before the fixture goes.
        Orvane::Utils::EventManager::Instance()->AddEventHandler("PinCushion",
                                                                 new HitCounter(&hits));
    }

    void TearDown() override
    {
        Orvane::Utils::EventManager::Instance()->DeleteAll();
        // The pin cushion goes while the block, the fish and their bodies still exist, so a pin it
        // still holds never outlives what it joins.
        pin.reset();
        for (Orvane::Logic::SimulationObject* object : added)
        {
            // A test may have taken an object out itself, as the one that removes the block does.
            if (simulation.IsRegistered(object))
            {
                simulation.RemoveObject(object);
            }
        }
        added.clear();
        // As after a level unload: no record names the objects that are gone.
        simulation.Reset();
    }

    // The block's top lies at y = 0; the fish's lowest point starts gap above it.
    void Build(Orvane::ORVBlockType type, bool isStatic, float gap)
    {
        // Centred at y = -0.5 with a height of 1, the block reaches up to 0. The fish's centre is
        // its radius of 1.3 plus the gap, so a gap of 0.2 puts it at 1.5, and -0.01 makes the two
        // overlap slightly.
        block = std::make_unique<Block>(b2Vec2(0.0f, -0.5f), b2Vec2(10.0f, 1.0f), 0.0f, isStatic,
                                        type, Orvane::Shape20x160);
        fish = std::make_unique<Orvane::Fish>(b2Vec2(0.0f, 1.3f + gap), 1.3f);
        for (Orvane::Logic::SimulationObject* object :
             std::vector<Orvane::Logic::SimulationObject*>{block.get(), fish.get()})
        {
            simulation.AddObject(object);
            added.push_back(object);
            object->SetAwake(true);
        }
        pin = std::make_unique<PinChusionPowerUp>(simulation.GetContacter());
        pin->Activate(fish.get());
    }

    // The scene's order: the world and its contacts, then the power-up.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            simulation.Update(FrameTime);
            pin->Update(FrameTime);
        }
    }

    Orvane::Logic::Simulation simulation;
    std::unique_ptr<Block> block;
    std::unique_ptr<Orvane::Fish> fish;
    std::vector<Orvane::Logic::SimulationObject*> added;
    std::unique_ptr<PinChusionPowerUp> pin;
    int hits = 0;
};

TEST_F(PinCushionTest, PinsOnlyToFixedStructureAfterTheFirstMoments)
{
    struct PinCase
    {
        const char* name;
        Orvane::ORVBlockType type;
        bool isStatic;
        float gap;
        int frames;
        bool pinned;
    };
    // Thirty frames are half a second, enough for the fish to drop 0.2 and touch. Stone is refused
    // even when static, and wood here is dynamic, so neither pins.
    const std::vector<PinCase> cases{
        {"static glass", Orvane::BlockGlass, true, 0.2f, 30, true},
        {"static table", Orvane::BlockTable, true, 0.2f, 30, true},
        {"dynamic wood", Orvane::BlockWood, false, 0.2f, 30, false},
        {"pegged stone", Orvane::BlockStone, true, 0.2f, 30, false},
        // Touching from the first step on; 0.05 s have not passed two frames later.
        {"static glass touched at once", Orvane::BlockGlass, true, -0.01f, 2, false},
    };
    for (const PinCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Build(c.type, c.isStatic, c.gap);
        hits = 0;
        Frames(c.frames);
        EXPECT_EQ(pin->SpikesStuck(), c.pinned);
        EXPECT_EQ(hits, c.pinned ? 1 : 0);
        EXPECT_EQ(JointCount(simulation.GetWorld()), c.pinned ? 1 : 0);
        if (c.pinned)
        {
            EXPECT_TRUE(fish->IsLyingStill());
            EXPECT_EQ(pin->GetMulliganData(), block->Body());
        }
        // Each case needs a new world without the last one's block, fish and joint. The final
        // SetUp is matched by the TearDown that the test framework calls. SetUp leaves hits alone,
        // hence the reset above.
        TearDown();
        SetUp();
    }
}

// Time moves only through pin->Update here, so each refusal can be tied to its cause. A delay of
// 0.05 s follows both the pick-up and a release, and exactly 0.05 is already enough. The later
// contacts pass the fish first to show that the order of the two objects does not matter.
TEST_F(PinCushionTest, APinnedFishStopsAtOnceAndTheNextShotReleasesIt)
{
    Build(Orvane::BlockGlass, true, 0.2f);
    // Drive the contact by hand while the fish is still falling fast.
    fish->Body()->SetLinearVelocity(b2Vec2(3.0f, -4.0f));
    pin->BeginContact(block.get(), fish.get());
    EXPECT_FALSE(pin->SpikesStuck()) << "just picked up";
    pin->Update(0.06f);
    pin->BeginContact(block.get(), fish.get());
    ASSERT_TRUE(pin->SpikesStuck());
    EXPECT_EQ(fish->GetVelocity(), b2Vec2(0.0f, 0.0f));
    EXPECT_TRUE(fish->IsLyingStill());

    pin->BeginTurn();
    EXPECT_FALSE(pin->SpikesStuck());
    EXPECT_EQ(JointCount(simulation.GetWorld()), 0);
    EXPECT_EQ(pin->GetMulliganData(), nullptr);

    // Not again within 0.05 s of the release, then again.
    pin->BeginContact(fish.get(), block.get());
    EXPECT_FALSE(pin->SpikesStuck());
    pin->Update(0.05f);
    pin->BeginContact(fish.get(), block.get());
    EXPECT_TRUE(pin->SpikesStuck());
    EXPECT_EQ(hits, 2);

    // An inactive pin cushion leaves its pin, and pins no more once released.
    pin->Deactivate(false);
    EXPECT_TRUE(pin->SpikesStuck());
    pin->Clear();
    EXPECT_FALSE(pin->SpikesStuck());
    // A full second rules out the delay, so the refusal that follows comes from the pin cushion
    // being inactive.
    pin->Update(1.0f);
    pin->BeginContact(fish.get(), block.get());
    EXPECT_FALSE(pin->SpikesStuck());
}

TEST_F(PinCushionTest, AMulliganPinsTheFishAgainAtItsStart)
{
    Build(Orvane::BlockGlass, true, 0.2f);
    Frames(30);
    ASSERT_TRUE(pin->SpikesStuck());
    // Read while the pin still holds, because a released pin cushion gives null. The data is the
    // body of the block.
    void* data = pin->GetMulliganData();
    pin->Deactivate(false);
    pin->Clear();
    EXPECT_EQ(JointCount(simulation.GetWorld()), 0);

    auto rebuilt = std::make_unique<PinChusionPowerUp>(simulation.GetContacter());
    rebuilt->Activate(fish.get());
    const b2Vec2 start(1.0f, 1.5f);
    fish->Body()->SetLinearVelocity(b2Vec2(0.0f, -2.0f));
    // Unlike a contact, this pins without waiting out the delay after Activate, raises no further
    // "Hit" and leaves the velocity at (0, -2).
    rebuilt->UseMulliganData(data, start);
    ASSERT_TRUE(rebuilt->SpikesStuck());
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(fish->GetVelocity(), b2Vec2(0.0f, -2.0f));
    b2Joint* joint = simulation.GetWorld()->GetJointList();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetBodyB(), block->Body());
    // The start lies away from where the fish was first pinned, so the anchor shows that the new
    // pin uses the given position.
    EXPECT_NEAR(joint->GetAnchorA().x, start.x, 1e-4f);
    EXPECT_NEAR(joint->GetAnchorA().y, start.y, 1e-4f);

    // No data, or a body that left the world, changes nothing.
    rebuilt->UseMulliganData(nullptr, start);
    EXPECT_TRUE(rebuilt->SpikesStuck());
    // Released first, so that a pin seen after the next call could only come from the stale body.
    rebuilt->Clear();
    b2BodyDef gone;
    b2Body* stale = simulation.GetWorld()->CreateBody(&gone);
    simulation.GetWorld()->DestroyBody(stale);
    rebuilt->UseMulliganData(stale, start);
    EXPECT_FALSE(rebuilt->SpikesStuck());
    EXPECT_EQ(JointCount(simulation.GetWorld()), 0);
}

// Deactivate alone leaves a pin in place, but giving way in CombinePowerUp also releases it.
// Otherwise the fish would stay held by a cushion that is no longer active. The later entry in the
// list is the one that stays.
TEST_F(PinCushionTest, APinCushionGivingWayToANewerOneLetsTheFishGo)
{
    Build(Orvane::BlockGlass, true, 0.2f);
    Frames(30);
    ASSERT_TRUE(pin->SpikesStuck());
    PinChusionPowerUp newer(simulation.GetContacter());
    newer.Activate(fish.get());
    std::vector<Orvane::PowerUp*> list{pin.get(), &newer};
    for (Orvane::PowerUp* powerUp : list)
    {
        powerUp->CombinePowerUp(list);
    }
    EXPECT_FALSE(pin->IsActive());
    EXPECT_TRUE(newer.IsActive());
    EXPECT_FALSE(pin->SpikesStuck());
    EXPECT_EQ(JointCount(simulation.GetWorld()), 0);
}

TEST_F(PinCushionTest, APinDestroyedWithItsBlockIsForgotten)
{
    Build(Orvane::BlockGlass, true, 0.2f);
    Frames(30);
    ASSERT_TRUE(pin->SpikesStuck());
    // The level is unloaded: the block's body goes, and Box2D takes the joint with it.
    simulation.RemoveObject(block.get());
    EXPECT_FALSE(pin->SpikesStuck());
    EXPECT_EQ(pin->GetMulliganData(), nullptr);
    // Both calls normally release a pin. Here the joint is already destroyed, so they must find
    // nothing left to release.
    pin->BeginTurn();
    pin->Clear();
    EXPECT_EQ(JointCount(simulation.GetWorld()), 0);
}

} // namespace

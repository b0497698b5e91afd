/*
 * Flies or places a fish into a pick-up inside a real physics world and checks who may take it,
 * how often, and what the game is told. Contact found during Simulation::Update leads the pick-up
 * to call its hooked scene first and then raise a named event; PickUpScene writes both into one
 * journal, so their order can be compared. The fixture shares one world, pick-up and fish, while
 * the table of refusals builds a new world for each case. The remaining tests cover a dynamic
 * pick-up that must not fall, creation through ItemFactory and the place of the pointing arrow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Core/EventHandler.h"
#include "Core/EventManager.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/World/Simulation.h"

using Orvane::Fish;
using Orvane::ItemFactory;
using Orvane::PowerUpBlock;
using Orvane::Logic::Simulation;

namespace
{

constexpr float FrameTime = 1.0f / 60.0f;

// Stands where the game scene stands: writes down each pick-up it is handed and, when asked,
// takes it out of the world; also notes the named events of type "PowerUpBlock".
class PickUpScene : public Orvane::Utils::EventHandler<PowerUpBlock>
{
public:
    PickUpScene(Simulation* simulation, std::vector<std::string>* journal)
        : simulation(simulation), journal(journal)
    {
    }

    void PickedUp(PowerUpBlock* pickUp)
    {
        journal->push_back("taken");
        if (removes)
        {
            // Takes the pick-up out while its own callback is still running. The event "Picked up"
            // follows "taken" in the journal, so the pick-up must still be usable after its body
            // is gone.
            simulation->RemoveObject(pickUp);
        }
    }

    void Invoked(PowerUpBlock* /*object*/, const std::string& eventName, void* /*data*/) override
    {
        journal->push_back(eventName);
    }

    bool removes = true;

private:
    Simulation* simulation;
    std::vector<std::string>* journal;
};

// A tail pick-up floating at (10, 10) and the fish in the air to its left.
class PowerUpBlockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The scene keeps pointers to this fixture's simulation and journal, so it must not be
        // reached once they are gone; TearDown calls DeleteAll while both still exist.
        scene = new PickUpScene(&simulation, &journal);
        Orvane::Utils::EventManager::Instance()->AddEventHandler("PowerUpBlock", scene);
        pickUp.HookPickUp(scene, &PickUpScene::PickedUp);
        simulation.AddObject(&pickUp);
        simulation.AddObject(&fish);
        fish.Reset();
    }

    void TearDown() override
    {
        // The scene may have removed the pick-up already; removing an object that is not
        // registered changes nothing.
        simulation.RemoveObject(&pickUp);
        simulation.RemoveObject(&fish);
        Orvane::Utils::EventManager::Instance()->DeleteAll();
    }

    // Throws the fish from the left through the pick-up and beyond.
    void FlyThrough()
    {
        // 30 frames of 1/60 s at speed 30 cover about 15 units in steps of 0.5, from x = 4 to
        // about 19. The pick-up spans 9.25 to 10.75, so the fish cannot step over it. A failed
        // ASSERT here leaves only this helper, and the calling test goes on.
        fish.SetPosition(b2Vec2(4.0f, 10.0f));
        fish.Body()->SetLinearVelocity(b2Vec2(30.0f, 1.0f));
        for (int i = 0; i < 30; ++i)
        {
            simulation.Update(FrameTime);
        }
        ASSERT_GT(fish.GetPosition().x, 16.0f);
    }

    Simulation simulation;
    PowerUpBlock pickUp{b2Vec2(10.0f, 10.0f), b2Vec2(1.5f, 1.5f), true, PowerUpBlock::PickUpTail,
                        "2"};
    Fish fish{b2Vec2(0.0f, 10.0f), 1.3f};
    std::vector<std::string> journal;
    PickUpScene* scene = nullptr;
};

TEST_F(PowerUpBlockTest, TheFishFlyingThroughTakesItOnce)
{
    FlyThrough();
    EXPECT_TRUE(pickUp.IsPickedUp());
    EXPECT_EQ(journal, (std::vector<std::string>{"taken", "Picked up"}));
    EXPECT_EQ(pickUp.Body(), nullptr);
    // Out of the world, it keeps its place for its last picture.
    EXPECT_EQ(pickUp.GetPosition(), b2Vec2(10.0f, 10.0f));
}

TEST_F(PowerUpBlockTest, ASecondPassTakesNothing)
{
    // With the pick-up left in the world, the second pass really meets it again. Had it been
    // removed, there would be no body to touch and the test would prove nothing.
    scene->removes = false;
    FlyThrough();
    FlyThrough();
    EXPECT_EQ(journal, (std::vector<std::string>{"taken", "Picked up"}));
}

TEST_F(PowerUpBlockTest, AFishThatMayNotTakeItLeavesItInPlace)
{
    struct Case
    {
        const char* name;
        bool inWater;
        bool interacts;
        bool physicsOff;
        bool taken;
    };
    const Case cases[] = {
        {"free", false, true, false, true},
        {"in a bowl", true, true, false, false},
        {"without interaction", false, false, false, false},
        {"physics off", false, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Simulation world;
        std::vector<std::string> seen;
        // This watcher is hooked but not registered with EventManager, so a taken pick-up leaves
        // one entry, "taken", and not the two seen in the fixture's journal.
        PickUpScene watcher(&world, &seen);
        PowerUpBlock pick(b2Vec2(10.0f, 10.0f), b2Vec2(1.5f, 1.5f), true, PowerUpBlock::PickUpFire,
                          "");
        pick.HookPickUp(&watcher, &PickUpScene::PickedUp);
        Fish swimmer(b2Vec2(0.0f, 10.0f), 1.3f);
        world.AddObject(&pick);
        world.AddObject(&swimmer);
        swimmer.Reset();
        if (c.inWater)
        {
            swimmer.SetInWater(b2Vec2(0.0f, 10.0f), b2Vec2(1.0f, 1.0f), false);
        }
        swimmer.SetInteract(c.interacts);
        swimmer.SetPhysicsDisabled(c.physicsOff);

        swimmer.SetPosition(pick.GetPosition());
        // Bodies join the world asleep, and Box2D updates no contact between a sleeping body and a
        // static one. Without waking the fish, the refusals would pass for the wrong reason.
        swimmer.SetAwake(true);
        world.Update(FrameTime);
        EXPECT_EQ(pick.IsPickedUp(), c.taken);
        EXPECT_EQ(seen.size(), c.taken ? 1u : 0u);
        EXPECT_EQ(pick.Body() == nullptr, c.taken);
        world.RemoveObject(&pick);
        world.RemoveObject(&swimmer);
    }
}

TEST(PowerUpBlockFloatTest, ADynamicPickUpKeepsItsPlace)
{
    Simulation simulation;
    PowerUpBlock pickUp(b2Vec2(3.0f, 7.0f), b2Vec2(1.0f, 1.0f), false, PowerUpBlock::PickUpDynamite,
                        "");
    simulation.AddObject(&pickUp);
    ASSERT_EQ(pickUp.Body()->GetType(), b2_dynamicBody);
    // A sleeping body would stay put whatever gravity does, so it has to be awake for this to test
    // anything.
    pickUp.SetAwake(true);
    for (int i = 0; i < 300; ++i)
    {
        simulation.Update(FrameTime);
        // Progress grows only through this call: 300 frames of 1/60 s give 5, where a second
        // advance inside simulation.Update would give 10.
        pickUp.Update(FrameTime);
    }
    EXPECT_EQ(pickUp.GetPosition(), b2Vec2(3.0f, 7.0f));
    EXPECT_NEAR(pickUp.GetProgress(), 5.0f, 1e-3f);
    EXPECT_TRUE(pickUp.Body()->GetFixtureList()->IsSensor());
    simulation.RemoveObject(&pickUp);
}

TEST(PowerUpBlockMakerTest, TheFactoryMakesPickUpsOfEveryType)
{
    ItemFactory::PickUpDefinition definition;
    definition.position = b2Vec2(1.0f, 2.0f);
    definition.size = b2Vec2(3.0f, 4.0f);
    definition.isStatic = true;
    definition.type = 4;
    definition.value = "2";
    PowerUpBlock::InstallMaker();
    ItemFactory::PickUpPointer made = ItemFactory::CreatePickUp(definition);
    // The maker is shared by the whole program, so it is taken out before the first ASSERT can end
    // the test and leave it installed for others.
    ItemFactory::SetPickUpMaker(nullptr);

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetType(), PowerUpBlock::PickUpTail);
    EXPECT_EQ(made->GetValue(), "2");
    EXPECT_EQ(made->GetPosition(), b2Vec2(1.0f, 2.0f));
    EXPECT_EQ(made->GetSize(), b2Vec2(3.0f, 4.0f));
    EXPECT_EQ(made->BodyDefinition().type, b2_staticBody);
    EXPECT_TRUE(made->isPowerUpBlock && made->isPointable);
    EXPECT_FALSE(made->isExplodable || made->isFlammable || made->isFreezable);
}

TEST(PowerUpBlockPointTest, TheArrowBobsAboveTheTopEdge)
{
    PowerUpBlock pickUp(b2Vec2(3.0f, 7.0f), b2Vec2(2.0f, 3.0f), true, PowerUpBlock::PickUpIce, "");
    for (float phase : {0.0f, 0.25f, 0.75f})
    {
        float rotation = 0.0f;
        const b2Vec2 point = pickUp.PointHere(phase, "", &rotation, nullptr);
        EXPECT_NEAR(point.x, 3.0f, 1e-6f);
        // Centre 7 plus half the height 1.5 plus a gap of 0.5 gives 9. The sine moves that to 9.5
        // at phase 0.25 and to 8.5, the top edge itself, at 0.75.
        EXPECT_NEAR(point.y, 7.0f + 1.5f + 0.5f + 0.5f * std::sin(2.0f * b2_pi * phase), 1e-5f);
        EXPECT_NEAR(rotation, -b2_pi / 2.0f, 1e-6f);
    }
}

} // namespace

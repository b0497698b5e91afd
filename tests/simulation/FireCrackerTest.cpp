/*
 * Checks a firecracker in a small Box2D world: which impulse sets it off, what it raises when it
 * goes off, and how it pushes a nearby block. The fixture lays a table, the cracker and a loose
 * block, then registers a scene handler for "Item" events that also hooks the cracker's Activated
 * and Died. Named events and hooked events go into one journal, so comparing it with the expected
 * list checks their order as well as their number. The handler also takes the dead cracker out of
 * the world, as part of the explosion itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/EventHandler.h"
#include "Core/EventManager.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/FireCracker.h"
#include "Simulation/World/Simulation.h"

using Orvane::Block;
using Orvane::FireCracker;
using Orvane::Item;
using Orvane::Logic::Simulation;

namespace
{

constexpr float FrameTime = 1.0f / 60.0f;

// Stands where the game scene stands and writes down what the firecracker raises: its named
// events, Activated, and Died, after which the item leaves the world.
class CrackerScene : public Orvane::Utils::EventHandler<Item>
{
public:
    CrackerScene(Simulation* simulation, Item* item, std::vector<std::string>* journal)
        : simulation(simulation), item(item), journal(journal)
    {
        item->Activated.Hook(this, &CrackerScene::OnActivated);
        item->Died.Hook(this, &CrackerScene::OnDied);
    }
    ~CrackerScene() override
    {
        item->Activated.UnHook(this, &CrackerScene::OnActivated);
        item->Died.UnHook(this, &CrackerScene::OnDied);
    }

    void Invoked(Item* /*object*/, const std::string& eventName, void* /*data*/) override
    {
        journal->push_back(eventName);
    }

private:
    void OnActivated(Item*) { journal->push_back("Activated"); }
    void OnDied(Item* died)
    {
        journal->push_back("Died");
        // The removal runs inside the Died callback, so the cracker's body is already gone when
        // the call that set it off returns; the first test sees this as a null Body().
        simulation->RemoveObject(died);
    }

    Simulation* simulation;
    Item* item;
    std::vector<std::string>* journal;
};

// A firecracker lying on a table, with a loose wooden block beside it.
class FireCrackerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cracker.Init(b2Vec2(0.0f, 0.5f), b2Vec2(1.0f, 1.0f), 0.0f, false, Item::ItemFireCracker);
        for (Orvane::Logic::SimulationObject* object :
             std::vector<Orvane::Logic::SimulationObject*>{&table, &cracker, &neighbour})
        {
            simulation.AddObject(object);
        }
        Orvane::Utils::EventManager::Instance()->AddEventHandler(
            "Item", new CrackerScene(&simulation, &cracker, &journal));
    }

    void TearDown() override
    {
        // The handler points at the cracker, the simulation and the journal, so it is dropped
        // while these members still exist. The manager is reached through Instance() and outlives
        // the fixture, so a handler left in it would reach into the next test.
        Orvane::Utils::EventManager::Instance()->DeleteAll();
        simulation.RemoveObject(&cracker);
        simulation.RemoveObject(&neighbour);
        simulation.RemoveObject(&table);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            simulation.Update(FrameTime);
        }
    }

    const std::vector<std::string> exploded{"Explode", "Activated", "Died"};
    Simulation simulation;
    Block table{b2Vec2(0.0f, -0.5f), b2Vec2(40.0f, 1.0f), 0.0f, true,
                Orvane::BlockTable,  Orvane::Shape20x160};
    FireCracker cracker;
    Block neighbour{b2Vec2(4.0f, 0.5f), b2Vec2(1.0f, 1.0f), 0.0f, false,
                    Orvane::BlockWood,  Orvane::Shape20x20};
    std::vector<std::string> journal;
};

TEST_F(FireCrackerTest, GoesOffOnceAtAnImpulseOfTwo)
{
    // 1.9 lies just below the limit and 2.0 exactly on it, so the pair pins the limit as
    // inclusive.
    cracker.ImpulseContact(&neighbour, 1.9f, b2Vec2(0.0f, 1.0f));
    EXPECT_FALSE(cracker.HasExploded());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(neighbour.GetVelocity(), b2Vec2(0.0f, 0.0f));

    cracker.ImpulseContact(&neighbour, 2.0f, b2Vec2(0.0f, 1.0f));
    EXPECT_TRUE(cracker.HasExploded());
    EXPECT_EQ(journal, exploded);
    EXPECT_EQ(cracker.Body(), nullptr);
    // (10 - 4) x 5 x half the block's mass.
    const b2Vec2 pushed = neighbour.GetVelocity();
    // The blocks are 4 units apart, which gives an impulse of 6 x 5 x mass / 2 = 15 x mass;
    // dividing by the mass leaves a speed of 15 whatever the wood weighs.
    EXPECT_NEAR(pushed.x, 15.0f, 1e-3f);

    cracker.ImpulseContact(&neighbour, 50.0f, b2Vec2(0.0f, 1.0f));
    EXPECT_EQ(journal, exploded);
    EXPECT_EQ(neighbour.GetVelocity(), pushed);
}

TEST_F(FireCrackerTest, APokeSetsItOff)
{
    EXPECT_TRUE(cracker.CanBePoked());
    EXPECT_TRUE(cracker.Poke());
    EXPECT_EQ(journal, exploded);
    EXPECT_GT(neighbour.GetVelocity().x, 0.0f);
    // A spent cracker still answers true to a poke but raises nothing more, so the return value
    // does not tell whether it went off just now.
    EXPECT_TRUE(cracker.Poke());
    EXPECT_EQ(journal, exploded);
}

TEST_F(FireCrackerTest, LyingStillItStaysAndAFallingBlockSetsItOff)
{
    // Box2D does not step a sleeping body, so the cracker is woken to make the two seconds of
    // resting contact count.
    cracker.SetAwake(true);
    Frames(120);
    EXPECT_FALSE(cracker.HasExploded());
    EXPECT_TRUE(journal.empty());

    Block dropped(b2Vec2(0.0f, 6.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, Orvane::BlockStone,
                  Orvane::Shape20x20);
    simulation.AddObject(&dropped);
    dropped.SetAwake(true);
    Frames(90);
    EXPECT_TRUE(cracker.HasExploded());
    EXPECT_EQ(journal, exploded);
    EXPECT_GT(neighbour.GetPosition().x, 4.5f);
    // The block is a local that ends before the fixture's simulation does, so it has to leave the
    // world here.
    simulation.RemoveObject(&dropped);
}

} // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Core/EventHandler.h"
#include "Core/EventManager.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/FireCracker.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/World/Blast.h"
#include "Simulation/World/Simulation.h"

using Orvane::Blast;
using Orvane::Block;
using Orvane::Fish;
using Orvane::Logic::Simulation;
using Orvane::Logic::SimulationObject;

namespace
{

// Notes every named event of type "Block".
class BlockNames : public Orvane::Utils::EventHandler<Block>
{
public:
    explicit BlockNames(std::vector<std::string>* journal) : journal(journal) {}
    void Invoked(Block* /*block*/, const std::string& eventName, void* /*data*/) override
    {
        journal->push_back(eventName);
    }

private:
    std::vector<std::string>* journal;
};

// Stands where the game scene stands: a dead block or toy leaves the world at once.
class Remover
{
public:
    explicit Remover(Simulation* simulation) : simulation(simulation) {}
    void BlockDied(Block* block)
    {
        deaths.push_back("block");
        simulation->RemoveObject(block);
    }
    void ToyDied(Orvane::Toy* toy)
    {
        deaths.push_back("toy");
        simulation->RemoveObject(toy);
    }

    Simulation* simulation;
    std::vector<std::string> deaths;
};

Block WoodBlock(const b2Vec2& position, bool isStatic)
{
    return Block(position, b2Vec2(1.0f, 1.0f), 0.0f, isStatic, Orvane::BlockWood,
                 Orvane::Shape20x20);
}

// The blast every object around centre (10, 10) takes, with no step of the world in between.
class BlastTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Orvane::Utils::EventManager::Instance()->AddEventHandler("Block", new BlockNames(&names));
    }
    void TearDown() override { Orvane::Utils::EventManager::Instance()->DeleteAll(); }

    std::vector<SimulationObject*> Explode(const SimulationObject* leftOut = nullptr)
    {
        return Blast::Explode(simulation.GetWorld(), centre,
                              [leftOut](const SimulationObject* o) { return o == leftOut; });
    }

    static int Times(const std::vector<SimulationObject*>& list, const SimulationObject* object)
    {
        return static_cast<int>(std::count(list.begin(), list.end(), object));
    }

    const b2Vec2 centre{10.0f, 10.0f};
    Simulation simulation;
    std::vector<std::string> names;
};

TEST_F(BlastTest, PushesAwayByDistanceAndMultiplier)
{
    // A dynamic block takes half its mass as multiplier: the speed it gains is (10 - d) x 5 / 2.
    struct Case
    {
        b2Vec2 offset;
        b2Vec2 velocity;
    };
    const Case cases[] = {
        {{0.0f, -3.0f}, {0.0f, -17.5f}},
        {{6.0f, 8.0f}, {0.0f, 0.0f}},  // 10 away: pushed with nothing
        {{8.0f, 8.0f}, {0.0f, 0.0f}},  // in the query box, beyond the radius
        {{0.0f, 0.0f}, {0.0f, 25.0f}}, // at the centre: straight up, never NaN
        {{-3.0f, 4.0f}, {-0.6f * 12.5f, 0.8f * 12.5f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
        Block block = WoodBlock(centre + c.offset, false);
        simulation.AddObject(&block);
        const std::vector<SimulationObject*> blasted = Explode();
        EXPECT_TRUE(std::isfinite(block.GetVelocity().x) && std::isfinite(block.GetVelocity().y));
        EXPECT_NEAR(block.GetVelocity().x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(block.GetVelocity().y, c.velocity.y, 1e-4f);
        EXPECT_EQ(Times(blasted, &block), c.offset.LengthSquared() <= 100.0f ? 1 : 0);
        EXPECT_FALSE(block.IsDead());
        simulation.RemoveObject(&block);
    }
}

TEST_F(BlastTest, TheFishIsPushedThroughBothCirclesUnlessItIsInABowl)
{
    Fish fish(centre + b2Vec2(4.0f, 0.0f), 1.3f);
    simulation.AddObject(&fish);
    const std::vector<SimulationObject*> blasted = Explode();
    // Per circle (10 - 4) x 5 x 0.1 of its mass: twice 3 units per second.
    EXPECT_EQ(Times(blasted, &fish), 2);
    EXPECT_NEAR(fish.GetVelocity().x, 6.0f, 1e-4f);
    EXPECT_NEAR(fish.GetVelocity().y, 0.0f, 1e-4f);

    fish.Body()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    fish.SetInWater(fish.GetPosition(), b2Vec2(1.0f, 1.0f), false);
    EXPECT_EQ(Times(Explode(), &fish), 0);
    EXPECT_EQ(fish.GetVelocity(), b2Vec2(0.0f, 0.0f));
}

TEST_F(BlastTest, KillsPeggedBlocksAndStaticToysWhichThenTakeNoImpulse)
{
    Remover scene(&simulation);
    Block pegged = WoodBlock(centre + b2Vec2(2.0f, 0.0f), true);
    pegged.HookDie(&scene, &Remover::BlockDied);
    Orvane::Toy toy(centre + b2Vec2(0.0f, 2.0f), b2Vec2(1.0f, 1.0f), 0.0f, true, Orvane::ToyCar);
    toy.Died.Hook(&scene, &Remover::ToyDied);
    Block loose = WoodBlock(centre + b2Vec2(-2.0f, 0.0f), false);
    Block wall(centre + b2Vec2(0.0f, -2.0f), b2Vec2(1.0f, 1.0f), 0.0f, true, Orvane::BlockGlass,
               Orvane::Shape20x20);
    for (SimulationObject* object : std::vector<SimulationObject*>{&pegged, &toy, &loose, &wall})
    {
        simulation.AddObject(object);
    }

    const std::vector<SimulationObject*> blasted = Explode();
    // The world reports them in its own order.
    std::sort(scene.deaths.begin(), scene.deaths.end());
    EXPECT_EQ(scene.deaths, (std::vector<std::string>{"block", "toy"}));
    EXPECT_TRUE(pegged.IsDead());
    EXPECT_TRUE(toy.IsDead());
    // Out of the world, they took no impulse; the wall is structure and was not even reached.
    EXPECT_EQ(pegged.Body(), nullptr);
    EXPECT_EQ(toy.Body(), nullptr);
    EXPECT_EQ(blasted, (std::vector<SimulationObject*>{&loose}));
    EXPECT_FALSE(wall.IsDead());
    EXPECT_LT(loose.GetVelocity().x, 0.0f);
    // The blast kills; it does not break the block.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Destroyed"), 0);
}

TEST_F(BlastTest, LeavesOutWhatItIsAskedTo)
{
    Block first = WoodBlock(centre + b2Vec2(1.0f, 0.0f), false);
    Block second = WoodBlock(centre + b2Vec2(-1.0f, 0.0f), false);
    simulation.AddObject(&first);
    simulation.AddObject(&second);
    const std::vector<SimulationObject*> blasted = Explode(&first);
    EXPECT_EQ(blasted, (std::vector<SimulationObject*>{&second}));
    EXPECT_EQ(first.GetVelocity(), b2Vec2(0.0f, 0.0f));
    EXPECT_NEAR(second.GetVelocity().x, -22.5f, 1e-4f);
}

} // namespace

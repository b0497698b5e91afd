/*
 * Checks how a block takes damage, scores, dies, burns, freezes and meets the fish. What happens
 * is read from one journal per test, filled by two listeners: BlockEvents writes the named events
 * sent through the EventManager, and Scene writes the scores and deaths of the blocks it watches.
 * The order of the entries is therefore part of what is checked. Some tests call a block directly
 * without a world, others register it in a Simulation and step that. A block has to be passed to
 * Watch before the action, or its score and death leave no entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/EventHandler.h"
#include "Core/EventManager.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/World/Simulation.h"

using Orvane::Block;
using Orvane::Scorable;
using Orvane::Logic::Simulation;
using Orvane::Logic::SimulationObject;

namespace
{

// Writes every named event of type "Block" into a journal, as "Damaged" and so on.
class BlockEvents : public Orvane::Utils::EventHandler<Block>
{
public:
    explicit BlockEvents(std::vector<std::string>* journal) : journal(journal) {}

    void Invoked(Block* /*block*/, const std::string& eventName, void* /*data*/) override
    {
        journal->push_back(eventName);
    }

private:
    std::vector<std::string>* journal = nullptr;
};

// Stands where the game scene stands: notes each score and death in the journal, and takes a
// dead block out of the simulation.
class Scene
{
public:
    explicit Scene(std::vector<std::string>* journal) : journal(journal) {}

    void Watch(Block* block)
    {
        block->Scored.Hook(this, &Scene::OnScored);
        block->HookDie(this, &Scene::OnDied);
    }

    // Joins base score and multiplier addition into one entry, so a stone block with 100 and 1
    // gives "Scored 100+1".
    void OnScored(Scorable* scorable)
    {
        journal->push_back("Scored " + std::to_string(scorable->GetBaseScore()) + "+" +
                           std::to_string(scorable->GetMultiplierAddition()));
    }

    void OnDied(Block* block)
    {
        journal->push_back("Died");
        if (simulation != nullptr)
        {
            simulation->RemoveObject(block);
        }
    }

    // Null by default, and then a death is noted but the block stays registered. A test that sets
    // it to a local Simulation has to set it back to null, because the scene outlives that
    // Simulation.
    Simulation* simulation = nullptr;

private:
    std::vector<std::string>* journal = nullptr;
};

// A stand-in for the fish where only its kind matters.
class FishMark : public SimulationObject
{
public:
    FishMark() { isFish = true; }
};

class BlockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler keeps a pointer to this fixture's journal, while the manager is shared
        // through Instance(). That is why TearDown clears the manager: a handler left over from
        // one test would write into a journal that no longer exists.
        Orvane::Utils::EventManager::Instance()->AddEventHandler("Block",
                                                                 new BlockEvents(&journal));
    }

    void TearDown() override { Orvane::Utils::EventManager::Instance()->DeleteAll(); }

    std::vector<std::string> journal;
    Scene scene{&journal};
};

// The default position lies above the floor line at y = 0, so a block made without a position does
// not die from Update for being too low.
Block MakeBlock(Orvane::ORVBlockType type, bool isStatic, const b2Vec2& position = {0, 5})
{
    return Block(position, b2Vec2(2.0f, 1.0f), 0.0f, isStatic, type, Orvane::Shape20x40);
}

using Journal = std::vector<std::string>;

} // namespace

// The table follows three rules. A static block of paper, stone or wood is pegged; a static block
// of another material counts as structure. Breakable is the opposite of consideredStatic in each
// row, and it answers for both blowing up and poking. Burning and freezing depend on the material
// alone: paper and wood burn, stone freezes.
TEST_F(BlockTest, PredicatesByMaterialAndStaticFlag)
{
    struct Case
    {
        Orvane::ORVBlockType type;
        bool isStatic;
        bool consideredStatic;
        bool peggified;
        bool flammable;
        bool freezable;
        bool breakable;
    };
    const Case cases[] = {
        {Orvane::BlockGlass, true, true, false, false, false, false},
        {Orvane::BlockGlass, false, false, false, false, false, true},
        {Orvane::BlockPaper, true, false, true, true, false, true},
        {Orvane::BlockPaper, false, false, false, true, false, true},
        {Orvane::BlockStone, true, false, true, false, true, true},
        {Orvane::BlockStone, false, false, false, false, true, true},
        {Orvane::BlockWood, true, false, true, true, false, true},
        {Orvane::BlockWood, false, false, false, true, false, true},
        {Orvane::BlockTable, true, true, false, false, false, false},
        {Orvane::BlockTableLeg, false, false, false, false, false, true},
        {Orvane::BlockEarth, true, true, false, false, false, false},
        {Orvane::BlockGrass, false, false, false, false, false, true},
        {Orvane::BlockUnknown, true, true, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "material " << c.type << (c.isStatic ? " static" : ""));
        const Block block = MakeBlock(c.type, c.isStatic);
        EXPECT_EQ(block.ConsideredStatic(), c.consideredStatic);
        EXPECT_EQ(block.Peggified(), c.peggified);
        EXPECT_EQ(block.IsFlammable(), c.flammable);
        EXPECT_EQ(block.IsFreezable(), c.freezable);
        EXPECT_EQ(block.CanBeBlownUp(), c.breakable);
        EXPECT_EQ(block.CanBePoked(), c.breakable);
        // Every block carries every kind flag; the predicates decide.
        EXPECT_TRUE(block.isBlock && block.isExplodable && block.isFlammable && block.isFreezable &&
                    block.isScorable && block.isPokeable);
    }
}

TEST_F(BlockTest, ImpulsesCostRoundedHitPoints)
{
    struct Case
    {
        Orvane::ORVBlockType type;
        bool isStatic;
        float impulse;
        int life;
        Journal events;
    };
    const Case cases[] = {
        // Exactly half the strength takes a point but is no visible hit.
        {Orvane::BlockWood, false, 23.5f, 2, {}},
        {Orvane::BlockWood, false, 23.4f, 3, {}},
        {Orvane::BlockWood, false, 23.6f, 2, {"Damaged"}},
        {Orvane::BlockWood, false, 70.5f, 1, {"Damaged"}},
        {Orvane::BlockPaper, false, 10.0f, 2, {}},
        {Orvane::BlockGlass, false, 100.0f, 1, {"Damaged"}},
        // 3.5 hits: the third destroys the stone, the fourth finds it dead.
        {Orvane::BlockStone, false, 290.5f, 0, {"Damaged", "Destroyed", "Scored 100+1", "Died"}},
        {Orvane::BlockWood, true, 47.0f, 2, {"Damaged"}},
        {Orvane::BlockGlass, true, 1000.0f, 3, {}},
        {Orvane::BlockEarth, true, 1000.0f, 3, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "material " << c.type << " impulse " << c.impulse);
        journal.clear();
        Block block = MakeBlock(c.type, c.isStatic);
        scene.Watch(&block);
        FishMark other;
        // With the flag cleared, none of these hits comes from a fish. Pegged wood still loses a
        // point to 47, while static glass and earth lose nothing even to 1000.
        other.isFish = false;
        block.ImpulseContact(&other, c.impulse, b2Vec2(0.0f, 1.0f));
        EXPECT_EQ(block.GetLife(), c.life);
        EXPECT_EQ(journal, c.events);
    }
}

TEST_F(BlockTest, LaterRecordOnADeadBlockIsSeenButCostsNothing)
{
    Block block = MakeBlock(Orvane::BlockStone, false);
    scene.Watch(&block);
    block.ImpulseContact(nullptr, 290.5f, b2Vec2(0.0f, 0.0f));
    journal.clear();
    // Stone has strength 83, so 100 is above half of it and is still reported, while 10 is not.
    // Neither brings a second "Destroyed", score or death.
    block.ImpulseContact(nullptr, 100.0f, b2Vec2(0.0f, 0.0f));
    block.ImpulseContact(nullptr, 10.0f, b2Vec2(0.0f, 0.0f));
    EXPECT_EQ(journal, (Journal{"Damaged"}));
    EXPECT_TRUE(block.IsDead());
}

TEST_F(BlockTest, DeathsWithoutDestroyed)
{
    // Falling below the floor line, a blast on a pegged block and a poke all kill through Kill;
    // only the poke goes through the hit points.
    Block falling = MakeBlock(Orvane::BlockWood, false, b2Vec2(3.0f, -0.01f));
    scene.Watch(&falling);
    EXPECT_TRUE(falling.Update(0.016f));
    EXPECT_EQ(journal, (Journal{"Scored 50+1", "Died"}));

    journal.clear();
    // The limit itself is still alive: a block at y = 0 stays, one at -0.01 dies.
    Block onTheLine = MakeBlock(Orvane::BlockWood, false, b2Vec2(3.0f, 0.0f));
    EXPECT_FALSE(onTheLine.Update(0.016f));

    Block pegged = MakeBlock(Orvane::BlockStone, true);
    scene.Watch(&pegged);
    pegged.ApplyForce(25.0f);
    EXPECT_TRUE(pegged.IsDead());
    EXPECT_EQ(journal, (Journal{"Scored 100+1", "Died"}));

    journal.clear();
    Block loose = MakeBlock(Orvane::BlockStone, false);
    loose.ApplyForce(25.0f);
    EXPECT_FALSE(loose.IsDead());
    // This block was not added to a simulation, so it has no mass to derive a multiplier from.
    EXPECT_FLOAT_EQ(loose.ForceMultiplier(), 0.0f);

    Block poked = MakeBlock(Orvane::BlockPaper, false);
    scene.Watch(&poked);
    EXPECT_TRUE(poked.Poke());
    EXPECT_TRUE(poked.IsDead());
    EXPECT_EQ(journal, (Journal{"Destroyed", "Scored 20+1", "Died"}));

    // Kill does not look at life: every call scores again.
    journal.clear();
    poked.Kill();
    EXPECT_EQ(journal, (Journal{"Scored 20+1", "Died"}));
}

// Burn takes the total time since ignition, not a step: the values passed before the block burns
// out would add up to 3.5, yet it is still alive at 2.5. It returns true once the block is dead.
TEST_F(BlockTest, BurningTimeline)
{
    Simulation simulation;
    Block block = MakeBlock(Orvane::BlockPaper, false);
    scene.Watch(&block);
    simulation.AddObject(&block);
    // A newly added block sleeps; igniting it has to wake its body, as checked below.
    ASSERT_FALSE(block.Body()->IsAwake());

    EXPECT_FALSE(block.Burn(0.02f));
    EXPECT_EQ(journal, (Journal{"Ignited"}));
    EXPECT_TRUE(block.Body()->IsAwake());
    EXPECT_FLOAT_EQ(block.GetBurnProgress(), 0.02f);
    // The spread time lies 0.5 +- 0.475 after ignition, whatever the block drew.
    EXPECT_FALSE(block.CanFireSpread());
    // The spread time lies between 0.025 and 0.975, so 0.02 is before and 0.98 after any value the
    // block can draw.
    EXPECT_FALSE(block.Burn(0.98f));
    EXPECT_TRUE(block.CanFireSpread());
    EXPECT_FALSE(block.Burn(2.5f));
    EXPECT_EQ(journal, (Journal{"Ignited"}));

    // The limit of 2.5 has to be exceeded, so 2.51 is the first value here that burns the block
    // out. The later call at 3.0 returns true again without a new entry.
    EXPECT_TRUE(block.Burn(2.51f));
    EXPECT_EQ(journal, (Journal{"Ignited", "BurnedOut", "Scored 20+1", "Died"}));
    EXPECT_TRUE(block.Burn(3.0f));
    EXPECT_EQ(journal.size(), 4u);
    simulation.RemoveObject(&block);
}

TEST_F(BlockTest, FreezingTurnsStoneBrittleOnce)
{
    Simulation simulation;
    Block ground(b2Vec2(0.0f, 0.5f), b2Vec2(20.0f, 1.0f), 0.0f, true, Orvane::BlockEarth,
                 Orvane::ShapeUnknown);
    // The ground reaches up to y = 1 and the stone, one unit high, has its centre at 1.5, so it
    // starts exactly on the surface. A few steps are enough for Box2D to create the contact read
    // below.
    Block stone = MakeBlock(Orvane::BlockStone, false, b2Vec2(0.0f, 1.5f));
    scene.Watch(&stone);
    simulation.AddObject(&ground);
    simulation.AddObject(&stone);
    stone.SetAwake(true);
    for (int frame = 0; frame < 10; ++frame)
    {
        simulation.Update(1.0f / 60.0f);
    }
    b2ContactEdge* touching = stone.Body()->GetContactList();
    ASSERT_NE(touching, nullptr);
    // Box2D stores the mixed friction in the contact when it is created. Changing the fixture
    // alone would leave this contact at its old value, so freezing has to update the existing
    // contacts as well.
    EXPECT_FLOAT_EQ(touching->contact->GetFriction(), b2MixFriction(1.0f, 0.5f));

    EXPECT_FALSE(stone.Freeze(0.1f));
    EXPECT_FALSE(stone.Freeze(2.5f));
    EXPECT_EQ(journal, (Journal{"FreezeBegin"}));
    EXPECT_FLOAT_EQ(stone.GetStrength(), 83.0f);
    EXPECT_TRUE(stone.CanIceSpread());

    // Beyond 2.5 the stone is frozen and its strength falls from 83 to 7. Freeze still returns
    // false, because frozen is not dead; it returns true further down, once the stone has been
    // destroyed.
    EXPECT_FALSE(stone.Freeze(2.6f));
    EXPECT_FALSE(stone.Freeze(9.0f));
    EXPECT_EQ(journal, (Journal{"FreezeBegin", "Frozen"}));
    EXPECT_FLOAT_EQ(stone.GetStrength(), 7.0f);
    EXPECT_FLOAT_EQ(stone.Body()->GetFixtureList()->GetFriction(), 0.05f);
    // The contact it already rests on slides too.
    EXPECT_FLOAT_EQ(touching->contact->GetFriction(), b2MixFriction(0.05f, 0.5f));

    // Brittle: 3.5 is half the new strength, so one point goes without a visible hit.
    journal.clear();
    stone.ImpulseContact(nullptr, 3.5f, b2Vec2(0.0f, 1.0f));
    EXPECT_EQ(stone.GetLife(), 2);
    // 10.6 / 7 is about 1.51 and rounds to 2, which takes the two points that are left.
    stone.ImpulseContact(nullptr, 10.6f, b2Vec2(0.0f, 1.0f));
    EXPECT_EQ(journal, (Journal{"Damaged", "Destroyed", "Scored 100+1", "Died"}));
    EXPECT_TRUE(stone.Freeze(9.5f));
    simulation.RemoveObject(&ground);
}

// A removed block has no body, so burning and freezing must run on without waking one or changing
// its friction. The blocks are not watched, so burning out leaves no score or death in the
// journal.
TEST_F(BlockTest, BurnAndFreezeAfterLeavingTheWorld)
{
    Simulation simulation;
    Block wood = MakeBlock(Orvane::BlockWood, false, b2Vec2(4.0f, 6.0f));
    Block stone = MakeBlock(Orvane::BlockStone, false, b2Vec2(8.0f, 6.0f));
    simulation.AddObject(&wood);
    simulation.AddObject(&stone);
    // A loose block's multiplier is half its mass, so this stone weighs 8.
    EXPECT_FLOAT_EQ(stone.ForceMultiplier(), 4.0f);
    EXPECT_FLOAT_EQ(stone.GeometricalArea().x, 2.0f);
    simulation.RemoveObject(&wood);
    simulation.RemoveObject(&stone);

    EXPECT_FALSE(wood.Burn(1.0f));
    EXPECT_TRUE(wood.Burn(2.6f));
    EXPECT_FALSE(stone.Freeze(0.5f));
    EXPECT_FALSE(stone.Freeze(2.6f));
    EXPECT_FLOAT_EQ(stone.GetStrength(), 7.0f);
    EXPECT_EQ(journal, (Journal{"Ignited", "BurnedOut", "FreezeBegin", "Frozen"}));

    // A block out of the world stays where it was, without area and without mass.
    EXPECT_FLOAT_EQ(stone.GeometricalPosition().x, 8.0f);
    EXPECT_FLOAT_EQ(stone.GeometricalPosition().y, 6.0f);
    EXPECT_FLOAT_EQ(stone.GeometricalArea().x, 0.0f);
    EXPECT_FLOAT_EQ(stone.GeometricalArea().y, 0.0f);
    EXPECT_FLOAT_EQ(stone.ForceMultiplier(), 0.0f);
}

TEST_F(BlockTest, FishFliesThroughAPeggedWoodBlock)
{
    struct Case
    {
        Orvane::ORVBlockType type;
        bool passes;
    };
    for (const Case& c : {Case{Orvane::BlockWood, true}, Case{Orvane::BlockGlass, false}})
    {
        SCOPED_TRACE(testing::Message() << "material " << c.type);
        journal.clear();
        Simulation simulation;
        // Without gravity the fish flies level, so any change in its velocity could come only from
        // the wall.
        simulation.SetGravity(b2Vec2(0.0f, 0.0f));
        scene.simulation = &simulation;
        Block wall(b2Vec2(6.0f, 5.0f), b2Vec2(1.0f, 6.0f), 0.0f, true, c.type, Orvane::Shape20x80);
        scene.Watch(&wall);
        Orvane::Fish fish(b2Vec2(0.0f, 5.0f), 1.3f);
        simulation.AddObject(&wall);
        simulation.AddObject(&fish);
        fish.Body()->SetLinearVelocity(b2Vec2(20.0f, 0.0f));
        for (int frame = 0; frame < 60; ++frame)
        {
            simulation.Update(1.0f / 60.0f);
        }
        if (c.passes)
        {
            // One second at 20 units per second takes a free fish to about x = 20, well past the
            // wall, which spans 5.5 to 6.5. The unchanged velocity shows that breaking the wall
            // cost the fish no speed.
            EXPECT_GT(fish.GetPosition().x, 12.0f);
            EXPECT_NEAR(fish.GetVelocity().x, 20.0f, 0.01f);
            EXPECT_NEAR(fish.GetVelocity().y, 0.0f, 0.01f);
            EXPECT_TRUE(wall.IsDead());
            EXPECT_FALSE(simulation.IsRegistered(&wall));
            EXPECT_EQ(journal, (Journal{"Damaged", "Destroyed", "Scored 50+1", "Died"}));
        }
        else
        {
            EXPECT_LT(fish.GetPosition().x, 6.0f);
            EXPECT_FALSE(wall.IsDead());
            EXPECT_TRUE(journal.empty());
        }
        simulation.RemoveObject(&fish);
        // In the wood round OnDied has already taken the wall out, so here RemoveObject also meets
        // an object that is no longer registered.
        simulation.RemoveObject(&wall);
        scene.simulation = nullptr;
    }
}

// Only the fish goes through a pegged block: a block dropped on one lands and stays on it, and
// so does the pegged block stay whole under it.
TEST_F(BlockTest, APeggedBlockHoldsUpABlockDroppedOnIt)
{
    for (Orvane::ORVBlockType type : {Orvane::BlockWood, Orvane::BlockStone, Orvane::BlockPaper})
    {
        SCOPED_TRACE(testing::Message() << "material " << type);
        journal.clear();
        Simulation simulation;
        scene.simulation = &simulation;
        Block peg(b2Vec2(0.0f, 2.0f), b2Vec2(4.0f, 1.0f), 0.0f, true, Orvane::BlockWood,
                  Orvane::Shape20x80);
        Block dropped(b2Vec2(0.0f, 3.5f), b2Vec2(1.0f, 1.0f), 0.0f, false, type,
                      Orvane::Shape20x20);
        scene.Watch(&peg);
        scene.Watch(&dropped);
        simulation.AddObject(&peg);
        simulation.AddObject(&dropped);
        dropped.SetAwake(true);
        for (int frame = 0; frame < 120; ++frame)
        {
            simulation.Update(1.0f / 60.0f);
        }
        // The top of the peg is at 2.5 and the dropped block is one unit high, so it rests with
        // its centre at 3.0 after falling half a unit. The empty journal shows that the landing
        // was not even a visible hit for either block.
        EXPECT_NEAR(dropped.GetPosition().y, 3.0f, 0.05f);
        EXPECT_FALSE(peg.IsDead());
        EXPECT_FALSE(dropped.IsDead());
        EXPECT_TRUE(journal.empty());
        simulation.RemoveObject(&dropped);
        simulation.RemoveObject(&peg);
        scene.simulation = nullptr;
    }
}

/*
 * Checks how fire and ice power-ups pass their effect from the fish to nearby objects, how long
 * each entry lasts, and when a power-up stops being alive. The fixture puts the fish on a glass
 * floor, journals the named "Ice" and "Block" events, and copies the scene's part by removing
 * blocks that die. PickUp activates a power-up on the fish and lets the ones held so far combine,
 * which is how a newer one takes the fish from an older one. Spreading is driven in two ways: by
 * Frames, which updates the world and then the power-ups, and by direct ImpulseContact calls that
 * need no stepping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/EventManager.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "Simulation/World/Simulation.h"

#include "NamedJournal.h"

using Orvane::Block;
using Orvane::FirePowerUp;
using Orvane::IcePowerUp;
using Orvane::IFlammable;
using Orvane::IFreezable;
using Orvane::PowerUp;

namespace
{

constexpr float FrameTime = 1.0f / 60.0f;

// A small static box that burns as told and writes down every Burn time it is given.
class Kindling : public Orvane::Logic::SimulationObject
{
public:
    explicit Kindling(const b2Vec2& position)
    {
        // A static body ignores gravity, so kindling can hang at a height of 3 and keep its exact
        // spacing through the frames.
        bodyDefinition.type = b2_staticBody;
        bodyDefinition.position = position;
        isFlammable = true;
    }
    void InitPhysicsProperties() override
    {
        b2PolygonShape box;
        box.SetAsBox(0.3f, 0.3f);
        body->CreateFixture(&box, 1.0f);
    }
    bool IsFlammable() const override { return true; }
    bool CanFireSpread() const override { return spreads; }
    // The time is stored before the count is compared, so the call being made counts: with
    // diesAtBurn at 2, the second Burn is the one that returns true. onDeath runs before the
    // return, which lets a test take the object out of the world while the power-up is still in
    // the middle of its pass.
    bool Burn(float time) override
    {
        burns.push_back(time);
        const bool dead = static_cast<int>(burns.size()) >= diesAtBurn;
        if (dead && onDeath)
        {
            onDeath();
        }
        return dead;
    }

    bool spreads = false;
    // Far more burns than the few frames these tests run, so kindling outlives the test unless
    // told otherwise.
    int diesAtBurn = 1000;
    std::function<void()> onDeath;
    std::vector<float> burns;
};

// The fish on a long static glass floor, far from anything else unless a test puts it there,
// and a scene that takes dead blocks out of the world.
class FireIceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Add(&floor);
        Add(&fish);
        for (const char* type : {"Ice", "Block"})
        {
            Orvane::Utils::EventManager::Instance()->AddEventHandler(
                type, new NamedJournal(type, &journal));
        }
    }

    void TearDown() override
    {
        // Handlers go first because they write into the journal, then the power-ups while the
        // objects they may still name exist, and last the objects in reverse order of adding.
        Orvane::Utils::EventManager::Instance()->DeleteAll();
        powerUps.clear();
        for (auto it = added.rbegin(); it != added.rend(); ++it)
        {
            // Blocks that burned out or were killed have left the world already, so only those
            // still registered are removed.
            if (simulation.IsRegistered(*it))
            {
                simulation.RemoveObject(*it);
            }
        }
    }

    void Add(Orvane::Logic::SimulationObject* object)
    {
        simulation.AddObject(object);
        added.push_back(object);
    }

    // An object the fixture owns, in the world until the end of the test.
    template <class T, class... A> T* Make(A&&... arguments)
    {
        auto made = std::make_unique<T>(std::forward<A>(arguments)...);
        T* object = made.get();
        // Moving the unique_ptr, or growing the vector, moves only the pointer and not the object,
        // so the raw pointers in the simulation and in the tests stay valid.
        owned.push_back(std::move(made));
        Add(object);
        return object;
    }

    Block* AddBlock(const b2Vec2& position, Orvane::ORVBlockType type, bool isStatic = false)
    {
        Block* block =
            Make<Block>(position, b2Vec2(1.0f, 1.0f), 0.0f, isStatic, type, Orvane::Shape20x20);
        // With this hook a dying block loses its body at once, which the tests read as a null
        // Body(). Kindling has no such hook and relies on onDeath.
        block->HookDie(this, &FireIceTest::BlockDied);
        return block;
    }

    void BlockDied(Block* block)
    {
        if (simulation.IsRegistered(block))
        {
            simulation.RemoveObject(block);
        }
    }

    // The order matters: the new power-up is activated on the fish and put in the list before
    // CombinePowerUp runs on each entry, so the older ones see the newcomer and can give way. A
    // fire picked up before an ice is inactive when the second PickUp returns.
    template <class P> P* PickUp()
    {
        powerUps.push_back(std::make_unique<P>(simulation.GetContacter()));
        P* powerUp = static_cast<P*>(powerUps.back().get());
        powerUp->Activate(&fish);
        list.push_back(powerUp);
        for (PowerUp* each : list)
        {
            each->CombinePowerUp(list);
        }
        return powerUp;
    }

    // One frame of the scene: the world, then every power-up.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            simulation.Update(FrameTime);
            for (PowerUp* powerUp : list)
            {
                powerUp->Update(FrameTime);
            }
        }
    }

    // Entries carry the type in front of the event name, as in "Block:Ignited", and have to match
    // in full.
    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    Orvane::Logic::Simulation simulation;
    Block floor{b2Vec2(0.0f, -0.5f), b2Vec2(80.0f, 1.0f), 0.0f, true,
                Orvane::BlockGlass,  Orvane::Shape20x160};
    Orvane::Fish fish{b2Vec2(0.0f, 1.4f), 1.3f};
    std::vector<std::unique_ptr<Orvane::Logic::SimulationObject>> owned;
    std::vector<Orvane::Logic::SimulationObject*> added;
    std::vector<std::unique_ptr<PowerUp>> powerUps;
    std::vector<PowerUp*> list;
    std::vector<std::string> journal;
};

TEST_F(FireIceTest, AnObjectLitInTheSpreadPassBurnsInThatFrame)
{
    // The neighbour is 1 unit from the spreader and the distant one 4 units, so one spread reaches
    // the first and not the second. At x = 20 the fish's own fire plays no part.
    Kindling& spreader = *Make<Kindling>(b2Vec2(20.0f, 3.0f));
    Kindling& neighbour = *Make<Kindling>(b2Vec2(21.0f, 3.0f));
    Kindling& distant = *Make<Kindling>(b2Vec2(24.0f, 3.0f));
    spreader.spreads = true;
    auto* fire = PickUp<FirePowerUp>();
    std::vector<IFlammable*> lit;
    struct Recorder
    {
        std::vector<IFlammable*>* lit;
        void Added(IFlammable* object) { lit->push_back(object); }
    } recorder{&lit};
    // Hooked after PickUp, so the list starts with the first object lit by the test and not with
    // the fish.
    fire->FlammableAdded.Hook(&recorder, &Recorder::Added);

    fire->SetObjectOnFire(&spreader);
    // Lighting an object that already burns must add no second entry; a duplicate would show up
    // both in lit and as a second 0.0 in burns.
    fire->SetObjectOnFire(&spreader);
    Frames(1);
    EXPECT_EQ(lit, (std::vector<IFlammable*>{&spreader, &neighbour}));
    // Burn receives the age before the frame is added, so the first call gets 0 and the second
    // 1/60. The neighbour gets its 0 in the frame that lit it.
    EXPECT_EQ(spreader.burns, std::vector<float>{0.0f});
    EXPECT_EQ(neighbour.burns, std::vector<float>{0.0f});
    EXPECT_TRUE(distant.burns.empty());

    // The spread happens once per object; the others age by one frame each.
    Frames(1);
    EXPECT_EQ(lit.size(), 2u);
    EXPECT_EQ(spreader.burns, (std::vector<float>{0.0f, FrameTime}));
    EXPECT_EQ(neighbour.burns, (std::vector<float>{0.0f, FrameTime}));
    // The recorder is a local while the power-up lives until TearDown, so the hook must not
    // outlast this scope.
    fire->FlammableAdded.UnHook(&recorder, &Recorder::Added);
}

TEST_F(FireIceTest, AnObjectDyingMidPassLeavesTheOthersAgeing)
{
    std::vector<Kindling*> pile;
    for (int i = 0; i < 4; ++i)
    {
        pile.push_back(Make<Kindling>(b2Vec2(20.0f + 2.0f * i, 3.0f)));
    }
    auto* fire = PickUp<FirePowerUp>();
    // The third of four, so that there are entries on both sides of it. If its removal made the
    // pass skip an entry, a time would be missing from one of the other lists.
    Kindling* dying = pile[2];
    dying->diesAtBurn = 2;
    // Dying takes it out of the world, as the scene does with a dead block.
    dying->onDeath = [this, dying]() { simulation.RemoveObject(dying); };
    std::vector<IFlammable*> removed;
    struct Recorder
    {
        std::vector<IFlammable*>* removed;
        void Removed(IFlammable* object) { removed->push_back(object); }
    } recorder{&removed};
    fire->FlammableRemoved.Hook(&recorder, &Recorder::Removed);

    for (Kindling* kindling : pile)
    {
        fire->SetObjectOnFire(kindling);
    }
    Frames(3);
    // These floats are compared exactly; that works because adding FrameTime to itself and
    // doubling it give the same value.
    const std::vector<float> threeFrames{0.0f, FrameTime, 2.0f * FrameTime};
    for (Kindling* kindling : pile)
    {
        if (kindling != dying)
        {
            EXPECT_EQ(kindling->burns, threeFrames);
            EXPECT_TRUE(fire->IsBurning(kindling));
        }
    }
    EXPECT_EQ(dying->burns, (std::vector<float>{0.0f, FrameTime}));
    EXPECT_EQ(removed, std::vector<IFlammable*>{dying});
    EXPECT_FALSE(fire->IsBurning(dying));
    EXPECT_TRUE(fire->IsGeneratingPoints());
    fire->FlammableRemoved.UnHook(&recorder, &Recorder::Removed);
}

TEST_F(FireIceTest, AFireReplacedByIceLetsItsObjectsBurnOut)
{
    Block* left = AddBlock(b2Vec2(-1.9f, 0.5f), Orvane::BlockWood);
    Block* right = AddBlock(b2Vec2(1.9f, 0.5f), Orvane::BlockPaper);
    Block* far = AddBlock(b2Vec2(8.0f, 0.5f), Orvane::BlockWood);
    auto* fire = PickUp<FirePowerUp>();
    int removed = 0;
    struct Recorder
    {
        int* removed;
        void Removed(IFlammable*) { ++*removed; }
    } recorder{&removed};
    fire->FlammableRemoved.Hook(&recorder, &Recorder::Removed);
    // The fish converts to both IFlammable and IFreezable, so the test names the side it asks
    // about.
    IFlammable* fishFlame = &fish;
    EXPECT_TRUE(fire->IsBurning(fishFlame));
    // The fish's own flame earns no points; the burning pile in the previous test does.
    EXPECT_FALSE(fire->IsGeneratingPoints());

    Frames(1);
    EXPECT_TRUE(fire->IsBurning(left));
    EXPECT_TRUE(fire->IsBurning(right));
    EXPECT_FALSE(fire->IsBurning(far));
    EXPECT_EQ(Count("Block:Ignited"), 2);

    auto* ice = PickUp<IcePowerUp>();
    EXPECT_FALSE(fire->IsActive());
    EXPECT_TRUE(ice->IsActive());
    EXPECT_FALSE(fire->IsBurning(fishFlame));
    EXPECT_TRUE(fire->IsBurning(left));

    // 160 frames are about 2.7 s, long enough for both the wood and the paper to burn out.
    Frames(160);
    EXPECT_EQ(Count("Block:BurnedOut"), 2);
    // Only the two blocks are counted: the fish's entry ended when the ice took over, and that
    // raised no FlammableRemoved.
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(left->Body(), nullptr);
    EXPECT_EQ(right->Body(), nullptr);
    EXPECT_NE(far->Body(), nullptr);
    // A replaced fire stays alive just as long as it has objects left to burn, while the active
    // ice is alive in its own right.
    EXPECT_FALSE(fire->IsAlive());
    EXPECT_TRUE(ice->IsAlive());
    fire->FlammableRemoved.UnHook(&recorder, &Recorder::Removed);
}

TEST_F(FireIceTest, ContactsSpreadWhenExactlyOneSideIsAffected)
{
    Block* wall = AddBlock(b2Vec2(-3.0f, 5.0f), Orvane::BlockGlass, true);
    // From the fish's centre at (0, 1.4) this block's centre is about 2.75 away and farWood's
    // about 5.1, one on each side of the reach of 3.
    Block* nearWood = AddBlock(b2Vec2(2.6f, 0.5f), Orvane::BlockWood);
    Block* farWood = AddBlock(b2Vec2(5.0f, 0.5f), Orvane::BlockWood);
    Block* burningWood = AddBlock(b2Vec2(12.0f, 0.5f), Orvane::BlockWood);
    Block* paper = AddBlock(b2Vec2(13.0f, 0.5f), Orvane::BlockPaper);
    auto* fire = PickUp<FirePowerUp>();

    // The burning fish bouncing off glass lights what lies within 3 of it.
    fire->ImpulseContact(&fish, wall, 5.0f, b2Vec2(-1.0f, 0.0f));
    EXPECT_TRUE(fire->IsBurning(nearWood));
    EXPECT_FALSE(fire->IsBurning(farWood));

    // Two burning objects spread nothing to each other; a burning one passes fire on only once
    // it may spread.
    fire->SetObjectOnFire(burningWood);
    fire->ImpulseContact(burningWood, nearWood, 5.0f, b2Vec2(1.0f, 0.0f));
    // farWood is 2.4 from nearWood, so a spread from there would have had it within reach.
    EXPECT_FALSE(fire->IsBurning(farWood));
    fire->ImpulseContact(burningWood, paper, 5.0f, b2Vec2(1.0f, 0.0f));
    EXPECT_FALSE(fire->IsBurning(paper));
    // Ages the wood by hand to the point where it may spread, without stepping frames in which it
    // could light the paper by itself.
    burningWood->Burn(1.0f);
    // The burning block is now the second argument, which checks that either side of a contact can
    // be the source.
    fire->ImpulseContact(paper, burningWood, 5.0f, b2Vec2(-1.0f, 0.0f));
    EXPECT_TRUE(fire->IsBurning(paper));
}

TEST_F(FireIceTest, ContactsAreSkippedOnlyWhileNoEntryOfAnyFireNamesTheirObjects)
{
    // A newer fire takes the fish over from the older one, whose leaving must not hide the
    // fish's contacts from the newer; an object whose entry has ended spreads nothing.
    Block* wall = AddBlock(b2Vec2(-3.0f, 5.0f), Orvane::BlockGlass, true);
    Block* nearWood = AddBlock(b2Vec2(2.6f, 0.5f), Orvane::BlockWood);
    Block* burningWood = AddBlock(b2Vec2(12.0f, 0.5f), Orvane::BlockWood);
    // 18 units from the burning wood, so the 200 frames cannot light it and only the contact at
    // the end could.
    Block* paper = AddBlock(b2Vec2(30.0f, 0.5f), Orvane::BlockPaper);
    auto* older = PickUp<FirePowerUp>();
    auto* newer = PickUp<FirePowerUp>();
    ASSERT_FALSE(older->IsActive());
    // The older fire no longer holds the fish, so the same contact lights nothing through it and
    // nearWood through the newer one.
    older->ImpulseContact(&fish, wall, 5.0f, b2Vec2(-1.0f, 0.0f));
    EXPECT_FALSE(older->IsBurning(nearWood));
    newer->ImpulseContact(&fish, wall, 5.0f, b2Vec2(-1.0f, 0.0f));
    EXPECT_TRUE(newer->IsBurning(nearWood));

    newer->SetObjectOnFire(burningWood);
    burningWood->Burn(1.0f);
    Frames(200);
    ASSERT_FALSE(newer->IsBurning(burningWood)) << "the wood burns out";
    newer->ImpulseContact(burningWood, paper, 5.0f, b2Vec2(1.0f, 0.0f));
    EXPECT_FALSE(newer->IsBurning(paper));
}

TEST_F(FireIceTest, IceSpreadsOnlyBetweenFreezableObjects)
{
    Block* stone = AddBlock(b2Vec2(2.6f, 0.5f), Orvane::BlockStone);
    Block* frozenStone = AddBlock(b2Vec2(12.0f, 0.5f), Orvane::BlockStone);
    Block* freshStone = AddBlock(b2Vec2(13.0f, 0.5f), Orvane::BlockStone);
    Orvane::Toy& toy =
        *Make<Orvane::Toy>(b2Vec2(-3.0f, 1.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, Orvane::ToyDuck);
    auto* ice = PickUp<IcePowerUp>();
    EXPECT_EQ(Count("Ice:Activated"), 1);

    // The toy is no block, so the contact spreads nothing although the stone is in reach; the
    // floor then does it with the same impulse.
    ice->ImpulseContact(&fish, &toy, 5.0f, b2Vec2(-1.0f, 0.0f));
    EXPECT_FALSE(ice->IsFreezing(stone));
    // Any block will do, even one that cannot freeze itself.
    ice->ImpulseContact(&fish, &floor, 5.0f, b2Vec2(0.0f, -1.0f));
    EXPECT_TRUE(ice->IsFreezing(stone));
    EXPECT_FALSE(ice->IsFreezing(&floor));
    // Just the stone is counted here; freezing the fish itself sent no such event.
    EXPECT_EQ(Count("Ice:FreezeStarted"), 1);

    ice->FreezeObject(frozenStone, 0.0f);
    ice->ImpulseContact(frozenStone, freshStone, 5.0f, b2Vec2(1.0f, 0.0f));
    EXPECT_FALSE(ice->IsFreezing(freshStone));
    // As with fire, a freshly frozen object passes nothing on; after Freeze(0.3f) the same contact
    // does.
    frozenStone->Freeze(0.3f);
    ice->ImpulseContact(frozenStone, freshStone, 5.0f, b2Vec2(1.0f, 0.0f));
    EXPECT_TRUE(ice->IsFreezing(freshStone));
}

TEST_F(FireIceTest, FrozenStoneKeepsTheIceAliveUntilItBreaks)
{
    Block* stone = AddBlock(b2Vec2(1.9f, 0.5f), Orvane::BlockStone);
    auto* ice = PickUp<IcePowerUp>();
    IFreezable* fishFrost = &fish;
    EXPECT_FLOAT_EQ(ice->AffectedTime(fishFrost), 1.0f);
    EXPECT_TRUE(ice->IsGeneratingPoints());

    Frames(1);
    EXPECT_TRUE(ice->IsFreezing(stone));
    // With the frame before, 31 frames or 0.517 s have passed: the fish's half second is over and
    // only the stone still earns points. Sixty more make 1.517 s, just past the stone's limit.
    Frames(30);
    // The fish's own entry counts for half a second; the stone's for 1.5 s.
    EXPECT_TRUE(ice->IsGeneratingPoints());
    Frames(60);
    EXPECT_FALSE(ice->IsGeneratingPoints());

    // Deactivating frees the fish at once but leaves the stone frozen, and that entry alone keeps
    // the ice alive.
    ice->Deactivate(false);
    EXPECT_EQ(Count("Ice:Deactivated"), 1);
    EXPECT_FALSE(ice->IsFreezing(fishFrost));
    Frames(120);
    EXPECT_EQ(Count("Block:Frozen"), 1);
    EXPECT_TRUE(ice->IsFreezing(stone));
    EXPECT_TRUE(ice->IsAlive());

    // Broken by something else: out of the world, then its entry ends at the next pass.
    stone->Kill();
    ASSERT_EQ(stone->Body(), nullptr);
    Frames(1);
    EXPECT_FALSE(ice->IsFreezing(stone));
    EXPECT_FALSE(ice->IsAlive());
}

} // namespace

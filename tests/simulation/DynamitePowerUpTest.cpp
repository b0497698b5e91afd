/*
 * Exercises the dynamite power-up: which touches set off a stick, what the blast does to blocks
 * and fish, and how it uses ice, fire and pins carried with it. The fixture stands in for the
 * scene, with PickUp activating a power-up and combining it with those already held, Touch handing
 * over a contact directly, and Delete dropping a power-up. Except in the landing test the world is
 * never stepped, so time passes only where a test calls a power-up's Update. Named events are
 * collected in the journal, and typed ones are counted through hooks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/EventManager.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "Simulation/PowerUps/PinChusionPowerUp.h"
#include "Simulation/World/Simulation.h"

#include "NamedJournal.h"

using Orvane::Block;
using Orvane::DynamitePowerUp;
using Orvane::FirePowerUp;
using Orvane::IcePowerUp;
using Orvane::PowerUp;

namespace
{

constexpr float FrameTime = 1.0f / 60.0f;

// Counts the typed events a power-up raises.
struct EventCounter
{
    int exploded = 0;
    int deactivated = 0;
    void Exploded(DynamitePowerUp*) { ++exploded; }
    void Deactivated(PowerUp*) { ++deactivated; }
};

// The fish on a long static glass floor with the scene's power-up list; a scene that takes
// dead blocks out of the world.
class DynamiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Add(&floor);
        Add(&fish);
        for (const char* type : {"Dynamite", "Block", "Ice"})
        {
            // The event manager is shared by the whole process while the handlers write into this
            // fixture's journal, so TearDown has to take them out again.
            Orvane::Utils::EventManager::Instance()->AddEventHandler(
                type, new NamedJournal(type, &journal));
        }
    }

    void TearDown() override
    {
        // The order matters: handlers go first, so the steps below cannot reach the journal, and
        // power-ups go while the contacter and the blocks they may refer to still exist.
        Orvane::Utils::EventManager::Instance()->DeleteAll();
        list.clear();
        powerUps.clear();
        for (auto it = added.rbegin(); it != added.rend(); ++it)
        {
            // A destroyed block has already left the world through BlockDied, though its pointer
            // is still in this list.
            if (simulation.IsRegistered(*it))
            {
                simulation.RemoveObject(*it);
            }
        }
        simulation.Reset();
    }

    void Add(Orvane::Logic::SimulationObject* object)
    {
        simulation.AddObject(object);
        added.push_back(object);
    }

    Block* AddBlock(const b2Vec2& position, Orvane::ORVBlockType type, bool isStatic = false)
    {
        // One unit high, so a block placed at y = 0.5 stands exactly on the floor, whose top is at
        // 0.
        blocks.push_back(std::make_unique<Block>(position, b2Vec2(1.0f, 1.0f), 0.0f, isStatic, type,
                                                 Orvane::Shape20x20));
        Block* block = blocks.back().get();
        block->HookDie(this, &DynamiteTest::BlockDied);
        Add(block);
        return block;
    }

    void BlockDied(Block* block)
    {
        // Guards against a death reported for a block that is no longer in the world.
        if (simulation.IsRegistered(block))
        {
            simulation.RemoveObject(block);
        }
    }

    // The scene's pick-up: made, given a count when asked, activated, appended, combined.
    template <class P> P* PickUp(int count = -1)
    {
        powerUps.push_back(std::make_unique<P>(simulation.GetContacter()));
        P* powerUp = static_cast<P*>(powerUps.back().get());
        // The default of -1 keeps the power-up's own count; 0 would be set like any other number.
        if (count >= 0)
        {
            powerUp->SetCount(count);
        }
        powerUp->Activate(&fish);
        list.push_back(powerUp);
        // Everyone in the list combines again, not just the newcomer, so a dynamite held earlier
        // learns of ice picked up later. CombinePowerUp therefore has to cope with partners it has
        // already met.
        for (PowerUp* each : list)
        {
            each->CombinePowerUp(list);
        }
        return powerUp;
    }

    // Deletes a power-up the scene has dropped from its list.
    void Delete(PowerUp* powerUp)
    {
        // The plain pointer leaves the list before the owner frees the object, so a later PickUp
        // cannot call a deleted power-up.
        list.erase(std::remove(list.begin(), list.end(), powerUp), list.end());
        powerUps.erase(std::remove_if(powerUps.begin(), powerUps.end(),
                                      [powerUp](const std::unique_ptr<PowerUp>& owned)
                                      { return owned.get() == powerUp; }),
                       powerUps.end());
    }

    // Passes the fish as the first object, as if it had hit the other one, without stepping the
    // world.
    void Touch(DynamitePowerUp* dynamite, Orvane::Logic::SimulationObject* other)
    {
        dynamite->ImpulseContact(&fish, other, 0.5f, b2Vec2(0.0f, -1.0f));
    }

    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    Orvane::Logic::Simulation simulation;
    Block floor{b2Vec2(0.0f, -0.5f), b2Vec2(80.0f, 1.0f), 0.0f, true,
                Orvane::BlockGlass,  Orvane::Shape20x160};
    Orvane::Fish fish{b2Vec2(0.0f, 1.4f), 1.3f};
    Orvane::PowerUpBlock pickUp{b2Vec2(3.0f, 2.0f), b2Vec2(1.0f, 1.0f), true,
                                Orvane::PowerUpBlock::PickUpFire, ""};
    std::vector<std::unique_ptr<Block>> blocks;
    std::vector<Orvane::Logic::SimulationObject*> added;
    std::vector<std::unique_ptr<PowerUp>> powerUps;
    std::vector<PowerUp*> list;
    std::vector<std::string> journal;
};

TEST_F(DynamiteTest, BlastsAtOnceNotAgainWithinAQuarterSecondAndHopsOnTheLastStick)
{
    // The reach of the blast is bracketed: the block 4 units from the fish must be pushed, the one
    // at 14 must stay still.
    Block* wood = AddBlock(b2Vec2(4.0f, 0.5f), Orvane::BlockWood);
    Block* outside = AddBlock(b2Vec2(14.0f, 0.5f), Orvane::BlockWood);
    auto* dynamite = PickUp<DynamitePowerUp>(2);
    EventCounter counter;
    dynamite->Exploded.Hook(&counter, &EventCounter::Exploded);
    EXPECT_EQ(Count("Dynamite:Activated"), 1);
    // A known velocity shows whether a blast touched the fish: the first must leave it alone, the
    // last changes it to (-1, 10).
    fish.Body()->SetLinearVelocity(b2Vec2(-3.0f, 0.0f));

    Touch(dynamite, &floor);
    EXPECT_EQ(dynamite->GetCount(), 1);
    EXPECT_EQ(counter.exploded, 1);
    EXPECT_EQ(Count("Dynamite:Explode"), 1);
    EXPECT_FLOAT_EQ(dynamite->GetFadeProgress(), 1.0f);
    const b2Vec2 pushed = wood->GetVelocity();
    EXPECT_GT(pushed.x, 1.0f);
    EXPECT_EQ(outside->GetVelocity(), b2Vec2(0.0f, 0.0f));
    EXPECT_EQ(fish.GetVelocity(), b2Vec2(-3.0f, 0.0f)) << "the fish is never blown by it";

    // Six frames are 0.1 s, still inside the quarter second, so the next touch costs no stick.
    for (int frame = 0; frame < 6; ++frame)
    {
        dynamite->Update(FrameTime);
    }
    Touch(dynamite, &floor);
    EXPECT_EQ(counter.exploded, 1);
    EXPECT_EQ(dynamite->GetCount(), 1);

    // With these twelve the total is 18 frames or 0.3 s, so a touch counts again.
    for (int frame = 0; frame < 12; ++frame)
    {
        dynamite->Update(FrameTime);
    }
    Touch(dynamite, &floor);
    EXPECT_EQ(counter.exploded, 2);
    EXPECT_TRUE(dynamite->GetIsDetonated());
    EXPECT_EQ(fish.GetVelocity(), b2Vec2(-1.0f, 10.0f));
    EXPECT_GT(wood->GetVelocity().x, pushed.x);

    // Spent: the next rest ends it.
    EXPECT_TRUE(dynamite->IsAlive());
    dynamite->EndTurn();
    EXPECT_FALSE(dynamite->IsAlive());
    EXPECT_EQ(Count("Dynamite:Deactivated"), 1);
    // The counter is local while the dynamite lives until TearDown, so the hook has to go first.
    dynamite->Exploded.UnHook(&counter, &EventCounter::Exploded);
}

// The same in the running world: the fish lands on the floor and keeps resting on it, so every
// step reports a contact.
TEST_F(DynamiteTest, ALandingFishGoesOffOnItsOwnContacts)
{
    fish.SetPosition(b2Vec2(0.0f, 3.0f));
    fish.SetAwake(true);
    auto* dynamite = PickUp<DynamitePowerUp>(2);
    // The loop counter is a member, so the handler can note the frame in which each blast happens.
    struct Timer
    {
        int frame = 0;
        std::vector<int> blasts;
        void Exploded(DynamitePowerUp*) { blasts.push_back(frame); }
    } timer;
    dynamite->Exploded.Hook(&timer, &Timer::Exploded);
    for (; timer.frame < 90; ++timer.frame)
    {
        // Contacts are delivered within the world's step, before the power-ups advance, so a
        // blast's waiting time starts running in its own frame.
        simulation.Update(FrameTime);
        for (PowerUp* powerUp : list)
        {
            powerUp->Update(FrameTime);
        }
    }
    ASSERT_EQ(timer.blasts.size(), 2u);
    // The fall from 3 units takes some 0.6 s; the next blast waits a quarter second, counted
    // down by frames.
    EXPECT_GE(timer.blasts[0], 25);
    // A fall of 0.6 s is about 36 frames; the bounds of 25 and 45 leave room on both sides.
    EXPECT_LE(timer.blasts[0], 45);
    const int gap = timer.blasts[1] - timer.blasts[0];
    // A quarter second is 15 frames at 60 per second; a 16th is allowed because the steps of 1/60
    // are not exact in floating point.
    EXPECT_GE(gap, 15);
    EXPECT_LE(gap, 16);
    EXPECT_TRUE(dynamite->GetIsDetonated());
    dynamite->Exploded.UnHook(&timer, &Timer::Exploded);
}

TEST_F(DynamiteTest, CarriedIceMakesStoneBrittleAtOnceAndOnlyOnce)
{
    Block* stone = AddBlock(b2Vec2(5.0f, 0.5f), Orvane::BlockStone);
    Block* laterStone = AddBlock(b2Vec2(-5.0f, 0.5f), Orvane::BlockStone);
    // The dynamite is picked up before the ice here, while the fire test takes them the other way
    // round, so both orders of combining are covered.
    auto* dynamite = PickUp<DynamitePowerUp>(2);
    auto* ice = PickUp<IcePowerUp>();
    ASSERT_TRUE(dynamite->IsActive());
    ASSERT_TRUE(ice->IsActive());

    Touch(dynamite, &floor);
    EXPECT_TRUE(dynamite->IsIceExplosion());
    EXPECT_FALSE(dynamite->IsFireExplosion());
    // Read before the ice has been updated, so the blast itself must have applied the effect, to
    // the stones on both sides.
    EXPECT_FLOAT_EQ(ice->AffectedTime(stone), 2.6f);
    EXPECT_FLOAT_EQ(ice->AffectedTime(laterStone), 2.6f);
    EXPECT_EQ(Count("Ice:FreezeStarted"), 2);
    ice->Update(FrameTime);
    EXPECT_EQ(Count("Block:Frozen"), 2);

    // The ice was forgotten with that blast.
    for (int frame = 0; frame < 20; ++frame)
    {
        // Twenty frames are about 0.33 s, enough for the next touch to count.
        dynamite->Update(FrameTime);
    }
    Touch(dynamite, &floor);
    EXPECT_TRUE(dynamite->GetIsDetonated());
    EXPECT_FALSE(dynamite->IsIceExplosion());
    // Only the dynamite's link to the ice is dropped; the ice power-up goes on by itself.
    EXPECT_TRUE(ice->IsActive());
}

TEST_F(DynamiteTest, CarriedFireLightsWhatTheBlastPushedButNotWhatItDestroyed)
{
    Block* wood = AddBlock(b2Vec2(4.0f, 0.5f), Orvane::BlockWood);
    Block* pegged = AddBlock(b2Vec2(-4.0f, 0.5f), Orvane::BlockWood, true);
    auto* fire = PickUp<FirePowerUp>();
    auto* dynamite = PickUp<DynamitePowerUp>();

    Touch(dynamite, &floor);
    EXPECT_TRUE(dynamite->IsFireExplosion());
    EXPECT_TRUE(fire->IsBurning(wood));
    // The blast destroyed the static block and BlockDied took it out of the world, hence no body.
    // The fixture still owns the block, so asking the fire about it uses a valid pointer.
    EXPECT_EQ(pegged->Body(), nullptr);
    EXPECT_FALSE(fire->IsBurning(pegged));

    // The spent dynamite goes at the next shot; the fire it carried ends later on its own.
    dynamite->BeginTurn();
    Delete(dynamite);
    // The dynamite is already deleted, so ending the fire must not reach back to it.
    fire->Deactivate(false);
    EXPECT_FALSE(fire->IsActive());
}

TEST_F(DynamiteTest, NeverSetOffByAPickUpNorByStaticBodiesWhilePinsAreActive)
{
    Add(&pickUp);
    Block* loose = AddBlock(b2Vec2(6.0f, 0.5f), Orvane::BlockStone);
    auto* dynamite = PickUp<DynamitePowerUp>(3);
    Touch(dynamite, &pickUp);
    // Touching a pick-up uses no stick, so the count stays at 3.
    EXPECT_EQ(dynamite->GetCount(), 3);

    auto* pin = PickUp<Orvane::PinChusionPowerUp>();
    EXPECT_TRUE(dynamite->PinsActive());
    // The floor is static and is ignored while pins are active; the loose stone below is dynamic
    // and sets off a stick, taking the count from 3 to 2.
    Touch(dynamite, &floor);
    EXPECT_EQ(dynamite->GetCount(), 3);
    Touch(dynamite, loose);
    EXPECT_EQ(dynamite->GetCount(), 2);

    pin->Deactivate(false);
    EXPECT_FALSE(dynamite->PinsActive());
    // A single step of 0.3 s passes the quarter second, so only the pins could still hold back the
    // floor contact.
    dynamite->Update(0.3f);
    Touch(dynamite, &floor);
    EXPECT_EQ(dynamite->GetCount(), 1);
    EXPECT_EQ(Count("Dynamite:Explode"), 2);
}

// Power-ups leave the scene's list and are deleted while others still hold events of them.
TEST_F(DynamiteTest, DeletingAPowerUpLeavesNoOneCallingIt)
{
    auto* fire = PickUp<FirePowerUp>();
    auto* dynamite = PickUp<DynamitePowerUp>();
    EventCounter hud;
    fire->PowerUpDeactivated.Hook(&hud, &EventCounter::Deactivated);
    // The dynamite goes first while it still remembers the fire.
    dynamite->Deactivate(false);
    Delete(dynamite);
    fire->Deactivate(false);
    // Exactly one call: the listener's hook still works after the dynamite has gone.
    EXPECT_EQ(hud.deactivated, 1);
    fire->PowerUpDeactivated.UnHook(&hud, &EventCounter::Deactivated);

    // An ice goes first while a dynamite still remembers it.
    auto* ice = PickUp<IcePowerUp>();
    auto* carrier = PickUp<DynamitePowerUp>();
    // Deleted without being deactivated first, so its destruction alone must make the carrier
    // forget it; otherwise the touch below would use a freed object.
    Delete(ice);
    Touch(carrier, &floor);
    EXPECT_FALSE(carrier->IsIceExplosion());
    Delete(carrier);
    // Deactivating does not take a power-up out of the list, so the spent fire is still there.
    EXPECT_TRUE(list.size() == 1 && list[0] == fire);
}

} // namespace

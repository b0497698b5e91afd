/*
 * Runs the four kinds of power-up on a real fish and checks how they combine, how long they last
 * and which events they raise. Add repeats what picking one up does: the new power-up is
 * activated, appended to the list and then every entry combines with that list. Tests afterwards
 * drive turns, pulls and impacts by hand, without stepping the simulation, and read the result
 * from the power-ups, the fish and a shared journal of entries such as "Dynamite:Activated". Since
 * all cases of a test share one fish, a power-up has to be deactivated before the next case
 * starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/EventManager.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "Simulation/PowerUps/PinChusionPowerUp.h"
#include "Simulation/World/Simulation.h"

#include "NamedJournal.h"

using Orvane::DynamitePowerUp;
using Orvane::PowerUp;

namespace
{

// The fish resting on a static glass floor, and the game scene's list of power-ups with its
// way of adding one: make it, give it a count when one is asked for, activate it with the
// fish, append it, then let every power-up combine with the list in list order.
class PowerUpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simulation.AddObject(&floor);
        simulation.AddObject(&fish);
        for (const char* type : {"PowerUp", "Ice", "Dynamite", "PinCushion"})
        {
            // Each journal writes its own type in front of the event name, so the tests can tell
            // "PowerUp:InBowl" from "Dynamite:Deactivated". Fire has no journal here and is
            // checked through its state instead.
            Orvane::Utils::EventManager::Instance()->AddEventHandler(
                type, new NamedJournal(type, &journal));
        }
    }

    void TearDown() override
    {
        Orvane::Utils::EventManager::Instance()->DeleteAll();
        // The power-ups go while the fish they were activated with and the simulation that
        // supplied their contacter still exist.
        owned.clear();
        simulation.RemoveObject(&fish);
        simulation.RemoveObject(&floor);
    }

    // A negative count keeps the number the power-up starts with; zero or more replaces it before
    // activation. The returned pointer is borrowed and valid until owned is cleared.
    PowerUp* Add(PowerUp::PowerUpType type, int count = -1)
    {
        SimulationContacter* contacter = simulation.GetContacter();
        std::unique_ptr<PowerUp> made;
        switch (type)
        {
        case PowerUp::PowerUpFire:
            made = std::make_unique<Orvane::FirePowerUp>(contacter);
            break;
        case PowerUp::PowerUpPinCushion:
            made = std::make_unique<Orvane::PinChusionPowerUp>(contacter);
            break;
        case PowerUp::PowerUpDynamite:
            made = std::make_unique<DynamitePowerUp>(contacter);
            break;
        case PowerUp::PowerUpIce:
            made = std::make_unique<Orvane::IcePowerUp>(contacter);
            break;
        }
        // Taken before the move, which leaves made empty.
        PowerUp* powerUp = made.get();
        owned.push_back(std::move(made));
        if (count >= 0)
        {
            powerUp->SetCount(count);
        }
        powerUp->Activate(&fish);
        // The newcomer joins last and already active, so when the list combines, the older entries
        // meet it and it meets them. List order is therefore the order of picking up, on which the
        // results in CombinationTable depend.
        list.push_back(powerUp);
        CombineAll();
        return powerUp;
    }

    void CombineAll()
    {
        for (PowerUp* powerUp : list)
        {
            // Each power-up is handed the whole list, itself included, and ended ones stay in it
            // too.
            powerUp->CombinePowerUp(list);
        }
    }

    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    Orvane::Logic::Simulation simulation;
    Orvane::Block floor{b2Vec2(0.0f, -0.5f), b2Vec2(40.0f, 1.0f), 0.0f, true,
                        Orvane::BlockGlass,  Orvane::Shape20x160};
    Orvane::Fish fish{b2Vec2(0.0f, 1.4f), 1.3f};
    // Owns the power-ups, while list only borrows them. A test that clears owned and goes on must
    // clear list as well, or the next Add would combine through dangling pointers.
    std::vector<std::unique_ptr<PowerUp>> owned;
    std::vector<PowerUp*> list;
    std::vector<std::string> journal;
};

// One row of the table. Entry i of pickedUp, active and counts describes the same power-up, the
// i-th one picked up, so the three must have equal length.
struct CombinationCase
{
    const char* name;
    std::vector<PowerUp::PowerUpType> pickedUp;
    std::vector<bool> active;
    std::vector<int> counts;
    // For the case's active dynamite: whether its blast carries fire.
    bool blastCarriesFire;
};

TEST_F(PowerUpTest, CombinationTable)
{
    const PowerUp::PowerUpType fire = PowerUp::PowerUpFire;
    const PowerUp::PowerUpType ice = PowerUp::PowerUpIce;
    const PowerUp::PowerUpType pin = PowerUp::PowerUpPinCushion;
    const PowerUp::PowerUpType dynamite = PowerUp::PowerUpDynamite;
    // A second fire, ice or pin cushion replaces the first without adding up: fire then fire
    // leaves 2, not 4. Dynamite is the opposite: the older one stays and grows from 1 to 2, while
    // the newer one goes inactive with its own count still 1. Fire and ice put each other out, the
    // later one winning, so ice after dynamite and fire also takes the fire out of the blast.
    const std::vector<CombinationCase> cases{
        {"fire then fire", {fire, fire}, {false, true}, {2, 2}, false},
        {"ice then fire", {ice, fire}, {false, true}, {2, 2}, false},
        {"fire then ice", {fire, ice}, {false, true}, {2, 2}, false},
        {"dynamite then dynamite", {dynamite, dynamite}, {true, false}, {2, 1}, false},
        {"dynamite then fire", {dynamite, fire}, {true, true}, {1, 2}, true},
        {"fire then dynamite", {fire, dynamite}, {true, true}, {2, 1}, true},
        {"dynamite then fire then ice",
         {dynamite, fire, ice},
         {true, false, true},
         {1, 2, 2},
         false},
        {"pin then pin", {pin, pin}, {false, true}, {3, 3}, false},
        {"pin then fire", {pin, fire}, {true, true}, {3, 2}, false},
        {"ice then pin", {ice, pin}, {true, true}, {2, 3}, false},
    };
    for (const CombinationCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (PowerUp::PowerUpType type : c.pickedUp)
        {
            Add(type);
        }
        DynamitePowerUp* armed = nullptr;
        for (size_t i = 0; i < list.size(); ++i)
        {
            EXPECT_EQ(list[i]->IsActive(), c.active[i]) << "power-up " << i;
            EXPECT_EQ(list[i]->GetCount(), c.counts[i]) << "power-up " << i;
            if (list[i]->GetType() == PowerUp::PowerUpDynamite && list[i]->IsActive())
            {
                armed = static_cast<DynamitePowerUp*>(list[i]);
            }
        }
        if (armed != nullptr)
        {
            // The impact sets the dynamite off, so the kind of blast is read as it stands after
            // the explosion.
            armed->ImpulseContact(&fish, &floor, 1.0f, b2Vec2(0.0f, 1.0f));
            EXPECT_EQ(armed->IsFireExplosion(), c.blastCarriesFire);
        }
        for (PowerUp* powerUp : list)
        {
            // The next row uses the same fish, so nothing this row set on it may remain. Those
            // already inactive take the call without effect.
            powerUp->Deactivate(false);
        }
        list.clear();
        owned.clear();
    }
}

TEST_F(PowerUpTest, AnAbsorbedDynamiteEndsSilently)
{
    PowerUp* older = Add(PowerUp::PowerUpDynamite);
    auto* newer = static_cast<DynamitePowerUp*>(Add(PowerUp::PowerUpDynamite));
    int olderEnded = 0;
    struct Counter
    {
        int* ended;
        void Ended(PowerUp*) { ++*ended; }
    } counter{&olderEnded};
    // The older dynamite lives on in owned until TearDown, longer than the local counter, so the
    // hook has to be undone before the test returns.
    older->PowerUpDeactivated.Hook(&counter, &Counter::Ended);

    EXPECT_TRUE(newer->IsMerged());
    // The newer dynamite is inactive by now but has raised no event. The single entry found at the
    // end thus comes from the older one.
    EXPECT_EQ(Count("Dynamite:Deactivated"), 0);
    EXPECT_EQ(older->GetCount(), 2);
    // A merged dynamite never acts again.
    newer->ImpulseContact(&fish, &floor, 1.0f, b2Vec2(0.0f, 1.0f));
    EXPECT_EQ(Count("Dynamite:Explode"), 0);

    // With a count of 2 taken over from the merge, the end of one turn does not finish it.
    older->EndTurn();
    EXPECT_TRUE(older->IsActive());
    older->Deactivate(false);
    EXPECT_EQ(Count("Dynamite:Deactivated"), 1);
    older->PowerUpDeactivated.UnHook(&counter, &Counter::Ended);
    EXPECT_EQ(olderEnded, 1);
}

// Follows one dynamite that starts with a count of 1. Setting 1 again raises nothing, setting 2
// raises the first change, and one full turn adds two more, making 3. Once it has ended, a further
// turn must leave that at 3.
TEST_F(PowerUpTest, CountChangesAndIdempotentStates)
{
    PowerUp* dynamite = Add(PowerUp::PowerUpDynamite);
    int changes = 0;
    int ended = 0;
    struct Counter
    {
        int* changes;
        int* ended;
        void Changed(PowerUp*) { ++*changes; }
        void Ended(PowerUp*) { ++*ended; }
    } counter{&changes, &ended};
    dynamite->CountChanged.Hook(&counter, &Counter::Changed);
    dynamite->PowerUpDeactivated.Hook(&counter, &Counter::Ended);

    dynamite->SetCount(1);
    EXPECT_EQ(changes, 0);
    dynamite->SetCount(2);
    EXPECT_EQ(changes, 1);
    dynamite->BeginTurn();
    dynamite->EndTurn();
    EXPECT_EQ(changes, 3);

    dynamite->Activate(&fish);
    EXPECT_EQ(Count("Dynamite:Activated"), 1);
    dynamite->Deactivate(false);
    // The second call finds the dynamite already inactive, so it neither raises PowerUpDeactivated
    // again nor reports a bowl, although it passes true.
    dynamite->Deactivate(true);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Count("PowerUp:InBowl"), 0);
    dynamite->BeginTurn();
    dynamite->EndTurn();
    EXPECT_EQ(changes, 3);

    dynamite->CountChanged.UnHook(&counter, &Counter::Changed);
    dynamite->PowerUpDeactivated.UnHook(&counter, &Counter::Ended);
}

TEST_F(PowerUpTest, BowlEndsEveryPowerUpAndAFailedLevelAllButThePinCushion)
{
    Add(PowerUp::PowerUpPinCushion);
    Add(PowerUp::PowerUpFire);
    for (PowerUp* powerUp : list)
    {
        // The pin cushion answers false and is left alone, so only the fire reports
        // "PowerUp:InBowl" here.
        if (powerUp->ShouldDeactivateOnLevelFail())
        {
            powerUp->Deactivate(true);
        }
    }
    EXPECT_EQ(Count("PowerUp:InBowl"), 1);
    EXPECT_TRUE(list[0]->IsActive());
    EXPECT_FALSE(list[1]->IsActive());

    // An ended power-up can be activated again. Both are then active, and ending them adds two
    // entries to the one from before, which gives 3.
    list[1]->Activate(&fish);
    for (PowerUp* powerUp : list)
    {
        powerUp->Deactivate(true);
    }
    EXPECT_EQ(Count("PowerUp:InBowl"), 3);
}

// The frozen fish shows only its idle face while an ice or a dynamite with sticks is on it: one
// power-up letting go never undoes what another still active has set.
TEST_F(PowerUpTest, TheFishKeepsItsIdleFaceAndFrostWhileAnotherPowerUpHoldsThem)
{
    // Struck hard: without the idle face the fish shows its hit face.
    fish.ImpulseContact(&floor, 30.0f, b2Vec2(0.0f, 1.0f));
    const auto idleFace = [this] { return fish.GetState() == Orvane::Fish::Idle; };

    PowerUp* olderIce = Add(PowerUp::PowerUpIce);
    PowerUp* newerIce = Add(PowerUp::PowerUpIce);
    ASSERT_FALSE(olderIce->IsActive());
    // The older ice has let go of the fish at this point, yet face and frost must remain because
    // the newer one took them over.
    EXPECT_TRUE(idleFace());
    EXPECT_FLOAT_EQ(fish.GetFreezeProgress(), 1.0f);
    newerIce->Deactivate(false);
    EXPECT_FALSE(idleFace());
    EXPECT_FLOAT_EQ(fish.GetFreezeProgress(), 0.0f);

    struct Case
    {
        const char* name;
        bool iceEndsFirst;
    };
    for (const Case& c : {Case{"the ice ends first", true}, Case{"the dynamite ends first", false}})
    {
        SCOPED_TRACE(c.name);
        // The list is not cleared between cases, so the ended ices and dynamites of earlier steps
        // take part in each combination. They must not absorb or replace the new ones.
        PowerUp* dynamite = Add(PowerUp::PowerUpDynamite);
        PowerUp* ice = Add(PowerUp::PowerUpIce);
        PowerUp* first = c.iceEndsFirst ? ice : dynamite;
        PowerUp* second = c.iceEndsFirst ? dynamite : ice;
        first->Deactivate(false);
        EXPECT_TRUE(idleFace());
        second->Deactivate(false);
        EXPECT_FALSE(idleFace());
        EXPECT_FLOAT_EQ(fish.GetFreezeProgress(), 0.0f);
    }
}

// Shots fired (BeginTurn) and rests (EndTurn) after a pick-up during a shot: which turn ends
// each kind.
TEST_F(PowerUpTest, TurnsEachKindLasts)
{
    struct TurnCase
    {
        PowerUp::PowerUpType type;
        // Active after the rest that ends the pick-up's shot, then after each further shot
        // and rest.
        std::vector<bool> activeAfter;
    };
    const std::vector<TurnCase> cases{
        // rest, shot 1, rest, shot 2, rest
        {PowerUp::PowerUpFire, {true, true, true, true, false}},
        {PowerUp::PowerUpIce, {true, true, true, true, false}},
        // rest, shot 1, rest, shot 2, rest, shot 3
        {PowerUp::PowerUpPinCushion, {true, true, true, true, true, false}},
    };
    for (const TurnCase& c : cases)
    {
        SCOPED_TRACE(c.type);
        PowerUp* powerUp = Add(c.type);
        for (size_t step = 0; step < c.activeAfter.size(); ++step)
        {
            // Even steps are rests and odd steps are shots. Fire and ice, with a count of 2, end
            // at step 4, the rest after the second shot. The pin cushion, with 3, lasts through
            // the rest at step 4 and ends at step 5, as the third shot begins.
            if (step % 2 == 0)
            {
                powerUp->EndTurn();
            }
            else
            {
                powerUp->BeginTurn();
            }
            EXPECT_EQ(powerUp->IsActive(), c.activeAfter[step]) << "step " << step;
        }
        // Normally it has ended already and this does nothing; after a failed expectation it keeps
        // the power-up from reaching into the next case.
        powerUp->Deactivate(false);
        list.clear();
        owned.clear();
    }
}

TEST_F(PowerUpTest, ASpentDynamiteEndsAtTheNextPullRestOrShot)
{
    for (int ending = 0; ending < 3; ++ending)
    {
        SCOPED_TRACE(ending);
        auto* dynamite = static_cast<DynamitePowerUp*>(Add(PowerUp::PowerUpDynamite));
        // One whole shot uses up the single count, but without an impact the dynamite stays
        // active. The impact then detonates it and still does not end it; only the next pull, rest
        // or shot does, one for each value of ending.
        dynamite->BeginPull();
        dynamite->BeginTurn();
        dynamite->EndTurn();
        EXPECT_TRUE(dynamite->IsActive());
        dynamite->ImpulseContact(&fish, &floor, 1.0f, b2Vec2(0.0f, 1.0f));
        EXPECT_TRUE(dynamite->IsActive());
        EXPECT_TRUE(dynamite->GetIsDetonated());
        if (ending == 0)
        {
            dynamite->BeginPull();
        }
        else if (ending == 1)
        {
            dynamite->EndTurn();
        }
        else
        {
            dynamite->BeginTurn();
        }
        EXPECT_FALSE(dynamite->IsActive());
        EXPECT_FALSE(dynamite->IsAlive());
        list.clear();
        owned.clear();
    }
}

} // namespace

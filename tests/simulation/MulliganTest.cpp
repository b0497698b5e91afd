/*
 * Exercises the second chance after a shot: first a plain Mulligan on its own, then a
 * MulliganManager wired to a real simulation, fish and GameStats. Turns are driven through stats,
 * and stats.UseMulligan() is also how the tests reach the manager, which calls back into the
 * fixture to build power-ups and move the view. Those callbacks, the label power-ups and the item
 * write into one shared journal, so a test can compare the exact order of effects. A scenario runs
 * Reset, StartTurn, UseTail, TurnCompleted and UseMulligan, often clearing the journal just before
 * the last step.
 */
#include "Simulation/Rules/Mulligan.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Rules/MulliganManager.h"
#include "Simulation/World/Simulation.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Orvane::Fish;
using Orvane::GameStats;
using Orvane::Mulligan;
using Orvane::MulliganManager;
using Orvane::PowerUp;
using Orvane::Logic::Simulation;

namespace
{

using Journal = std::vector<std::string>;

std::string Text(const b2Vec2& p)
{
    // The casts drop the fraction, so (5.0, 5.0) is written as "5,5" and (20.0, 8.9) would be
    // written as "20,8".
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

// A pin cushion stand-in whose mulligan data is a label (the real one needs a pinned fish); it
// writes down what the mulligan asks of it.
class LabelPowerUp : public PowerUp
{
public:
    LabelPowerUp(std::string label, Journal* journal) : label(std::move(label)), journal(journal)
    {
        count = 3;
    }

    bool IsAlive() const override { return active; }
    PowerUpType GetType() const override { return PowerUpPinCushion; }
    void Clear() override { journal->push_back(label + " Clear"); }
    // Hands out the address of the member, so the data is valid only while this power-up lives.
    // UseMulliganData casts it back to std::string, so both must keep the same type.
    void* GetMulliganData() override { return &label; }
    void UseMulliganData(void* data, const b2Vec2& fishStart) override
    {
        const std::string given = data != nullptr ? *static_cast<std::string*>(data) : "null";
        journal->push_back(label + " UseMulliganData " + given + " at " + Text(fishStart));
    }

private:
    std::string label;
    Journal* journal = nullptr;
};

// An item that writes down what the mulligan asks of it.
class TestItem : public Orvane::Item
{
public:
    explicit TestItem(Journal* journal) : journal(journal) {}
    void MulliganRemember() override { journal->push_back("Item MulliganRemember"); }
    void MulliganUse() override { journal->push_back("Item MulliganUse"); }

private:
    Journal* journal = nullptr;
};

// Stands where the game screen stands: a real world with the fish, the game state, the lists
// of power-ups and items, the view, and the making of power-ups as a pick-up or a mulligan
// asks for them.
class MulliganTest : public ::testing::Test
{
protected:
    // item takes the address of journal, which is declared first and so is built before, and
    // destroyed after, the members that write to it.
    MulliganTest() : fish(b2Vec2(5.0f, 5.0f), 1.3f), item(&journal)
    {
        simulation.AddObject(&fish);
        items.push_back(&item);
        // The manager gets pointers to the lists, so power-ups that Add appends later are within
        // its reach.
        manager.Init(&stats, &fish, &powerUps, &items,
                     [this](const b2Vec2& p) { journal.push_back("View " + Text(p)); });
        manager.CreatePowerup.Hook(this, &MulliganTest::CreatePowerup);
        stats.TailsChanged.Hook(this, &MulliganTest::TailsChanged);
        stats.PowerUpPickedUp.Hook(this, &MulliganTest::PickedUp);
    }

    // A new power-up of the type for the fish, combined with the others as the scene does.
    PowerUp* Add(PowerUp::PowerUpType type, int count = -1)
    {
        std::unique_ptr<PowerUp> made;
        switch (type)
        {
        case PowerUp::PowerUpFire:
            made = std::make_unique<Orvane::FirePowerUp>(simulation.GetContacter());
            break;
        case PowerUp::PowerUpIce:
            made = std::make_unique<Orvane::IcePowerUp>(simulation.GetContacter());
            break;
        case PowerUp::PowerUpDynamite:
            made = std::make_unique<Orvane::DynamitePowerUp>(simulation.GetContacter());
            break;
        case PowerUp::PowerUpPinCushion:
            // The number is the size of owned before this power-up joins it: the first one made is
            // "pin 0" and its replacement "pin 1", which lets the journal tell them apart.
            made = std::make_unique<LabelPowerUp>("pin " + std::to_string(owned.size()), &journal);
            break;
        }
        PowerUp* powerUp = made.get();
        owned.push_back(std::move(made));
        // The default of -1 keeps the count the power-up starts with, such as 1 for dynamite. Zero
        // is a real count and is set.
        if (count >= 0)
        {
            powerUp->SetCount(count);
        }
        powerUp->Activate(&fish);
        // Hooked before the combining below, so a power-up that gives way to another there also
        // leaves a "Deactivated" line.
        powerUp->PowerUpDeactivated.Hook(this, &MulliganTest::Deactivated);
        powerUps.push_back(powerUp);
        // Runs over a copy, because powerUps itself is passed to CombinePowerUp and a change to it
        // would invalidate the loop's iterators.
        for (PowerUp* each : std::vector<PowerUp*>(powerUps))
        {
            each->CombinePowerUp(powerUps);
        }
        return powerUp;
    }

    void CreatePowerup(MulliganManager::PowerUpEvent* event)
    {
        journal.push_back("CreatePowerup " +
                          std::string(MulliganManager::Type2String(event->type)) + " " +
                          std::to_string(event->count));
        // Add runs first as an argument, so the power-up is already active and in the list when
        // stats announces it. The journal therefore reads "CreatePowerup" and then "PickedUp".
        stats.PowerupPickedUp(nullptr, Add(event->type, event->count));
    }

    void Deactivated(PowerUp* p)
    {
        journal.push_back(std::string("Deactivated ") + MulliganManager::Type2String(p->GetType()));
    }
    void PickedUp(PowerUp* p)
    {
        journal.push_back(std::string("PickedUp ") + MulliganManager::Type2String(p->GetType()));
    }
    void TailsChanged(GameStats* s) { journal.push_back("Tails " + std::to_string(s->GetTails())); }

    // The fish flies off somewhere else during the shot.
    void Fly()
    {
        // Both position and velocity differ from the start at (5, 5) at rest, so a mulligan that
        // restored only one of them would show.
        fish.SetPosition(b2Vec2(20.0f, 8.0f));
        fish.Body()->SetLinearVelocity(b2Vec2(7.0f, -2.0f));
    }

    // Uses the mulligan and returns its report to the debug log.
    std::string UseMulligan()
    {
        // The recorder has to exist with debug lines switched on before the mulligan runs, since
        // the report is read back from it afterwards.
        LogRecorder log;
        log.ShowDebug(true);
        stats.UseMulligan();
        return log.TextOf("MulliganManager");
    }

    Journal journal;
    Simulation simulation;
    Fish fish;
    GameStats stats;
    TestItem item;
    std::vector<Orvane::Item*> items;
    MulliganManager manager;
    // Keeps spent and replaced power-ups alive too, so the raw pointers in powerUps and the label
    // addresses stay valid. It is declared after simulation, so the power-ups are destroyed before
    // the contacter they were built with.
    std::vector<std::unique_ptr<PowerUp>> owned;
    std::vector<PowerUp*> powerUps;
};

// A use needs both an allowance and stock. A successful use takes one from the count and withdraws
// the allowance, so the loop grants it anew each time: 3, 2, 1, 0. A refused use raises no event
// and leaves the allowance as it was.
TEST(MulliganStockTest, ThreeUsesWhileAllowedThenNothing)
{
    Mulligan mulligan;
    struct Counter
    {
        int used = 0;
        int changes = 0;
        void Used(Mulligan*) { ++used; }
        void Changed(Mulligan*) { ++changes; }
    } counter;
    mulligan.Used.Hook(&counter, &Counter::Used);
    mulligan.CountChanged.Hook(&counter, &Counter::Changed);
    mulligan.AllowedChanged.Hook(&counter, &Counter::Changed);
    EXPECT_EQ(mulligan.GetCount(), 3);
    EXPECT_FALSE(mulligan.Allowed());

    mulligan.Use();
    EXPECT_EQ(counter.used, 0);
    EXPECT_EQ(counter.changes, 0);

    for (int i = 0; i < 3; ++i)
    {
        mulligan.SetAllowed(true);
        mulligan.Use();
        EXPECT_FALSE(mulligan.Allowed());
    }
    EXPECT_EQ(mulligan.GetCount(), 0);
    EXPECT_EQ(counter.used, 3);

    mulligan.SetAllowed(true);
    // Granting the allowance reports to the same counter as the count does, so it is zeroed here
    // to isolate what the refused Use raises.
    counter.changes = 0;
    mulligan.Use();
    EXPECT_EQ(counter.used, 3);
    EXPECT_EQ(counter.changes, 0);
    EXPECT_TRUE(mulligan.Allowed());

    mulligan.Reset();
    EXPECT_EQ(mulligan.GetCount(), 3);
    EXPECT_FALSE(mulligan.Allowed());
}

// The turn starts with one dynamite and ends with two fires, and the mulligan gives back both.
// Dynamite returns with its starting count of 1 although it was spent down to 0, and Fire keeps
// the 2 it had at the end.
TEST_F(MulliganTest, SpentAndPickedUpPowerUpsComeBackWithTheLargerCount)
{
    stats.Reset(4, nullptr, nullptr);
    PowerUp* dynamite = Add(PowerUp::PowerUpDynamite);
    ASSERT_EQ(dynamite->GetCount(), 1);

    stats.StartTurn();
    stats.UseTail();
    // The stick goes off and a fire is picked up during the shot.
    dynamite->SetCount(0);
    dynamite->Deactivate(false);
    Add(PowerUp::PowerUpFire);
    Fly();
    stats.TurnCompleted(false, false);
    journal.clear();

    const std::string printed = UseMulligan();

    // The old power-up is switched off before new ones are made, and the view moves last, once the
    // tails are back. The extra parentheses keep the commas in the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(journal, (Journal{"Deactivated Fire", "CreatePowerup Fire 2", "PickedUp Fire",
                                "CreatePowerup Dynamite 1", "PickedUp Dynamite", "Item MulliganUse",
                                "Tails 4", "View 5,5"}));
    EXPECT_EQ(printed, "\nSTARTING MULLIGAN \nStart of turn:Dynamite : 1 \nEnd of turn:Fire : 2 \n"
                       "Result:Fire : 2 \nDynamite : 1 \n");
    // Replaced power-ups stay in the list: the spent dynamite and the old fire come first, then
    // the recreated fire and dynamite.
    ASSERT_EQ(powerUps.size(), 4u);
    EXPECT_FALSE(powerUps[0]->IsActive());
    EXPECT_FALSE(powerUps[1]->IsActive());
    EXPECT_EQ(powerUps[2]->GetType(), PowerUp::PowerUpFire);
    EXPECT_EQ(powerUps[2]->GetCount(), 2);
    EXPECT_EQ(powerUps[3]->GetType(), PowerUp::PowerUpDynamite);
    EXPECT_EQ(powerUps[3]->GetCount(), 1);
    for (size_t i = 2; i < 4; ++i)
    {
        EXPECT_TRUE(powerUps[i]->IsActive());
        EXPECT_EQ(powerUps[i]->GetOwner(), &fish);
    }
    EXPECT_FLOAT_EQ(fish.GetPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(fish.GetPosition().y, 5.0f);
    EXPECT_FLOAT_EQ(fish.Body()->GetLinearVelocity().x, 0.0f);
    EXPECT_FLOAT_EQ(fish.Body()->GetLinearVelocity().y, 0.0f);
    EXPECT_EQ(stats.GetMulligan()->GetCount(), 2);
}

// The data comes from "pin 0", the cushion of the turn's start, but is handed to "pin 1", together
// with the start position of the fish. This happens after the tails return and before the view
// moves.
TEST_F(MulliganTest, EveryPowerUpIsClearedAndTheNewOneGetsTheDataOfTheTurnStart)
{
    stats.Reset(4, nullptr, nullptr);
    Add(PowerUp::PowerUpPinCushion);
    stats.StartTurn();
    stats.UseTail();
    stats.TurnCompleted(false, false);
    journal.clear();

    UseMulligan();

    EXPECT_EQ(journal,
              (Journal{"Deactivated Pin Cushion", "pin 0 Clear", "CreatePowerup Pin Cushion 3",
                       "PickedUp Pin Cushion", "Item MulliganUse", "Tails 4",
                       "pin 1 UseMulliganData pin 0 at 5,5", "View 5,5"}));
}

TEST_F(MulliganTest, TheShotsTailComesBackAndPickedUpTailsStay)
{
    struct Case
    {
        const char* name;
        int tailsAdded;
        int tailsAfter;
    };
    // Without a pick-up the tails go 4, 3 and back to 4. With one they go 4, 3, 6 and then 7, so
    // one tail is given back rather than the starting number restored.
    const Case cases[] = {{"no pick-up", 0, 4}, {"a tail pick-up worth 3", 3, 7}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        stats.Reset(4, nullptr, nullptr);
        stats.StartTurn();
        stats.UseTail();
        if (c.tailsAdded > 0)
        {
            stats.AddTails(c.tailsAdded);
        }
        stats.TurnCompleted(false, false);

        UseMulligan();

        EXPECT_EQ(stats.GetTails(), c.tailsAfter);
    }
}

// Both the fish and the turn's end report the bowl. The count still falls from 3 to 2, but the
// tail stays spent at 3, the ice stays active and the fish remains at x = 20.
TEST_F(MulliganTest, AFishInABowlSpendsTheMulliganAndRestoresNothing)
{
    stats.Reset(4, nullptr, nullptr);
    PowerUp* ice = Add(PowerUp::PowerUpIce);
    stats.StartTurn();
    stats.UseTail();
    Fly();
    fish.SetInWater(b2Vec2(20.0f, 9.0f), b2Vec2(1.0f, 0.1f), false);
    stats.TurnCompleted(false, true);
    journal.clear();

    EXPECT_EQ(UseMulligan(), "");

    EXPECT_EQ(stats.GetMulligan()->GetCount(), 2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(powerUps.size(), 1u);
    EXPECT_TRUE(ice->IsActive());
    EXPECT_EQ(stats.GetTails(), 3);
    EXPECT_FLOAT_EQ(fish.GetPosition().x, 20.0f);
}

TEST_F(MulliganTest, TurnStartLetsItemsRememberAndSnapshotsOnlyActivePowerUps)
{
    stats.Reset(4, nullptr, nullptr);
    // A deactivated fire stays in powerUps, so the snapshot has to skip it by its state and not by
    // its absence from the list.
    Add(PowerUp::PowerUpFire)->Deactivate(false);
    journal.clear();

    stats.StartTurn();
    EXPECT_EQ(journal, Journal{"Item MulliganRemember"});
    stats.UseTail();
    stats.TurnCompleted(false, false);

    // With both snapshots empty the report has no "Result:" part, and the list keeps its single
    // entry because nothing is recreated.
    EXPECT_EQ(UseMulligan(), "\nSTARTING MULLIGAN \nStart of turn:End of turn:\n");
    EXPECT_EQ(powerUps.size(), 1u);
}

// Numbers outside the four known types, negative ones included, give "Unknown" instead of a null
// pointer, so the name can go straight into a string.
TEST(MulliganManagerTest, NamesThePowerUpTypes)
{
    EXPECT_STREQ(MulliganManager::Type2String(0), "Fire");
    EXPECT_STREQ(MulliganManager::Type2String(1), "Pin Cushion");
    EXPECT_STREQ(MulliganManager::Type2String(2), "Dynamite");
    EXPECT_STREQ(MulliganManager::Type2String(3), "Ice");
    EXPECT_STREQ(MulliganManager::Type2String(7), "Unknown");
    EXPECT_STREQ(MulliganManager::Type2String(-1), "Unknown");
}

} // namespace

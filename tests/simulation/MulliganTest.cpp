#include "Simulation/Mulligan.h"
#include "Simulation/Fish.h"
#include "Simulation/GameStats.h"
#include "Simulation/MulliganManager.h"
#include "Simulation/Simulation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Orvane::Fish;
using Orvane::GameStats;
using Orvane::Mulligan;
using Orvane::Logic::Simulation;

namespace
{

using Journal = std::vector<std::string>;

std::string Text(const b2Vec2& p)
{
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

// Stands for a power-up as the mulligan sees it: type, uses, activity and its mulligan data.
class TestPowerUp
{
public:
    enum PowerUpType
    {
        Fire = 0,
        PinCushion = 1,
        Dynamite = 2,
        Ice = 3
    };

    TestPowerUp(PowerUpType type, int count, Journal* journal)
        : type(type), count(count), journal(journal)
    {
    }

    bool IsActive() const { return active; }
    PowerUpType GetType() const { return type; }
    int GetCount() const { return count; }
    void* GetMulliganData() const { return data; }
    void Deactivate(bool levelEnd)
    {
        journal->push_back(Name() + " Deactivate" + (levelEnd ? " at level end" : ""));
        active = false;
    }
    void Clear() { journal->push_back(Name() + " Clear"); }
    // The data is a label, written into the journal.
    void UseMulliganData(void* mulliganData, const b2Vec2& fishStart)
    {
        const std::string label =
            mulliganData != nullptr ? *static_cast<std::string*>(mulliganData) : "null";
        journal->push_back(Name() + " UseMulliganData " + label + " at " + Text(fishStart));
    }

    std::string Name() const;

    PowerUpType type = Fire;
    int count = 0;
    bool active = true;
    std::string* data = nullptr;
    Journal* journal = nullptr;
};

// An item that writes down what the mulligan asks of it.
class TestItem : public Orvane::Item
{
public:
    explicit TestItem(Journal* journal) : journal(journal) {}
    void MulliganRemember() override { journal->push_back("Item MulliganRemember"); }
    void MulliganUse() override { journal->push_back("Item MulliganUse"); }
    Journal* journal = nullptr;
};

class TestCamera
{
public:
    explicit TestCamera(Journal* journal) : journal(journal) {}
    void Center(const b2Vec2& p) { journal->push_back("Camera Center " + Text(p)); }
    void ResetSmoothness() { journal->push_back("Camera ResetSmoothness"); }
    Journal* journal = nullptr;
};

using MulliganManager = Orvane::MulliganManager<TestPowerUp, TestCamera>;

std::string TestPowerUp::Name() const
{
    return MulliganManager::Type2String(type) + std::string(" ") + std::to_string(count);
}

// Stands where the game screen stands: a real world with the fish, the game state, the lists
// of power-ups and items, and the re-creation of power-ups that a mulligan asks for.
class MulliganTest : public ::testing::Test
{
protected:
    MulliganTest() : fish(b2Vec2(5.0f, 5.0f), 1.3f), item(&journal), camera(&journal)
    {
        simulation.AddObject(&fish);
        items.push_back(&item);
        manager.Init(&stats, &fish, &powerUps, &items, &camera);
        manager.CreatePowerup.Hook(this, &MulliganTest::CreatePowerup);
        stats.TailsChanged.Hook(this, &MulliganTest::TailsChanged);
    }

    TestPowerUp* Add(TestPowerUp::PowerUpType type, int count)
    {
        owned.push_back(std::make_unique<TestPowerUp>(type, count, &journal));
        powerUps.push_back(owned.back().get());
        return owned.back().get();
    }

    void CreatePowerup(MulliganManager::PowerUpEvent* event)
    {
        journal.push_back("CreatePowerup " +
                          std::string(MulliganManager::Type2String(event->type)) + " " +
                          std::to_string(event->count));
        Add(event->type, event->count);
    }

    void TailsChanged(GameStats* s) { journal.push_back("Tails " + std::to_string(s->GetTails())); }

    // The fish flies off somewhere else during the shot.
    void Fly()
    {
        fish.SetPosition(b2Vec2(20.0f, 8.0f));
        fish.Body()->SetLinearVelocity(b2Vec2(7.0f, -2.0f));
    }

    Journal journal;
    Simulation simulation;
    Fish fish;
    GameStats stats;
    std::vector<std::unique_ptr<TestPowerUp>> owned;
    std::vector<TestPowerUp*> powerUps;
    TestItem item;
    std::vector<Orvane::Item*> items;
    TestCamera camera;
    MulliganManager manager;
};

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
    counter.changes = 0;
    mulligan.Use();
    EXPECT_EQ(counter.used, 3);
    EXPECT_EQ(counter.changes, 0);
    EXPECT_TRUE(mulligan.Allowed());

    mulligan.Reset();
    EXPECT_EQ(mulligan.GetCount(), 3);
    EXPECT_FALSE(mulligan.Allowed());
}

TEST_F(MulliganTest, RestoresTheShotInOrder)
{
    stats.Reset(4, nullptr, nullptr);
    std::string stick = "the first stick";
    TestPowerUp* dynamite = Add(TestPowerUp::Dynamite, 1);
    dynamite->data = &stick;

    stats.StartTurn();
    stats.UseTail();
    // The stick goes off and a fire is picked up during the shot.
    dynamite->count = 0;
    dynamite->active = false;
    Add(TestPowerUp::Fire, 2);
    Fly();
    stats.TurnCompleted(false, false);
    journal.clear();

    testing::internal::CaptureStdout();
    stats.UseMulligan();
    const std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ(journal, (Journal{"Dynamite 0 Deactivate", "Dynamite 0 Clear", "Fire 2 Deactivate",
                                "Fire 2 Clear", "CreatePowerup Fire 2", "CreatePowerup Dynamite 1",
                                "Item MulliganUse", "Tails 4", "Fire 2 UseMulliganData null at 5,5",
                                "Dynamite 1 UseMulliganData the first stick at 5,5",
                                "Camera Center 5,5", "Camera ResetSmoothness"}));
    // The re-created power-ups are active, in the list after the old ones.
    ASSERT_EQ(powerUps.size(), 4u);
    EXPECT_TRUE(powerUps[2]->IsActive());
    EXPECT_TRUE(powerUps[3]->IsActive());
    EXPECT_EQ(printed, "\nSTARTING MULLIGAN \nStart of turn:Dynamite : 1 \nEnd of turn:Fire : 2 \n"
                       "Result:Fire : 2 \nDynamite : 1 \n");
    EXPECT_FLOAT_EQ(fish.GetPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(fish.GetPosition().y, 5.0f);
    EXPECT_FLOAT_EQ(fish.Body()->GetLinearVelocity().x, 0.0f);
    EXPECT_FLOAT_EQ(fish.Body()->GetLinearVelocity().y, 0.0f);
    EXPECT_EQ(stats.GetMulligan()->GetCount(), 2);
}

TEST_F(MulliganTest, TheShotsTailComesBackAndPickedUpTailsStay)
{
    struct Case
    {
        const char* name;
        int tailsAdded;
        int tailsAfter;
    };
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

        testing::internal::CaptureStdout();
        stats.UseMulligan();
        testing::internal::GetCapturedStdout();

        EXPECT_EQ(stats.GetTails(), c.tailsAfter);
    }
}

TEST_F(MulliganTest, AFishInABowlSpendsTheMulliganAndRestoresNothing)
{
    stats.Reset(4, nullptr, nullptr);
    Add(TestPowerUp::Ice, 2);
    stats.StartTurn();
    stats.UseTail();
    Fly();
    fish.SetInWater(b2Vec2(20.0f, 9.0f), b2Vec2(1.0f, 0.1f), false);
    stats.TurnCompleted(false, true);
    journal.clear();

    testing::internal::CaptureStdout();
    stats.UseMulligan();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    EXPECT_EQ(stats.GetMulligan()->GetCount(), 2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(powerUps.size(), 1u);
    EXPECT_EQ(stats.GetTails(), 3);
    EXPECT_FLOAT_EQ(fish.GetPosition().x, 20.0f);
}

TEST_F(MulliganTest, TurnStartLetsItemsRememberAndSnapshotsOnlyActivePowerUps)
{
    stats.Reset(4, nullptr, nullptr);
    TestPowerUp* spent = Add(TestPowerUp::Fire, 0);
    spent->active = false;
    journal.clear();

    stats.StartTurn();
    EXPECT_EQ(journal, Journal{"Item MulliganRemember"});
    stats.UseTail();
    stats.TurnCompleted(false, false);

    testing::internal::CaptureStdout();
    stats.UseMulligan();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nSTARTING MULLIGAN \nStart of turn:End of turn:");
    EXPECT_EQ(powerUps.size(), 1u);
}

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

/*
 * Feeds toys to a SlotMachine and checks what it scores, the order in which it raises its events,
 * and how it empties itself after the third toy. Typed events reach Watcher through hooks, and
 * named ones reach NamedEvents through the shared EventManager. Both write to one journal, so a
 * single list comparison also checks how the two kinds interleave. The machine is empty again by
 * the time the third AddSlot returns, so the score, kind and slots have to be read inside the
 * cash-out event.
 */
#include "Simulation/Rules/SlotMachine.h"
#include "Core/EventHandler.h"
#include "Core/EventManager.h"
#include "Simulation/Objects/Toy.h"
#include "engine/base/Log.h"

#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Orvane::ORVToyType;
using Orvane::SlotMachine;
using Orvane::Toy;

namespace
{

using Journal = std::vector<std::string>;

// The caller keeps ownership. The machine is handed raw pointers, so each test holds its toys in
// unique_ptrs while it uses the machine.
std::unique_ptr<Toy> MakeToy(ORVToyType type)
{
    return std::make_unique<Toy>(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, type);
}

// Writes the named events of type "SlotMachine" into the journal.
class NamedEvents : public Orvane::Utils::EventHandler<SlotMachine>
{
public:
    explicit NamedEvents(Journal* journal) : journal(journal) {}

    void Invoked(SlotMachine* /*machine*/, const std::string& eventName, void* data) override
    {
        // The suffix makes a non-null data pointer visible: the expected entries have none, so
        // they also check that data is null.
        journal->push_back("named " + eventName + (data == nullptr ? "" : " with data"));
    }

private:
    Journal* journal = nullptr;
};

// Follows a machine's typed events; at the cash-out it notes what the full machine shows.
struct Watcher
{
    // The hooks store this object's address, so a Watcher must stay where it was built while the
    // machine can still raise events.
    explicit Watcher(SlotMachine* machine, Journal* journal) : journal(journal)
    {
        machine->SlotAdded.Hook(this, &Watcher::SlotAdded);
        machine->CashOut.Hook(this, &Watcher::CashOut);
        machine->WasReset.Hook(this, &Watcher::WasReset);
    }

    void SlotAdded(SlotMachine* machine)
    {
        // Reading the count inside the event shows that the toy is already in its slot when
        // SlotAdded is raised.
        journal->push_back("SlotAdded " + std::to_string(machine->GetCount()));
    }
    void CashOut(SlotMachine* machine)
    {
        journal->push_back("CashOut");
        score = machine->GetScore();
        kind = machine->GetKind();
        for (int i = 0; i < 3; ++i)
        {
            slots.push_back(machine->GetSlot(i));
        }
        // This calls AddSlot again from within the third AddSlot, while the machine still holds
        // three toys.
        if (extraToy != nullptr)
        {
            machine->AddSlot(extraToy);
        }
    }
    void WasReset(SlotMachine*) { journal->push_back("WasReset"); }

    Journal* journal = nullptr;
    // Minus one matches no expected score or kind, so a cash-out that is never raised fails the
    // comparison.
    int score = -1;
    int kind = -1;
    std::vector<Toy*> slots;
    // Offered to the machine from inside its cash-out.
    Toy* extraToy = nullptr;
};

class SlotMachineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Orvane::Utils::EventManager::Instance()->AddEventHandler("SlotMachine",
                                                                 new NamedEvents(&journal));
    }

    // The manager outlives the fixture and its handler points at this fixture's journal, so the
    // handlers are dropped before the journal is destroyed.
    void TearDown() override { Orvane::Utils::EventManager::Instance()->DeleteAll(); }

    Journal journal;
    LogRecorder log;
};

TEST_F(SlotMachineTest, TheThirdToyCashesOutByTheNumberOfDistinctTypes)
{
    struct Case
    {
        const char* name;
        ORVToyType toys[3];
        int score;
        int kind;
    };
    // The kind is the size of the largest group of equal toys. Ball, car, ball has two distinct
    // types, giving kind 2 and 10000; the pair need not be adjacent.
    const Case cases[] = {
        {"three of a kind", {Orvane::ToyCar, Orvane::ToyCar, Orvane::ToyCar}, 25000, 3},
        {"two of a kind", {Orvane::ToyBall, Orvane::ToyCar, Orvane::ToyBall}, 10000, 2},
        {"the pair at the end", {Orvane::ToyTeddy, Orvane::ToyDoll, Orvane::ToyDoll}, 10000, 2},
        {"all different", {Orvane::ToyBall, Orvane::ToyDuck, Orvane::ToySheep}, 5000, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SlotMachine machine;
        Watcher watcher(&machine, &journal);
        std::unique_ptr<Toy> toys[3] = {MakeToy(c.toys[0]), MakeToy(c.toys[1]), MakeToy(c.toys[2])};
        journal.clear();

        // Score and kind stay 0 until the machine is full, even when the first two toys already
        // match, as in the first case.
        for (int i = 0; i < 2; ++i)
        {
            machine.AddSlot(toys[i].get());
            EXPECT_EQ(machine.GetCount(), i + 1);
            EXPECT_FALSE(machine.IsFull());
            EXPECT_EQ(machine.GetScore(), 0);
            EXPECT_EQ(machine.GetKind(), 0);
        }
        machine.AddSlot(toys[2].get());

        EXPECT_EQ(watcher.score, c.score);
        EXPECT_EQ(watcher.kind, c.kind);
        // The cash-out sees the three toys in slot order; afterwards the machine is empty.
        EXPECT_EQ(watcher.slots, (std::vector<Toy*>{toys[0].get(), toys[1].get(), toys[2].get()}));
        // For each step the typed event comes before the named one. The named cash-out is spelled
        // "Cashout", unlike the typed CashOut, and the reset appears as a typed event alone.
        EXPECT_EQ(journal, (Journal{"SlotAdded 1", "named SlotAdded", "SlotAdded 2",
                                    "named SlotAdded", "SlotAdded 3", "named SlotAdded", "CashOut",
                                    "named Cashout", "WasReset"}));
        EXPECT_EQ(machine.GetCount(), 0);
        EXPECT_EQ(machine.GetSlot(0), nullptr);
        EXPECT_EQ(machine.GetScore(), 0);
    }
}

TEST_F(SlotMachineTest, AFourthToyStartsTheNextRound)
{
    SlotMachine machine;
    Watcher watcher(&machine, &journal);
    std::unique_ptr<Toy> toys[4] = {MakeToy(Orvane::ToyBall), MakeToy(Orvane::ToyCar),
                                    MakeToy(Orvane::ToyDuck), MakeToy(Orvane::ToyHorse)};
    for (auto& toy : toys)
    {
        machine.AddSlot(toy.get());
    }

    // The third toy cashed out and emptied the machine, so the fourth lands in slot 0. Indexes 3
    // and -1 lie outside the three slots and give null, just like the empty slot 1.
    EXPECT_EQ(machine.GetCount(), 1);
    EXPECT_EQ(machine.GetSlot(0), toys[3].get());
    EXPECT_EQ(machine.GetSlot(1), nullptr);
    EXPECT_EQ(machine.GetSlot(3), nullptr);
    EXPECT_EQ(machine.GetSlot(-1), nullptr);
}

TEST_F(SlotMachineTest, AToyOfferedDuringTheCashOutIsRefusedAndLogged)
{
    SlotMachine machine;
    Watcher watcher(&machine, &journal);
    std::unique_ptr<Toy> toys[3] = {MakeToy(Orvane::ToyBall), MakeToy(Orvane::ToyBall),
                                    MakeToy(Orvane::ToyBall)};
    std::unique_ptr<Toy> late = MakeToy(Orvane::ToyCar);
    watcher.extraToy = late.get();

    // Null is dropped without a log line: the one line counted at the end belongs to the late toy.
    machine.AddSlot(nullptr);
    EXPECT_EQ(machine.GetCount(), 0);
    for (auto& toy : toys)
    {
        machine.AddSlot(toy.get());
    }

    EXPECT_EQ(watcher.score, 25000);
    // The refused toy is not kept for the next round, or the count would be 1 here.
    EXPECT_EQ(machine.GetCount(), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("!IsFull()"), std::string::npos);
}

} // namespace

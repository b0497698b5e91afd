/*
 * Checks how the event manager routes Invoke by type name, walks its handlers on Update, and owns
 * and deletes them. The tests register handlers that write their calls and their own deletion as
 * text into one journal, then compare the whole list, so order and lifetime are checked together.
 * The manager is a single shared instance whose entries would outlast a test, so the fixture
 * empties the table after each one.
 */
#include "Core/EventManager.h"
#include "Core/EventHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Orvane::Utils::EventHandler;
using Orvane::Utils::EventManager;

namespace
{

struct Thing
{
    int id = 0;
};

// A handler that logs what reaches it into a journal shared by the test, including its own
// deletion.
class RecordingHandler : public EventHandler<Thing>
{
public:
    RecordingHandler(std::string name, std::vector<std::string>* journal)
        : name(std::move(name)), journal(journal)
    {
    }
    ~RecordingHandler() override { journal->push_back(name + " deleted"); }

    void Invoked(Thing* object, const std::string& eventName, void* data) override
    {
        // The object is dereferenced here, so a test must pass a real one. The data pointer is
        // only compared with null and stored, never read through.
        journal->push_back(name + " " + eventName + " " + std::to_string(object->id) +
                           (data != nullptr ? " data" : " null"));
        lastData = data;
    }
    void Update(float dt) override { journal->push_back(name + " update " + std::to_string(dt)); }

    std::string name;
    std::vector<std::string>* journal = nullptr;
    void* lastData = nullptr;
};

class EventManagerTest : public ::testing::Test
{
protected:
    // This body runs before the members are destroyed, so the journal still exists when the
    // handlers' destructors write to it. Handlers left in the shared instance would keep a pointer
    // to a dead journal.
    ~EventManagerTest() override { EventManager::Instance()->DeleteAll(); }

    using Journal = std::vector<std::string>;
    Journal journal;
    EventManager* manager = EventManager::Instance();
};

TEST_F(EventManagerTest, RoutesByExactTypeNameAndPassesDataUnchanged)
{
    Thing thing;
    thing.id = 4;
    manager->Invoke("Fish", &thing, "Fired"); // nothing registered yet

    auto* fish = new RecordingHandler("fish", &journal);
    manager->AddEventHandler("Fish", fish);
    manager->AddEventHandler("Block", new RecordingHandler("block", &journal));

    int stars = 3;
    manager->Invoke("Fish", &thing, "Fired");
    manager->Invoke("Fish", &thing, "Splash", &stars);
    // The manager owns the handler, so this pointer may be read only until the entry is replaced
    // or the table is emptied.
    EXPECT_EQ(fish->lastData, &stars);
    // This name differs from a registered one only in case, and the next was never registered, so
    // neither call may leave a journal entry.
    manager->Invoke("fish", &thing, "Fired");
    manager->Invoke("Poke", &thing, "Poked");
    manager->Invoke("Block", &thing, "Destroyed");

    EXPECT_EQ(journal,
              (Journal{"fish Fired 4 null", "fish Splash 4 data", "block Destroyed 4 null"}));
}

TEST_F(EventManagerTest, UpdatesInNameOrderAndDeleteAllEmptiesTable)
{
    manager->AddEventHandler("PowerUp", new RecordingHandler("powerup", &journal));
    manager->AddEventHandler("Fish", new RecordingHandler("fish", &journal));
    manager->AddEventHandler("Block", new RecordingHandler("block", &journal));
    // Registered as PowerUp, Fish, Block but served as Block, Fish, PowerUp: the names decide the
    // order, not the registration.
    manager->Update(0.5f);
    EXPECT_EQ(journal, (Journal{"block update 0.500000", "fish update 0.500000",
                                "powerup update 0.500000"}));

    journal.clear();
    manager->DeleteAll();
    EXPECT_EQ(journal, (Journal{"block deleted", "fish deleted", "powerup deleted"}));

    journal.clear();
    Thing thing;
    // With the table empty, neither call may reach a handler; a leftover entry would point to a
    // deleted object.
    manager->Update(1.0f);
    manager->Invoke("Fish", &thing, "Fired");
    EXPECT_EQ(journal, Journal{});
}

TEST_F(EventManagerTest, ReplacedHandlerIsDeletedAndSamePointerKept)
{
    auto* second = new RecordingHandler("second", &journal);
    manager->AddEventHandler("Fish", new RecordingHandler("first", &journal));
    manager->AddEventHandler("Fish", second);
    EXPECT_EQ(journal, (Journal{"first deleted"}));

    manager->AddEventHandler("Fish", second); // registering it again must not delete it
    Thing thing;
    manager->Invoke("Fish", &thing, "Fired");
    manager->Update(0.25f);
    EXPECT_EQ(journal, (Journal{"first deleted", "second Fired 0 null", "second update 0.250000"}));
}

// A handler whose update registers others under names before and after its own, or empties the
// table: the walk goes on in name order from its name, and stops when nothing is left.
class RegisteringHandler : public RecordingHandler
{
public:
    using RecordingHandler::RecordingHandler;
    void Update(float dt) override
    {
        RecordingHandler::Update(dt);
        EventManager* manager = EventManager::Instance();
        if (clearTable)
        {
            // This deletes the running handler as well, so the function must return without
            // touching a member again.
            manager->DeleteAll();
            return;
        }
        // Anchor sorts before Changer, so the current walk has passed it and it first updates on
        // the next one. Toy sorts after and is still reached. Fish replaces an existing entry,
        // which is deleted before the walk gets to it.
        manager->AddEventHandler("Anchor", new RecordingHandler("anchor", journal));
        manager->AddEventHandler("Toy", new RecordingHandler("toy", journal));
        manager->AddEventHandler("Fish", new RecordingHandler("fish", journal));
    }
    bool clearTable = false;
};

TEST_F(EventManagerTest, HandlerChangingTheTableWhileUpdatingKeepsTheWalkInOrder)
{
    manager->AddEventHandler("Block", new RecordingHandler("block", &journal));
    auto* changer = new RegisteringHandler("changer", &journal);
    manager->AddEventHandler("Changer", changer);
    manager->AddEventHandler("Fish", new RecordingHandler("old fish", &journal));
    manager->Update(1.0f);
    EXPECT_EQ(journal,
              (Journal{"block update 1.000000", "changer update 1.000000", "old fish deleted",
                       "fish update 1.000000", "toy update 1.000000"}));

    journal.clear();
    // The pointer is still valid because the first pass never replaced Changer. In the second pass
    // Anchor, Block and Changer update, then the table is emptied, so Fish and Toy are deleted
    // without an update.
    changer->clearTable = true;
    manager->Update(2.0f);
    EXPECT_EQ(journal, (Journal{"anchor update 2.000000", "block update 2.000000",
                                "changer update 2.000000", "anchor deleted", "block deleted",
                                "changer deleted", "fish deleted", "toy deleted"}));
}

} // namespace

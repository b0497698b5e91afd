/*
 * Saves records through the global IUserDefaults instance and reads them back with newly built
 * stores on the same folder. Restart must run before a Progress is made, because the record loads
 * from the global instance in its constructor.
 */
#include "Core/Datarizer.h"
#include "Core/IUserDefaults.h"
#include "Simulation/Progress/EngineUserDefaults.h"
#include "engine/base/UserDefaults.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "support/DatarizedRecord.h"

using Orvane::EngineUserDefaults;
using Orvane::IUserDefaults;

namespace
{

// A chapter-like record, loaded from the store when it is made.
struct Progress : DatarizedRecord
{
    explicit Progress(const std::string& prefix) : DatarizedRecord(prefix) { data.Load(); }
};

class DatarizerStoreTest : public ::testing::Test
{
protected:
    // The body of a destructor runs before the members are destroyed, so the global pointer is
    // cleared while the adapter it names still exists.
    ~DatarizerStoreTest() override { IUserDefaults::SetInstance(nullptr); }

    // A new store on the same folder, as after a restart of the game.
    void Restart()
    {
        // Taken down from the outside in: first the global pointer, then the adapter, and only
        // then the store the adapter was built on.
        IUserDefaults::SetInstance(nullptr);
        game.reset();
        store = std::make_unique<engine::UserDefaults>(folder.path);
        game = std::make_unique<EngineUserDefaults>(*store);
        IUserDefaults::SetInstance(game.get());
    }

    TempFolder folder{"orvane-datarizer"};
    std::unique_ptr<engine::UserDefaults> store;
    std::unique_ptr<EngineUserDefaults> game;
};

TEST_F(DatarizerStoreTest, SavedFieldsSurviveARestart)
{
    Restart();
    {
        Progress kitchen("Kitchen");
        EXPECT_EQ(kitchen.stars, 0);
        kitchen.unlocked = true;
        kitchen.stars = 42;
        kitchen.score = 123456;
        kitchen.ratio = 0.1f;
        kitchen.name = "Kitchen\nbowl";
        kitchen.data.Save();

        Progress playRoom("PlayRoom");
        playRoom.stars = 5;
        playRoom.data.Save();
    }
    // The stored key is the record's prefix followed by the field's name.
    EXPECT_TRUE(store->GetBool("KitchenUnlocked", false));
    // Nothing but the folder is carried over, so the values must be on disk before the restart.
    ASSERT_TRUE(store->Flush());

    Restart();
    Progress kitchen("Kitchen");
    EXPECT_TRUE(kitchen.unlocked);
    EXPECT_EQ(kitchen.stars, 42);
    EXPECT_EQ(kitchen.score, 123456);
    // Compared exactly, so the stored form must not round the float.
    EXPECT_EQ(kitchen.ratio, 0.1f);
    EXPECT_EQ(kitchen.name, "Kitchen\nbowl");
    EXPECT_EQ(Progress("PlayRoom").stars, 5);
    EXPECT_EQ(Progress("LivingRoom").stars, 0);
}

} // namespace

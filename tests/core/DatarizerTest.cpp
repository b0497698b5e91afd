/*
 * Checks how Datarizer moves values between an owner's variables and an IUserDefaults store. An
 * in-memory store is installed as the global instance for each fixture test, so saves land in maps
 * that the test can read or alter directly. Values pass through bound pointers on Save and Load,
 * or singly through the Write and Read calls, under a key made of the prefix followed by the name.
 * The last test runs with no store installed.
 */
#include "Core/Datarizer.h"
#include "Core/IUserDefaults.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/DatarizedRecord.h"

using Orvane::Datarizer;
using Orvane::IUserDefaults;

namespace
{

// A store in memory that remembers the order of the keys written.
class MemoryDefaults : public IUserDefaults
{
public:
    bool GetBool(const std::string& key, bool defaultValue) override
    {
        return Get(bools, key, defaultValue);
    }
    int GetInt(const std::string& key, int defaultValue) override
    {
        return Get(ints, key, defaultValue);
    }
    float GetFloat(const std::string& key, float defaultValue) override
    {
        return Get(floats, key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) override
    {
        return Get(strings, key, defaultValue);
    }

    void SetBool(const std::string& key, bool value) override { Set(bools, key, value); }
    void SetInt(const std::string& key, int value) override { Set(ints, key, value); }
    void SetFloat(const std::string& key, float value) override { Set(floats, key, value); }
    void SetString(const std::string& key, const std::string& value) override
    {
        Set(strings, key, value);
    }

    std::map<std::string, bool> bools;
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
    // Gets one entry per write, repeats included, and is never cleared here, so its size counts
    // all writes since the store was built.
    std::vector<std::string> written;

private:
    template <class V>
    static V Get(const std::map<std::string, V>& table, const std::string& key, V defaultValue)
    {
        // Looks up with find because operator[] would insert an entry, and a mere read would then
        // make the key look stored.
        auto found = table.find(key);
        return found == table.end() ? defaultValue : found->second;
    }
    template <class V> void Set(std::map<std::string, V>& table, const std::string& key, V value)
    {
        table[key] = value;
        written.push_back(key);
    }
};

using Record = DatarizedRecord;

class DatarizerTest : public ::testing::Test
{
protected:
    // The store member is already constructed when this body runs, and the destructor body clears
    // the global pointer before the member is destroyed, so the instance never dangles.
    DatarizerTest() { IUserDefaults::SetInstance(&store); }
    ~DatarizerTest() override { IUserDefaults::SetInstance(nullptr); }

    MemoryDefaults store;
};

TEST_F(DatarizerTest, LoadFromFreshStoreKeepsOwnerValues)
{
    Record record("Kitchen");
    // Differs from the 0 that an untouched record holds, so the check below can tell a kept value
    // from a reset one.
    record.stars = 7;
    record.data.Load();
    EXPECT_FALSE(record.unlocked);
    EXPECT_EQ(record.stars, 7);
    EXPECT_EQ(record.score, 0);
    EXPECT_EQ(record.ratio, 0.5f);
    EXPECT_EQ(record.name, "none");
    EXPECT_TRUE(store.written.empty());
}

TEST_F(DatarizerTest, SaveWritesWholeGroupUnderPrefixInTableThenKeyOrder)
{
    Record record("Kitchen");
    record.unlocked = true;
    record.stars = 3;
    record.score = 4200;
    record.ratio = 0.25f;
    record.name = "bowl";
    record.data.Save();

    // Keys go out by type: bool, int, float, then string. Within the ints they are sorted, so
    // Score precedes Stars.
    EXPECT_EQ(store.written,
              (std::vector<std::string>{"KitchenUnlocked", "KitchenScore", "KitchenStars",
                                        "KitchenRatio", "KitchenName"}));
    EXPECT_TRUE(store.bools.at("KitchenUnlocked"));
    EXPECT_EQ(store.ints.at("KitchenStars"), 3);
    EXPECT_EQ(store.ints.at("KitchenScore"), 4200);
    EXPECT_EQ(store.floats.at("KitchenRatio"), 0.25f);
    EXPECT_EQ(store.strings.at("KitchenName"), "bowl");

    // A second record starts from its own defaults, so matching values can only have come from the
    // store.
    Record again("Kitchen");
    again.data.Load();
    EXPECT_TRUE(again.unlocked);
    EXPECT_EQ(again.stars, 3);
    EXPECT_EQ(again.score, 4200);
    EXPECT_EQ(again.ratio, 0.25f);
    EXPECT_EQ(again.name, "bowl");
}

TEST_F(DatarizerTest, PrefixesSeparateOwners)
{
    Record kitchen("Kitchen");
    Record playRoom("PlayRoom");
    kitchen.stars = 9;
    kitchen.data.Save();
    playRoom.data.Load();
    EXPECT_EQ(playRoom.stars, 0);
    playRoom.stars = 2;
    playRoom.data.Save();

    // Shares the first record's prefix and reads 9, which shows that saving 2 under PlayRoom left
    // Kitchen's entry alone.
    Record sharing("Kitchen");
    sharing.data.Load();
    EXPECT_EQ(sharing.stars, 9);
}

TEST_F(DatarizerTest, RepeatedKeyKeepsLastPointer)
{
    int first = 1;
    int second = 2;
    Datarizer data;
    data.prefix = "PlayerData";
    data.Add("API", &first);
    data.Add("API", &second);
    data.Save();
    EXPECT_EQ(store.written, std::vector<std::string>{"PlayerDataAPI"});
    EXPECT_EQ(store.ints.at("PlayerDataAPI"), 2);

    // Changes the map directly, bypassing Set, so the write log stays at one entry.
    store.ints["PlayerDataAPI"] = 5;
    data.Load();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 5);

    data.Clear();
    data.Save();
    // The log still holds only the first save's entry: after Clear, Save has nothing to write.
    EXPECT_EQ(store.written.size(), 1u);
}

TEST_F(DatarizerTest, SingleValuesAndTextStayStrings)
{
    Datarizer data;
    data.prefix = "PlayerData";
    data.Write("Music", false);
    // A string literal converts to bool more readily than to std::string in overload resolution,
    // so the text could land in the bool table; the count of 0 below rules that out.
    data.Write("Title", "Orvane");
    EXPECT_FALSE(store.bools.at("PlayerDataMusic"));
    EXPECT_EQ(store.strings.at("PlayerDataTitle"), "Orvane");
    EXPECT_EQ(store.bools.count("PlayerDataTitle"), 0u);
    EXPECT_FALSE(data.ReadBool("Music", true));
    EXPECT_TRUE(data.ReadBool("Sound", true));
    EXPECT_EQ(data.ReadString("Title", ""), "Orvane");
    EXPECT_EQ(data.ReadInt("Missing", -3), -3);
    EXPECT_EQ(data.ReadFloat("Missing", 1.5f), 1.5f);
}

// Uses plain TEST because the fixture would install a store.
TEST(DatarizerWithoutStoreTest, KeepsValuesWhenNoStoreIsSet)
{
    IUserDefaults::SetInstance(nullptr);
    Record record("Kitchen");
    record.stars = 4;
    record.data.Save();
    record.data.Load();
    EXPECT_EQ(record.stars, 4);
    // Gives the fallback 11, not the record's 4: the earlier Save left nothing to read back.
    EXPECT_EQ(record.data.ReadInt("Stars", 11), 11);
}

} // namespace

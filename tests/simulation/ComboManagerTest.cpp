/*
 * Checks how combination tables are loaded from XML and how three toy types become a name and a
 * multiplier. The fixture points the engine's asset roots at the test data folder before a test
 * and clears them afterwards, while its recorder keeps the log lines that loading produces. Most
 * tests build a ComboManager of their own, load one or more files into it and then query it. One
 * of them clears the roots itself to read the game's own table, and the last uses the static
 * functions alone.
 */
#include "Simulation/Rules/ComboManager.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Orvane::ComboInfo;
using Orvane::ComboManager;
using Orvane::ORVToyType;

namespace
{

// The combination files of the test data folder as the game's assets; log lines captured.
class ComboManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { engine::Files::SetAssetRoots({ORVANE_TEST_DATA_DIR}); }

    // The roots are set through a static call and so outlast the fixture; left in place, they
    // would steer the file lookups of tests that run later.
    void TearDown() override { engine::Files::SetAssetRoots({}); }

    LogRecorder log;
};

TEST_F(ComboManagerTest, ReadsCombinationsAtAnyDepthAndTheLastDisplayNames)
{
    ComboManager combos;
    combos.LoadXml("comboDefinitions.xml");

    // The recorder is a fixture member and starts afresh for each test, so an empty list means
    // this one load logged nothing.
    EXPECT_TRUE(log.lines.empty());
    // The later "Combos" replaces the default name only.
    EXPECT_EQ(combos.GetDefaultName(), "Odd Ones");
    EXPECT_EQ(combos.GetTwoOfAKindName(), "Pair");
    EXPECT_EQ(combos.GetThreeOfAKindName(), "Triple");
    const std::vector<ComboInfo>& table = combos.GetCombos();
    // Asserted, because the checks below index up to entry 4 and would read past the end of a
    // shorter table.
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0].first, "teddy");
    EXPECT_EQ(table[0].second, "");
    EXPECT_EQ(table[1].first, "duck");
    EXPECT_EQ(table[1].second, "horse");
    EXPECT_EQ(table[1].name, "Farm Yard");
    EXPECT_EQ(table[2].second, "teddy");
    EXPECT_EQ(table[2].name, "Night Ride");
    EXPECT_EQ(table[4].third, "car");
}

TEST_F(ComboManagerTest, NamesThreeToysByTheBestMatchingCombination)
{
    ComboManager combos;
    combos.LoadXml("comboDefinitions.xml");

    struct Case
    {
        const char* name;
        ORVToyType a;
        ORVToyType b;
        ORVToyType c;
        const char* combo;
        int multiplier;
    };
    // Lies outside the named toy types; ToyName gives an empty text for it, as the last test
    // checks.
    const auto outside = static_cast<ORVToyType>(7);
    // In the first case horse, teddy and duck contain both toys of entry 1 (duck, horse). That
    // beats entry 0, which needs only the teddy, although entry 0 comes earlier in the table. The
    // multiplier belongs to the winning entry and not to the number of equal toys: three teddies
    // give "Bear Hug" with 1, not 3.
    const Case cases[] = {
        {"two names beat one; the earlier of two equal matches wins", Orvane::ToyHorse,
         Orvane::ToyTeddy, Orvane::ToyDuck, "Farm Yard", 2},
        {"a nested combination", Orvane::ToyHorse, Orvane::ToyTeddy, Orvane::ToyBall, "Night Ride",
         2},
        {"ball and ball need two balls", Orvane::ToyBall, Orvane::ToyCar, Orvane::ToyDuck,
         "Odd Ones", 1},
        {"ball and ball in any slots", Orvane::ToyBall, Orvane::ToyCar, Orvane::ToyBall,
         "Bouncy Pair", 2},
        {"three names", Orvane::ToyCar, Orvane::ToyCar, Orvane::ToyCar, "Traffic Jam", 3},
        {"three of a kind without a combination", Orvane::ToySheep, Orvane::ToySheep,
         Orvane::ToySheep, "Triple", 3},
        {"two of a kind without a combination", Orvane::ToyDoll, Orvane::ToySheep, Orvane::ToyDoll,
         "Pair", 2},
        {"one name taken once of three", Orvane::ToyTeddy, Orvane::ToyTeddy, Orvane::ToyTeddy,
         "Bear Hug", 1},
        {"an unknown type matches nothing but still counts as a type", outside, outside,
         Orvane::ToyBall, "Pair", 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // No case expects -1, so a call that leaves the multiplier unwritten fails the check
        // below.
        int multiplier = -1;
        EXPECT_EQ(combos.GetComboName(c.a, c.b, c.c, &multiplier), c.combo);
        EXPECT_EQ(multiplier, c.multiplier);
        // A caller that needs only the name may pass null, and the name must not change because of
        // it.
        EXPECT_EQ(combos.GetComboName(c.a, c.b, c.c, nullptr), c.combo);
    }
}

TEST_F(ComboManagerTest, ACombinationWithoutToysWinsOnlyWhenNothingElseMatches)
{
    ComboManager combos;
    // The catch-all is loaded first and so stands ahead of the other entries. Three cars must
    // still find "Traffic Jam", which shows that a match by names beats position. Three sheep
    // match no named toys, so the catch-all wins with its own multiplier of 0 and also displaces
    // the "Triple" name.
    combos.LoadXml("comboCatchAll.xml");
    combos.LoadXml("comboDefinitions.xml");

    int multiplier = -1;
    EXPECT_EQ(combos.GetComboName(Orvane::ToyCar, Orvane::ToyCar, Orvane::ToyCar, &multiplier),
              "Traffic Jam");
    EXPECT_EQ(multiplier, 3);
    EXPECT_EQ(
        combos.GetComboName(Orvane::ToySheep, Orvane::ToySheep, Orvane::ToySheep, &multiplier),
        "Anything Goes");
    EXPECT_EQ(multiplier, 0);
}

TEST_F(ComboManagerTest, AMissingOrBrokenFileIsLoggedAndAddsNothing)
{
    ComboManager combos;
    combos.LoadXml("comboMissing.xml");
    // Asserted, because back() on an empty vector is undefined.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("comboMissing.xml is missing or empty"), std::string::npos);

    combos.LoadXml("comboBroken.xml");
    ASSERT_FALSE(log.lines.empty());
    // Lines of the first load are still in the recorder, so the file name in the text is what ties
    // the last line to this load.
    EXPECT_NE(log.lines.back().find("comboBroken.xml could not be parsed"), std::string::npos);

    EXPECT_TRUE(combos.GetCombos().empty());
    EXPECT_EQ(combos.GetDefaultName(), "");
    // Without names a cash-out is named with an empty text; the multiplier still follows the
    // distinct types.
    int multiplier = -1;
    EXPECT_EQ(combos.GetComboName(Orvane::ToyBall, Orvane::ToyBall, Orvane::ToyCar, &multiplier),
              "");
    EXPECT_EQ(multiplier, 2);
}

TEST_F(ComboManagerTest, TheGamesOwnFileGivesNamesForEveryCashOut)
{
    // Undoes what SetUp did, so that the name is looked up where the engine searches when no roots
    // are given.
    engine::Files::SetAssetRoots({});
    ComboManager combos;
    combos.LoadXml("ComboDefinitions.xml");

    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(combos.GetCombos().empty());
    EXPECT_FALSE(combos.GetDefaultName().empty());
    EXPECT_FALSE(combos.GetTwoOfAKindName().empty());
    EXPECT_FALSE(combos.GetThreeOfAKindName().empty());
    for (const ComboInfo& combo : combos.GetCombos())
    {
        SCOPED_TRACE(combo.name);
        EXPECT_FALSE(combo.name.empty());
        for (const std::string* toy : {&combo.first, &combo.second, &combo.third})
        {
            // Every toy a combination names is one of the seven.
            bool known = toy->empty();
            // Relies on the toy types being consecutive from ToyBall to ToyTeddy; a type added
            // outside that range would not be tried here.
            for (int type = Orvane::ToyBall; type <= Orvane::ToyTeddy; ++type)
            {
                known = known || *toy == ComboManager::ToyName(static_cast<ORVToyType>(type));
            }
            EXPECT_TRUE(known) << *toy;
        }
    }
}

TEST_F(ComboManagerTest, TheGameSharesOneTable)
{
    EXPECT_EQ(ComboManager::Instance(), ComboManager::Instance());
    EXPECT_EQ(ComboManager::ToyName(Orvane::ToyTeddy), "teddy");
    EXPECT_EQ(ComboManager::ToyName(static_cast<ORVToyType>(7)), "");
}

} // namespace

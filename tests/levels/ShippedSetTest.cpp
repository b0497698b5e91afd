/*
 * Checks how ShippedSet reads the three chapter lists, which faults it finds in their entries and
 * how it judges a whole set of level reports. The calls are given no folder: they work on what the
 * test has written into its AssetFolder, so lists and level files are written first. CheckLists
 * takes the entries from ReadLists, while CheckSet takes hand-made reports and also looks at the
 * level files they name. Faults come back as sentences, and the tests search them for telling
 * parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedSet.h"
#include "support/AssetFolder.h"

using LevelCheck::LevelReport;
using LevelCheck::ShippedSet;

namespace
{

// True if one fault or more contains the part. It is a plain, case-sensitive search, so a short
// part such as "Room2" also rules out longer names that contain it.
bool Mentions(const std::vector<std::string>& faults, const std::string& part)
{
    for (const std::string& fault : faults)
    {
        if (fault.find(part) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

// A small level with content, so that of the names listed below "missing or empty" fits
// Missing.xml alone.
const char* const Room =
    R"(<Level name="Room" shots="3"><FishBowl position="600,130" size="323,200"/></Level>)";

} // namespace

TEST(ShippedSet, ListsAreSplitAsTheGameSplitsThem)
{
    AssetFolder assets;
    // The three lists differ in their line ends: CR LF with a blank last line, a lone CR without a
    // final line end, and LF with a blank first line. Blank lines make no entry and take no index,
    // so Five.xml still gets index 0.
    assets.Write("Levels_Playroom.txt", "One.xml\r\nTwo.xml\r\n\r\n");
    assets.Write("Levels_Livingroom.txt", "Three.xml\rFour.xml");
    assets.Write("Levels_Kitchen.txt", "\nFive.xml\n");
    const std::vector<ShippedSet::Entry> entries = ShippedSet::ReadLists();
    // Stops the test on a wrong count, because the loop below indexes arrays of five by entry
    // number.
    ASSERT_EQ(entries.size(), 5u);
    const char* const files[] = {"One.xml", "Two.xml", "Three.xml", "Four.xml", "Five.xml"};
    const int chapters[] = {0, 0, 1, 1, 2};
    const int indices[] = {0, 1, 0, 1, 0};
    for (size_t i = 0; i < entries.size(); ++i)
    {
        EXPECT_EQ(entries[i].file, files[i]);
        EXPECT_EQ(entries[i].chapter, chapters[i]);
        EXPECT_EQ(entries[i].index, indices[i]);
    }
}

TEST(ShippedSet, ListEntriesMustExistEndInXmlAndKeepTheirStoredKeysApart)
{
    AssetFolder assets;
    for (const char* file :
         {"Room1.xml", "Room2.xml", "Kitchen.xml", "room3.XML", "levels/Room4.xml"})
    {
        assets.Write(file, Room);
    }
    // Room1.xml stands in two lists on purpose. The stored key is the name without ".xml" plus
    // "Stars", so both entries lead to Room1Stars, and Kitchen.xml leads to KitchenStars.
    assets.Write("Levels_Playroom.txt", "Room1.xml\nMissing.xml\nroom3.XML\n");
    assets.Write("Levels_Livingroom.txt", "Room2.xml\nRoom1.xml\nlevels/Room4.xml\n");
    assets.Write("Levels_Kitchen.txt", "Kitchen.xml\n");
    const std::vector<std::string> faults = ShippedSet::CheckLists(ShippedSet::ReadLists());
    EXPECT_TRUE(Mentions(faults, "\"Missing.xml\": the level file is missing or empty"));
    EXPECT_TRUE(Mentions(faults, "\"room3.XML\": a level file name must end in \".xml\""));
    EXPECT_TRUE(Mentions(faults, "\"levels/Room4.xml\": name the level file without a folder"));
    // The same file in two lists shares its stored stars; a level named after a chapter
    // shares that chapter's.
    EXPECT_TRUE(Mentions(faults, "its stored key Room1Stars is also the key of"));
    EXPECT_TRUE(
        Mentions(faults, "its stored key KitchenStars is also the key of the chapter Kitchen"));
    // Room2.xml exists, is well named and is listed once, so no fault may name it.
    EXPECT_FALSE(Mentions(faults, "Room2"));
    EXPECT_TRUE(Mentions(faults, "Levels_Kitchen.txt lists 1 levels, not 15"));
}

TEST(ShippedSet, TheSetMustBeWonWithStarsThatUnlockTheChaptersAndGrowHarder)
{
    AssetFolder assets;
    std::string playRoom;
    std::string livingRoom;
    std::vector<LevelReport> reports;
    for (int chapter = 0; chapter < 2; ++chapter)
    {
        // Fifteen levels is the length CheckLists expects of a list.
        for (int index = 0; index < 15; ++index)
        {
            const std::string file =
                std::string(chapter == 0 ? "Play" : "Living") + std::to_string(index) + ".xml";
            // Each level a little different, so no two are copies.
            assets.Write(file, std::string(R"(<Level name="Room" shots="3"><Toy position=")") +
                                   std::to_string(100 + 100 * index) + "," +
                                   std::to_string(50 + 100 * chapter) +
                                   R"(" size="40,40" type="duck"/></Level>)");
            (chapter == 0 ? playRoom : livingRoom) += file + "\n";
            LevelReport report;
            std::snprintf(report.file, sizeof(report.file), "%s", file.c_str());
            report.chapter = chapter;
            report.index = index;
            report.shots = 3;
            report.plan.won = true;
            report.plan.steps = 1;
            // Two stars a level: 30 in the PlayRoom opens the LivingRoom, 60 in all would
            // open the Kitchen.
            report.plan.stars = 2;
            // Copied after the stars are set, so best starts with the same win and two stars.
            report.best = report.plan;
            report.sampled = 10;
            // The PlayRoom gets easier towards its end, the LivingRoom harder.
            report.sampledWins = chapter == 0 ? index * 10 / 15 : 9 - index * 9 / 15;
            reports.push_back(report);
        }
    }
    assets.Write("Levels_Playroom.txt", playRoom);
    assets.Write("Levels_Livingroom.txt", livingRoom);
    const std::vector<std::string> faults = ShippedSet::CheckSet(reports);
    EXPECT_TRUE(Mentions(faults, "three stars on 0 of 30 levels"));
    // 15 levels with 2 stars give 30, exactly the number needed, so reaching the threshold is
    // enough.
    EXPECT_FALSE(Mentions(faults, "unlock LivingRoom"));
    EXPECT_TRUE(Mentions(faults, "PlayRoom does not grow harder"));
    EXPECT_FALSE(Mentions(faults, "LivingRoom does not grow harder"));
    EXPECT_FALSE(Mentions(faults, "near copies"));

    // With one star a level the PlayRoom's 15 stars do not open the LivingRoom.
    for (LevelReport& report : reports)
    {
        // plan.stars stays at 2, so the fault expected below shows that the unlocking total is
        // taken from best.
        report.best.stars = 1;
    }
    EXPECT_TRUE(Mentions(ShippedSet::CheckSet(reports), "unlock LivingRoom (30 stars needed)"));

    // A level that is a copy of another is reported.
    assets.Write("Living14.xml", ReadBytes(assets / "Living13.xml"));
    EXPECT_TRUE(
        Mentions(ShippedSet::CheckSet(reports),
                 "LivingRoom 14 (Living13.xml) and LivingRoom 15 (Living14.xml) are near copies"));
}

/*
 * Checks the level authoring rules against small rooms written as XML text. Room wraps a test's
 * objects in a level that otherwise keeps the rules, so a reported fault comes from what the test
 * added or replaced. CheckFile judges the text and the chapter it belongs to, while CheckStart
 * needs the level written to the asset folder and loaded into a player first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuthoringRules.h"
#include "LevelPlayer.h"
#include "support/AssetFolder.h"
#include "support/QuietLog.h"
#include "support/QuietStandardOutput.h"

using LevelCheck::AuthoringRules;
using Orvane::LevelChapter;

namespace
{

// A room that keeps every rule: floor, settings with shots and both thresholds, a breakable
// block of its shape, a toy and a bowl of the picture's shape wide enough to swim in.
const char* const Header =
    R"(<Level name="Fine Room" shots="3" pointsFor2Stars="1000" pointsFor3Stars="2000" startPosition="100,46">)";
// Positions are centres: the floor covers y 0 to 30, so an object stands on it when its y less
// half its height is 30. The bowl below does, with 105 - 75.
const char* const Floor = R"(<Block position="500,15" size="1000,30" type="earth" static="true"/>)";
// 242 by 150 keeps the 538:333 shape, as 150 * 538 / 333 is about 242.3.
const char* const Bowl = R"(<FishBowl position="700,105" size="242,150"/>)";

// A test passes its own header to break a rule about the level's settings; the floor and the bowl
// are always added.
std::string Room(const std::string& objects, const std::string& header = Header)
{
    return header + std::string(Floor) + Bowl + objects + "</Level>";
}

// Looks for part of a message, so the tests do not depend on its full wording. An empty list gives
// false.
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

} // namespace

TEST(AuthoringRules, AWellMadeRoomHasNoFault)
{
    const std::string room =
        Room(R"(<Block position="300,70" size="20,80" type="wood" shape="20x80"/>
        <Toy position="400,50" size="40,40" type="duck"/>
        <Powerup position="200,200" size="40,40" type="tail power" value="2" static="true"/>)");
    EXPECT_TRUE(AuthoringRules::CheckFile(room, LevelChapter::PlayRoom).empty());
}

TEST(AuthoringRules, EachBrokenRuleIsOneClearFault)
{
    struct Case
    {
        const char* what;
        std::string room;
        // The furniture rules depend on the chapter: the same stove is a fault in the living room
        // and fine in the kitchen.
        LevelChapter::ChapterName chapter;
        const char* fault;
    };
    // Each room breaks one rule and keeps the neighbouring ones. The narrow bowl of 113 by 70
    // still has the 538:333 shape, and the squashed one of 300 by 100 is wide enough. The
    // cupboard's bottom is at 135 - 75 = 60, 30 above the floor's top. The fridge stands on the
    // floor, at 180 - 150 = 30, but reaches up to 330. The last case does not use Room, because a
    // repeated attribute already makes the text malformed XML.
    const Case cases[] = {
        {"a toy below the floor line", Room(R"(<Toy position="400,-5" size="40,40" type="duck"/>)"),
         LevelChapter::PlayRoom, "below y = 0"},
        {"a block left of the room",
         Room(R"(<Block position="-20,70" size="20,80" type="wood" shape="20x80"/>)"),
         LevelChapter::PlayRoom, "left of x = 0"},
        {"no thresholds", Room("", R"(<Level name="Bare" shots="3" startPosition="100,46">)"),
         LevelChapter::PlayRoom, "star thresholds"},
        {"thresholds the wrong way round",
         Room(
             "",
             R"(<Level name="Bare" shots="3" pointsFor2Stars="3000" pointsFor3Stars="2000" startPosition="100,46">)"),
         LevelChapter::PlayRoom, "star thresholds"},
        {"two and three stars at the same score",
         Room(
             "",
             R"(<Level name="Bare" shots="3" pointsFor2Stars="2000" pointsFor3Stars="2000" startPosition="100,46">)"),
         LevelChapter::PlayRoom, "star thresholds"},
        {"no shots",
         Room(
             "",
             R"(<Level name="Bare" pointsFor2Stars="1000" pointsFor3Stars="2000" startPosition="100,46">)"),
         LevelChapter::PlayRoom, "no shots"},
        {"no name",
         Room(
             "",
             R"(<Level shots="3" pointsFor2Stars="1000" pointsFor3Stars="2000" startPosition="100,46">)"),
         LevelChapter::PlayRoom, "no name"},
        {"a second settings element",
         Room(
             R"(<LevelExtra name="again" shots="3" pointsFor2Stars="1000" pointsFor3Stars="2000" startPosition="100,46"/>)"),
         LevelChapter::PlayRoom, "elements whose names begin with \"Level\""},
        {"a bowl too narrow to swim in", Room(R"(<FishBowl position="300,70" size="113,70"/>)"),
         LevelChapter::PlayRoom, "narrower than the fish's swim"},
        {"a squashed bowl", Room(R"(<FishBowl position="300,70" size="300,100"/>)"),
         LevelChapter::PlayRoom, "538:333"},
        {"a tail pick-up without tails",
         Room(R"(<Powerup position="200,200" size="40,40" type="tail power" static="true"/>)"),
         LevelChapter::PlayRoom, "whole number of tails"},
        {"a misspelt material",
         Room(R"(<Block position="300,70" size="20,80" type="ston" shape="20x80"/>)"),
         LevelChapter::PlayRoom, "unknown block material"},
        {"a misspelt toy", Room(R"(<Toy position="400,50" size="40,40" type="ducky"/>)"),
         LevelChapter::PlayRoom, "unknown toy type"},
        {"glass with a shape",
         Room(
             R"(<Block position="300,70" size="20,80" type="glass" shape="20x80" static="true"/>)"),
         LevelChapter::PlayRoom, "glass and grass"},
        {"a breakable block without a shape",
         Room(R"(<Block position="300,70" size="20,80" type="stone"/>)"), LevelChapter::PlayRoom,
         "needs a shape"},
        {"a plank stretched across its shape",
         Room(R"(<Block position="300,40" size="80,20" type="wood" shape="20x80"/>)"),
         LevelChapter::PlayRoom, "does not fit its shape"},
        {"a loose table", Room(R"(<Block position="300,40" size="200,20" type="table"/>)"),
         LevelChapter::PlayRoom, "must be static"},
        {"a stove outside the kitchen",
         Room(R"(<Block position="300,105" size="150,150" type="earth3" static="true"/>)"),
         LevelChapter::LivingRoom, "outside the kitchen"},
        {"a cupboard floating above the floor",
         Room(R"(<Block position="300,135" size="150,150" type="earth2" static="true"/>)"),
         LevelChapter::Kitchen, "does not stand on the floor"},
        {"a fridge into the decor strip",
         Room(R"(<Block position="300,180" size="120,300" type="earth3" static="true"/>)"),
         LevelChapter::Kitchen, "decor strip"},
        {"text that is no XML", "<Level name=\"x\" name=\"y\"/>", LevelChapter::PlayRoom,
         "does not parse"},
    };
    for (const Case& c : cases)
    {
        const std::vector<std::string> faults = AuthoringRules::CheckFile(c.room, c.chapter);
        EXPECT_TRUE(Mentions(faults, c.fault)) << c.what;
        // With the check above this means exactly one fault, so a broken rule must not set off
        // others.
        EXPECT_LE(faults.size(), 1u) << c.what << ": " << (faults.empty() ? "" : faults.back());
    }
}

TEST(AuthoringRules, KitchenFurnitureOnTheFloorAndBelowTheDecorIsFine)
{
    // Both pieces reach from 30 to 180, so they stand on the floor and end below the decor strip
    // that the fridge of 330 runs into.
    const std::string room =
        Room(R"(<Block position="300,105" size="150,150" type="earth3" static="true"/>
        <Block position="500,105" size="200,150" type="earth2" static="true"/>)");
    EXPECT_TRUE(AuthoringRules::CheckFile(room, LevelChapter::Kitchen).empty());
}

// The fish must rest where the level puts it, with room above for the drop that brings it in.
TEST(AuthoringRules, TheFishMustRestAtItsStartWithRoomAbove)
{
    QuietStandardOutput quietOutput;
    SilenceLog();
    AssetFolder assets;
    struct Case
    {
        const char* what;
        const char* start;
        const char* extra;
        // Null when the start is expected to have no fault.
        const char* fault;
    };
    // A fish resting on the floor has its position at 46, 16 above the floor's top of 30; a start
    // at 300 leaves it in the air. The shelf covers x 40 to 160 and y 90 to 110, straight above
    // the start. The last block ends at y 28, below the floor's top, so the fish still rests at
    // 46.
    const Case cases[] = {
        {"resting on the floor", "100,46", "", nullptr},
        {"high in the air", "100,300", "", "comes to rest at"},
        {"under a shelf", "100,46",
         R"(<Block position="100,100" size="120,20" type="glass" static="true"/>)",
         "in the way of the fish's drop"},
        {"over a pit", "100,46",
         R"(<Block position="100,14" size="60,28" type="glass" static="true"/>)", nullptr},
    };
    for (const Case& c : cases)
    {
        // The raw text stops inside the startPosition attribute, so that each case can add its own
        // start and close the tag.
        const std::string header =
            std::string(
                R"(<Level name="Start" shots="3" pointsFor2Stars="1" pointsFor3Stars="2" startPosition=")") +
            c.start + "\">";
        // The file must be written before the player loads it by name; each case overwrites the
        // one before.
        assets.Write("start.xml", Room(c.extra, header));
        LevelCheck::LevelPlayer player;
        player.Load("start.xml", 9, LevelChapter::PlayRoom);
        const std::vector<std::string> faults = AuthoringRules::CheckStart(player);
        // A good start must give no fault at all, while a bad one only has to include the expected
        // fault and may bring others.
        if (c.fault == nullptr)
        {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
        }
        else
        {
            EXPECT_TRUE(Mentions(faults, c.fault)) << c.what;
        }
    }
}

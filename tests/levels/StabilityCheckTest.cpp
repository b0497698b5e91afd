/*
 * Builds small rooms from XML fragments and checks what StabilityCheck reports about them when no
 * shot is fired. CheckStart examines a room straight after loading, for objects that move or
 * overlap; Check lets it settle first and then runs the test for things that break or go off. Both
 * return findings as text, which the tests expect to be empty for a calm room or search for a
 * known part. Positions are centres in pixels with y pointing up, so an object rests on the floor
 * when its centre is half its height above 30.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelPlayer.h"
#include "StabilityCheck.h"
#include "support/AssetFolder.h"
#include "support/QuietLog.h"
#include "support/QuietStandardOutput.h"

using LevelCheck::LevelPlayer;
using LevelCheck::StabilityCheck;

namespace
{

// The floor is 30 high around y 15, so its top is at y 30. The objects are pasted in as raw XML
// and must be complete elements.
std::string RoomWith(const std::string& objects)
{
    return std::string(
               R"(<Level name="Room" shots="3" pointsFor2Stars="1" pointsFor3Stars="2" startPosition="100,46">
        <Block position="600,15" size="1200,30" type="earth" static="true"/>)") +
           objects + "</Level>";
}

// The start findings of a fresh load of the room.
std::vector<std::string> CheckStart(const std::string& objects)
{
    AssetFolder assets;
    assets.Write("room.xml", RoomWith(objects));
    LevelPlayer player;
    // No Settle follows here: Start has to see the objects where the level file puts them, before
    // a loose one has dropped into place.
    player.Load("room.xml", 9, Orvane::LevelChapter::PlayRoom);
    return StabilityCheck::Start(player);
}

// Returns the findings of a room that has been left to itself, first in Settle and then in Run.
std::vector<std::string> Check(const std::string& objects)
{
    AssetFolder assets;
    assets.Write(
        "room.xml",
        std::string(
            R"(<Level name="Room" shots="3" pointsFor2Stars="1" pointsFor3Stars="2" startPosition="100,46">
        <Block position="600,15" size="1200,30" type="earth" static="true"/>)") +
            objects + "</Level>");
    LevelPlayer player;
    player.Load("room.xml", 9, Orvane::LevelChapter::PlayRoom);
    // Comes before Run, in contrast to CheckStart, which judges the untouched start.
    player.Settle(6.0f);
    return StabilityCheck::Run(player);
}

} // namespace

class StabilityCheckTest : public ::testing::Test
{
protected:
    void SetUp() override { SilenceLog(); }
    // A member, so it is in place before SetUp and lasts until the test body is done.
    QuietStandardOutput quiet;
};

TEST_F(StabilityCheckTest, ACalmRoomLosesNothing)
{
    // Everything here rests on something: the wood spans y 30 to 110 and the paper on it 110 to
    // 130, while duck, firecracker and bowl have their lower edges at 30. Moving one of them up
    // would turn this into a fall.
    EXPECT_TRUE(Check(R"(<Block position="400,70" size="20,80" type="wood" shape="20x80"/>
        <Block position="400,120" size="20,20" type="paper" shape="20x20"/>
        <Toy position="600,50" size="40,40" type="duck"/>
        <Item position="800,45" size="30,30" type="firecracker"/>
        <FishBowl position="1000,105" size="242,150"/>)")
                    .empty());
}

TEST_F(StabilityCheckTest, WhatBreaksOrGoesOffByItselfIsReported)
{
    struct Case
    {
        const char* what;
        const char* objects;
        // A part of the expected finding. The paper case gives just the block's place, so the
        // wording after it is left open.
        const char* fault;
    };
    // The places in the faults are those from the level file: the toy is named at (500, 400)
    // although it breaks on the floor. In the paper case three stones of 80 stand on a sheet that
    // spans y 30 to 60, filling 60 to 300 without gaps, so weight and not a fall does the damage.
    const Case cases[] = {
        // A toy placed in the air falls and breaks on the floor.
        {"a toy dropped from high up", R"(<Toy position="500,400" size="40,40" type="teddy"/>)",
         "the toy at (500, 400) px broke"},
        // Paper under a tower of stone is crushed by the weight alone.
        {"paper under stone",
         R"(<Block position="500,45" size="30,30" type="paper" shape="20x20"/>
            <Block position="500,100" size="80,80" type="stone" shape="40x40"/>
            <Block position="500,180" size="80,80" type="stone" shape="40x40"/>
            <Block position="500,260" size="80,80" type="stone" shape="40x40"/>)",
         "the block at (500, 45) px"},
        // A firecracker with a stone block resting on it goes off.
        {"a loaded firecracker",
         R"(<Item position="500,45" size="30,30" type="firecracker"/>
            <Block position="500,100" size="80,80" type="stone" shape="40x40"/>)",
         "the item at (500, 45) px went off"},
    };
    for (const Case& c : cases)
    {
        // Loads a fresh room for the case, so nothing broken earlier carries over.
        const std::vector<std::string> faults = Check(c.objects);
        bool found = false;
        for (const std::string& fault : faults)
        {
            // One matching fault is enough; further faults in the same room do not fail the case.
            found = found || fault.find(c.fault) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.what;
    }
}

TEST_F(StabilityCheckTest, AStartThatMovesOrOverlapsIsFoundAndAStillOneIsNot)
{
    EXPECT_TRUE(CheckStart(R"(<Block position="400,70" size="20,80" type="wood" shape="20x80"/>
        <Toy position="600,50" size="40,40" type="duck"/>
        <FishBowl position="1000,105" size="242,150"/>)")
                    .empty());

    struct Case
    {
        const char* what;
        const char* objects;
        const char* finding;
    };
    // The pillar ends at y 110 and the plank, 10 high around 125, begins at 120, which leaves a
    // gap of 10. The two stone blocks are 60 wide with centres 30 apart, so they share the strip
    // from x 500 to 530. The amount after "overlap by" is not checked.
    const Case cases[] = {
        // A plank a little above its pillar drops onto it when woken.
        {"a plank above its pillar",
         R"(<Block position="400,70" size="20,80" type="wood" shape="20x80"/>
            <Block position="400,125" size="160,10" type="wood"/>)",
         "the object at (400, 125) px moved"},
        // Two blocks placed into each other.
        {"blocks in each other",
         R"(<Block position="500,60" size="60,60" type="stone" shape="40x40"/>
            <Block position="530,60" size="60,60" type="stone" shape="40x40"/>)",
         "overlap by"},
    };
    for (const Case& c : cases)
    {
        const std::vector<std::string> findings = CheckStart(c.objects);
        bool found = false;
        for (const std::string& finding : findings)
        {
            found = found || finding.find(c.finding) != std::string::npos;
        }
        // Prints the findings too, since a failure may come from changed wording as well as from a
        // missing finding.
        EXPECT_TRUE(found) << c.what << ": " << testing::PrintToString(findings);
    }
}

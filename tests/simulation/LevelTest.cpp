#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/FireCracker.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Hook.h"
#include "Simulation/Objects/ItemFactory.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/LevelCeiling.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/World/Simulation.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include "support/AssetFolder.h"
#include "support/LogRecorder.h"

using Orvane::Block;
using Orvane::FishBowl;
using Orvane::ItemFactory;
using Orvane::Level;
using Orvane::Toy;

namespace
{

// Levels are written into a fresh asset folder; the log and the item and pick-up makers are
// captured for the test and restored afterwards.
class LevelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        log.ShowDebug(true);
        ItemFactory::SetItemMaker(
            [this](const ItemFactory::ItemDefinition& definition)
            {
                itemDefinitions.push_back(definition);
                return ItemFactory::NoItem();
            });
        ItemFactory::SetPickUpMaker(
            [this](const ItemFactory::PickUpDefinition& definition)
            {
                pickUpDefinitions.push_back(definition);
                return ItemFactory::NoPickUp();
            });
    }

    void TearDown() override
    {
        ItemFactory::SetItemMaker(nullptr);
        ItemFactory::SetPickUpMaker(nullptr);
    }

    void Write(const std::string& name, const std::string& text) { assets.Write(name, text); }

    std::unique_ptr<Level> Load(const std::string& text)
    {
        Write("level.xml", text);
        return std::make_unique<Level>("level.xml");
    }

    std::string PathOf(const std::string& name) const { return assets / name; }

    // The reader's own lines, without those of the file access.
    std::vector<std::string> ReaderLog() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : log.lines)
        {
            if (line.rfind("Level", 0) == 0 || line.rfind("Starting", 0) == 0)
            {
                lines.push_back(line);
            }
        }
        return lines;
    }

    AssetFolder assets{"orvane-level"};
    LogRecorder log;
    std::vector<ItemFactory::ItemDefinition> itemDefinitions;
    std::vector<ItemFactory::PickUpDefinition> pickUpDefinitions;
};

const float tolerance = 1e-4f;

// Adds every object of the level to the simulation, runs it, and takes them out again as the
// game screen does when it leaves a level.
void RunInWorld(const Level& level, int frames)
{
    Orvane::Logic::Simulation simulation;
    std::vector<Orvane::Logic::SimulationObject*> objects;
    for (Block* block : level.GetBlocks())
    {
        objects.push_back(block);
    }
    for (Toy* toy : level.GetToys())
    {
        objects.push_back(toy);
    }
    for (FishBowl* bowl : level.GetBowls())
    {
        objects.push_back(bowl);
    }
    for (Orvane::PowerUpBlock* pickUp : level.GetPowerUps())
    {
        objects.push_back(pickUp);
    }
    for (Orvane::Item* item : level.GetItems())
    {
        objects.push_back(item);
    }
    if (level.GetCeiling() != nullptr)
    {
        objects.push_back(level.GetCeiling());
    }
    for (Orvane::Logic::SimulationObject* object : objects)
    {
        simulation.AddObject(object);
        object->SetAwake(true);
    }
    for (int frame = 0; frame < frames; ++frame)
    {
        simulation.Update(1.0f / 60.0f);
    }
    for (Orvane::Logic::SimulationObject* object : objects)
    {
        simulation.RemoveObject(object);
    }
    simulation.Reset();
}

} // namespace

TEST_F(LevelTest, BlockAttributesByPrefixAndValueForm)
{
    struct Case
    {
        const char* element;
        b2Vec2 position;
        b2Vec2 size;
        float rotation;
        bool isStatic;
        Orvane::ORVBlockType type;
        Orvane::ORVBlockShape shape;
    };
    const Case cases[] = {
        // Only a position: everything else keeps its start value.
        {R"(<Block position="150,300" static="true"/>)",
         {10, 20},
         {0, 0},
         0,
         true,
         Orvane::BlockUnknown,
         Orvane::ShapeUnknown},
        // One number gives x alone; a third one is ignored.
        {R"(<Block position="30" size="15,15"/>)",
         {2, 0},
         {1, 1},
         0,
         false,
         Orvane::BlockUnknown,
         Orvane::ShapeUnknown},
        {R"(<Block position="30,60,90" size="15,15"/>)",
         {2, 4},
         {1, 1},
         0,
         false,
         Orvane::BlockUnknown,
         Orvane::ShapeUnknown},
        // An empty piece before the comma leaves x at 0; blanks after the comma are fine.
        {R"(<Block position=",60" size="15, 30"/>)",
         {0, 4},
         {1, 2},
         0,
         false,
         Orvane::BlockUnknown,
         Orvane::ShapeUnknown},
        // Names are matched by their beginning; a later one of the same keyword wins.
        {R"(<Block positionX="15,15" position2="45,45" sizeOfIt="30,30" rotationRad="0.5"/>)",
         {3, 3},
         {2, 2},
         0.5f,
         false,
         Orvane::BlockUnknown,
         Orvane::ShapeUnknown},
        // "static" is compared over "stati"; its value must begin with "true", case and all.
        {R"(<Block statix="true" size="15,15"/>)",
         {0, 0},
         {1, 1},
         0,
         true,
         Orvane::BlockUnknown,
         Orvane::ShapeUnknown},
        {R"(<Block static="True" size="15,15"/>)",
         {0, 0},
         {1, 1},
         0,
         false,
         Orvane::BlockUnknown,
         Orvane::ShapeUnknown},
        {R"(<Block static="trueish" size="15,15"/>)",
         {0, 0},
         {1, 1},
         0,
         true,
         Orvane::BlockUnknown,
         Orvane::ShapeUnknown},
        // Material and shape names are looked up in lower case, whole.
        {R"(<Block type="Glass" shape="20X160" size="15,15"/>)",
         {0, 0},
         {1, 1},
         0,
         false,
         Orvane::BlockGlass,
         Orvane::Shape20x160},
        {R"(<Block type="table leg" shape="40x80" size="15,15"/>)",
         {0, 0},
         {1, 1},
         0,
         false,
         Orvane::BlockTableLeg,
         Orvane::Shape40x80},
        {R"(<Block type="earth3" shape="20x20" size="15,15"/>)",
         {0, 0},
         {1, 1},
         0,
         false,
         Orvane::BlockEarth3,
         Orvane::Shape20x20},
        {R"(<Block type="woodwork" shape="30x30" size="15,15"/>)",
         {0, 0},
         {1, 1},
         0,
         false,
         Orvane::BlockUnknown,
         Orvane::ShapeUnknown},
        {R"(<Block type="WOO" shape="20x4" size="15,15"/>)",
         {0, 0},
         {1, 1},
         0,
         false,
         Orvane::BlockUnknown,
         Orvane::ShapeUnknown},
        // Numbers that do not read, or are not finite, leave the field as it was.
        {R"(<Block rotation="0.25" rotation2="abc" position="nan,15" size="15,15"/>)",
         {0, 1},
         {1, 1},
         0.25f,
         false,
         Orvane::BlockUnknown,
         Orvane::ShapeUnknown},
        {R"(<Block rotation="inf" position="1e39,15" size="15,15"/>)",
         {0, 1},
         {1, 1},
         0,
         false,
         Orvane::BlockUnknown,
         Orvane::ShapeUnknown},
        // Every form "%f" reads: leading blanks, a plus sign, hexadecimal, exponents, a
        // number too small to keep (0).
        {R"(<Block position="0x1E,+15" size=" 15,1.5e1" rotation="-.5"/>)",
         {2, 1},
         {1, 1},
         -0.5f,
         false,
         Orvane::BlockUnknown,
         Orvane::ShapeUnknown},
        {R"(<Block position="7.5e1,1e-50" size="15.,0X1P4"/>)",
         {5, 0},
         {1, 16.0f / 15.0f},
         0,
         false,
         Orvane::BlockUnknown,
         Orvane::ShapeUnknown},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.element);
        const std::unique_ptr<Level> level = Load(std::string("<Level>") + c.element + "</Level>");
        const std::vector<Block*> blocks = level->GetBlocks();
        ASSERT_EQ(blocks.size(), 1u);
        const Block* block = blocks[0];
        EXPECT_NEAR(block->GetPosition().x, c.position.x, tolerance);
        EXPECT_NEAR(block->GetPosition().y, c.position.y, tolerance);
        EXPECT_NEAR(block->GetSize().x, c.size.x, tolerance);
        EXPECT_NEAR(block->GetSize().y, c.size.y, tolerance);
        EXPECT_FLOAT_EQ(block->GetRotation(), c.rotation);
        EXPECT_EQ(block->BodyDefinition().type == b2_staticBody, c.isStatic);
        EXPECT_EQ(block->GetType(), c.type);
        EXPECT_EQ(block->GetShape(), c.shape);
    }
}

// Plain decimals, the form level files hold, read exactly as strtof reads them: to the nearest
// float, also where that is a close call, and with the sign of a negative zero.
TEST_F(LevelTest, PlainDecimalsReadAsStrtofReadsThem)
{
    std::vector<std::string> numbers = {
        "0",        "-0",       "7",          "1250",      "-12.5",   ".5",       "5.",
        "-.25",     "0.1",      "0.3",        "1234567",   "9999999", "999999.9", "0.0000001",
        "16777215", "12345678", "0.33333333", "3.1415927", "007.50",  "-0.0"};
    std::uint32_t state = 12345;
    for (int i = 0; i < 200; ++i)
    {
        state = state * 1103515245u + 12345u;
        const std::uint32_t digits = (state >> 8) % 10000000u;
        const int decimals = static_cast<int>(state % 8u);
        std::string text = std::to_string(digits);
        if (decimals > 0)
        {
            text.insert(0, std::string(static_cast<std::size_t>(decimals), '0'));
            text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
        }
        numbers.push_back((state & 0x80000000u) != 0 ? "-" + text : text);
    }
    std::string text = "<Level>";
    for (const std::string& number : numbers)
    {
        text +=
            "<Block position=\"0,0\" size=\"15,15\" static=\"true\" rotation=\"" + number + "\"/>";
    }
    const std::unique_ptr<Level> level = Load(text + "</Level>");
    const std::vector<Block*> blocks = level->GetBlocks();
    ASSERT_EQ(blocks.size(), numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i)
    {
        const float expected = std::strtof(numbers[i].c_str(), nullptr);
        const float read = blocks[i]->GetRotation();
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0)
            << numbers[i] << ": " << read << " against " << expected;
    }
}

TEST_F(LevelTest, LevelSettingsAndTheirStartValues)
{
    const std::unique_ptr<Level> plain = Load("<Level/>");
    EXPECT_EQ(plain->GetName(), "");
    EXPECT_EQ(plain->GetShots(), 100);
    EXPECT_EQ(plain->GetScoreFor2Stars(), 0);
    EXPECT_EQ(plain->GetScoreFor3Stars(), 0);
    EXPECT_FLOAT_EQ(plain->GetStartPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(plain->GetStartPosition().y, 0.0f);
    EXPECT_EQ(plain->GetLevelNo(), 0);

    const std::unique_ptr<Level> level =
        Load(R"(<LevelOne nameOfRoom="Big ROOM" shots="3" pointsFor2Stars="15000" )"
             R"(pointsFor3Stars="0x10" startPosition="150,120"/>)");
    EXPECT_EQ(level->GetName(), "Big ROOM");
    EXPECT_EQ(level->GetShots(), 3);
    EXPECT_EQ(level->GetScoreFor2Stars(), 15000);
    // Integers read as "%i" does: a 0x prefix is hexadecimal.
    EXPECT_EQ(level->GetScoreFor3Stars(), 16);
    EXPECT_NEAR(level->GetStartPosition().x, 10.0f, tolerance);
    EXPECT_NEAR(level->GetStartPosition().y, 8.0f, tolerance);

    // Unreadable or oversized integers keep the start value; leading zeros mean octal.
    const std::unique_ptr<Level> odd =
        Load(R"(<Level shots="many" pointsFor2Stars="99999999999" pointsFor3Stars="010"/>)");
    EXPECT_EQ(odd->GetShots(), 100);
    EXPECT_EQ(odd->GetScoreFor2Stars(), 0);
    EXPECT_EQ(odd->GetScoreFor3Stars(), 8);
}

TEST_F(LevelTest, TwoLevelElementsScaleTheStartPositionTwice)
{
    const std::unique_ptr<Level> level =
        Load(R"(<Level startPosition="225,450"><LevelData shots="4"/></Level>)");
    EXPECT_NEAR(level->GetStartPosition().x, 1.0f, tolerance);
    EXPECT_NEAR(level->GetStartPosition().y, 2.0f, tolerance);
    EXPECT_EQ(level->GetShots(), 4);
}

TEST_F(LevelTest, ToyAndBowlAttributes)
{
    const std::unique_ptr<Level> level = Load(R"(<Level>
        <Toy position="150,150" size="30,45" rotation="1.5" type="Teddy"/>
        <Toy position="300,150" size="30,30" type="robot" static="true"/>
        <Toy position="450,150" size="30,30" type="car"/>
        <FishBowl position="540,360" size="538,333" rotation="2" static="false"/>
    </Level>)");
    const std::vector<Toy*> toys = level->GetToys();
    ASSERT_EQ(toys.size(), 3u);
    EXPECT_EQ(toys[0]->GetType(), Orvane::ToyTeddy);
    EXPECT_FLOAT_EQ(toys[0]->GetRotation(), 1.5f);
    EXPECT_NEAR(toys[0]->GetSize().y, 3.0f, tolerance);
    EXPECT_FALSE(toys[0]->ConsideredStatic());
    // A toy name that is not in the table gives a ball.
    EXPECT_EQ(toys[1]->GetType(), Orvane::ToyBall);
    EXPECT_TRUE(toys[1]->ConsideredStatic());
    EXPECT_EQ(toys[2]->GetType(), Orvane::ToyCar);

    const std::vector<FishBowl*> bowls = level->GetBowls();
    ASSERT_EQ(bowls.size(), 1u);
    EXPECT_NEAR(bowls[0]->GetPosition().x, 36.0f, tolerance);
    EXPECT_NEAR(bowls[0]->GetPosition().y, 24.0f, tolerance);
    EXPECT_NEAR(bowls[0]->GetSize().x, 538.0f / 15.0f, tolerance);
    // Bowls stand upright and are static whatever the file says.
    EXPECT_FLOAT_EQ(bowls[0]->GetRotation(), 0.0f);
    EXPECT_EQ(bowls[0]->BodyDefinition().type, b2_staticBody);
}

TEST_F(LevelTest, PickUpsAndItemsGoToTheFactoryInFileOrder)
{
    const std::unique_ptr<Level> level = Load(R"(<Level>
        <Powerup position="350,300" size="40,40" type="Tail Power" value="2" static="true"/>
        <Powerup position="30,30" size="15,15" type="fire"/>
        <Powerup size="15,15" type="ice power" valueText="x"/>
        <Item position="700,700" size="20,150" rotation="0.1" type="hook" static="true"/>
        <Item position="15,30" size="30,15" type="FireCracker"/>
        <Item size="15,15" type="rope"/>
    </Level>)");

    ASSERT_EQ(pickUpDefinitions.size(), 3u);
    EXPECT_EQ(pickUpDefinitions[0].type, 4);
    EXPECT_EQ(pickUpDefinitions[0].value, "2");
    EXPECT_TRUE(pickUpDefinitions[0].isStatic);
    EXPECT_NEAR(pickUpDefinitions[0].position.x, 350.0f / 15.0f, tolerance);
    EXPECT_NEAR(pickUpDefinitions[0].size.y, 40.0f / 15.0f, tolerance);
    // A pick-up name that is not in the table gives fire.
    EXPECT_EQ(pickUpDefinitions[1].type, 0);
    EXPECT_FALSE(pickUpDefinitions[1].isStatic);
    EXPECT_EQ(pickUpDefinitions[1].value, "");
    EXPECT_EQ(pickUpDefinitions[2].type, 3);
    EXPECT_EQ(pickUpDefinitions[2].value, "x");

    ASSERT_EQ(itemDefinitions.size(), 3u);
    EXPECT_EQ(itemDefinitions[0].type, 0);
    EXPECT_TRUE(itemDefinitions[0].isStatic);
    EXPECT_FLOAT_EQ(itemDefinitions[0].rotation, 0.1f);
    EXPECT_NEAR(itemDefinitions[0].size.y, 10.0f, tolerance);
    EXPECT_EQ(itemDefinitions[1].type, 1);
    EXPECT_NEAR(itemDefinitions[1].position.y, 2.0f, tolerance);
    // An item name that is not in the table gives a hook.
    EXPECT_EQ(itemDefinitions[2].type, 0);

    // The makers made nothing, so the level holds nothing of them.
    EXPECT_TRUE(level->GetPowerUps().empty());
    EXPECT_TRUE(level->GetItems().empty());
}

TEST_F(LevelTest, ObjectsAreFoundAtAnyDepthAmongOtherNodes)
{
    const std::unique_ptr<Level> level = Load(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a room -->
<Room>
  <Blocks>
    text between
    <Block position="15,15" size="30,30" type="wood"/>
    <Group><Deeper><Block position="45,15" size="30,30" type="stone"/></Deeper></Group>
  </Blocks>
  <Toys><Toy position="75,15" size="30,30" type="duck"/></Toys>
  <Block position="105,15" size="30,30" type="paper"><Toy position="135,15" size="30,30"/></Block>
</Room>)");
    const std::vector<Block*> blocks = level->GetBlocks();
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0]->GetType(), Orvane::BlockWood);
    EXPECT_EQ(blocks[1]->GetType(), Orvane::BlockStone);
    EXPECT_EQ(blocks[2]->GetType(), Orvane::BlockPaper);
    const std::vector<Toy*> toys = level->GetToys();
    ASSERT_EQ(toys.size(), 2u);
    EXPECT_EQ(toys[0]->GetType(), Orvane::ToyDuck);
    EXPECT_NEAR(toys[1]->GetPosition().x, 9.0f, tolerance);
}

TEST_F(LevelTest, BoundingBoxAndCeiling)
{
    // Objects between x = 10 and x = 50 (world units): the ceiling is as wide as max x and
    // centred between min x and max x, on the top of the highest object.
    const std::unique_ptr<Level> level = Load(R"(<Level>
        <Block position="225,75" size="150,30" static="true"/>
        <Toy position="720,150" size="60,60" type="ball"/>
        <FishBowl position="450,300" size="150,150"/>
        <Powerup position="3000,3000" size="15,15" static="true"/>
        <Item position="-3000,-3000" size="15,15" type="firecracker"/>
    </Level>)");
    const b2AABB box = level->GetLevelBoundingBox();
    EXPECT_NEAR(box.lowerBound.x, 10.0f, tolerance);
    EXPECT_NEAR(box.lowerBound.y, 4.0f, tolerance);
    EXPECT_NEAR(box.upperBound.x, 50.0f, tolerance);
    EXPECT_NEAR(box.upperBound.y, 25.0f, tolerance);

    Orvane::LevelCeiling* ceiling = level->GetCeiling();
    ASSERT_NE(ceiling, nullptr);
    Orvane::Logic::Simulation simulation;
    simulation.AddObject(ceiling);
    b2Body* body = ceiling->Body();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_staticBody);
    EXPECT_NEAR(body->GetPosition().x, 30.0f, tolerance);
    EXPECT_NEAR(body->GetPosition().y, 25.0f, tolerance);
    const b2Fixture* fixture = body->GetFixtureList();
    ASSERT_NE(fixture, nullptr);
    EXPECT_EQ(fixture->GetNext(), nullptr);
    const b2AABB extent = fixture->GetAABB(0);
    EXPECT_NEAR(extent.lowerBound.x, 5.0f, 0.02f);
    EXPECT_NEAR(extent.upperBound.x, 55.0f, 0.02f);
    EXPECT_NEAR(extent.upperBound.y - extent.lowerBound.y, 20.0f / 15.0f, 0.02f);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.15f);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.0f);
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 1.0f);
    EXPECT_EQ(fixture->GetFilterData().categoryBits, 1);
    EXPECT_EQ(fixture->GetFilterData().maskBits, 7);
    simulation.RemoveObject(ceiling);
}

TEST_F(LevelTest, FirstObjectReplacesTheEmptyBox)
{
    // The box starts at (0, 0, 0, 0) only as "nothing yet": one object far from the origin
    // gives exactly its own box.
    const std::unique_ptr<Level> level =
        Load(R"(<Level><Block position="150,150" size="150,150" static="true"/></Level>)");
    const b2AABB box = level->GetLevelBoundingBox();
    EXPECT_NEAR(box.lowerBound.x, 5.0f, tolerance);
    EXPECT_NEAR(box.lowerBound.y, 5.0f, tolerance);
    EXPECT_NEAR(box.upperBound.x, 15.0f, tolerance);
    EXPECT_NEAR(box.upperBound.y, 15.0f, tolerance);

    const std::unique_ptr<Level> empty = Load("<Level name=\"empty\"/>");
    const b2AABB none = empty->GetLevelBoundingBox();
    EXPECT_FLOAT_EQ(none.lowerBound.x, 0.0f);
    EXPECT_FLOAT_EQ(none.lowerBound.y, 0.0f);
    EXPECT_FLOAT_EQ(none.upperBound.x, 0.0f);
    EXPECT_FLOAT_EQ(none.upperBound.y, 0.0f);
    ASSERT_NE(empty->GetCeiling(), nullptr);
    EXPECT_FLOAT_EQ(empty->GetCeiling()->GetSize().x, 0.0f);
}

TEST_F(LevelTest, MissingAndEmptyFilesGiveTheEmptyLevel)
{
    Write("empty.xml", "");
    for (const char* name : {"absent.xml", "empty.xml"})
    {
        SCOPED_TRACE(name);
        log.Clear();
        const Level level(name);
        EXPECT_EQ(level.GetCeiling(), nullptr);
        EXPECT_TRUE(level.GetBlocks().empty());
        EXPECT_EQ(level.GetShots(), 100);
        EXPECT_EQ(level.GetScoreFor2Stars(), 0);
        EXPECT_EQ(level.GetScoreFor3Stars(), 0);
        EXPECT_FLOAT_EQ(level.GetStartPosition().x, 0.0f);
        const std::vector<std::string> expected = {"Starting loading of Level xml file: " +
                                                       PathOf(name),
                                                   "Level FAILED TO LOAD : " + PathOf(name)};
        EXPECT_EQ(ReaderLog(), expected);
    }
}

TEST_F(LevelTest, AFileLargerThanALevelCanBeGivesTheEmptyLevel)
{
    // Valid objects padded past the limit of a data file: nothing of it is read.
    std::string text = R"(<Level><Block position="150,150" size="150,150" static="true"/>)";
    text.resize(engine::Files::DataFileLimit, ' ');
    text += "</Level>";
    const std::unique_ptr<Level> level = Load(text);
    EXPECT_TRUE(level->GetBlocks().empty());
    EXPECT_EQ(level->GetCeiling(), nullptr);
    EXPECT_TRUE(log.Logged("refused to read " + PathOf("level.xml")));
    EXPECT_TRUE(log.Logged("Level FAILED TO LOAD : " + PathOf("level.xml")));

    // The same objects within the limit load.
    text.erase(text.size() - 16, 8);
    EXPECT_EQ(Load(text)->GetBlocks().size(), 1u);
}

TEST_F(LevelTest, ReadingLogsEachStageAndEchoesAttributes)
{
    Write("room.xml", R"(<Level name="Room" shots="3"><Block position="15,15" static="true"/>)"
                      R"(<Item position="30,30" size="15,15" type="hook"/></Level>)");
    ::testing::internal::CaptureStdout();
    const Level level("room.xml");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    const std::string path = PathOf("room.xml");
    const std::vector<std::string> expectedLog = {
        "Starting loading of Level xml file: " + path, "Level exists, trying to parse : " + path,
        "Level was succesfully parsed : " + path, "Level was succesfully loaded : " + path};
    EXPECT_EQ(ReaderLog(), expectedLog);
    // Debug lines of the path, then every attribute of the level and its block, but none of
    // the item.
    const std::string echo = path + "\n" + "name: value=[Room]\n" + "shots: value=[3]\n" +
                             "position: value=[15,15]\n" + "static: value=[true]\n";
    EXPECT_NE(log.TextOf("ZEP LOG: ").find(echo), std::string::npos) << log.TextOf("ZEP LOG: ");

    // With the debug lines off nothing is echoed.
    log.ShowDebug(false);
    log.Clear();
    const Level quiet("room.xml");
    EXPECT_TRUE(log.lines.empty()) << log.TextOf("ZEP LOG: ");
}

TEST_F(LevelTest, MalformedFileIsLoggedAndGivesNoObjects)
{
    const char* files[] = {
        R"(<Level shots="3"><Block position="15,15" static="true"></Level>)",
        // A repeated attribute name is a parse error too.
        R"(<Level shots="3"><Block position="15,15" position="30,30" static="true"/></Level>)",
        "<Level shots=\"3\"><Block",
    };
    for (const char* text : files)
    {
        SCOPED_TRACE(text);
        log.Clear();
        const std::unique_ptr<Level> level = Load(text);
        EXPECT_TRUE(level->GetBlocks().empty());
        EXPECT_EQ(level->GetShots(), 100);
        // The file was read, so the level still gets its ceiling.
        EXPECT_NE(level->GetCeiling(), nullptr);
        EXPECT_TRUE(log.Logged("Level could not be parsed : " + PathOf("level.xml") + " ("));
        EXPECT_FALSE(log.Logged("succesfully"));
    }
}

TEST_F(LevelTest, ObjectsWithoutAreaAreSkippedAndTheRestRuns)
{
    const std::unique_ptr<Level> level = Load(R"(<Level>
        <Block position="150,300"/>
        <Block position="150,300" size="-30,30" type="wood"/>
        <Block position="150,300" size="30,0.000001" type="stone"/>
        <Block position="150,15" size="0,0" static="true"/>
        <Block position="150,100" size="30,30" type="wood"/>
        <Toy position="300,300" size="0,30" type="ball"/>
        <Toy position="300,300" size="30,0" type="ball"/>
        <Toy position="300,300" size="30,0" type="duck"/>
        <FishBowl position="450,300" size="0,0"/>
        <Powerup position="30,30" size="0,15"/>
        <Powerup position="30,30" size="0,15" static="true"/>
        <Item position="30,30" size="15,0" type="hook" static="true"/>
        <Item position="30,30" size="15,-30" type="hook"/>
        <Item position="30,30" size="0,15" type="firecracker"/>
        <Item position="30,30" size="0,15" type="firecracker" static="true"/>
        <Block position="150,15" size="3e6,30" static="true"/>
        <FishBowl position="1e37,0" size="538,333"/>
    </Level>)");

    const std::vector<Block*> blocks = level->GetBlocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0]->BodyDefinition().type, b2_staticBody);
    EXPECT_EQ(blocks[1]->GetType(), Orvane::BlockWood);
    // A ball is a circle as wide as the toy: its height does not matter.
    const std::vector<Toy*> toys = level->GetToys();
    ASSERT_EQ(toys.size(), 1u);
    EXPECT_EQ(toys[0]->GetType(), Orvane::ToyBall);
    EXPECT_EQ(level->GetBowls().size(), 1u);
    ASSERT_EQ(pickUpDefinitions.size(), 1u);
    EXPECT_TRUE(pickUpDefinitions[0].isStatic);
    // A hook's rope hanging up is still a rope; a static firecracker needs no area.
    ASSERT_EQ(itemDefinitions.size(), 2u);
    EXPECT_EQ(itemDefinitions[0].type, 0);
    EXPECT_NEAR(itemDefinitions[0].size.y, -2.0f, tolerance);
    EXPECT_EQ(itemDefinitions[1].type, 1);

    EXPECT_TRUE(log.Logged("Level skips the Block at (10, 20) of size (0, 0)"));
    EXPECT_TRUE(log.Logged("Level skips the Toy"));
    EXPECT_TRUE(log.Logged("Level skips the Powerup"));
    EXPECT_TRUE(log.Logged("Level skips the Item at (2, 2) of size (1, 0): the hook's rope has no "
                           "length"));
    // Far beyond any room Box2D's geometry breaks down, static or not.
    EXPECT_TRUE(log.Logged("Level skips the Block at (10, 1) of size (200000, 2): it lies beyond"));
    EXPECT_TRUE(log.Logged("Level skips the FishBowl at (6.66667e+35, 0)"));

    // What was kept builds and runs in a world.
    RunInWorld(*level, 30);
}

TEST_F(LevelTest, RopesAreBoundedPerHookAndPerLevel)
{
    // A rope of 1499999 pixels (100000 units) would hang in 50000 links: it is clipped to the
    // most a rope holds, 300. With five ropes of 298 links (8925 pixels, 595 units) the level
    // has 1790; a sixth would pass the level's 2000 and is left out, while a short rope of 5
    // links (135 pixels, 9 units) still fits.
    ItemFactory::SetItemMaker(nullptr);
    std::string text = "<Level>";
    text += R"(<Item position="0,0" size="20,1499999" type="hook" static="true"/>)";
    for (int i = 1; i < 7; ++i)
    {
        text += R"(<Item position=")" + std::to_string(i * 150) +
                R"(,0" size="20,8925" type="hook" static="true"/>)";
    }
    text += R"(<Item position="0,300" size="20,135" type="hook" static="true"/>)";
    text += R"(<Item position="0,600" size="20,20" type="firecracker"/>)";
    text += "</Level>";
    const std::unique_ptr<Level> level = Load(text);

    const std::vector<Orvane::Item*> items = level->GetItems();
    ASSERT_EQ(items.size(), 8u);
    EXPECT_TRUE(log.Logged("Level clips the rope of the hook at (0, 0) of size (1.33333, 99999.9) "
                           "to 300 links"));
    EXPECT_FALSE(log.Logged("Level clips the rope of the hook at (10, 0)"));
    EXPECT_TRUE(log.Logged("Level skips the Item at (60, 0) of size (1.33333, 595): the level's "
                           "ropes would hang in more than 2000 links"));
    EXPECT_FALSE(log.Logged("Level skips the Item at (50, 0)"));

    Orvane::Logic::Simulation simulation;
    const size_t expectedLinks[] = {300, 298, 298, 298, 298, 298, 5};
    for (size_t i = 0; i < 7; ++i)
    {
        auto* hook = dynamic_cast<Orvane::Hook*>(items[i]);
        ASSERT_NE(hook, nullptr);
        simulation.AddObject(hook);
        EXPECT_EQ(hook->GetLinks().size(), expectedLinks[i]) << "hook " << i;
    }
    // The clipped rope ends 600 units below its anchor.
    auto* clipped = static_cast<Orvane::Hook*>(items[0]);
    EXPECT_NEAR(clipped->GetLinks().back().body->GetPosition().y, -599.0f, 1e-2f);
    for (size_t i = 0; i < 7; ++i)
    {
        simulation.RemoveObject(items[i]);
    }
}

TEST_F(LevelTest, WithoutInstalledMakersTheGameMakesItsItemsAndPickUps)
{
    // The game screen installs no maker: the level must still get its firecrackers, hooks and
    // pick-ups, in file order.
    ItemFactory::SetItemMaker(nullptr);
    ItemFactory::SetPickUpMaker(nullptr);
    const std::unique_ptr<Level> level = Load(R"(<Level>
        <Item position="30,60" size="15,15" type="firecracker"/>
        <Item position="0,300" size="15,90" type="hook" static="true"/>
        <Powerup position="15,15" size="30,30" type="ice power" static="true"/>
        <Powerup position="45,15" size="30,30" type="tail power" value="2"/>
    </Level>)");
    const std::vector<Orvane::Item*> items = level->GetItems();
    ASSERT_EQ(items.size(), 2u);
    auto* cracker = dynamic_cast<Orvane::FireCracker*>(items[0]);
    ASSERT_NE(cracker, nullptr);
    EXPECT_EQ(cracker->GetPosition(), b2Vec2(2.0f, 4.0f));
    EXPECT_NE(dynamic_cast<Orvane::Hook*>(items[1]), nullptr);
    EXPECT_TRUE(items[1]->ConsideredStatic());
    const std::vector<Orvane::PowerUpBlock*> pickUps = level->GetPowerUps();
    ASSERT_EQ(pickUps.size(), 2u);
    EXPECT_EQ(pickUps[0]->GetType(), Orvane::PowerUpBlock::PickUpIce);
    EXPECT_EQ(pickUps[1]->GetType(), Orvane::PowerUpBlock::PickUpTail);
    EXPECT_EQ(pickUps[1]->GetValue(), "2");
}

TEST_F(LevelTest, AuthoredRoomRestsWhenWoken)
{
    // A room with one of every object, read from its file with the game's own item and pick-up
    // makers: everything is made, and once woken nothing breaks, falls or goes off by its own
    // weight. The level deletes what the makers made.
    Orvane::Item::InstallMaker();
    Orvane::PowerUpBlock::InstallMaker();
    engine::Files::SetAssetRoots({ORVANE_TEST_DATA_DIR});
    const Level level("levels/Playground.xml");
    EXPECT_EQ(level.GetName(), "Playground");
    EXPECT_EQ(level.GetShots(), 3);
    EXPECT_EQ(level.GetBlocks().size(), 8u);
    EXPECT_EQ(level.GetToys().size(), 3u);
    EXPECT_EQ(level.GetBowls().size(), 1u);
    const std::vector<Orvane::PowerUpBlock*> pickUps = level.GetPowerUps();
    ASSERT_EQ(pickUps.size(), 1u);
    EXPECT_EQ(pickUps[0]->GetType(), Orvane::PowerUpBlock::PickUpTail);
    EXPECT_EQ(pickUps[0]->GetValue(), "2");
    const std::vector<Orvane::Item*> items = level.GetItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NE(dynamic_cast<Orvane::Hook*>(items[0]), nullptr);
    auto* cracker = dynamic_cast<Orvane::FireCracker*>(items[1]);
    ASSERT_NE(cracker, nullptr);
    EXPECT_TRUE(log.Logged("Level was succesfully loaded : "));

    RunInWorld(level, 300);
    for (const Block* block : level.GetBlocks())
    {
        EXPECT_EQ(block->GetLife(), 3);
        EXPECT_GT(block->GetPosition().y, 0.0f);
    }
    for (const Toy* toy : level.GetToys())
    {
        EXPECT_EQ(toy->GetLife(), 3);
    }
    EXPECT_FALSE(cracker->HasExploded());
}

TEST_F(LevelTest, NameWithLevelNumber)
{
    const std::unique_ptr<Level> level = Load(R"(<Level name="Big ROOM"/>)");
    EXPECT_EQ(level->GetNameWithLevelNo(), "1. big room");
    level->SetLevelNo(2);
    EXPECT_EQ(level->GetLevelNo(), 2);
    EXPECT_EQ(level->GetNameWithLevelNo(), "3. big room");
}

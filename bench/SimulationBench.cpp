// What a player feels of the simulation: loading a level (and unloading it) with one tower and
// with ten, each beside its floor (TinyXML-2's parse and the identical bodies made and destroyed
// directly with Box2D), a frame of a heavy level while its tower comes down after the shot (the
// mean frame and the worst one) beside its floor (the same world stepped by Box2D alone), and
// the start-up of the progress data (three chapters of 20 levels read from their lists, with
// the stored progress and the player's star total). The levels, the lists and the store are
// written into temporary folders by the program itself.

#include "Core/IUserDefaults.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/Play/LevelInPlay.h"
#include "Simulation/Progress/EngineUserDefaults.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Progress/LevelInfo.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/PlayerData.h"
#include "Simulation/World/PhysicsSystem.h"
#include "Simulation/World/Simulation.h"
#include "Simulation/World/SimulationContacter.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"
#include "support/AssetFolder.h"
#include "support/LogRecorder.h"
#include "support/QuietStandardOutput.h"
#include "support/ThreadTime.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <tinyxml2.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

using Orvane::Block;
using Orvane::FishBowl;
using Orvane::Item;
using Orvane::LevelChapter;
using Orvane::PowerUpBlock;
using Orvane::Toy;

namespace
{

constexpr float FrameTime = 1.0f / 60.0f;
// Frames after the shot that make up one measured shot: five seconds of play.
constexpr int ShotFrames = 300;
constexpr int TowerColumns = 12;
constexpr int TowerRows = 25;
constexpr int Toys = 20;
// The x of the tower's middle in designer pixels; its foot starts at about 500.
constexpr int TowerMiddle = 1175;
// The towers after the first stand behind the bowl, this far apart.
constexpr int FirstTowerBehind = 4800;
constexpr int TowerSpan = 1500;
constexpr int ChapterLevels = 20;
const char* const HeavyLevel = "levels/HeavyTower.xml";
// The heavy room with ten towers, for how load and unload grow with the object count.
constexpr int ManyTowers = 10;
const char* const TowersLevel = "levels/HeavyTowers.xml";

// The game's progress lines go to /dev/null while a benchmark runs (QuietStandardOutput), so
// they neither cost terminal time nor mix with the report. The log's warnings and errors are
// counted (a level that loads with complaints is not the level meant) and passed on to standard
// error; debug lines are silenced, so the runs measure the game's work rather than the terminal's.
void WatchComplaints(LogRecorder& log)
{
    log.ShowDebug(false);
    log.KeepFrom(engine::Log::Warn);
    log.EchoFrom(engine::Log::Warn);
}

const char* const towerMaterials[] = {"glass", "paper",     "stone", "wood",   "grass",
                                      "table", "table leg", "earth", "earth2", "earth3"};
struct TowerShape
{
    const char* name;
    int length;
    int thickness;
};
const TowerShape towerShapes[] = {{"20x20", 30, 30},   {"20x40", 60, 30}, {"20x80", 120, 30},
                                  {"20x160", 240, 30}, {"40x40", 60, 60}, {"40x80", 120, 60}};
const char* const towerToyTypes[] = {"ball", "car", "doll", "duck", "horse", "sheep", "teddy"};

// One tower with its toys on top, around the x of middle: rows of thin and thick blocks by
// turns, each row laid end to end, so the whole tower is one heap that wakes together.
void WriteTower(std::ostringstream& text, int middle)
{
    int rowBottom = 30;
    for (int row = 0; row < TowerRows; ++row)
    {
        const bool thin = row % 2 == 0;
        const int kinds = thin ? 4 : 2;
        const int first = thin ? 0 : 4;
        // Each row shifts the order of its shapes by one, so the joints do not line up.
        auto shapeAt = [&](int column) -> const TowerShape&
        { return towerShapes[first + (column + row / 2) % kinds]; };
        int rowLength = 0;
        for (int column = 0; column < TowerColumns; ++column)
        {
            rowLength += shapeAt(column).length;
        }
        int left = middle - rowLength / 2;
        const int thickness = towerShapes[first].thickness;
        for (int column = 0; column < TowerColumns; ++column)
        {
            const TowerShape& shape = shapeAt(column);
            const int i = row * TowerColumns + column;
            text << "  <Block position=\"" << left + shape.length / 2 << ","
                 << rowBottom + thickness / 2 << "\" size=\"" << shape.length << "," << thickness
                 << "\" type=\"" << towerMaterials[i % 10] << "\" shape=\"" << shape.name
                 << "\"/>\n";
            left += shape.length;
        }
        rowBottom += thickness;
    }
    for (int i = 0; i < Toys; ++i)
    {
        text << "  <Toy position=\"" << middle - 570 + i * 60 << "," << rowBottom + 20
             << "\" size=\"40,40\" type=\"" << towerToyTypes[i % 7] << "\"/>\n";
    }
}

// The heavy room, in designer pixels (15 to a world unit): a floor and two walls, a tower of
// 25 rows of 12 loose blocks that cycles through every material and shape, 20 toys on top of
// it, a firecracker at its foot, a hook above it, a bowl behind it and a fire pick-up just in
// front of the fish. Long blocks lie flat. More towers, each with its toys, stand in a row
// behind the bowl in a room made longer for them.
std::string HeavyLevelText(int towers = 1)
{
    const int roomWidth = towers == 1 ? 4000 : FirstTowerBehind + towers * TowerSpan;
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<Level name=\"Heavy Tower\" shots=\"3\" pointsFor2Stars=\"40000\" "
            "pointsFor3Stars=\"80000\" startPosition=\"150,120\">\n"
         << "  <Block position=\"" << roomWidth / 2 << ",15\" size=\"" << roomWidth
         << ",30\" type=\"earth\" static=\"true\"/>\n"
         << "  <Block position=\"15,900\" size=\"30,1800\" type=\"earth\" static=\"true\"/>\n"
         << "  <Block position=\"" << roomWidth - 15
         << ",900\" size=\"30,1800\" type=\"earth\" static=\"true\"/>\n";
    for (int tower = 0; tower < towers; ++tower)
    {
        WriteTower(text, tower == 0 ? TowerMiddle : FirstTowerBehind + (tower - 1) * TowerSpan);
    }
    text << "  <Item position=\"420,45\" size=\"30,30\" type=\"firecracker\"/>\n"
         << "  <Item position=\"1200,1500\" size=\"20,150\" type=\"hook\" static=\"true\"/>\n"
         << "  <Powerup position=\"220,75\" size=\"40,40\" type=\"fire power\" static=\"true\"/>\n"
         << "  <FishBowl position=\"3650,197\" size=\"538,333\"/>\n"
         << "</Level>\n";
    return text.str();
}

// A room of the size the game's chapters hold, for the level lists.
std::string SmallLevelText(int number)
{
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<Level name=\"Room " << number << "\" shots=\"3\" pointsFor2Stars=\"15000\" "
         << "pointsFor3Stars=\"25000\" startPosition=\"150,120\">\n"
         << "  <Block position=\"600,15\" size=\"1200,30\" type=\"earth\" static=\"true\"/>\n"
         << "  <Block position=\"15,400\" size=\"30,800\" type=\"earth\" static=\"true\"/>\n"
         << "  <Block position=\"1185,400\" size=\"30,800\" type=\"earth\" static=\"true\"/>\n"
         << "  <Block position=\"520,90\" size=\"40,120\" type=\"wood\" shape=\"20x80\"/>\n"
         << "  <Block position=\"600,60\" size=\"40,60\" type=\"stone\" shape=\"20x40\"/>\n"
         << "  <Block position=\"680,50\" size=\"40,40\" type=\"paper\" shape=\"20x20\"/>\n"
         << "  <Toy position=\"520,170\" size=\"40,40\" type=\"duck\"/>\n"
         << "  <Powerup position=\"350,300\" size=\"40,40\" type=\"tail power\" value=\"2\" "
            "static=\"true\"/>\n"
         << "  <FishBowl position=\"880,197\" size=\"538,333\"/>\n"
         << "</Level>\n";
    return text.str();
}

// The level half of the game screen: the game's own level in play (the loaded level's objects
// in a world of their own, the reactions to deaths, scores and pick-ups, power-ups carried and
// dropped, the simulation part of the frame in the game's order with its finish rules), and the
// bodies of the objects that leave the world during frames.
class LevelScene
{
public:
    LevelScene()
    {
        play.BlockLeaving.Hook(this, &LevelScene::BlockLeaving);
        play.ToyLeaving.Hook(this, &LevelScene::ToyLeaving);
        play.PickUpLeaving.Hook(this, &LevelScene::PickUpLeaving);
        play.ItemLeaving.Hook(this, &LevelScene::ItemLeaving);
    }
    LevelScene(const LevelScene&) = delete;
    LevelScene& operator=(const LevelScene&) = delete;

    // Builds the level from its file as a late level of the first chapter and puts its objects
    // into a new world; the fish goes to the start, awake.
    [[gnu::noinline]] void Load(const std::string& fileName)
    {
        play.Load(fileName, LateLevel, Orvane::LevelChapter::PlayRoom, nullptr, false);
        play.ReleaseFish();
        room = play.GetLevel()->GetLevelBoundingBox();
    }

    // The game screen's unload: power-ups let go, every object out of the simulation, the
    // queued contacts dropped, then the level deleted with its objects and the power-ups.
    [[gnu::noinline]] void Unload() { play.Unload(); }

    // One frame of the simulation as the game screen runs it in play, and the objects in view
    // (the camera zoomed out over the whole room: everything).
    [[gnu::noinline]] void Frame(float dt)
    {
        inFrame = true;
        play.Step(dt, true);
        inFrame = false;
        play.GetSimulation()->CalcInView(room.lowerBound, room.upperBound);
    }

    // One frame of the same world stepped bare: the game's own physics system takes its steps
    // (1.4 times the frame time) while the world has no contact listener and nothing of the
    // game runs around it.
    [[gnu::noinline]] void BareFrame(float dt)
    {
        play.GetSimulation()->GetPhysics()->update(
            static_cast<float>(static_cast<double>(dt) * Orvane::LevelInPlay::WorldSpeed));
    }

    // Takes the object of a body out of the world as the game does when it dies.
    void Remove(b2Body* body)
    {
        play.GetSimulation()->RemoveObject(Orvane::Logic::SimulationObject::FromBody(body));
    }

    // Takes the game's contact listener off the world (while bare frames run) or puts it back.
    void ListenToContacts(bool listen)
    {
        Orvane::Logic::Simulation* simulation = play.GetSimulation();
        simulation->GetWorld()->SetContactListener(listen ? simulation->GetContacter() : nullptr);
    }

    // Lets the fish come to rest at the start, as it does during the intro.
    bool SettleFish()
    {
        Orvane::Fish* fish = play.GetFish();
        for (int frame = 0; frame < 600 && !fish->IsLyingStill(); ++frame)
        {
            Frame(FrameTime);
        }
        return fish->IsLyingStill();
    }

    // A full pull at the angle (radians above the horizontal) held for half a second, as a
    // finger does, then let go; true when the shot was fired.
    bool Shoot(float angle)
    {
        Orvane::Fish* fish = play.GetFish();
        const b2Vec2 start = fish->GetPosition();
        if (!fish->BeginAim(start, 0))
        {
            return false;
        }
        play.PullStarted();
        const b2Vec2 finger =
            start - fish->GetMaxPullLength() * b2Vec2(std::cos(angle), std::sin(angle));
        for (int frame = 0; frame < 30; ++frame)
        {
            fish->Aiming(finger, 0);
            Frame(FrameTime);
        }
        if (!fish->EndAim(finger, 0))
        {
            return false;
        }
        play.ShotFired();
        return true;
    }

    int BodyCount() { return World()->GetBodyCount(); }
    // The bodies of the objects the scene took out of the world during frames since the last
    // call, each as it was just before.
    std::vector<const b2Body*> TakeRemoved() { return std::exchange(removed, {}); }
    b2World* World() { return play.GetSimulation()->GetWorld(); }
    const b2Body* FishBody() { return play.GetFish()->Body(); }
    std::vector<const b2Body*> Bodies()
    {
        std::vector<const b2Body*> list;
        for (const b2Body* body = World()->GetBodyList(); body != nullptr; body = body->GetNext())
        {
            list.push_back(body);
        }
        return list;
    }
    int ObjectCount() const { return static_cast<int>(play.GetSimulation()->GetObjects().size()); }
    std::size_t BlocksLeft() const { return play.GetBlocks().size(); }
    bool PickUpTaken() const { return play.GetPickUps().empty(); }

private:
    // A level index with no tutorial of its own.
    static constexpr int LateLevel = 99;

    void Leaving(const b2Body* body)
    {
        if (inFrame)
        {
            removed.push_back(body);
        }
    }
    void BlockLeaving(Block* block) { Leaving(block->Body()); }
    void ToyLeaving(Toy* toy) { Leaving(toy->Body()); }
    void PickUpLeaving(PowerUpBlock* pickUp) { Leaving(pickUp->Body()); }
    void ItemLeaving(Item* item) { Leaving(item->Body()); }

    Orvane::LevelInPlay play;
    b2AABB room{b2Vec2(0.0f, 0.0f), b2Vec2(0.0f, 0.0f)};
    bool inFrame = false;
    // The bodies of the objects taken out since the last TakeRemoved.
    std::vector<const b2Body*> removed;
};

// The heavy level in a temporary asset folder, with the item and pick-up makers installed.
class HeavyLevelAssets
{
public:
    HeavyLevelAssets() : folder("orvane-bench-assets")
    {
        folder.Write(HeavyLevel, HeavyLevelText());
        folder.Write(TowersLevel, HeavyLevelText(ManyTowers));
        Item::InstallMaker();
        PowerUpBlock::InstallMaker();
    }
    ~HeavyLevelAssets()
    {
        Orvane::ItemFactory::SetItemMaker(nullptr);
        Orvane::ItemFactory::SetPickUpMaker(nullptr);
    }
    HeavyLevelAssets(const HeavyLevelAssets&) = delete;
    HeavyLevelAssets& operator=(const HeavyLevelAssets&) = delete;

private:
    AssetFolder folder;
};

// The bodies, fixtures and joints a level's load made, as Box2D definitions, oldest first, so a
// floor can make the identical world directly. Level objects use boxes and circles, and their
// joints are all revolute.
struct WorldBlueprint
{
    struct Fixture
    {
        b2FixtureDef definition;
        b2Shape::Type type = b2Shape::e_polygon;
        b2PolygonShape polygon;
        b2CircleShape circle;
    };
    struct Body
    {
        b2BodyDef definition;
        std::vector<Fixture> fixtures;
    };
    struct Joint
    {
        std::size_t bodyA = 0;
        std::size_t bodyB = 0;
        b2RevoluteJointDef definition;
    };
    std::vector<Body> bodies;
    std::vector<Joint> joints;
};

// The world's bodies that are not among those it held before, with their fixtures and the joints
// between them, as they are now.
WorldBlueprint CaptureBlueprint(b2World* world, const std::vector<const b2Body*>& before)
{
    std::vector<b2Body*> made;
    for (b2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext())
    {
        if (std::find(before.begin(), before.end(), body) == before.end())
        {
            made.push_back(body);
        }
    }
    // The world lists its bodies newest first.
    std::reverse(made.begin(), made.end());
    WorldBlueprint blueprint;
    for (const b2Body* body : made)
    {
        WorldBlueprint::Body copy;
        b2BodyDef& definition = copy.definition;
        definition.type = body->GetType();
        definition.position = body->GetPosition();
        definition.angle = body->GetAngle();
        definition.linearVelocity = body->GetLinearVelocity();
        definition.angularVelocity = body->GetAngularVelocity();
        definition.linearDamping = body->GetLinearDamping();
        definition.angularDamping = body->GetAngularDamping();
        definition.allowSleep = body->IsSleepingAllowed();
        definition.awake = body->IsAwake();
        definition.fixedRotation = body->IsFixedRotation();
        definition.bullet = body->IsBullet();
        definition.enabled = body->IsEnabled();
        definition.gravityScale = body->GetGravityScale();
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr;
             fixture = fixture->GetNext())
        {
            WorldBlueprint::Fixture part;
            part.type = fixture->GetType();
            if (part.type == b2Shape::e_circle)
            {
                part.circle = *static_cast<const b2CircleShape*>(fixture->GetShape());
            }
            else
            {
                part.polygon = *static_cast<const b2PolygonShape*>(fixture->GetShape());
            }
            part.definition.density = fixture->GetDensity();
            part.definition.friction = fixture->GetFriction();
            part.definition.restitution = fixture->GetRestitution();
            part.definition.isSensor = fixture->IsSensor();
            part.definition.filter = fixture->GetFilterData();
            copy.fixtures.push_back(part);
        }
        // The world lists a body's fixtures newest first too.
        std::reverse(copy.fixtures.begin(), copy.fixtures.end());
        blueprint.bodies.push_back(std::move(copy));
    }
    auto indexOf = [&made](const b2Body* body)
    { return static_cast<std::size_t>(std::find(made.begin(), made.end(), body) - made.begin()); };
    for (b2Joint* joint = world->GetJointList(); joint != nullptr; joint = joint->GetNext())
    {
        WorldBlueprint::Joint copy;
        copy.bodyA = indexOf(joint->GetBodyA());
        copy.bodyB = indexOf(joint->GetBodyB());
        if (joint->GetType() != e_revoluteJoint || copy.bodyA == made.size() ||
            copy.bodyB == made.size())
        {
            continue;
        }
        const auto* revolute = static_cast<const b2RevoluteJoint*>(joint);
        copy.definition.localAnchorA = revolute->GetLocalAnchorA();
        copy.definition.localAnchorB = revolute->GetLocalAnchorB();
        copy.definition.referenceAngle = revolute->GetReferenceAngle();
        copy.definition.enableLimit = revolute->IsLimitEnabled();
        copy.definition.lowerAngle = revolute->GetLowerLimit();
        copy.definition.upperAngle = revolute->GetUpperLimit();
        copy.definition.enableMotor = revolute->IsMotorEnabled();
        copy.definition.motorSpeed = revolute->GetMotorSpeed();
        copy.definition.maxMotorTorque = revolute->GetMaxMotorTorque();
        copy.definition.collideConnected = joint->GetCollideConnected();
        blueprint.joints.push_back(copy);
    }
    std::reverse(blueprint.joints.begin(), blueprint.joints.end());
    return blueprint;
}

// Makes the blueprint's bodies, fixtures and joints in the world; the bodies oldest first.
std::vector<b2Body*> Build(const WorldBlueprint& blueprint, b2World* world)
{
    std::vector<b2Body*> bodies;
    bodies.reserve(blueprint.bodies.size());
    for (const WorldBlueprint::Body& part : blueprint.bodies)
    {
        b2Body* body = world->CreateBody(&part.definition);
        for (const WorldBlueprint::Fixture& fixture : part.fixtures)
        {
            b2FixtureDef definition = fixture.definition;
            definition.shape = fixture.type == b2Shape::e_circle
                                   ? static_cast<const b2Shape*>(&fixture.circle)
                                   : static_cast<const b2Shape*>(&fixture.polygon);
            body->CreateFixture(&definition);
        }
        bodies.push_back(body);
    }
    for (const WorldBlueprint::Joint& joint : blueprint.joints)
    {
        b2RevoluteJointDef definition = joint.definition;
        definition.bodyA = bodies[joint.bodyA];
        definition.bodyB = bodies[joint.bodyB];
        world->CreateJoint(&definition);
    }
    return bodies;
}

// The floor of a level load: what a minimal loader of the same file must do, the file read and
// parsed by TinyXML-2 and the very bodies, fixtures and joints the game's load makes made
// directly with Box2D; the floor of an unload: those bodies destroyed one by one.

const char* LevelFile(int towers)
{
    return towers == 1 ? HeavyLevel : TowersLevel;
}

// The floor's load: the file read and parsed (its elements counted into elements), the
// document let go, and the blueprint's bodies made. Kept out of line, as is the unload, so a
// profiler sees the two apart.
[[gnu::noinline]] std::vector<b2Body*> LoadBare(const std::string& path,
                                                const WorldBlueprint& blueprint, b2World* world,
                                                std::size_t* elements)
{
    {
        const std::vector<unsigned char> bytes =
            engine::Files::Read(path, engine::Files::DataFileLimit);
        tinyxml2::XMLDocument document;
        document.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        *elements = 0;
        for (const tinyxml2::XMLElement* element = document.RootElement()->FirstChildElement();
             element != nullptr; element = element->NextSiblingElement())
        {
            ++*elements;
        }
    }
    return Build(blueprint, world);
}

[[gnu::noinline]] void UnloadBare(const std::vector<b2Body*>& bodies, b2World* world)
{
    for (b2Body* body : bodies)
    {
        world->DestroyBody(body);
    }
}

// Writes a buffer several times the size of a core's own caches, so that what the untimed step
// before a measurement touched is no longer there: the game's frame walks every object after
// the world's step and the bare step does not, and a real load or unload follows menus, not
// the level's last frame.
class CacheFlusher
{
public:
    [[gnu::noinline]] void Flush()
    {
        for (std::size_t i = 0; i < buffer.size(); i += 64)
        {
            ++buffer[i];
        }
    }

private:
    std::vector<unsigned char> buffer = std::vector<unsigned char>(std::size_t{4} << 20);
};

// Loading a level into the scene and unloading it, and by turns the floor's load and unload,
// so both meet the same machine; the ratios are "load_per_floor" and "unload_per_floor", in CPU
// time. Neither side counts the first frame between load and unload: the game never unloads a
// level without one, and Box2D keeps the bodies made since the last step in a list that every
// body destroyed is looked up in. The floor keeps one world for every load; the scene, like the
// game, makes a new one for each.
// Every timed part starts with the core's caches flushed, on both sides alike.
void BM_LevelLoadAndUnload(benchmark::State& state)
{
    const int towers = static_cast<int>(state.range(0));
    QuietStandardOutput quiet;
    LogRecorder log;
    WatchComplaints(log);
    HeavyLevelAssets assets;
    LevelScene scene;
    scene.Load(LevelFile(towers));
    const WorldBlueprint blueprint = CaptureBlueprint(scene.World(), {scene.FishBody()});
    scene.Frame(FrameTime);
    scene.Unload();
    const std::string path = engine::Files::FullPath(LevelFile(towers));
    b2World world(b2Vec2(0.0f, -10.0f));
    int objects = 0;
    std::size_t elements = 0;
    double load = 0.0;
    double unload = 0.0;
    double floorLoad = 0.0;
    double floorUnload = 0.0;
    CacheFlusher flusher;
    for (auto _ : state)
    {
        flusher.Flush();
        auto begin = ThreadSeconds();
        scene.Load(LevelFile(towers));
        load += ThreadSeconds() - begin;
        scene.Frame(FrameTime);
        objects = scene.ObjectCount();
        flusher.Flush();
        begin = ThreadSeconds();
        scene.Unload();
        unload += ThreadSeconds() - begin;

        flusher.Flush();
        begin = ThreadSeconds();
        const std::vector<b2Body*> bodies = LoadBare(path, blueprint, &world, &elements);
        floorLoad += ThreadSeconds() - begin;
        world.Step(FrameTime, 10, 8);
        flusher.Flush();
        begin = ThreadSeconds();
        UnloadBare(bodies, &world);
        floorUnload += ThreadSeconds() - begin;
    }
    // The fish, 3 walls, the towers and their toys, the two items, the pick-up, the bowl, the
    // ceiling.
    const int expected = 1 + 3 + towers * (TowerColumns * TowerRows + Toys) + 2 + 1 + 1 + 1;
    // The floor reads every element but the fish and the ceiling.
    if (objects != expected || elements + 2 != static_cast<std::size_t>(expected) ||
        log.Count(engine::Log::Warn) != 0)
    {
        state.SkipWithError("the heavy level did not load whole and cleanly");
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["objects"] = objects;
    state.counters["bodies"] = static_cast<double>(blueprint.bodies.size());
    state.counters["load_ms"] = load / runs * 1e3;
    state.counters["unload_ms"] = unload / runs * 1e3;
    state.counters["floor_load_ms"] = floorLoad / runs * 1e3;
    state.counters["floor_unload_ms"] = floorUnload / runs * 1e3;
    if (floorLoad > 0.0 && floorUnload > 0.0)
    {
        state.counters["load_per_floor"] = load / floorLoad;
        state.counters["unload_per_floor"] = unload / floorUnload;
    }
}
BENCHMARK(BM_LevelLoadAndUnload)->Arg(1)->Arg(ManyTowers)->Unit(benchmark::kMillisecond);

// The shot goes low and flat into the foot of the tower, through the fire pick-up.
constexpr float ShotAngle = 0.436f;

// Loads the heavy level, lets the fish settle and fires it, forgetting what was taken out
// before the throw; false when the shot could not be made.
bool PrepareShot(LevelScene& scene)
{
    scene.Load(HeavyLevel);
    const bool fired = scene.SettleFish() && scene.Shoot(ShotAngle);
    scene.TakeRemoved();
    return fired;
}

// For each frame of a shot, the bodies the game took out of the world in it, as places in the
// world's body list at the moment of the throw.
using RemovalPlan = std::vector<std::vector<std::size_t>>;

// The floor of a shot: the same throw, then the same world stepped by Box2D alone on the game's
// own step clock, with no contact listener and nothing of the game around it; only the bodies
// the game's frames took out are taken out after the same frames, so the world thins out as the
// game's did. The CPU seconds of its frames, or a negative number when the throw failed.
double BareShot(LevelScene& scene, const RemovalPlan& plan)
{
    if (!PrepareShot(scene))
    {
        return -1.0;
    }
    const std::vector<const b2Body*> atThrow = scene.Bodies();
    scene.ListenToContacts(false);
    double seconds = 0.0;
    for (const std::vector<std::size_t>& removals : plan)
    {
        const auto begin = ThreadSeconds();
        scene.BareFrame(FrameTime);
        for (std::size_t i : removals)
        {
            scene.Remove(const_cast<b2Body*>(atThrow[i]));
        }
        seconds += ThreadSeconds() - begin;
    }
    scene.ListenToContacts(true);
    return seconds;
}

// Where each body of the world lies in its list at the throw.
std::unordered_map<const b2Body*, std::size_t> PlacesAtThrow(LevelScene& scene)
{
    std::unordered_map<const b2Body*, std::size_t> places;
    const std::vector<const b2Body*> bodies = scene.Bodies();
    for (std::size_t i = 0; i < bodies.size(); ++i)
    {
        places.emplace(bodies[i], i);
    }
    return places;
}

// A measured frame of the shot, apart from the frames that settle and aim the fish, so that a
// profiler can set its count beside the floor's frames.
[[gnu::noinline]] void ShotFrame(LevelScene& scene)
{
    scene.Frame(FrameTime);
}

// A frame of the shot in the game, with its worst frame. After every whole shot its floor is
// played untimed (BareShot), so game and floor meet the same machine; "frame_per_floor" is the
// game's frames over the floor's, in CPU time, over the whole shots.
void BM_HeavyLevelFrame(benchmark::State& state)
{
    QuietStandardOutput quiet;
    LogRecorder log;
    WatchComplaints(log);
    HeavyLevelAssets assets;
    LevelScene scene;
    if (!PrepareShot(scene))
    {
        state.SkipWithError("the fish could not be fired");
        return;
    }
    const int bodies = scene.BodyCount();
    const std::size_t blocksAtShot = scene.BlocksLeft();
    std::unordered_map<const b2Body*, std::size_t> places = PlacesAtThrow(scene);
    RemovalPlan plan(ShotFrames);
    int frame = 0;
    double worstOfShot = 0.0;
    std::vector<double> worstFrames;
    std::size_t broken = 0;
    bool picked = false;
    double shotSeconds = 0.0;
    double gameSeconds = 0.0;
    double floorSeconds = 0.0;
    for (auto _ : state)
    {
        const auto begin = std::chrono::steady_clock::now();
        const auto cpuBegin = ThreadSeconds();
        ShotFrame(scene);
        shotSeconds += ThreadSeconds() - cpuBegin;
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - begin;
        worstOfShot = std::max(worstOfShot, took.count());
        for (const b2Body* body : scene.TakeRemoved())
        {
            plan[static_cast<std::size_t>(frame)].push_back(places.at(body));
        }
        if (++frame < ShotFrames)
        {
            continue;
        }
        // The shot is over: its floor, then the next shot from the same start, untimed.
        state.PauseTiming();
        worstFrames.push_back(worstOfShot);
        broken = blocksAtShot - scene.BlocksLeft();
        picked = scene.PickUpTaken();
        const double bare = BareShot(scene, plan);
        if (bare > 0.0)
        {
            gameSeconds += shotSeconds;
            floorSeconds += bare;
        }
        worstOfShot = 0.0;
        shotSeconds = 0.0;
        frame = 0;
        plan.assign(ShotFrames, {});
        const bool fired = bare >= 0.0 && PrepareShot(scene);
        places = PlacesAtThrow(scene);
        state.ResumeTiming();
        if (!fired)
        {
            state.SkipWithError("the fish could not be fired again");
            break;
        }
    }
    if (worstFrames.empty())
    {
        // A short run: the worst frame of the part of the shot it saw.
        worstFrames.push_back(worstOfShot);
    }
    std::sort(worstFrames.begin(), worstFrames.end());
    // The median shot's worst frame, so one preempted frame does not stand for every shot.
    state.counters["worst_frame_ms"] = worstFrames[worstFrames.size() / 2];
    state.counters["bodies"] = bodies;
    state.counters["blocks_broken"] = static_cast<double>(broken);
    if (floorSeconds > 0.0)
    {
        state.counters["frame_per_floor"] = gameSeconds / floorSeconds;
    }
    if (log.Count(engine::Log::Warn) != 0)
    {
        state.SkipWithError("the heavy level logged warnings");
    }
    else if (state.iterations() >= ShotFrames && (!picked || broken == 0))
    {
        state.SkipWithError("the shot did not light the fish and break into the tower");
    }
}
BENCHMARK(BM_HeavyLevelFrame)->Unit(benchmark::kMillisecond);

// Three chapters of 20 small levels with their lists, and a store holding a player's progress:
// stars and scores for the first 30 levels.
class ProgressAssets
{
public:
    ProgressAssets() : assets("orvane-bench-assets"), data("orvane-bench-data")
    {
        const char* const lists[] = {"Levels_Playroom.txt", "Levels_Livingroom.txt",
                                     "Levels_Kitchen.txt"};
        const char* const rooms[] = {"playroom", "livingroom", "kitchen"};
        for (int chapter = 0; chapter < 3; ++chapter)
        {
            std::string list;
            for (int i = 0; i < ChapterLevels; ++i)
            {
                const std::string name = std::string("levels/") + rooms[chapter] + "/Room" +
                                         std::to_string(i + 1) + ".xml";
                assets.Write(name, SmallLevelText(chapter * ChapterLevels + i + 1));
                list += name + "\n";
            }
            assets.Write(lists[chapter], list);
        }
    }
    ~ProgressAssets() { Orvane::IUserDefaults::SetInstance(nullptr); }
    ProgressAssets(const ProgressAssets&) = delete;
    ProgressAssets& operator=(const ProgressAssets&) = delete;

    const std::string& DataFolder() const { return data.path; }

private:
    AssetFolder assets;
    TempFolder data;
};

// The progress data as the game builds it at launch.
std::unique_ptr<Orvane::LevelManager> LaunchProgress()
{
    auto manager = std::make_unique<Orvane::LevelManager>();
    manager->AddGameChapters();
    return manager;
}

// Plays the first 30 levels once (three stars on every other one) and stores the result.
bool StoreProgress(const std::string& dataFolder)
{
    engine::UserDefaults store(dataFolder);
    Orvane::EngineUserDefaults game(store);
    Orvane::IUserDefaults::SetInstance(&game);
    {
        std::unique_ptr<Orvane::LevelManager> manager = LaunchProgress();
        for (int n = 0; n < 30; ++n)
        {
            LevelChapter* chapter =
                manager->GetChapter(static_cast<LevelChapter::ChapterName>(n / ChapterLevels));
            Orvane::LevelInfo* level = chapter->GetLevel(n % ChapterLevels);
            level->SetStars(n % 2 == 0 ? 3 : 2);
            level->SetScore(20000 + 100 * n);
            if (level->GetNext() != nullptr)
            {
                level->GetNext()->SetUnlocked(true);
            }
        }
    }
    Orvane::IUserDefaults::SetInstance(nullptr);
    return store.Flush();
}

void BM_ProgressStartUp(benchmark::State& state)
{
    QuietStandardOutput quiet;
    LogRecorder log;
    WatchComplaints(log);
    ProgressAssets assets;
    if (!StoreProgress(assets.DataFolder()))
    {
        state.SkipWithError("no stored progress");
        return;
    }
    int levels = 0;
    int stars = 0;
    int threeStars = 0;
    bool allUnlocked = false;
    for (auto _ : state)
    {
        engine::UserDefaults store(assets.DataFolder());
        Orvane::EngineUserDefaults game(store);
        Orvane::IUserDefaults::SetInstance(&game);
        {
            std::unique_ptr<Orvane::LevelManager> manager = LaunchProgress();
            // The profile follows the records, so it goes before them.
            Orvane::PlayerData profile;
            profile.HookToLevels(manager.get());
            levels = 0;
            allUnlocked = true;
            for (const auto& chapter : manager->GetChapters())
            {
                levels += chapter.second->LevelCount();
                allUnlocked = allUnlocked && chapter.second->GetUnlocked();
            }
            stars = profile.GetTotalStars();
            threeStars = manager->ThreeStarLevelCount();
        }
        Orvane::IUserDefaults::SetInstance(nullptr);
    }
    // 15 levels with three stars and 15 with two: 75 stars, enough for every chapter.
    if (levels != 3 * ChapterLevels || stars != 75 || threeStars != 15 || !allUnlocked ||
        log.Count(engine::Log::Warn) != 0)
    {
        state.SkipWithError("the stored progress did not come back whole");
    }
    state.counters["levels"] = levels;
    state.counters["stars"] = stars;
}
BENCHMARK(BM_ProgressStartUp)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

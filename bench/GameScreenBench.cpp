// What a player feels of the game screen on its heaviest room (a tower of 300 loose blocks with
// 20 toys on top, a firecracker, a hook, a pick-up and a bowl): loading the level in the screen,
// and one whole frame after a shot into the tower (tick, visualizers and the render list, with
// the null backend, so no GL). After every whole shot the same throw is played again with the
// world stepped bare (Box2D alone on the game's own step clock, no contact listener, nothing of
// the game around it), taking out the bodies the game took out after the same frames; the
// frame's counter "frame_per_floor" is the game's frames over those bare ones in CPU time: what
// the whole screen costs beyond its physics. Levels, lists and the store are written into
// temporary folders.

#include "Core/IUserDefaults.h"
#include "GameScreen/OrvaneMain.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Progress/EngineUserDefaults.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/World/PhysicsSystem.h"
#include "Simulation/World/Simulation.h"
#include "Simulation/World/SimulationContacter.h"
#include "Simulation/World/SimulationObject.h"
#include "ThrowFish.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"
#include "support/QuietLog.h"
#include "support/QuietStandardOutput.h"
#include "support/ThreadTime.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

using Orvane::LevelChapter;
using Orvane::OrvaneMain;

namespace
{

constexpr float FrameTime = 1.0f / 60.0f;
// Frames of one measured shot: five seconds of play, then the level starts again.
constexpr int ShotFrames = 300;

std::string TowerLevel()
{
    const char* const materials[] = {"paper", "stone", "wood", "glass"};
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<Level name=\"Heavy Tower\" shots=\"3\" pointsFor2Stars=\"40000\" "
            "pointsFor3Stars=\"80000\" startPosition=\"560,120\">\n"
         << "  <Block position=\"2000,15\" size=\"4000,30\" type=\"earth\" static=\"true\"/>\n"
         << "  <Block position=\"15,900\" size=\"30,1800\" type=\"earth\" static=\"true\"/>\n"
         << "  <Block position=\"3985,900\" size=\"30,1800\" type=\"earth\" static=\"true\"/>\n";
    for (int row = 0; row < 25; ++row)
    {
        for (int column = 0; column < 12; ++column)
        {
            const int i = row * 12 + column;
            text << "  <Block position=\"" << 800 + column * 62 + (row % 2) * 31 << ","
                 << 45 + row * 30 << "\" size=\"60,30\" type=\"" << materials[i % 4]
                 << "\" shape=\"20x40\"/>\n";
        }
    }
    for (int i = 0; i < 20; ++i)
    {
        text << "  <Toy position=\"" << 820 + i * 36 << ",800\" size=\"30,30\" type=\"duck\"/>\n";
    }
    text << "  <Item position=\"420,45\" size=\"30,30\" type=\"firecracker\"/>\n"
         << "  <Item position=\"1200,1500\" size=\"20,150\" type=\"hook\" static=\"true\"/>\n"
         << "  <Powerup position=\"400,300\" size=\"40,40\" type=\"fire power\" static=\"true\"/>\n"
         << "  <FishBowl position=\"3650,197\" size=\"538,333\"/>\n"
         << "</Level>\n";
    return text.str();
}

// The game's run: assets and store in temporary folders, the tower as the fifth play-room level
// (no hand), the director on a 1024 x 768 window with the null backend, debug lines silenced.
class Game
{
public:
    Game()
    {
        SilenceLog();
        for (std::string* folder : {&assets, &data})
        {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
            *folder = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
        }
        std::filesystem::create_directories(assets + "/levels");
        std::string list;
        for (int i = 0; i < 5; ++i)
        {
            const std::string name = "levels/Tower" + std::to_string(i) + ".xml";
            std::ofstream(assets + "/" + name) << TowerLevel();
            list += name + "\n";
        }
        std::ofstream(assets + "/Levels_Playroom.txt") << list;
        engine::Files::SetAssetRoots({assets});
        store = std::make_unique<engine::UserDefaults>(data);
        game = std::make_unique<Orvane::EngineUserDefaults>(*store);
        Orvane::IUserDefaults::SetInstance(game.get());
        Orvane::LevelManager::Instance()->AddGameChapters();
        engine::Director::Shared().SetFrameSize(engine::Size(1024.0f, 768.0f));
        engine::Scene* scene = OrvaneMain::scene(4, LevelChapter::PlayRoom);
        engine::Director::Shared().RunWithScene(scene);
        screen = static_cast<OrvaneMain*>(scene->Children().front());
        scene->Release();
    }
    ~Game()
    {
        engine::Director::Shared().Reset();
        Orvane::IUserDefaults::SetInstance(nullptr);
        engine::Files::SetAssetRoots({});
        std::error_code ignored;
        std::filesystem::remove_all(assets, ignored);
        std::filesystem::remove_all(data, ignored);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Restarts the level, lets the fish settle and throws it into the tower.
    void StartShot() { ThrowFish(screen, 4, b2Vec2(-6.0f, -2.5f), FrameTime); }

    std::string assets;
    std::string data;
    std::unique_ptr<engine::UserDefaults> store;
    std::unique_ptr<Orvane::EngineUserDefaults> game;
    OrvaneMain* screen = nullptr;
};

void BM_LevelLoad(benchmark::State& state)
{
    Game game;
    QuietStandardOutput quiet;
    for (auto _ : state)
    {
        game.screen->LoadLevel(4, true);
    }
    state.counters["blocks"] = static_cast<double>(game.screen->GetBlocks().size());
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);

// The world's bodies, in its list's order.
std::vector<b2Body*> Bodies(b2World* world)
{
    std::vector<b2Body*> bodies;
    for (b2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext())
    {
        bodies.push_back(body);
    }
    return bodies;
}

// For each frame of a shot, the bodies the game took out of the world in it, as places in the
// world's body list at the moment of the throw.
using RemovalPlan = std::vector<std::vector<std::size_t>>;

// The shot's floor: the same throw, then the world stepped bare for as many frames as the plan
// has, the objects of the bodies the game took out taken out after the same frames (an object
// taken out already, or a body without one, is passed over). CPU seconds of its frames.
double BareShot(Game& game, const RemovalPlan& plan)
{
    game.StartShot();
    Orvane::Logic::Simulation* simulation = game.screen->GetSimulation();
    b2World* world = simulation->GetWorld();
    std::vector<Orvane::Logic::SimulationObject*> atThrow;
    for (b2Body* body : Bodies(world))
    {
        atThrow.push_back(Orvane::Logic::SimulationObject::FromBody(body));
    }
    world->SetContactListener(nullptr);
    double seconds = 0.0;
    for (const std::vector<std::size_t>& removals : plan)
    {
        const double begin = ThreadSeconds();
        simulation->GetPhysics()->update(static_cast<float>(static_cast<double>(FrameTime) * 1.4));
        for (std::size_t i : removals)
        {
            simulation->RemoveObject(atThrow[i]);
        }
        seconds += ThreadSeconds() - begin;
    }
    world->SetContactListener(simulation->GetContacter());
    return seconds;
}

void BM_GameScreenFrame(benchmark::State& state)
{
    Game game;
    QuietStandardOutput quiet;
    game.StartShot();
    b2World* world = game.screen->GetSimulation()->GetWorld();
    std::vector<b2Body*> atThrow = Bodies(world);
    std::vector<bool> gone(atThrow.size(), false);
    RemovalPlan plan(ShotFrames);
    int frame = 0;
    double shotSeconds = 0.0;
    double gameSeconds = 0.0;
    double floorSeconds = 0.0;
    for (auto _ : state)
    {
        const double begin = ThreadSeconds();
        engine::Director::Shared().MainLoop(FrameTime);
        shotSeconds += ThreadSeconds() - begin;
        // Which bodies of the throw this frame took out, untimed.
        state.PauseTiming();
        const std::vector<b2Body*> left = Bodies(world);
        const std::unordered_set<const b2Body*> alive(left.begin(), left.end());
        for (std::size_t i = 0; i < atThrow.size(); ++i)
        {
            if (!gone[i] && alive.count(atThrow[i]) == 0)
            {
                gone[i] = true;
                plan[static_cast<std::size_t>(frame)].push_back(i);
            }
        }
        if (++frame == ShotFrames)
        {
            gameSeconds += shotSeconds;
            floorSeconds += BareShot(game, plan);
            shotSeconds = 0.0;
            frame = 0;
            plan.assign(ShotFrames, {});
            // Every load plays in a world of its own.
            game.StartShot();
            world = game.screen->GetSimulation()->GetWorld();
            atThrow = Bodies(world);
            gone.assign(atThrow.size(), false);
        }
        state.ResumeTiming();
    }
    if (floorSeconds > 0.0)
    {
        state.counters["frame_per_floor"] = gameSeconds / floorSeconds;
    }
}
BENCHMARK(BM_GameScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

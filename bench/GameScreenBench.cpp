// What a player feels of the game screen on its heaviest room (a tower of 300 loose blocks with
// 20 toys on top, a firecracker, a hook, a pick-up and a bowl): loading the level in the screen,
// and one whole frame after a shot into the tower (tick, visualizers and the render list, with
// the null backend, so no GL), each beside a bare Box2D step of the same bodies in a world built
// directly with Box2D from the game's bodies just after the shot. The frame's counter
// "perBareStep" is the frame divided by that step: the figure to keep low (a frame takes 1.4
// fixed steps on average, as the game runs its world 1.4 times faster than the clock). Levels,
// lists and the store are written into temporary folders.

#include "Core/IUserDefaults.h"
#include "GameScreen/OrvaneMain.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Progress/EngineUserDefaults.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/World/Simulation.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"
#include "support/QuietLog.h"
#include "support/QuietStandardOutput.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Orvane::LevelChapter;
using Orvane::OrvaneMain;

namespace
{

constexpr float FrameTime = 1.0f / 60.0f;
// Frames of one measured shot: five seconds of play, then the level starts again.
constexpr int ShotFrames = 300;

// The bare step's mean time, for the frame's ratio.
double bareStepSeconds = 0.0;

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
    void StartShot()
    {
        screen->LoadLevel(4, true);
        Orvane::Fish* fish = screen->GetFish();
        for (int i = 0; i < 240 && !fish->IsLyingStill(); ++i)
        {
            engine::Director::Shared().MainLoop(FrameTime);
        }
        const b2Vec2 start = fish->GetPosition();
        fish->BeginAim(start, 7);
        for (int i = 0; i < 30; ++i)
        {
            fish->Aiming(start + b2Vec2(-6.0f, -2.5f), 7);
            engine::Director::Shared().MainLoop(FrameTime);
        }
        if (!fish->EndAim(start, 7))
        {
            std::fprintf(stderr, "the benchmark's shot was not fired\n");
        }
        engine::Director::Shared().MainLoop(FrameTime);
    }

    std::string assets;
    std::string data;
    std::unique_ptr<engine::UserDefaults> store;
    std::unique_ptr<Orvane::EngineUserDefaults> game;
    OrvaneMain* screen = nullptr;
};

// The game world's bodies and fixtures made again directly in a new Box2D world: the same
// shapes, materials, filters, places, speeds and sleep, without the game around them (joints
// are left out).
std::unique_ptr<b2World> BareWorld(b2World* game)
{
    auto world = std::make_unique<b2World>(game->GetGravity());
    std::vector<b2Body*> bodies;
    for (b2Body* body = game->GetBodyList(); body != nullptr; body = body->GetNext())
    {
        bodies.push_back(body);
    }
    // The game's list runs newest first; make them oldest first, as the game did.
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it)
    {
        const b2Body* body = *it;
        b2BodyDef definition;
        definition.type = body->GetType();
        definition.position = body->GetPosition();
        definition.angle = body->GetAngle();
        definition.linearVelocity = body->GetLinearVelocity();
        definition.angularVelocity = body->GetAngularVelocity();
        definition.linearDamping = body->GetLinearDamping();
        definition.angularDamping = body->GetAngularDamping();
        definition.awake = body->IsAwake();
        definition.fixedRotation = body->IsFixedRotation();
        definition.bullet = body->IsBullet();
        definition.gravityScale = body->GetGravityScale();
        b2Body* copy = world->CreateBody(&definition);
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr;
             fixture = fixture->GetNext())
        {
            b2FixtureDef fixtureDefinition;
            fixtureDefinition.shape = fixture->GetShape();
            fixtureDefinition.density = fixture->GetDensity();
            fixtureDefinition.friction = fixture->GetFriction();
            fixtureDefinition.restitution = fixture->GetRestitution();
            fixtureDefinition.isSensor = fixture->IsSensor();
            fixtureDefinition.filter = fixture->GetFilterData();
            copy->CreateFixture(&fixtureDefinition);
        }
    }
    return world;
}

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

void BM_BareBox2DStep(benchmark::State& state)
{
    Game game;
    QuietStandardOutput quiet;
    game.StartShot();
    std::unique_ptr<b2World> world = BareWorld(game.screen->GetSimulation()->GetWorld());
    int frame = 0;
    double seconds = 0.0;
    std::int64_t steps = 0;
    for (auto _ : state)
    {
        if (++frame % ShotFrames == 0)
        {
            state.PauseTiming();
            world = BareWorld(game.screen->GetSimulation()->GetWorld());
            state.ResumeTiming();
        }
        const auto begin = std::chrono::steady_clock::now();
        world->Step(FrameTime, 10, 8);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        ++steps;
    }
    bareStepSeconds = steps > 0 ? seconds / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

void BM_GameScreenFrame(benchmark::State& state)
{
    Game game;
    QuietStandardOutput quiet;
    game.StartShot();
    int frame = 0;
    double seconds = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        if (++frame % ShotFrames == 0)
        {
            state.PauseTiming();
            game.StartShot();
            state.ResumeTiming();
        }
        const auto begin = std::chrono::steady_clock::now();
        engine::Director::Shared().MainLoop(FrameTime);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        ++frames;
    }
    if (frames > 0 && bareStepSeconds > 0.0)
    {
        state.counters["perBareStep"] = seconds / static_cast<double>(frames) / bareStepSeconds;
    }
}
BENCHMARK(BM_GameScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// What a player feels of the game screen on its heaviest room (a tower of 300 loose blocks with
// 20 toys on top, a firecracker, a hook, a pick-up and a bowl): loading the level in the screen,
// and one whole frame after a shot into the tower (tick, visualizers and the render list, with
// the null backend, so no GL), each beside a bare Box2D step of the same bodies in a world built
// directly with Box2D. The frame's counter "perBareStep" is the frame divided by that step: the
// figure to keep low. Levels, lists and the store are written into temporary folders.

#include "Core/IUserDefaults.h"
#include "GameScreen/OrvaneMain.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/Toy.h"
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
#include <utility>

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
            "pointsFor3Stars=\"80000\" startPosition=\"150,120\">\n"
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

    // Restarts the level, lets the fish settle and throws it into the tower; the fish's position
    // and velocity just after the throw.
    std::pair<b2Vec2, b2Vec2> StartShot()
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
            fish->Aiming(start + b2Vec2(-6.0f, -1.0f), 7);
            engine::Director::Shared().MainLoop(FrameTime);
        }
        if (!fish->EndAim(start, 7))
        {
            std::fprintf(stderr, "the benchmark's shot was not fired\n");
        }
        engine::Director::Shared().MainLoop(FrameTime);
        return {fish->GetPosition(), fish->GetVelocity()};
    }

    std::string assets;
    std::string data;
    std::unique_ptr<engine::UserDefaults> store;
    std::unique_ptr<Orvane::EngineUserDefaults> game;
    OrvaneMain* screen = nullptr;
};

// The level's bodies made again directly with Box2D: one box per block and toy of its size and
// place, static or dynamic and asleep as the game makes them, and the fish's circle flying as
// the game's shot threw it.
std::unique_ptr<b2World> BareWorld(const Orvane::Level& level, const Orvane::Fish& fish,
                                   const std::pair<b2Vec2, b2Vec2>& shot)
{
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -10.0f));
    auto addBox = [&](b2BodyDef definition, const b2Vec2& size)
    {
        definition.awake = false;
        b2Body* body = world->CreateBody(&definition);
        b2PolygonShape box;
        box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
        body->CreateFixture(&box, 1.0f);
    };
    for (const Orvane::Block* block : level.GetBlocks())
    {
        addBox(block->BodyDefinition(), block->GetSize());
    }
    for (const Orvane::Toy* toy : level.GetToys())
    {
        addBox(toy->BodyDefinition(), toy->GetSize());
    }
    b2BodyDef fishDefinition = fish.BodyDefinition();
    fishDefinition.type = b2_dynamicBody;
    fishDefinition.position = shot.first;
    fishDefinition.linearVelocity = shot.second;
    b2Body* fishBody = world->CreateBody(&fishDefinition);
    b2CircleShape circle;
    circle.m_radius = fish.GetRadius();
    fishBody->CreateFixture(&circle, 1.0f);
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
    const std::pair<b2Vec2, b2Vec2> shot = game.StartShot();
    std::unique_ptr<b2World> world =
        BareWorld(*game.screen->GetLevel(), *game.screen->GetFish(), shot);
    int frame = 0;
    double seconds = 0.0;
    std::int64_t steps = 0;
    for (auto _ : state)
    {
        if (++frame % ShotFrames == 0)
        {
            state.PauseTiming();
            world = BareWorld(*game.screen->GetLevel(), *game.screen->GetFish(), shot);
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

// The game's own CPU side of a whole frame, drawn by the GL backend, on the heaviest shipped
// room (the Kitchen's Kitchen12.xml) after a shot through the fire power-up into the table. The
// GL driver is Mesa's no-op one (GALLIUM_NOOP=1, set here unless the environment sets it), which
// checks every GL call and draws nothing, so the rasterizer does not hide what the game spends.
//
// After every whole shot its floor is measured: the same throw played again in a new world,
// each frame a bare Box2D step (the game's step clock, no contact listener) that takes out the
// bodies the game took out after the same frame, and a bare GL draw of the very quads the game
// drew in that frame (their vertices laid out beforehand; one texture bind, blend, matrix and
// draw call per group). "frame_per_floor" is the game's frames over the floor's in CPU time.

#include "Core/IUserDefaults.h"
#include "GameScreen/OrvaneMain.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Progress/EngineUserDefaults.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Progress/LevelInfo.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/World/PhysicsSystem.h"
#include "Simulation/World/Simulation.h"
#include "Simulation/World/SimulationContacter.h"
#include "Simulation/World/SimulationObject.h"
#include "ThrowFish.h"
#include "engine/Director.h"
#include "engine/RenderList.h"
#include "engine/Scene.h"
#include "engine/Texture2D.h"
#include "engine/backend/GlBackend.h"
#include "engine/backend/Window.h"
#include "engine/base/UserDefaults.h"
#include "support/QuietLog.h"
#include "support/QuietStandardOutput.h"
#include "support/TempFolder.h"
#include "support/ThreadTime.h"

#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

using Orvane::LevelChapter;
using Orvane::OrvaneMain;

namespace
{

constexpr float FrameTime = 1.0f / 60.0f;
// Frames of one measured shot: five seconds of play.
constexpr int ShotFrames = 300;
// The heaviest shipped room, found by its file in the Kitchen's list so that a reordered list
// still plays it.
constexpr const char* LevelFile = "Kitchen12.xml";
constexpr int Width = 1024;
constexpr int Height = 768;

// The place of a level file in the Kitchen's list, or -1.
int KitchenIndexOf(const std::string& file)
{
    const Orvane::LevelChapter* kitchen =
        Orvane::LevelManager::Instance()->GetChapter(LevelChapter::Kitchen);
    for (int i = 0; kitchen != nullptr && i < kitchen->LevelCount(); ++i)
    {
        if (kitchen->GetLevel(i)->GetFilename() == file)
        {
            return i;
        }
    }
    return -1;
}

// The game on a GL window: the shipped assets, a store in a temporary folder, the level in
// its game screen.
class Game
{
public:
    Game()
    {
        SilenceLog();
        std::string error;
        window = engine::Window::Create("frame bench", Width, Height, error);
        if (!window)
        {
            std::fprintf(stderr, "no GL window: %s\n", error.c_str());
            return;
        }
        store = std::make_unique<engine::UserDefaults>(data.path);
        game = std::make_unique<Orvane::EngineUserDefaults>(*store);
        Orvane::IUserDefaults::SetInstance(game.get());
        Orvane::LevelManager::Instance()->AddGameChapters();
        levelIndex = KitchenIndexOf(LevelFile);
        if (levelIndex < 0)
        {
            std::fprintf(stderr, "the Kitchen's list has no %s\n", LevelFile);
            return;
        }
        engine::Director& director = engine::Director::Shared();
        director.SetBackend(std::make_unique<engine::GlBackend>(*window));
        director.SetFrameSize(window->DrawableSize());
        director.SetGLDefaultValues();
        engine::Scene* scene = OrvaneMain::scene(levelIndex, LevelChapter::Kitchen);
        director.RunWithScene(scene);
        screen = static_cast<OrvaneMain*>(scene->Children().front());
        scene->Release();
    }
    ~Game()
    {
        engine::Director::Shared().Reset();
        Orvane::IUserDefaults::SetInstance(nullptr);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    bool Ready() const { return screen != nullptr; }

    // Restarts the level, lets the fish settle and throws it through the fire power-up.
    void StartShot() { ThrowFish(screen, levelIndex, b2Vec2(-6.0f, -3.0f), FrameTime); }

    TempFolder data{"orvane-frame-bench"};
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::UserDefaults> store;
    std::unique_ptr<Orvane::EngineUserDefaults> game;
    int levelIndex = -1;
    OrvaneMain* screen = nullptr;
};

std::vector<b2Body*> Bodies(b2World* world)
{
    std::vector<b2Body*> bodies;
    for (b2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext())
    {
        bodies.push_back(body);
    }
    return bodies;
}

// One group of a recorded frame, ready for a bare draw.
struct BareGroup
{
    struct Vertex
    {
        float x, y, u, v;
        uint8_t rgba[4];
    };
    GLuint texture = 0;
    engine::BlendMode blend = engine::BlendMode::None;
    GLfloat matrix[16] = {};
    std::vector<Vertex> vertices;
};

struct RecordedFrame
{
    // Places in the world's body list at the throw of the bodies the game took out.
    std::vector<std::size_t> removals;
    std::vector<BareGroup> groups;
};

std::vector<BareGroup> Record(const engine::RenderList& list)
{
    std::vector<BareGroup> groups;
    for (const engine::RenderGroup& group : list.Groups())
    {
        const GLuint texture = group.texture != nullptr ? group.texture->Name() : 0;
        if (group.quads.empty() || (group.texture != nullptr && texture == 0))
        {
            continue;
        }
        BareGroup& bare = groups.emplace_back();
        bare.texture = texture;
        bare.blend = group.blend;
        const engine::AffineTransform& t = group.transform;
        const GLfloat m[16] = {t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
        std::copy(m, m + 16, bare.matrix);
        for (const engine::Quad& quad : group.quads)
        {
            for (int corner : {0, 1, 2, 0, 2, 3})
            {
                bare.vertices.push_back({quad.corners[corner].x,
                                         quad.corners[corner].y,
                                         quad.texCoords[corner].x,
                                         quad.texCoords[corner].y,
                                         {quad.color.r, quad.color.g, quad.color.b, quad.color.a}});
            }
        }
    }
    return groups;
}

// The floor's picture of a frame: the recorded groups drawn with plain fixed-function calls.
void DrawBare(const std::vector<BareGroup>& groups)
{
    glViewport(0, 0, Width, Height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, Width, 0, Height, -1024, 1024);
    glMatrixMode(GL_MODELVIEW);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (const BareGroup& group : groups)
    {
        if (group.texture != 0)
        {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, group.texture);
        }
        else
        {
            glDisable(GL_TEXTURE_2D);
        }
        if (group.blend == engine::BlendMode::None)
        {
            glDisable(GL_BLEND);
        }
        else
        {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, group.blend == engine::BlendMode::Additive
                                          ? GL_ONE
                                          : GL_ONE_MINUS_SRC_ALPHA);
        }
        glLoadMatrixf(group.matrix);
        const BareGroup::Vertex* v = group.vertices.data();
        glVertexPointer(2, GL_FLOAT, sizeof *v, &v->x);
        glTexCoordPointer(2, GL_FLOAT, sizeof *v, &v->u);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof *v, v->rgba);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(group.vertices.size()));
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

// The two frames measured, out of line so that a profiler sees them apart.
[[gnu::noinline]] void GameFrame()
{
    engine::Director::Shared().MainLoop(FrameTime);
}

[[gnu::noinline]] void BareFrame(Orvane::Logic::Simulation* simulation,
                                 const std::vector<Orvane::Logic::SimulationObject*>& atThrow,
                                 const RecordedFrame& frame)
{
    simulation->GetPhysics()->update(static_cast<float>(static_cast<double>(FrameTime) * 1.4));
    for (std::size_t i : frame.removals)
    {
        simulation->RemoveObject(atThrow[i]);
    }
    DrawBare(frame.groups);
}

// The shot's floor: the same throw in a new world, then per recorded frame the bare step, the
// removals and the bare draw. CPU seconds of its frames.
double BareShot(Game& game, const std::vector<RecordedFrame>& frames)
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
    for (const RecordedFrame& frame : frames)
    {
        const double begin = ThreadSeconds();
        BareFrame(simulation, atThrow, frame);
        seconds += ThreadSeconds() - begin;
    }
    world->SetContactListener(simulation->GetContacter());
    return seconds;
}

void BM_GlFrame(benchmark::State& state)
{
    Game game;
    if (!game.Ready())
    {
        state.SkipWithError("no GL window or no level");
        return;
    }
    QuietStandardOutput quiet;
    double gameSeconds = 0.0;
    double floorSeconds = 0.0;
    double quads = 0.0;
    double groups = 0.0;
    int frames = 0;
    bool fired = false;
    for (auto _ : state)
    {
        game.StartShot();
        b2World* world = game.screen->GetSimulation()->GetWorld();
        const std::vector<b2Body*> atThrow = Bodies(world);
        std::vector<bool> gone(atThrow.size(), false);
        std::vector<RecordedFrame> recorded(ShotFrames);
        for (RecordedFrame& frame : recorded)
        {
            const double begin = ThreadSeconds();
            GameFrame();
            gameSeconds += ThreadSeconds() - begin;
            const std::vector<b2Body*> left = Bodies(world);
            const std::unordered_set<const b2Body*> alive(left.begin(), left.end());
            for (std::size_t i = 0; i < atThrow.size(); ++i)
            {
                if (!gone[i] && alive.count(atThrow[i]) == 0)
                {
                    gone[i] = true;
                    frame.removals.push_back(i);
                }
            }
            const engine::RenderList& list = engine::Director::Shared().LastRenderList();
            frame.groups = Record(list);
            quads += static_cast<double>(list.QuadCount());
            groups += list.NonEmptyGroupCount();
            ++frames;
            fired = fired || !game.screen->GetPowerUps().empty();
        }
        floorSeconds += BareShot(game, recorded);
    }
    state.counters["quads"] = quads / frames;
    state.counters["groups"] = groups / frames;
    state.counters["frame_us"] = gameSeconds / frames * 1e6;
    state.counters["floor_frame_us"] = floorSeconds / frames * 1e6;
    if (!fired)
    {
        state.SkipWithError("the shot did not take the fire power-up");
    }
    if (floorSeconds > 0.0)
    {
        state.counters["frame_per_floor"] = gameSeconds / floorSeconds;
    }
}
BENCHMARK(BM_GlFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("GALLIUM_NOOP", "1", 0);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

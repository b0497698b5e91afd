// One frame of the world's picture in the heaviest room: a tower of blocks of every material
// and shape, a row of toys, hooks, firecrackers and the bowl, with the fish, all in view. Each
// iteration updates and visualizes every world visualizer and builds the engine's render list,
// as a game frame does; the time is also reported per drawn object.

#include "Presentation/Camera.h"
#include "Presentation/GraphicsDevice.h"
#include "Presentation/ParticleManager.h"
#include "Presentation/Renderer.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/World/Simulation.h"
#include "WorldView/Objects/BlockVisualizer.h"
#include "WorldView/Objects/FishBowlVisualizer.h"
#include "WorldView/Objects/FishVisualizer.h"
#include "WorldView/Objects/ItemVisualizer.h"
#include "WorldView/Objects/ToyVisualizer.h"
#include "WorldView/Room/BackgroundVisualizer.h"
#include "WorldView/Room/WorldTextures.h"
#include "engine/Director.h"
#include "engine/RenderList.h"
#include "engine/Scene.h"
#include "engine/base/Files.h"
#include "support/QuietLog.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace Orvane;
using Rendering::Renderer;

// The frame size in pixels, shared by the director, the background and the camera; the zoom that
// fits the room is worked out from it too.
constexpr float Width = 1024.0f;
constexpr float Height = 768.0f;
// 14 rows of 16 make 224 blocks, which is also the fewest quads the benchmark accepts from a
// frame.
constexpr int Rows = 14;
constexpr int Columns = 16;
constexpr int Toys = 21;

// The room's level file: level-file pixels, 15 to the world unit.
std::string HeavyRoomText()
{
    // The moduli in the loops below are the lengths of these tables, 11, 7 and 7: a name added or
    // taken away needs its modulus changed as well.
    const char* const materials[] = {"unknown", "glass",     "paper", "stone",  "wood",  "grass",
                                     "table",   "table leg", "earth", "earth2", "earth3"};
    const char* const shapes[] = {"unknownshape", "20x20", "20x40", "20x80",
                                  "20x160",       "40x40", "40x80"};
    const char* const toys[] = {"ball", "car", "doll", "duck", "horse", "sheep", "teddy"};
    std::ostringstream text;
    text << "<Level name=\"Heavy Room\" shots=\"3\" startPosition=\"150,120\">\n"
         << "  <Block position=\"2000,15\" size=\"4000,30\" type=\"earth\" static=\"true\"/>\n"
         << "  <Block position=\"15,900\" size=\"30,1800\" type=\"earth\" static=\"true\"/>\n"
         << "  <Block position=\"3985,900\" size=\"30,1800\" type=\"earth\" static=\"true\"/>\n";
    for (int row = 0; row < Rows; ++row)
    {
        for (int column = 0; column < Columns; ++column)
        {
            // The material changes with every block and the shape after every 11, so all 77
            // pairings come up within the first 77 blocks. Block 100, in row 6 and column 4,
            // stands at 1260,600 and takes materials[1], glass, and shapes[9 % 7], 20x40; 100 % 3
            // is 1, so it is not static.
            const int i = row * Columns + column;
            text << "  <Block position=\"" << 900 + column * 90 << "," << 60 + row * 90
                 << "\" size=\"80,80\" type=\"" << materials[i % 11] << "\" shape=\""
                 << shapes[(i / 11) % 7] << "\" static=\"" << (i % 3 == 0 ? "true" : "false")
                 << "\"/>\n";
        }
    }
    for (int i = 0; i < Toys; ++i)
    {
        // The toys go one row pitch above the top blocks, at 60 + 14 * 90 = 1320. Each of the 7
        // types comes three times, and as 7 is odd, each comes both static and not.
        text << "  <Toy position=\"" << 900 + i * 60 << "," << 60 + Rows * 90
             << "\" size=\"40,40\" type=\"" << toys[i % 7] << "\" static=\""
             << (i % 2 == 0 ? "true" : "false") << "\"/>\n";
    }
    text << "  <Item position=\"420,45\" size=\"30,30\" type=\"firecracker\"/>\n"
         << "  <Item position=\"520,45\" size=\"30,30\" type=\"firecracker\"/>\n"
         << "  <Item position=\"600,1500\" size=\"20,300\" type=\"hook\" static=\"true\"/>\n"
         << "  <Item position=\"2800,1500\" size=\"20,300\" type=\"hook\" static=\"true\"/>\n"
         << "  <FishBowl position=\"3500,197\" size=\"538,333\"/>\n"
         << "</Level>\n";
    return text.str();
}

// A game screen's world without its GUI: scene, render root, textures, camera, simulation,
// the room and the fish, and one renderer per kind of world object.
class WorldScene
{
public:
    WorldScene()
    {
        SilenceLog();
        // The file has to be on disk, and its folder among the asset roots, before the Level below
        // is built from a path relative to that folder. The earlier roots stay in the list behind
        // the new one.
        folder.Write("levels/HeavyRoom.xml", HeavyRoomText());
        std::vector<std::string> roots = engine::Files::AssetRoots();
        roots.insert(roots.begin(), folder / "");
        engine::Files::SetAssetRoots(roots);

        engine::Director& director = engine::Director::Shared();
        director.SetFrameSize(engine::Size(Width, Height));
        scene = engine::Scene::Create();
        director.RunWithScene(scene);
        device = new Rendering::GraphicsDevice();
        scene->AddChild(device);
        scene->AddChild(Rendering::ParticleManager::Instance(), 2);
        Orvane::Rendering::WorldTextures::Register(*textures, device,
                                                   Orvane::LevelChapter::LivingRoom);
        Rendering::BackgroundVisualizer::ScreenSize = engine::Size(Width, Height);

        Item::InstallMaker();
        PowerUpBlock::InstallMaker();
        level = std::make_unique<Level>("levels/HeavyRoom.xml");
        fish = std::make_unique<Fish>(level->GetStartPosition(), 1.3f);
        // The list holds bare pointers to objects that belong to the level or to `fish`. Each
        // object goes in here for the simulation and, separately, to the renderer of its kind for
        // the picture.
        objects.push_back(fish.get());
        for (Block* block : level->GetBlocks())
        {
            objects.push_back(block);
            blocks->AddRenderable(block);
        }
        for (Toy* toy : level->GetToys())
        {
            objects.push_back(toy);
            toyRenderer->AddRenderable(toy);
        }
        for (FishBowl* bowl : level->GetBowls())
        {
            objects.push_back(bowl);
            bowls->AddRenderable(bowl);
        }
        for (Item* item : level->GetItems())
        {
            objects.push_back(item);
            items->AddRenderable(item);
        }
        for (Logic::SimulationObject* object : objects)
        {
            simulation.AddObject(object);
        }
        fish->Reset();
        // The background is drawn from the level itself, which is not in the list of simulation
        // objects; ObjectCount adds one for it.
        background->AddRenderable(level.get());
        fishRenderer->AddRenderable(fish.get());

        const b2AABB box = level->GetLevelBoundingBox();
        // The smaller ratio fits the whole box, the larger would cut off the other axis. A box of
        // 4000 by 1800 file pixels is about 266.7 by 120 units: 1024 / 266.7 is 3.84 and 768 / 120
        // is 6.4, so the zoom is 3.84.
        const float zoom = std::min(Width / (box.upperBound.x - box.lowerBound.x),
                                    Height / (box.upperBound.y - box.lowerBound.y));
        // The limits are widened before the zoom is set, so the fitting zoom lies well within
        // them.
        camera.SetZoomLimits(0.01f, 100.0f);
        camera.SetZoom(zoom);
        camera.SetPosition(engine::Point(box.lowerBound.x, box.lowerBound.y));
        camera.ResetSmoothness();
        // One unit of margin on each side takes in objects at the very edge. Frame makes no call
        // on the simulation, so this single call has to serve for every frame.
        simulation.CalcInView(b2Vec2(box.lowerBound.x - 1.0f, box.lowerBound.y - 1.0f),
                              b2Vec2(box.upperBound.x + 1.0f, box.upperBound.y + 1.0f));
    }

    // The game screen's teardown order: visualizers, then the objects out of the simulation,
    // then the level, the textures and the scene.
    ~WorldScene()
    {
        // The renderers were given raw pointers to the room's objects and to the textures, so they
        // go while both still exist.
        fishRenderer.reset();
        items.reset();
        bowls.reset();
        toyRenderer.reset();
        blocks.reset();
        background.reset();
        // The simulation lets go of the objects while they are alive; the resets of the level and
        // the fish below leave these pointers dangling.
        for (Logic::SimulationObject* object : objects)
        {
            simulation.RemoveObject(object);
        }
        simulation.Reset();
        level.reset();
        fish.reset();
        textures.reset();
        device->Release();
        scene->RemoveChild(Rendering::ParticleManager::Instance(), true);
        scene->Release();
        // The director and the asset roots are shared by the whole process, and the benchmark
        // library may run the function several times, each run with its own WorldScene. Both are
        // cleared so the next one does not start from this one's scene or temporary folder.
        engine::Director::Shared().Reset();
        engine::Files::SetAssetRoots({});
    }

    // One frame of the picture: the visualizers' timers, their placing, the render list.
    void Frame(float dt)
    {
        // All timers advance before anything is placed, and the main loop comes last, so the
        // render list it builds shows this frame's placing.
        background->Update(dt);
        blocks->Update(dt);
        toyRenderer->Update(dt);
        bowls->Update(dt);
        items->Update(dt);
        fishRenderer->Update(dt);
        background->Render(&camera);
        blocks->Render(&camera);
        toyRenderer->Render(&camera);
        bowls->Render(&camera);
        items->Render(&camera);
        fishRenderer->Render(&camera);
        engine::Director::Shared().MainLoop(dt);
    }

    // The room's objects and the fish, and the room itself (its background).
    int ObjectCount() const { return static_cast<int>(objects.size()) + 1; }

private:
    TempFolder folder{"orvane-worldview-bench"};
    engine::Scene* scene = nullptr;
    Rendering::GraphicsDevice* device = nullptr;
    // Must stay declared above the renderers: their initializers call textures.get(), and members
    // are initialized in the order of declaration.
    std::unique_ptr<Rendering::TextureManager> textures =
        std::make_unique<Rendering::TextureManager>();
    Rendering::Camera camera{engine::Point(Width, Height)};
    Logic::Simulation simulation;
    std::unique_ptr<Level> level;
    std::unique_ptr<Fish> fish;
    std::vector<Logic::SimulationObject*> objects;
    template <class T, class V> using Owned = std::unique_ptr<Renderer<T, V>>;
    Owned<Level, Rendering::BackgroundVisualizer> background =
        std::make_unique<Renderer<Level, Rendering::BackgroundVisualizer>>(textures.get());
    Owned<Block, Rendering::BlockVisualizer> blocks =
        std::make_unique<Renderer<Block, Rendering::BlockVisualizer>>(textures.get());
    Owned<Toy, Rendering::ToyVisualizer> toyRenderer =
        std::make_unique<Renderer<Toy, Rendering::ToyVisualizer>>(textures.get());
    Owned<FishBowl, Rendering::FishBowlVisualizer> bowls =
        std::make_unique<Renderer<FishBowl, Rendering::FishBowlVisualizer>>(textures.get());
    Owned<Item, Rendering::ItemVisualizer> items =
        std::make_unique<Renderer<Item, Rendering::ItemVisualizer>>(textures.get());
    Owned<Fish, Rendering::FishVisualizer> fishRenderer =
        std::make_unique<Renderer<Fish, Rendering::FishVisualizer>>(textures.get());
};

// Times only the frames inside the loop; building the room and tearing it down stay outside the
// measurement.
void BM_WorldFrame(benchmark::State& state)
{
    WorldScene world;
    // A first frame with no time passing gives a render list to count, and keeps work done only on
    // first drawing out of the timed loop.
    world.Frame(0.0f);
    const std::size_t quads = engine::Director::Shared().LastRenderList().QuadCount();
    // With fewer than 224 quads some blocks cannot have been drawn, and the timing would describe
    // a lighter room. The run is marked as failed before the loop starts.
    if (quads < static_cast<std::size_t>(Rows * Columns))
    {
        state.SkipWithError("the heavy room draws fewer quads than it has blocks");
        return;
    }
    for (auto _ : state)
    {
        // The step is fixed, whatever the frame really took, so each iteration advances the
        // animations equally.
        world.Frame(1.0f / 60.0f);
        benchmark::DoNotOptimize(engine::Director::Shared().LastRenderList().QuadCount());
    }
    const int objects = world.ObjectCount();
    state.counters["objects"] = objects;
    state.counters["quads"] = static_cast<double>(quads);
    // The count is multiplied by the iterations and divided by the time, then inverted into
    // seconds per object. With 250 objects and frames of 500 microseconds the rate is 500,000 a
    // second, shown as 2 microseconds each.
    state.counters["per_object"] = benchmark::Counter(
        objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // The same rate, not inverted: objects per second.
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// The playground room played for many frames with every world visualizer: the visualizers make
// their sprites once (only a splash comes and goes), follow the physics, and leave no sprite or
// particle system behind when the room is taken down, in the game screen's order.

#include "WorldViewFixture.h"

#include "Presentation/Renderer.h"
#include "Simulation/Objects/Fish.h"
#include "WorldView/Objects/BlockVisualizer.h"
#include "WorldView/Objects/FishBowlVisualizer.h"
#include "WorldView/Objects/FishVisualizer.h"
#include "WorldView/Objects/ItemVisualizer.h"
#include "WorldView/Objects/ToyVisualizer.h"
#include "WorldView/Room/BackgroundVisualizer.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace Orvane;
using engine::Point;
using Rendering::Renderer;

class PlaygroundLifetimeTest : public WorldViewFixture
{
protected:
    // Holds the renderers in one object, so that closing a scope in the test destroys them
    // together while the fixture's textures, simulation and particle manager live on to be
    // inspected.
    struct World
    {
        explicit World(Rendering::TextureManager* textures)
            : background(textures), blocks(textures), toys(textures), bowls(textures),
              items(textures), fish(textures)
        {
        }
        // Updates every renderer before drawing any, so a drawn frame shows all visualizers after
        // the same time step. Both passes run from the background to the fish.
        void Frame(Rendering::Camera* camera, float dt)
        {
            background.Update(dt);
            blocks.Update(dt);
            toys.Update(dt);
            bowls.Update(dt);
            items.Update(dt);
            fish.Update(dt);
            background.Render(camera);
            blocks.Render(camera);
            toys.Render(camera);
            bowls.Render(camera);
            items.Render(camera);
            fish.Render(camera);
        }
        Renderer<Level, Rendering::BackgroundVisualizer> background;
        Renderer<Block, Rendering::BlockVisualizer> blocks;
        Renderer<Toy, Rendering::ToyVisualizer> toys;
        Renderer<FishBowl, Rendering::FishBowlVisualizer> bowls;
        Renderer<Item, Rendering::ItemVisualizer> items;
        Renderer<Fish, Rendering::FishVisualizer> fish;
    };
};

TEST_F(PlaygroundLifetimeTest, SpritesAndEffectsLiveExactlyAsLongAsTheirObjects)
{
    Level& room = LoadLevel("levels/Playground.xml");
    Fish& fish = Add(std::make_unique<Fish>(room.GetStartPosition(), 1.3f));
    fish.Reset();
    LookAt(Point(-5.0f, -5.0f), 10.0f);
    {
        // This scope ends before the last two checks, so they see what is left once the renderers
        // are destroyed.
        World world(textures.get());
        world.background.AddRenderable(&room);
        for (Block* block : room.GetBlocks())
        {
            world.blocks.AddRenderable(block);
        }
        for (Toy* toy : room.GetToys())
        {
            world.toys.AddRenderable(toy);
        }
        for (FishBowl* bowl : room.GetBowls())
        {
            world.bowls.AddRenderable(bowl);
        }
        for (Item* item : room.GetItems())
        {
            world.items.AddRenderable(item);
        }
        world.fish.AddRenderable(&fish);
        // Counted after the last object is added and before any frame, so it holds no sprite made
        // while updating or drawing. The counts in the loop are compared with it, and the lower
        // bound keeps a nearly empty room from passing.
        const int made = SpriteCount();
        EXPECT_GT(made, 30);

        const b2Vec2 toyStart = room.GetToys()[0]->GetPosition();
        for (int frame = 0; frame < 600; ++frame)
        {
            const float dt = 1.0f / 60.0f;
            fish.Update(dt);
            simulation.Update(dt);
            MarkInView();
            world.Frame(&camera, dt);
            // World::Frame does not advance the particle manager, so the loop does it.
            particles->Update(dt);
            Draw();
            if (frame == 100)
            {
                room.GetBowls()[0]->Splash(b2Vec2(58.0f, 15.0f));
                // Checked with no frame in between: Splash itself must add its sprite at once. By
                // frame 141, after 41 more updates or about 0.68 seconds, the sprite must be gone
                // again.
                EXPECT_EQ(SpriteCount(), made + 1);
                fish.SetOutOfTails(true);
                fish.SetIdleState(Fish::Sleeping);
                EXPECT_EQ(particles->Systems().size(), 3u);
            }
            if (frame == 300)
            {
                fish.Reset();
                // Reset must end the running effects at once, not at the next update.
                EXPECT_TRUE(particles->Systems().empty());
            }
            if (frame > 140)
            {
                // ASSERT ends the test at the first wrong frame instead of repeating the failure
                // for up to 459 frames.
                ASSERT_EQ(SpriteCount(), made) << "frame " << frame;
            }
        }
        // The duck's picture follows its body, wherever the physics took it.
        Toy* duck = room.GetToys()[0];
        const Point view =
            camera.TransformPoint(Point(duck->GetPosition().x, duck->GetPosition().y));
        bool found = false;
        for (const engine::Quad& quad : QuadsOf("Atlas"))
        {
            // rfind with position 0 tests for a prefix, so any image whose name starts with it can
            // match.
            found = found || (ImageOf(quad).rfind("Toys/duck", 0) == 0 &&
                              Distance(Centre(quad), view) < 0.05f);
        }
        EXPECT_TRUE(found) << "duck moved from " << toyStart.x << ", " << toyStart.y;

        fish.SetOutOfTails(true);
        fish.SetIdleState(Fish::Sleeping);
        // The effects are started again because the Reset at frame 300 ended them; without live
        // systems here, the empty check after the teardown would prove nothing.
        EXPECT_EQ(particles->Systems().size(), 3u);
        // The game screen's teardown: the objects leave the simulation, then the renderers go.
        for (Logic::SimulationObject* object :
             std::vector<Logic::SimulationObject*>(simulation.GetObjects()))
        {
            // The loop walks a copy of the object list, so removals that change the simulation's
            // own list cannot disturb the iteration.
            simulation.RemoveObject(object);
        }
        simulation.Reset();
    }
    EXPECT_EQ(SpriteCount(), 0);
    EXPECT_TRUE(particles->Systems().empty());
}

} // namespace

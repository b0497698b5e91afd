/*
 * Draws hooks and a fire cracker through a Renderer<Item, ItemVisualizer> and checks the quads of
 * the "Atlas" texture against positions, sizes and angles read from the physics side. The camera
 * is set before a test body starts. The drawing tests add an item to the simulation, register it
 * with a renderer and call Frame, so that the quads read back belong to the latest state. Expected
 * points go through the same camera as the drawing. One test draws nothing and checks only which
 * visualizer class is created for an item type.
 */
#include "WorldView/Objects/ItemVisualizer.h"

#include "WorldViewFixture.h"

#include "Presentation/Renderer.h"
#include "Simulation/Objects/FireCracker.h"
#include "Simulation/Objects/Hook.h"
#include "WorldView/Objects/ItemFireCrackerVisualizer.h"
#include "WorldView/Objects/ItemHookVisualizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeinfo>

namespace
{

using Orvane::Hook;
using Orvane::Item;
using Orvane::Rendering::ItemVisualizer;
using Orvane::Rendering::Renderer;
using ItemRenderer = Renderer<Item, ItemVisualizer>;
using engine::Point;

// View pixels per world unit, so a side 2 units long is expected to measure 2 * 15 = 30 pixels.
constexpr float Zoom = 15.0f;

class ItemVisualizerTest : public WorldViewFixture
{
protected:
    ItemVisualizerTest() { LookAt(Point(-10.0f, -5.0f), Zoom); }

    // A hook hanging a rope of the given length from (x, y).
    Hook& AddHook(float x, float y, float ropeLength)
    {
        auto hook = std::make_unique<Hook>();
        hook->Init(b2Vec2(x, y), b2Vec2(1.0f, ropeLength), 0.0f, true, Item::ItemHook);
        return Add(std::move(hook));
    }

    // Render has to come before Draw: it brings the sprites up to date with the items, and the
    // quads read afterwards are those Draw put out.
    void Frame(ItemRenderer& renderer)
    {
        renderer.Render(&camera);
        Draw();
    }

    Point View(b2Vec2 world) const { return camera.TransformPoint(Point(world.x, world.y)); }
};

TEST_F(ItemVisualizerTest, EachItemTypeGetsItsOwnVisualizer)
{
    struct Case
    {
        int type;
        // Held by pointer because std::type_info cannot be copied; the objects typeid refers to
        // live until the program ends.
        const std::type_info* kind;
    };
    const Case cases[] = {
        {Item::ItemHook, &typeid(Orvane::Rendering::ItemHookVisualizer)},
        {Item::ItemFireCracker, &typeid(Orvane::Rendering::ItemFireCrackerVisualizer)},
    };
    ItemVisualizer plain;
    for (const Case& c : cases)
    {
        // Declared before the visualizer made for it, so the visualizer is destroyed first and
        // does not outlive its item.
        Item item;
        item.Init(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 1.0f), 0.0f, true,
                  static_cast<Item::ORVItemType>(c.type));
        std::unique_ptr<Orvane::Rendering::Visualizer<Item>> custom(
            plain.CreateCustomVisualizer(&item));
        // Stops here on null, since the next check dereferences the pointer to get the dynamic
        // type.
        ASSERT_NE(custom, nullptr) << c.type;
        EXPECT_EQ(typeid(*custom), *c.kind);
    }
}

TEST_F(ItemVisualizerTest, HookHangsUnderOneRopeTilePerLink)
{
    for (const float length : {6.0f, 10.0f, 20.0f})
    {
        Hook& hook = AddHook(5.0f, 40.0f, length);
        // The links point at the rope's bodies, so they are of use only until the hook is removed
        // from the simulation at the end of the pass.
        const std::vector<Hook::Link> links = hook.GetLinks();
        ASSERT_GE(links.size(), 2u);
        ItemRenderer renderer(textures.get());
        renderer.AddRenderable(&hook);
        for (int frame = 0; frame < 30; ++frame)
        {
            // Thirty steps make half a second of motion before the single frame, so the tiles are
            // compared with bodies the simulation has moved, not with the rope as it was built.
            simulation.Update(1.0f / 60.0f);
        }
        Frame(renderer);
        const std::vector<engine::Quad> quads = QuadsOf("Atlas");
        ASSERT_EQ(quads.size(), links.size() + 1) << length;
        // Every tile on its link, as wide as the link and 0.2 longer; the hook over them all.
        const engine::Rect tile = TextureOf("Atlas")->GetTextureRectangle("Items/rope_tile");
        ASSERT_GT(tile.size.width, 1.0f);
        for (size_t i = 0; i < links.size(); ++i)
        {
            EXPECT_EQ(ImageOf(quads[i]), "Items/rope_tile");
            EXPECT_LT(Distance(Centre(quads[i]), View(links[i].body->GetPosition())), 0.05f);
            // Corner 0 to 1 spans the tile's width and corner 0 to 3 its length. Taking lengths of
            // these edges keeps the size checks independent of how far the link has turned.
            const Point across = quads[i].corners[1] - quads[i].corners[0];
            const Point along = quads[i].corners[3] - quads[i].corners[0];
            EXPECT_NEAR(std::hypot(across.x, across.y), links[i].size.x * Zoom, 0.02f);
            // A link 1 unit long should be drawn (1 + 0.2) * 15 = 18 pixels long.
            EXPECT_NEAR(std::hypot(along.x, along.y), (links[i].size.y + 0.2f) * Zoom, 0.02f);
            // atan2 yields radians between -pi and pi, so this comparison holds as long as the
            // link has not turned past half a circle.
            EXPECT_NEAR(std::atan2(across.y, across.x), links[i].body->GetAngle(), 1e-3f);
        }
        EXPECT_EQ(ImageOf(quads.back()), "Items/hook");
        // The hook's position is expected 40% across its image and halfway up. Only x is taken
        // from the one edge and only y from the other, which fits an upright quad.
        const Point hookAnchor(quads.back().corners[0].x +
                                   0.4f * (quads.back().corners[1].x - quads.back().corners[0].x),
                               quads.back().corners[0].y +
                                   0.5f * (quads.back().corners[3].y - quads.back().corners[0].y));
        EXPECT_LT(Distance(hookAnchor, View(hook.GetPosition())), 0.5f);
        // Takes the rope out before the next length is hung from the same point.
        simulation.RemoveObject(&hook);
    }
}

TEST_F(ItemVisualizerTest, FirstRopeTileLiesBehindTheOthersWhateverTheirOrder)
{
    Hook& hook = AddHook(5.0f, 40.0f, 10.0f);
    ItemRenderer renderer(textures.get());
    renderer.AddRenderable(&hook);
    Frame(renderer);
    const std::vector<engine::Quad> quads = QuadsOf("Atlas");
    const std::vector<Hook::Link>& links = hook.GetLinks();
    ASSERT_EQ(quads.size(), links.size() + 1);
    // The first drawn tile is the first link's, the fixed one at the top.
    EXPECT_LT(Distance(Centre(quads[0]), View(links[0].body->GetPosition())), 0.05f);
    EXPECT_GT(Centre(quads[0]).y, Centre(quads[1]).y);
}

TEST_F(ItemVisualizerTest, RopeTakenOutOfTheWorldIsNotReadAgain)
{
    Hook& hook = AddHook(5.0f, 40.0f, 10.0f);
    ItemRenderer renderer(textures.get());
    renderer.AddRenderable(&hook);
    Frame(renderer);
    // Counted while the rope still exists, because removing the hook destroys the bodies behind
    // the links.
    const size_t links = hook.GetLinks().size();
    const int made = SpriteCount();
    EXPECT_EQ(made, static_cast<int>(links) + 1);
    // The simulation destroys the rope's bodies; the hook is still drawn, its rope is not.
    simulation.RemoveObject(&hook);
    Frame(renderer);
    const std::vector<std::string> drawn = AtlasImagesDrawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], "Items/hook");
    // The hook stayed registered after leaving the simulation; dropping it here must release every
    // sprite left, including those of the rope.
    renderer.RemoveRenderable(&hook);
    EXPECT_EQ(SpriteCount(), 0);
}

TEST_F(ItemVisualizerTest, FireCrackerSitsOnItsItem)
{
    auto cracker = std::make_unique<Orvane::FireCracker>();
    cracker->Init(b2Vec2(8.0f, 3.0f), b2Vec2(2.0f, 2.0f), 0.3f, false, Item::ItemFireCracker);
    Item& item = Add(std::move(cracker));
    ItemRenderer renderer(textures.get());
    renderer.AddRenderable(&item);
    for (int frame = 0; frame < 20; ++frame)
    {
        // Draws after each step instead of once at the end, so a sprite that lags behind its item
        // is caught in the frame where it happens.
        simulation.Update(1.0f / 60.0f);
        Frame(renderer);
        const std::vector<engine::Quad> quads = QuadsOf("Atlas");
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(ImageOf(quads[0]), "Items/small_bomb");
        EXPECT_LT(Distance(Centre(quads[0]), View(item.GetPosition())), 0.05f);
        const Point across = quads[0].corners[1] - quads[0].corners[0];
        EXPECT_NEAR(std::hypot(across.x, across.y), 2.0f * Zoom, 0.02f);
        // Compared with the current rotation, not the initial 0.3, because the simulation is free
        // to turn the cracker.
        EXPECT_NEAR(std::atan2(across.y, across.x), item.GetRotation(), 1e-3f);
    }
}

} // namespace

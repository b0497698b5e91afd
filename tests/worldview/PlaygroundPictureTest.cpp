// One real frame of the playground level (a room with one of every object) drawn by every world
// visualizer through the GL backend into an offscreen window, saved as a PNG and checked: the
// room has no hole, every object shows where it is, and the fish and the bowl have their own
// colours there, blended over what lies behind them.

#include "WorldViewFixture.h"

#include "Presentation/Renderer.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/Hook.h"
#include "WorldView/Objects/BlockVisualizer.h"
#include "WorldView/Objects/FishBowlVisualizer.h"
#include "WorldView/Objects/FishVisualizer.h"
#include "WorldView/Objects/ItemVisualizer.h"
#include "WorldView/Objects/ToyVisualizer.h"
#include "WorldView/Room/BackgroundVisualizer.h"
#include "engine/PixelImage.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{

using namespace Orvane;
using engine::Point;
using Rendering::Renderer;

const engine::Color4 ClearColor(255, 0, 255, 255);

struct Rgba
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

Rgba Pixel(const engine::PixelImage& image, int x, int y)
{
    const uint32_t p = image.PixelAt(x, y);
    return {static_cast<float>(p >> 24), static_cast<float>((p >> 16) & 255),
            static_cast<float>((p >> 8) & 255), static_cast<float>(p & 255)};
}

float Difference(const Rgba& a, const Rgba& b)
{
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

class PlaygroundPictureTest : public WorldViewFixture
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(OpenWindow(ClearColor, error)) << error;

        std::string loadError;
        ASSERT_TRUE(engine::PixelImage::LoadPng(engine::Files::FullPath("Atlas1.png"), atlasImage,
                                                loadError))
            << loadError;
        room = &LoadLevel("levels/Playground.xml");
        fish = &Add(std::make_unique<Fish>(room->GetStartPosition(), 1.3f));
        fish->Reset();
        // The whole room on screen, centred.
        const b2AABB box = room->GetLevelBoundingBox();
        const float zoom = 0.9f * std::min(Width / (box.upperBound.x - box.lowerBound.x),
                                           Height / (box.upperBound.y - box.lowerBound.y));
        const Point centre((box.lowerBound.x + box.upperBound.x) / 2.0f,
                           (box.lowerBound.y + box.upperBound.y) / 2.0f);
        LookAt(centre - Point(Width / 2.0f, Height / 2.0f) / zoom, zoom);
    }

    ~PlaygroundPictureTest() override
    {
        fishRenderer.reset();
        bowlRenderer.reset();
        itemRenderer.reset();
        toyRenderer.reset();
        blockRenderer.reset();
        backgroundRenderer.reset();
        UnloadLevel();
        textures.reset();
        CloseWindow();
    }

    // Draws a frame with the renderers made so far and reads it back.
    engine::PixelImage Capture()
    {
        MarkInView();
        backgroundRenderer->Render(&camera);
        if (blockRenderer)
        {
            blockRenderer->Render(&camera);
            toyRenderer->Render(&camera);
            itemRenderer->Render(&camera);
        }
        if (bowlRenderer)
        {
            bowlRenderer->Render(&camera);
        }
        if (fishRenderer)
        {
            fishRenderer->Render(&camera);
        }
        Draw();
        return backend->ReadPixels();
    }

    // The view rectangle of a world box as pixel columns and rows (rows from the top).
    struct PixelBox
    {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
    };
    PixelBox ToPixels(const b2AABB& box, float shrink) const
    {
        const Point a = camera.TransformPoint(Point(box.lowerBound.x, box.lowerBound.y));
        const Point b = camera.TransformPoint(Point(box.upperBound.x, box.upperBound.y));
        const Point c = (a + b) * 0.5f;
        const Point h = (b - a) * (0.5f * shrink);
        auto column = [](float x) { return std::clamp(static_cast<int>(x), 0, 1023); };
        auto row = [](float y) { return std::clamp(static_cast<int>(Height - y), 0, 767); };
        return {column(c.x - h.x), row(c.y + h.y), column(c.x + h.x), row(c.y - h.y)};
    }

    // The fraction of pixels in the box where the two frames differ clearly.
    static float Changed(const engine::PixelImage& before, const engine::PixelImage& after,
                         const PixelBox& box)
    {
        int changed = 0;
        int all = 0;
        for (int y = box.y0; y <= box.y1; ++y)
        {
            for (int x = box.x0; x <= box.x1; ++x)
            {
                ++all;
                changed += Difference(Pixel(before, x, y), Pixel(after, x, y)) > 24.0f ? 1 : 0;
            }
        }
        return all > 0 ? static_cast<float>(changed) / static_cast<float>(all) : 0.0f;
    }

    // The atlas texel under texture coordinates, and whether its 3 x 3 neighbourhood is one
    // colour (so filtering cannot change it).
    bool Texel(Point uv, Rgba& colour) const
    {
        const int x = static_cast<int>(uv.x * static_cast<float>(atlasImage.width));
        const int y = static_cast<int>(uv.y * static_cast<float>(atlasImage.height));
        if (x < 1 || y < 1 || x >= atlasImage.width - 1 || y >= atlasImage.height - 1)
        {
            return false;
        }
        colour = Pixel(atlasImage, x, y);
        for (int dy = -1; dy <= 1; ++dy)
        {
            for (int dx = -1; dx <= 1; ++dx)
            {
                const Rgba near = Pixel(atlasImage, x + dx, y + dy);
                if (Difference(near, colour) > 3.0f || std::fabs(near.a - colour.a) > 3.0f)
                {
                    return false;
                }
            }
        }
        return true;
    }

    // Checks the drawn frame against the quads of one object blended in drawing order over the
    // frame drawn without them, at a grid of points over the first quad. Points where an image
    // edge makes the texel uncertain are skipped.
    void ExpectComposite(const std::vector<engine::Quad>& quads, const engine::PixelImage& behind,
                         const engine::PixelImage& drawn, const char* what)
    {
        ASSERT_FALSE(quads.empty()) << what;
        const engine::Quad& frame = quads[0];
        int checked = 0;
        int matched = 0;
        for (int i = 1; i < 12; ++i)
        {
            for (int j = 1; j < 12; ++j)
            {
                const Point p = frame.corners[0] +
                                (frame.corners[1] - frame.corners[0]) * (i / 12.0f) +
                                (frame.corners[3] - frame.corners[0]) * (j / 12.0f);
                const int x = static_cast<int>(p.x);
                const int y = static_cast<int>(Height - p.y);
                if (x < 0 || y < 0 || x >= 1024 || y >= 768)
                {
                    continue;
                }
                Rgba expected = Pixel(behind, x, y);
                bool certain = true;
                bool covered = false;
                const Point centre(static_cast<float>(x) + 0.5f,
                                   Height - static_cast<float>(y) - 0.5f);
                for (const engine::Quad& quad : quads)
                {
                    Point uv;
                    if (!Inside(quad, centre, uv))
                    {
                        continue;
                    }
                    Rgba texel;
                    if (!Texel(uv, texel))
                    {
                        certain = false;
                        break;
                    }
                    const float a = texel.a / 255.0f;
                    expected.r = texel.r * a + expected.r * (1.0f - a);
                    expected.g = texel.g * a + expected.g * (1.0f - a);
                    expected.b = texel.b * a + expected.b * (1.0f - a);
                    covered = covered || texel.a > 200.0f;
                }
                if (!certain || !covered)
                {
                    continue;
                }
                ++checked;
                matched += Difference(expected, Pixel(drawn, x, y)) <= 12.0f ? 1 : 0;
            }
        }
        EXPECT_GE(checked, 10) << what;
        EXPECT_GE(matched, checked * 8 / 10) << what << ": " << matched << " of " << checked;
    }

    // Whether a view point lies in a quad (a parallelogram), with its texture coordinates.
    static bool Inside(const engine::Quad& quad, Point p, Point& uv)
    {
        const Point e1 = quad.corners[1] - quad.corners[0];
        const Point e2 = quad.corners[3] - quad.corners[0];
        const Point d = p - quad.corners[0];
        const float det = e1.x * e2.y - e1.y * e2.x;
        if (std::fabs(det) < 1e-6f)
        {
            return false;
        }
        const float s = (d.x * e2.y - d.y * e2.x) / det;
        const float t = (e1.x * d.y - e1.y * d.x) / det;
        if (s < 0.0f || s > 1.0f || t < 0.0f || t > 1.0f)
        {
            return false;
        }
        const Point& t0 = quad.texCoords[0];
        uv = t0 + (quad.texCoords[1] - t0) * s + (quad.texCoords[3] - t0) * t;
        return true;
    }

    std::vector<engine::Quad> AtlasQuadsNamed(const std::string& prefix) const
    {
        std::vector<engine::Quad> quads;
        for (const engine::Quad& quad : QuadsOf("Atlas"))
        {
            if (ImageOf(quad).rfind(prefix, 0) == 0)
            {
                quads.push_back(quad);
            }
        }
        return quads;
    }

    engine::PixelImage atlasImage;
    Level* room = nullptr;
    Fish* fish = nullptr;
    std::unique_ptr<Renderer<Level, Rendering::BackgroundVisualizer>> backgroundRenderer;
    std::unique_ptr<Renderer<Block, Rendering::BlockVisualizer>> blockRenderer;
    std::unique_ptr<Renderer<Toy, Rendering::ToyVisualizer>> toyRenderer;
    std::unique_ptr<Renderer<Item, Rendering::ItemVisualizer>> itemRenderer;
    std::unique_ptr<Renderer<FishBowl, Rendering::FishBowlVisualizer>> bowlRenderer;
    std::unique_ptr<Renderer<Fish, Rendering::FishVisualizer>> fishRenderer;
};

TEST_F(PlaygroundPictureTest, EveryObjectOfTheRoomShowsInItsPlace)
{
    ASSERT_NE(window, nullptr);
    backgroundRenderer =
        std::make_unique<Renderer<Level, Rendering::BackgroundVisualizer>>(textures.get());
    backgroundRenderer->AddRenderable(room);
    const engine::PixelImage empty = Capture();

    blockRenderer = std::make_unique<Renderer<Block, Rendering::BlockVisualizer>>(textures.get());
    toyRenderer = std::make_unique<Renderer<Toy, Rendering::ToyVisualizer>>(textures.get());
    itemRenderer = std::make_unique<Renderer<Item, Rendering::ItemVisualizer>>(textures.get());
    for (Block* block : room->GetBlocks())
    {
        blockRenderer->AddRenderable(block);
    }
    for (Toy* toy : room->GetToys())
    {
        toyRenderer->AddRenderable(toy);
    }
    for (Item* item : room->GetItems())
    {
        itemRenderer->AddRenderable(item);
    }
    const engine::PixelImage furnished = Capture();

    bowlRenderer =
        std::make_unique<Renderer<FishBowl, Rendering::FishBowlVisualizer>>(textures.get());
    for (FishBowl* bowl : room->GetBowls())
    {
        bowlRenderer->AddRenderable(bowl);
    }
    const engine::PixelImage withBowl = Capture();
    const std::vector<engine::Quad> bowlQuads = AtlasQuadsNamed("Elements/Bowl/");

    fishRenderer = std::make_unique<Renderer<Fish, Rendering::FishVisualizer>>(textures.get());
    fishRenderer->AddRenderable(fish);
    const engine::PixelImage picture = Capture();
    const std::vector<engine::Quad> fishQuads = AtlasQuadsNamed("Fish/");

    // Saved for people to look at, and checked as read back from the file.
    const std::string file = levelFolder / "playground.png";
    ASSERT_TRUE(picture.SavePng(file));
    std::string error;
    engine::PixelImage saved;
    ASSERT_TRUE(engine::PixelImage::LoadPng(file, saved, error)) << error;
    ASSERT_EQ(saved.width, 1024);
    ASSERT_EQ(saved.height, 768);
    if (const char* keep = std::getenv("ORVANE_KEEP_PICTURES"))
    {
        EXPECT_TRUE(picture.SavePng(std::string(keep) + "/playground.png"));
    }

    // The clear colour nowhere inside the room.
    const PixelBox inside = ToPixels(room->GetLevelBoundingBox(), 1.0f);
    int holes = 0;
    for (int y = inside.y0 + 1; y < inside.y1; ++y)
    {
        for (int x = inside.x0 + 1; x < inside.x1; ++x)
        {
            const Rgba p = Pixel(saved, x, y);
            holes += p.r == 255.0f && p.g == 0.0f && p.b == 255.0f ? 1 : 0;
        }
    }
    EXPECT_EQ(holes, 0);

    // Every block, toy and item changes the picture where it is. Glass of that shape has no
    // image in the block table, and the floor strip lies in front of whatever stands within 7
    // units of the room's bottom, so only blocks reaching above it are looked at.
    const float stripTop = room->GetLevelBoundingBox().lowerBound.y + 7.0f;
    int blocksSeen = 0;
    for (Block* block : room->GetBlocks())
    {
        b2AABB box = block->GetBoundingBox();
        const bool pictured =
            Rendering::BlockVisualizer::ImageName(block->GetType(), block->GetShape(), 0) != "" ||
            block->GetType() >= BlockTable;
        if (!pictured || box.upperBound.y <= stripTop)
        {
            continue;
        }
        box.lowerBound.y = std::max(box.lowerBound.y, stripTop);
        ++blocksSeen;
        EXPECT_GT(Changed(empty, furnished, ToPixels(box, 0.6f)), 0.25f)
            << "block " << block->GetType() << " at " << block->GetPosition().x;
    }
    EXPECT_GE(blocksSeen, 4);
    for (Toy* toy : room->GetToys())
    {
        EXPECT_GT(Changed(empty, furnished, ToPixels(toy->GetBoundingBox(), 0.6f)), 0.25f)
            << "toy " << toy->GetType();
    }
    for (Item* item : room->GetItems())
    {
        EXPECT_GT(Changed(empty, furnished, ToPixels(item->GetBoundingBox(), 0.6f)), 0.1f)
            << "item " << item->GetType();
    }
    for (FishBowl* bowl : room->GetBowls())
    {
        EXPECT_GT(Changed(furnished, withBowl, ToPixels(bowl->GetBoundingBox(), 0.6f)), 0.25f);
    }
    b2AABB fishBox;
    fishBox.lowerBound = fish->GetPosition() - b2Vec2(1.0f, 1.0f);
    fishBox.upperBound = fish->GetPosition() + b2Vec2(1.0f, 1.0f);
    EXPECT_GT(Changed(withBowl, saved, ToPixels(fishBox, 1.0f)), 0.25f);

    // The bowl's and the fish's own colours where they are.
    ExpectComposite(bowlQuads, furnished, withBowl, "bowl");
    ExpectComposite(fishQuads, withBowl, saved, "fish");
}

} // namespace

/*
 * Checks a room's background by what reaches the render list. The tests load a level, add it to a
 * renderer of BackgroundVisualizer, aim the camera with LookAt, draw a frame and compare the quads
 * found by texture name with places worked out from the same camera. LookAt must come before the
 * render, which lays the quads out for the camera it is given. One drawn frame can then be asked
 * about several textures. The factor 1.15 that keeps coming back is the horizontal squeeze of the
 * back wall and what hangs on it.
 */
#include "WorldView/Room/BackgroundVisualizer.h"

#include "WorldViewFixture.h"

#include "Presentation/Renderer.h"
#include "WorldView/Objects/BlockVisualizer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using Orvane::Level;
using Orvane::Rendering::BackgroundVisualizer;
using Orvane::Rendering::Renderer;
using BackgroundRenderer = Renderer<Level, BackgroundVisualizer>;
using engine::Point;

// Serves both for view coordinates and for world units.
constexpr float Tolerance = 0.02f;

// The chapter is fixed when the fixture is built, so another chapter needs a derived fixture that
// passes its own.
class BackgroundVisualizerTest : public WorldViewFixture
{
protected:
    explicit BackgroundVisualizerTest(int chapter = LivingRoom) : WorldViewFixture(chapter) {}

    // The world point under a view point.
    Point World(Point view) const { return camera.TransformViewToWorld(view, true); }
    // The way back from World; the expected corners below come from it.
    Point View(Point world) const { return camera.TransformPoint(world); }

    // The quads drawn for the texture, after one frame of the background renderer.
    std::vector<engine::Quad> DrawBackground(BackgroundRenderer& renderer, const char* key)
    {
        // Render places the sprites for the camera and Draw turns them into the list that QuadsOf
        // reads, so neither can be left out or swapped.
        renderer.Render(&camera);
        Draw();
        return QuadsOf(key);
    }

    // Corners run from the bottom left anticlockwise: 0 bottom left, 1 bottom right, 2 top right,
    // 3 top left. Corners 0 and 2 are therefore enough to pin an upright rectangle.
    static void ExpectCorner(const engine::Quad& quad, int corner, Point view)
    {
        EXPECT_NEAR(quad.corners[corner].x, view.x, 0.05f) << "corner " << corner;
        EXPECT_NEAR(quad.corners[corner].y, view.y, 0.05f) << "corner " << corner;
    }
    // Measured in images, so 1e-3 is a thousandth of one tile.
    static void ExpectTexCoord(const engine::Quad& quad, int corner, Point uv)
    {
        EXPECT_NEAR(quad.texCoords[corner].x, uv.x, 1e-3f) << "corner " << corner;
        EXPECT_NEAR(quad.texCoords[corner].y, uv.y, 1e-3f) << "corner " << corner;
    }
};

// Runs its tests in the chapter that has the extra wallpaper.
class KitchenBackgroundTest : public BackgroundVisualizerTest
{
protected:
    KitchenBackgroundTest() : BackgroundVisualizerTest(Kitchen) {}
};

// One hole for each 792 square units begun, at most 20. The count is checked first as plain
// arithmetic and then by the quads a loaded level really draws.
TEST_F(BackgroundVisualizerTest, HoleCountGrowsWithTheBoxAreaUpToTwenty)
{
    struct Case
    {
        float width;
        float height;
        int holes;
    };
    const Case cases[] = {
        {40.0f, 20.0f, 2},    // 800 / 792 rounds up
        {36.0f, 22.0f, 1},    // exactly 792
        {100.0f, 200.0f, 20}, // 26 without the cap
        {1.0f, 1.0f, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(BackgroundVisualizer::HoleCount(c.width * c.height), c.holes)
            << c.width << " x " << c.height;
    }
    EXPECT_EQ(BackgroundVisualizer::HoleCount(0.0f), 0);
    // NaN needs its own case because it fails every ordinary comparison and has no valid
    // conversion to an integer.
    EXPECT_EQ(BackgroundVisualizer::HoleCount(std::nanf("")), 0);

    // Through a level file, away from the rounding edge of level-file units.
    for (const Case& c : {cases[0], cases[2], cases[3]})
    {
        // The case of exactly 792 is left out: a hair more after the conversion would round up to
        // 2.
        Level& room = LoadBoxLevel(0.0f, 0.0f, c.width, c.height);
        BackgroundRenderer renderer(textures.get());
        renderer.AddRenderable(&room);
        LookAt(Point(-5.0f, -5.0f), 1.0f);
        // The holes are shared out between two pictures, so the test fixes their sum and not the
        // count of either.
        const size_t drawn = DrawBackground(renderer, "Hole1").size() + QuadsOf("Hole2").size();
        EXPECT_EQ(drawn, static_cast<size_t>(c.holes)) << c.width << " x " << c.height;
    }
}

// With x from 10 to 16, an inset of 5 would put the left limit at 15 and the right one at 11. The
// holes must still land within the box.
TEST_F(BackgroundVisualizerTest, HolesLieOnTheBackWallEvenInANarrowBox)
{
    // 6 units wide: the inset rectangle 5 units in from each side would be inside out.
    Level& room = LoadBoxLevel(10.0f, 0.0f, 16.0f, 300.0f);
    BackgroundRenderer renderer(textures.get());
    renderer.AddRenderable(&room);
    LookAt(Point(0.0f, 0.0f), 2.0f);
    const std::vector<engine::Quad> first = DrawBackground(renderer, "Hole1");
    const std::vector<engine::Quad> second = QuadsOf("Hole2");
    EXPECT_EQ(first.size() + second.size(), 3u); // ceil(1800 / 792)

    // Each hole stands at its world point, x squeezed by 1.15 like the wall, 3 units across.
    std::vector<engine::Quad> holes = first;
    holes.insert(holes.end(), second.begin(), second.end());
    ASSERT_EQ(holes.size(), 3u);
    for (const engine::Quad& hole : holes)
    {
        const Point centre = Centre(hole);
        // The hole was drawn at its view x divided by 1.15, so multiplying undoes the squeeze
        // before going back to the world.
        const Point world = World(Point(centre.x * 1.15f, centre.y));
        EXPECT_GE(world.x, 10.0f);
        EXPECT_LE(world.x, 16.0f);
        // The height of 300 leaves room for the inset of 5, so y has to stay between 5 and 295,
        // while x may use the full width.
        EXPECT_GE(world.y, 5.0f - Tolerance);
        EXPECT_LE(world.y, 295.0f + Tolerance);
        // 3 units at zoom 2 make 6 on screen both ways: the squeeze moves a hole but does not
        // narrow it.
        EXPECT_NEAR(hole.corners[1].x - hole.corners[0].x, 3.0f * 2.0f, 0.01f);
        EXPECT_NEAR(hole.corners[3].y - hole.corners[0].y, 3.0f * 2.0f, 0.01f);
    }
}

TEST_F(BackgroundVisualizerTest, BricksFloorAndCeilingShowOnlyWhileTheirEdgeIsOnScreen)
{
    Level& room = LoadBoxLevel(0.0f, 0.0f, 60.0f, 30.0f);
    BackgroundRenderer renderer(textures.get());
    renderer.AddRenderable(&room);
    struct Case
    {
        // The world point at the bottom-left corner of the screen.
        Point camera;
        // View units for one world unit.
        float zoom;
        bool left;
        bool right;
        bool floor;
        bool ceiling;
    };
    // From (-20, 10) the box's left edge at x = 0 is on screen, but the floor strip ends at y = 7,
    // below the screen. From (5, -5) the floor shows, and the left edge is off screen by 5 units.
    const Case cases[] = {
        {Point(-10.0f, -12.0f), 10.0f, true, true, true, true},
        {Point(5.0f, 20.0f), 30.0f, false, false, false, true},
        {Point(5.0f, -5.0f), 30.0f, false, false, true, false},
        {Point(-20.0f, 10.0f), 30.0f, true, false, false, true},
        {Point(40.0f, 10.0f), 30.0f, false, true, false, true},
    };
    for (const Case& c : cases)
    {
        LookAt(c.camera, c.zoom);
        const std::vector<engine::Quad> bricks = DrawBackground(renderer, "Bricks");
        bool left = false;
        bool right = false;
        for (const engine::Quad& quad : bricks)
        {
            // A brick wall fills the space between the box and the edge of the screen, so the left
            // one is known by starting at 0 and the right one by ending at Width.
            left = left || std::fabs(quad.corners[0].x) < Tolerance;
            right = right || std::fabs(quad.corners[1].x - Width) < Tolerance;
        }
        // The count catches a stray third quad, which the two flags would miss.
        EXPECT_EQ(bricks.size(), static_cast<size_t>(c.left) + static_cast<size_t>(c.right));
        EXPECT_EQ(left, c.left) << c.camera.x << ", " << c.camera.y;
        EXPECT_EQ(right, c.right) << c.camera.x << ", " << c.camera.y;
        EXPECT_EQ(QuadsOf("Foreground").size(), c.floor ? 1u : 0u) << c.camera.y;
        EXPECT_EQ(QuadsOf("Ceiling").size(), c.ceiling ? 1u : 0u) << c.camera.y;
    }
}

TEST_F(BackgroundVisualizerTest, StripsAndBricksCoverTheirWorldBands)
{
    Level& room = LoadBoxLevel(0.0f, 0.0f, 60.0f, 30.0f);
    BackgroundRenderer renderer(textures.get());
    renderer.AddRenderable(&room);
    // The view of the first case in the test above, where both strips and both brick walls show.
    LookAt(Point(-10.0f, -12.0f), 10.0f);

    const std::vector<engine::Quad> floor = DrawBackground(renderer, "Foreground");
    ASSERT_EQ(floor.size(), 1u);
    // The strip's image spans 16 units around the box's bottom, the whole screen wide, one
    // image per 50 units; below it the floor goes on to the screen's bottom in the image's
    // clamped bottom row.
    const float floorTop = View(Point(0.0f, 7.0f)).y;
    const float floorBottom = View(Point(0.0f, -9.0f)).y;
    // The part below the image exists only if its bottom edge is above the screen's: here the
    // strip runs from view y 30 to 190.
    ASSERT_GT(floorBottom, 0.0f);
    ExpectCorner(floor[0], 0, Point(0.0f, 0.0f));
    ExpectCorner(floor[0], 2, Point(Width, floorTop));
    // v is 0 at the top and 0.99 at the image's bottom row, then grows on. At the screen's bottom
    // it is 0.99 * 190 / 160, about 1.18, and scaling by 160 / 190 has to give 0.99 back.
    EXPECT_NEAR(floor[0].texCoords[0].y * (floorTop - floorBottom) / floorTop, 0.99f, 1e-3f);
    // The screen's left edge is at world x = -10, which gives u = -0.2.
    EXPECT_NEAR(floor[0].texCoords[0].x, 0.02f * World(Point(0.0f, 0.0f)).x, 1e-3f);
    // The right end takes the world point at Width / 1.15, so the floor's image is stretched
    // across the screen by that factor.
    ExpectTexCoord(floor[0], 2, Point(0.02f * World(Point(Width / 1.15f, 0.0f)).x, 0.0f));

    const std::vector<engine::Quad> ceiling = QuadsOf("Ceiling");
    ASSERT_EQ(ceiling.size(), 1u);
    // The strip's image spans 9 units from 2 below the box's top; above it the ceiling goes
    // on to the screen's top in the image's clamped top row.
    const float ceilingBottom = View(Point(0.0f, 28.0f)).y;
    const float ceilingTop = View(Point(0.0f, 37.0f)).y;
    // Makes sure there is screen left above the image, whose 9 units run from view y 400 to 490.
    ASSERT_LT(ceilingTop, Height);
    ExpectCorner(ceiling[0], 0, Point(0.0f, ceilingBottom));
    ExpectCorner(ceiling[0], 2, Point(Width, Height));
    // Unlike the floor, the ceiling takes its right end at the full Width, with 0.03 of an image
    // to a unit.
    ExpectTexCoord(ceiling[0], 1, Point(0.03f * World(Point(Width, 0.0f)).x, 0.99f));
    const float vTop = ceiling[0].texCoords[2].y;
    // v falls evenly from 0.99 at the strip's bottom and passes below 0 above the image. The share
    // of that fall that belongs to the image must end at 0.
    EXPECT_NEAR(0.99f + (vTop - 0.99f) * (ceilingTop - ceilingBottom) / (Height - ceilingBottom),
                0.0f, 1e-3f);

    const std::vector<engine::Quad> bricks = QuadsOf("Bricks");
    ASSERT_EQ(bricks.size(), 2u);
    // The order of the two brick quads is not part of the check, so they are told apart by their
    // left edges.
    const engine::Quad& left =
        bricks[0].corners[0].x < bricks[1].corners[0].x ? bricks[0] : bricks[1];
    const engine::Quad& right = &left == &bricks[0] ? bricks[1] : bricks[0];
    // From the screen's left edge to the box, from its bottom to its top; a tile per 10 units.
    ExpectCorner(left, 0, Point(0.0f, View(Point(0.0f, 0.0f)).y));
    ExpectCorner(left, 2, View(Point(0.0f, 30.0f)));
    // World x = -10 gives u = -1, and u reaches 0 at the box's edge. The height of 30 units gives
    // v = 3 at the top.
    ExpectTexCoord(left, 0, Point(0.1f * World(Point(0.0f, 0.0f)).x, 0.0f));
    ExpectTexCoord(left, 2, Point(0.0f, 3.0f));
    ExpectCorner(right, 0, View(Point(60.0f, 0.0f)));
    ExpectCorner(right, 2, Point(Width, View(Point(60.0f, 30.0f)).y));
    // The right wall counts from the same world origin, so its bricks are tiled by world x too and
    // do not slide as the camera moves.
    ExpectTexCoord(right, 1, Point(0.1f * World(Point(Width, 0.0f)).x, 0.0f));
}

TEST_F(BackgroundVisualizerTest, CeilingIsDrawnOverTheTopsOfEarthWalls)
{
    // A floor and a wall of earth up to the box's top: the wall's grass top rises far above it.
    Level& room = LoadLevelText(
        "Walled.xml", "<Level name=\"walled\">"
                      "<Block position=\"450,15\" size=\"900,30\" type=\"earth\" static=\"true\"/>"
                      "<Block position=\"15,225\" size=\"30,390\" type=\"earth\" static=\"true\"/>"
                      "</Level>");
    // In the level text the positions are centres: the floor covers y 0 to 30 and the wall stands
    // on it from 30 to 420.
    BackgroundRenderer background(textures.get());
    background.AddRenderable(&room);
    Renderer<Orvane::Block, Orvane::Rendering::BlockVisualizer> blocks(textures.get());
    for (Orvane::Block* block : room.GetBlocks())
    {
        blocks.AddRenderable(block);
    }
    LookAt(Point(-10.0f, -5.0f), 12.0f);
    MarkInView();
    // The background is rendered before the blocks, so the ceiling cannot come out on top merely
    // by being rendered last.
    background.Render(&camera);
    blocks.Render(&camera);
    Draw();
    // Drawn in the render list's order: the ceiling comes after every earth picture.
    auto groupOf = [this](const char* key)
    {
        // Finds the first group with this picture that has quads, or -1. The callers check for -1
        // first, because a missing earth picture would otherwise count as lying under the ceiling.
        const engine::Texture2D* image = TextureOf(key)->GetTexture();
        const std::vector<engine::RenderGroup>& groups =
            engine::Director::Shared().LastRenderList().Groups();
        for (std::size_t i = 0; i < groups.size(); ++i)
        {
            if (groups[i].texture == image && !groups[i].quads.empty())
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    const int ceiling = groupOf("Ceiling");
    ASSERT_GE(ceiling, 0);
    for (const char* earth : {"Floor", "FloorSide", "FloorTop"})
    {
        const int group = groupOf(earth);
        ASSERT_GE(group, 0) << earth;
        EXPECT_GT(ceiling, group) << "the ceiling is drawn under " << earth;
    }
}

TEST_F(BackgroundVisualizerTest, BackWallTilesByTheCameraAndTheCloudsDriftTheOtherWay)
{
    // Large enough for the screen to lie inside the box from both camera points, so the wall's
    // corners stay at the screen's corners and the texture coordinates alone change.
    Level& room = LoadBoxLevel(0.0f, 0.0f, 200.0f, 100.0f);
    BackgroundRenderer renderer(textures.get());
    renderer.AddRenderable(&room);
    const float zoom = 20.0f;
    const Point start(50.0f, 30.0f);
    const Point shift(3.0f, -2.0f);

    LookAt(start, zoom);
    std::vector<engine::Quad> wall = DrawBackground(renderer, "Background");
    ASSERT_EQ(wall.size(), 1u);
    // The box covers the screen: the wall covers it too, 8 units to a tile, squeezed by 1.15.
    ExpectCorner(wall[0], 0, Point(0.0f, 0.0f));
    ExpectCorner(wall[0], 2, Point(Width, Height));
    // At (50, 30) the corner has u = 6.25 and v = -3.75; v is negative because it runs downwards
    // while world y runs up.
    ExpectTexCoord(wall[0], 0, Point(0.125f * start.x, -0.125f * start.y));
    ExpectTexCoord(
        wall[0], 2,
        Point(0.125f * (1.15f * Width / zoom + start.x), -0.125f * (Height / zoom + start.y)));
    std::vector<engine::Quad> clouds = QuadsOf("Clouds");
    ASSERT_EQ(clouds.size(), 1u);
    // Kept to compare with the second frame; the test fixes how far the clouds move and not where
    // they start.
    const float u = clouds[0].texCoords[0].x;

    LookAt(start + shift, zoom);
    wall = DrawBackground(renderer, "Background");
    ASSERT_EQ(wall.size(), 1u);
    // The camera at (53, 28) gives u = 6.625 and v = -3.5.
    ExpectTexCoord(wall[0], 0, Point(0.125f * (start.x + shift.x), -0.125f * (start.y + shift.y)));
    clouds = QuadsOf("Clouds");
    ASSERT_EQ(clouds.size(), 1u);
    // Three units to the right at zoom 20 lower u by 3 * 20 / 30 * 0.0175 = 0.035, while the
    // wall's u rises.
    EXPECT_NEAR(clouds[0].texCoords[0].x - u, -shift.x * zoom / 30.0f * 0.0175f, 1e-4f);
    // The window shows half the clouds image across.
    EXPECT_NEAR(clouds[0].texCoords[1].x - clouds[0].texCoords[0].x, 0.5f, 1e-5f);
}

TEST_F(BackgroundVisualizerTest, WindowAndCloudsStandAboveTheBoxCentre)
{
    Level& room = LoadBoxLevel(0.0f, 0.0f, 60.0f, 30.0f);
    BackgroundRenderer renderer(textures.get());
    renderer.AddRenderable(&room);
    const float zoom = 10.0f;
    LookAt(Point(-10.0f, -12.0f), zoom);
    const std::vector<engine::Quad> windows = DrawBackground(renderer, "Window");
    const std::vector<engine::Quad> clouds = QuadsOf("Clouds");
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_EQ(clouds.size(), 1u);
    // The box's centre is (30, 15) and the window hangs 5 units above it. That is (400, 320) on
    // screen, and the squeeze brings x to about 348.
    const Point view = View(Point(30.0f, 20.0f));
    const Point expected(view.x / 1.15f, view.y);
    EXPECT_LT(Distance(Centre(windows[0]), expected), Tolerance);
    EXPECT_LT(Distance(Centre(clouds[0]), expected), Tolerance);
    // The sizes are not squeezed: the window is 150 by 150 at zoom 10. The clouds share its centre
    // and height but are 105 wide, narrower than the frame around them.
    EXPECT_NEAR(windows[0].corners[1].x - windows[0].corners[0].x, 15.0f * zoom, 0.01f);
    EXPECT_NEAR(windows[0].corners[3].y - windows[0].corners[0].y, 15.0f * zoom, 0.01f);
    EXPECT_NEAR(clouds[0].corners[1].x - clouds[0].corners[0].x, 10.5f * zoom, 0.01f);
    EXPECT_NEAR(clouds[0].corners[3].y - clouds[0].corners[0].y, 15.0f * zoom, 0.01f);
}

TEST_F(BackgroundVisualizerTest, BoxOffScreenHidesTheBackWallInsteadOfDrawingNonsense)
{
    Level& room = LoadBoxLevel(0.0f, 0.0f, 60.0f, 30.0f);
    BackgroundRenderer renderer(textures.get());
    renderer.AddRenderable(&room);
    // Past the box to the right, above it, and away from it in both directions at once.
    const Point cameras[] = {Point(500.0f, 0.0f), Point(0.0f, 500.0f), Point(-500.0f, -500.0f)};
    for (const Point& at : cameras)
    {
        LookAt(at, 10.0f);
        EXPECT_TRUE(DrawBackground(renderer, "Background").empty()) << at.x << ", " << at.y;
        // Looks at all quads of the frame and not just the wall's, because cutting a box to a
        // screen it does not meet can leave infinite or undefined numbers in any part that is laid
        // out from the result.
        for (const engine::RenderGroup& group :
             engine::Director::Shared().LastRenderList().Groups())
        {
            for (const engine::Quad& quad : group.quads)
            {
                for (int i = 0; i < 4; ++i)
                {
                    EXPECT_TRUE(
                        std::isfinite(quad.corners[i].x) && std::isfinite(quad.corners[i].y) &&
                        std::isfinite(quad.texCoords[i].x) && std::isfinite(quad.texCoords[i].y));
                }
            }
        }
    }
    // Back on screen, it shows again.
    LookAt(Point(10.0f, 5.0f), 10.0f);
    // Hiding must not be lasting: the same renderer and sprites are used again.
    EXPECT_EQ(DrawBackground(renderer, "Background").size(), 1u);
}

TEST_F(BackgroundVisualizerTest, SpritesAreMadeOnceAndAllGoWithTheLevel)
{
    Level& room = LoadBoxLevel(0.0f, 0.0f, 60.0f, 30.0f);
    // Taken after loading the level and before the renderer exists, so the differences below are
    // the background's own sprites.
    const int before = SpriteCount();
    {
        // The inner scope ends the renderer's life before the last count.
        BackgroundRenderer renderer(textures.get());
        renderer.AddRenderable(&room);
        const int made = SpriteCount() - before;
        // Back wall, two brick walls, floor, ceiling, the holes, the window and its clouds.
        EXPECT_EQ(made, 5 + BackgroundVisualizer::HoleCount(60.0f * 30.0f) + 2);
        for (int frame = 0; frame < 200; ++frame)
        {
            // The camera goes from (-20, -10) to (39.7, 9.9) and the zoom from 5 to 24.9, so parts
            // come into view and leave it. They have to be shown and hidden without sprites being
            // made or dropped.
            LookAt(Point(-20.0f + 0.3f * frame, -10.0f + 0.1f * frame), 5.0f + 0.1f * frame);
            renderer.Render(&camera);
            Draw();
            ASSERT_EQ(SpriteCount() - before, made) << "frame " << frame;
        }
        renderer.RemoveRenderable(&room);
        EXPECT_EQ(SpriteCount(), before);
        // Adding the level again must make the full set once more, with nothing left over from the
        // first time.
        renderer.AddRenderable(&room);
        EXPECT_EQ(SpriteCount() - before, made);
    }
    // The level was still added when the renderer went, so its destructor has to remove the
    // sprites too.
    EXPECT_EQ(SpriteCount(), before);
}

TEST_F(BackgroundVisualizerTest, NoWallpaperOutsideTheKitchen)
{
    Level& room = LoadBoxLevel(0.0f, 0.0f, 60.0f, 30.0f);
    BackgroundRenderer renderer(textures.get());
    renderer.AddRenderable(&room);
    LookAt(Point(0.0f, 0.0f), 10.0f);
    DrawBackground(renderer, "Background");
    // In this chapter the texture manager does not even hold the picture.
    EXPECT_EQ(textures->GetTexture("ExtraWallPaper"), nullptr);
}

TEST_F(KitchenBackgroundTest, WallpaperReachesTwentyUnitsWithTheDecorOnItsTopThree)
{
    // The box is twice as high as the wallpaper reaches, so a paper that followed the box's top
    // would be noticed.
    Level& room = LoadBoxLevel(0.0f, 0.0f, 200.0f, 40.0f);
    BackgroundRenderer renderer(textures.get());
    renderer.AddRenderable(&room);
    const float zoom = 12.0f;
    LookAt(Point(10.0f, 2.0f), zoom);
    renderer.Render(&camera);
    Draw();
    const std::vector<engine::Quad> paper = QuadsOf("ExtraWallPaper");
    const std::vector<engine::Quad> decor = QuadsOf("ExtraWallPaperDecor");
    ASSERT_EQ(paper.size(), 1u);
    ASSERT_EQ(decor.size(), 1u);
    // The box's left edge is off screen: both start at the screen's edge and reach to y = 20,
    // not to the box's top at 40.
    ExpectCorner(paper[0], 0, Point(0.0f, 0.0f));
    // y = 20 is at (20 - 2) * 12 = 216 on screen, and the decor's lower edge at y = 17 is at 180.
    ExpectCorner(paper[0], 2, Point(Width, View(Point(0.0f, 20.0f)).y));
    ExpectCorner(decor[0], 0, Point(0.0f, View(Point(0.0f, 17.0f)).y));
    ExpectCorner(decor[0], 2, Point(Width, View(Point(0.0f, 20.0f)).y));
    // Texture coordinates tile like the back wall's: u = 0.125 x of the squeezed view point,
    // v from -0.125 * 1.15 y, shifted by 0.125 - 0.25.
    const Point low = World(Point(0.0f, 0.0f));
    // The corner is world (10, 2), which gives u = 1.25 and v = -0.2875 - 0.125 = -0.4125.
    ExpectTexCoord(paper[0], 0, Point(0.125f * low.x, -0.125f * 1.15f * low.y - 0.125f));
    const Point high = World(Point(1.15f * Width, View(Point(0.0f, 20.0f)).y));
    // At y = 20 v is -2.875 - 0.125 = -3, so the paper's top edge falls on a whole tile.
    ExpectTexCoord(paper[0], 2, Point(0.125f * high.x, -0.125f * 1.15f * high.y - 0.125f));
    // The back wall is still drawn behind it.
    EXPECT_EQ(QuadsOf("Background").size(), 1u);
}

} // namespace

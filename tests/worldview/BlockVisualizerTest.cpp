/*
 * Checks which images a block puts on screen, and where, for its material, shape, life, burn and
 * chapter. A test adds blocks to the fixture's simulation, registers them with a renderer that
 * gives each a visualizer, runs a frame and reads the finished quads back by texture or image
 * name. Expected places come from the same camera the frame used, so the camera has to be set
 * before either is worked out. Two tests go round the renderer: one drives the plain visualizer by
 * hand, the other only asks it which specialised visualizer it would hand out. Sprite counts at
 * the end of a run show whether the visualizers gave back what they took.
 */
#include "WorldView/Objects/BlockVisualizer.h"

#include "WorldViewFixture.h"

#include "Presentation/Renderer.h"
#include "Simulation/Objects/Block.h"
#include "WorldView/Objects/BlockElementVisualizer.h"
#include "WorldView/Objects/BlockFloorVisualizer.h"
#include "WorldView/Objects/BlockTableVisualizer.h"
#include "WorldView/Objects/BlockWoodedCubeVisualizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeinfo>

namespace
{

using Orvane::Block;
using Orvane::ORVBlockShape;
using Orvane::ORVBlockType;
using Orvane::Rendering::BlockVisualizer;
using Orvane::Rendering::Renderer;
using BlockRenderer = Renderer<Block, BlockVisualizer>;
using engine::Point;

// View units per world unit. Expected sizes are world sizes times this, so a block 2 units wide
// must come out 40 wide.
constexpr float Zoom = 20.0f;

class BlockVisualizerTest : public WorldViewFixture
{
protected:
    // The chapter goes to the fixture before any block exists, because a visualizer picks its
    // chapter's images when its block is registered. Derived fixtures choose another chapter
    // through this argument.
    explicit BlockVisualizerTest(int chapter = LivingRoom) : WorldViewFixture(chapter)
    {
        LookAt(Point(0.0f, 0.0f), Zoom);
    }

    // The simulation takes ownership, so the returned reference holds only until RemoveObject is
    // called on it. Note that angle and isStatic stand here in the opposite order to the Block
    // constructor; both convert silently, so a swapped call would still compile.
    Block& AddBlock(b2Vec2 position, b2Vec2 size, ORVBlockType type, ORVBlockShape shape,
                    bool isStatic = false, float angle = 0.0f)
    {
        return Add(std::make_unique<Block>(position, size, angle, isStatic, type, shape));
    }

    // One frame: in-view marks, the blocks' visualizers, the render list.
    void Frame(BlockRenderer& renderer)
    {
        // The order matters. Render skips most blocks that are not marked as in view, and Draw has
        // to follow it so that the quads read by the tests show this frame's positions and
        // colours.
        MarkInView();
        renderer.Render(&camera);
        Draw();
    }

    // Goes through the live camera, so a point worked out before a LookAt does not match quads
    // drawn after it.
    Point View(b2Vec2 world) const { return camera.TransformPoint(Point(world.x, world.y)); }

    // The tolerance is in view units: 0.05 is 0.0025 world units at a zoom of 20, enough for float
    // rounding but not for a misplaced sprite.
    static void ExpectNear(Point actual, Point expected, const char* what)
    {
        EXPECT_NEAR(actual.x, expected.x, 0.05f) << what;
        EXPECT_NEAR(actual.y, expected.y, 0.05f) << what;
    }
};

// Blocks registered under this fixture get the kidsroom sticks, which are fastened with screws.
class PlayRoomBlockTest : public BlockVisualizerTest
{
protected:
    PlayRoomBlockTest() : BlockVisualizerTest(PlayRoom) {}
};

// Runs the furniture cases in the kitchen chapter, the one whose image names they expect.
class KitchenBlockTest : public BlockVisualizerTest
{
protected:
    KitchenBlockTest() : BlockVisualizerTest(Kitchen) {}
};

// The image name is built from three parts: material, shape doubled in pixels, and hits taken plus
// one. Paper of Shape20x80 hit once gives paper, 40x160 and 02. Each body here has the same size
// of 2 by 4, so a pass also shows that the shape value, not the body's size, picks the image.
TEST_F(BlockVisualizerTest, ImageByMaterialShapeAndLife)
{
    struct Case
    {
        ORVBlockType type;
        ORVBlockShape shape;
        int hits;
        const char* image; // empty: nothing is drawn
    };
    // Stone is drawn with the metal images. The last seven rows pin the fallbacks: both values
    // unknown gives the small stone image, glass or grass of unknown shape gives the small paper
    // one, and glass or grass of a known shape, or paper of an unknown one, draws nothing.
    const Case cases[] = {
        {Orvane::BlockPaper, Orvane::Shape20x80, 1, "Blocks/paper_40x160_02"},
        {Orvane::BlockStone, Orvane::Shape40x80, 2, "Blocks/metal_80x160_03"},
        {Orvane::BlockWood, Orvane::Shape20x160, 0, "Blocks/wood_40x320_01"},
        {Orvane::BlockPaper, Orvane::Shape20x20, 0, "Blocks/paper_40x40_01"},
        {Orvane::BlockStone, Orvane::Shape20x40, 1, "Blocks/metal_40x80_02"},
        {Orvane::BlockWood, Orvane::Shape40x80, 2, "Blocks/wood_80x160_03"},
        {Orvane::BlockPaper, Orvane::Shape40x40, 0, "Blocks/paper_80x80_01"},
        {Orvane::BlockUnknown, Orvane::ShapeUnknown, 0, "Blocks/stone_40x40_01"},
        {Orvane::BlockGlass, Orvane::ShapeUnknown, 0, "Blocks/paper_40x40_01"},
        {Orvane::BlockGrass, Orvane::ShapeUnknown, 0, "Blocks/paper_40x40_01"},
        {Orvane::BlockGlass, Orvane::Shape20x20, 0, ""},
        {Orvane::BlockPaper, Orvane::ShapeUnknown, 0, ""},
        {Orvane::BlockGrass, Orvane::Shape40x80, 0, ""},
        {Orvane::BlockGlass, Orvane::Shape40x40, 0, ""},
    };
    for (const Case& c : cases)
    {
        Block& block = AddBlock(b2Vec2(10.0f, 10.0f), b2Vec2(2.0f, 4.0f), c.type, c.shape);
        for (int i = 0; i < c.hits; ++i)
        {
            block.Damage();
        }
        // A fresh renderer for each case keeps the earlier block's sprite out of the list, so
        // exactly one image, or none, can be expected.
        BlockRenderer renderer(textures.get());
        renderer.AddRenderable(&block);
        Frame(renderer);
        const std::vector<std::string> drawn = AtlasImagesDrawn();
        if (c.image[0] == '\0')
        {
            EXPECT_TRUE(drawn.empty()) << c.type << "/" << c.shape;
        }
        else
        {
            // Asserted rather than expected, because the next line reads element 0 and an empty
            // list would be read out of bounds.
            ASSERT_EQ(drawn.size(), 1u) << c.type << "/" << c.shape;
            EXPECT_EQ(drawn[0], c.image) << c.type << "/" << c.shape << " after " << c.hits;
        }
        simulation.RemoveObject(&block);
    }
}

TEST_F(BlockVisualizerTest, EveryMaterialAndLifeIsSafeForThePlainVisualizer)
{
    // The plain visualizer drawing every material the level reader makes, including those that
    // normally go to a specialised one, and a killed block: the last frame, or nothing.
    for (int type = Orvane::BlockUnknown; type <= Orvane::BlockEarth3; ++type)
    {
        Block& block = AddBlock(b2Vec2(10.0f, 10.0f), b2Vec2(2.0f, 2.0f),
                                static_cast<ORVBlockType>(type), Orvane::Shape20x20);
        // No renderer is involved, so nothing swaps in a specialised visualizer for wood, tables
        // or earth. It also means that InitVisualizer and DestroyVisualizer must be paired by
        // hand.
        BlockVisualizer visualizer;
        visualizer.InitVisualizer(textures.get(), &block);
        // Killed after its sprite was made, so the visualizer has to cope with a block whose life
        // runs out between registration and drawing.
        block.Kill();
        MarkInView();
        visualizer.Visualize(&block, &camera);
        Draw();
        const std::vector<std::string> drawn = AtlasImagesDrawn();
        // Index 2 is the last damage image, whose name ends in _03. An empty name means this
        // material has no image, and then nothing may be drawn.
        const std::string expected = BlockVisualizer::ImageName(type, Orvane::Shape20x20, 2);
        if (expected.empty())
        {
            EXPECT_TRUE(drawn.empty()) << type;
        }
        else
        {
            ASSERT_EQ(drawn.size(), 1u) << type;
            EXPECT_EQ(drawn[0], expected);
            EXPECT_EQ(expected.substr(expected.size() - 3), "_03");
        }
        // The visualizer is given the block here, so it must let go of its sprites before the
        // simulation removes that block.
        visualizer.DestroyVisualizer(textures.get(), &block);
        simulation.RemoveObject(&block);
    }
    // Checked once after the loop: a sprite kept by just one of the materials would leave the
    // count above zero.
    EXPECT_EQ(SpriteCount(), 0);
}

// Both material and shape count for wood: only Shape40x40 gets the cube visualizer. Tables, table
// legs and the earth kinds are chosen by material, shown here with differing shapes.
TEST_F(BlockVisualizerTest, SpecialisedKindsByMaterialAndShape)
{
    struct Case
    {
        ORVBlockType type;
        ORVBlockShape shape;
        const std::type_info* kind; // null: the plain visualizer draws
    };
    const Case cases[] = {
        {Orvane::BlockWood, Orvane::Shape40x40,
         &typeid(Orvane::Rendering::BlockWoodedCubeVisualizer)},
        {Orvane::BlockWood, Orvane::Shape20x20, nullptr},
        {Orvane::BlockPaper, Orvane::Shape40x40, nullptr},
        {Orvane::BlockTable, Orvane::ShapeUnknown,
         &typeid(Orvane::Rendering::BlockTableVisualizer)},
        {Orvane::BlockTableLeg, Orvane::Shape40x80,
         &typeid(Orvane::Rendering::BlockTableVisualizer)},
        {Orvane::BlockEarth, Orvane::Shape20x20, &typeid(Orvane::Rendering::BlockFloorVisualizer)},
        {Orvane::BlockEarth2, Orvane::ShapeUnknown,
         &typeid(Orvane::Rendering::BlockElementVisualizer)},
        {Orvane::BlockEarth3, Orvane::Shape40x40,
         &typeid(Orvane::Rendering::BlockElementVisualizer)},
        {Orvane::BlockStone, Orvane::Shape40x40, nullptr},
        {Orvane::BlockGlass, Orvane::ShapeUnknown, nullptr},
    };
    // Serves only as a factory, so it is never initialised and owns no sprites to give back.
    BlockVisualizer plain;
    for (const Case& c : cases)
    {
        Block block(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, c.type, c.shape);
        // The caller owns what CreateCustomVisualizer returns, hence the unique_ptr. Null means
        // that the plain visualizer keeps the block.
        std::unique_ptr<Orvane::Rendering::Visualizer<Block>> custom(
            plain.CreateCustomVisualizer(&block));
        if (c.kind == nullptr)
        {
            EXPECT_EQ(custom, nullptr) << c.type << "/" << c.shape;
        }
        else
        {
            // typeid on a dereferenced null pointer throws, so the test must stop here before the
            // next line compares the exact run-time type.
            ASSERT_NE(custom, nullptr) << c.type << "/" << c.shape;
            EXPECT_EQ(typeid(*custom), *c.kind) << c.type << "/" << c.shape;
        }
    }
}

// Grey is 255 less 255 times the burn, with the fraction cut off: a burn of 0.25 leaves 191.25, so
// 191. A burn above 1 has to be clamped, or the byte would wrap round instead of staying at 0.
// Stone keeps 255 at any burn tested.
TEST_F(BlockVisualizerTest, BurningDarkensOnlyWhatBurns)
{
    struct Case
    {
        ORVBlockType type;
        bool isStatic;
        float burn;
        uint8_t grey;
    };
    const Case cases[] = {
        {Orvane::BlockWood, false, 0.5f, 127}, // 255 - 127.5, cut to a byte
        {Orvane::BlockWood, false, 1.4f, 0},   // past full burn stays black
        {Orvane::BlockPaper, false, 0.0f, 255}, {Orvane::BlockPaper, false, 0.25f, 191},
        {Orvane::BlockWood, true, 0.5f, 127}, // pinned wood still burns
        {Orvane::BlockStone, false, 0.5f, 255},
    };
    for (const Case& c : cases)
    {
        Block& block = AddBlock(b2Vec2(10.0f, 10.0f), b2Vec2(2.0f, 4.0f), c.type,
                                Orvane::Shape20x40, c.isStatic);
        if (c.burn > 0.0f)
        {
            block.Burn(c.burn);
        }
        BlockRenderer renderer(textures.get());
        renderer.AddRenderable(&block);
        Frame(renderer);
        const std::vector<engine::Quad> quads = QuadsOf("Atlas");
        ASSERT_FALSE(quads.empty());
        // Pinned wood draws two quads, its own and a peg. The peg is drawn after the block, so the
        // first quad is the one whose colour counts.
        EXPECT_EQ(quads[0].color.r, c.grey) << c.type << " at " << c.burn;
        EXPECT_EQ(quads[0].color.g, c.grey);
        EXPECT_EQ(quads[0].color.b, c.grey);
        simulation.RemoveObject(&block);
    }
}

// Both blocks are turned by the same 0.6 radians, which tells apart what turns with the body (the
// block image) from what stays upright (the peg).
TEST_F(BlockVisualizerTest, BlockSitsOnItsBodyAndAPinnedOneWearsAPeg)
{
    const float angle = 0.6f;
    Block& loose = AddBlock(b2Vec2(10.0f, 12.0f), b2Vec2(2.0f, 6.0f), Orvane::BlockStone,
                            Orvane::Shape20x80, false, angle);
    Block& pinned = AddBlock(b2Vec2(25.0f, 12.0f), b2Vec2(2.0f, 6.0f), Orvane::BlockWood,
                             Orvane::Shape20x80, true, angle);
    BlockRenderer renderer(textures.get());
    renderer.AddRenderable(&loose);
    renderer.AddRenderable(&pinned);
    Frame(renderer);
    const std::vector<engine::Quad> quads = QuadsOf("Atlas");
    // Two blocks and a single peg, since the loose block must not get one.
    ASSERT_EQ(quads.size(), 3u);
    int pegs = 0;
    for (const engine::Quad& quad : quads)
    {
        const std::string image = ImageOf(quad);
        if (image == "Elements/peg")
        {
            // The corners run bottom-left, bottom-right, top-right, top-left. Equal heights for
            // the first two therefore mean an unturned quad, and the width of 0.7 units comes to
            // 14 at this zoom.
            ++pegs;
            // Unturned, 0.7 units wide, its anchor on the pinned block's centre.
            EXPECT_NEAR(quad.corners[1].y, quad.corners[0].y, 1e-3f);
            EXPECT_NEAR(quad.corners[1].x - quad.corners[0].x, 0.7f * Zoom, 0.01f);
            // The peg hangs by an anchor that is not its middle: about 68% of the width from the
            // left and 23% of the height from the bottom. Comparing the quad's centre with the
            // block would fail even when the peg is placed correctly.
            const float ax =
                quad.corners[0].x + 0.68085104f * (quad.corners[1].x - quad.corners[0].x);
            const float ay =
                quad.corners[0].y + 0.23333335f * (quad.corners[3].y - quad.corners[0].y);
            ExpectNear(Point(ax, ay), View(pinned.GetPosition()), "peg anchor");
            continue;
        }
        EXPECT_TRUE(image == "Blocks/metal_40x160_01" || image == "Blocks/wood_40x160_01") << image;
        const b2Vec2 centre =
            image == "Blocks/metal_40x160_01" ? loose.GetPosition() : pinned.GetPosition();
        ExpectNear(Centre(quad), View(centre), "block centre");
        // The bottom edge runs along the block's turned x axis, its size times the zoom.
        const Point bottom = quad.corners[1] - quad.corners[0];
        // Checks direction and length in one go: an edge of 40 turned by 0.6 radians runs about
        // 33.0 across and 22.6 up. A wrong sign of the angle would show in the second value.
        EXPECT_NEAR(bottom.x, 2.0f * Zoom * std::cos(angle), 0.05f);
        EXPECT_NEAR(bottom.y, 2.0f * Zoom * std::sin(angle), 0.05f);
        const Point side = quad.corners[3] - quad.corners[0];
        EXPECT_NEAR(std::hypot(side.x, side.y), 6.0f * Zoom, 0.05f);
    }
    EXPECT_EQ(pegs, 1);
    // The peg is drawn over the blocks.
    EXPECT_EQ(ImageOf(quads.back()), "Elements/peg");
}

// The blocks stand far apart so that each camera position takes in only some of them. The floor at
// x = 900 is out of the first view, yet its four quads are expected there.
TEST_F(BlockVisualizerTest, OnlyBlocksInViewAreDrawnButFloorsAlways)
{
    Block& near = AddBlock(b2Vec2(10.0f, 10.0f), b2Vec2(2.0f, 2.0f), Orvane::BlockWood,
                           Orvane::Shape20x20, true);
    Block& far = AddBlock(b2Vec2(500.0f, 10.0f), b2Vec2(2.0f, 2.0f), Orvane::BlockWood,
                          Orvane::Shape20x20, true);
    Block& cube = AddBlock(b2Vec2(600.0f, 10.0f), b2Vec2(2.0f, 2.0f), Orvane::BlockWood,
                           Orvane::Shape40x40, true);
    Block& table = AddBlock(b2Vec2(700.0f, 10.0f), b2Vec2(8.0f, 1.0f), Orvane::BlockTable,
                            Orvane::ShapeUnknown, true);
    Block& cupboard = AddBlock(b2Vec2(800.0f, 10.0f), b2Vec2(4.0f, 4.0f), Orvane::BlockEarth2,
                               Orvane::ShapeUnknown, true);
    Block& floor = AddBlock(b2Vec2(900.0f, 10.0f), b2Vec2(20.0f, 2.0f), Orvane::BlockEarth,
                            Orvane::ShapeUnknown, true);
    BlockRenderer renderer(textures.get());
    for (Block* block : {&near, &far, &cube, &table, &cupboard, &floor})
    {
        renderer.AddRenderable(block);
    }
    Frame(renderer);
    EXPECT_EQ(QuadsOf("Atlas").size(), 2u); // the near block and its peg
    EXPECT_EQ(QuadsOf("Floor").size(), 1u);
    EXPECT_EQ(QuadsOf("FloorSide").size(), 2u);
    EXPECT_EQ(QuadsOf("FloorTop").size(), 1u);

    LookAt(Point(480.0f, 0.0f), Zoom);
    Frame(renderer);
    EXPECT_EQ(QuadsOf("Atlas").size(), 2u); // the far block and its peg
    // The zoom of 1 widens the view until the cube, table and cupboard at 600 to 800 fit together,
    // while the block at 500 stays out to the left.
    LookAt(Point(590.0f, 0.0f), 1.0f);
    Frame(renderer);
    // The cube and its peg (no crack at full life), the table and its screws, the cupboard
    // and its handle.
    EXPECT_EQ(QuadsOf("Atlas").size(), 2u + 3u + 2u);
}

// Each pass is one more lost life: the first draws the letter alone, the next two add a crack
// image over it. Letter and crack are burnt to the same grey.
TEST_F(BlockVisualizerTest, WoodenCubeShowsALetterAndACrackPerLostLife)
{
    Block& cube = AddBlock(b2Vec2(10.0f, 10.0f), b2Vec2(3.0f, 3.0f), Orvane::BlockWood,
                           Orvane::Shape40x40, false, 0.3f);
    BlockRenderer renderer(textures.get());
    renderer.AddRenderable(&cube);
    // Indexed by hits taken. The first entry only keeps the index aligned and is not read, because
    // the crack is checked from the first hit on.
    const char* const cracks[] = {"", "Blocks/block_state01_80x80", "Blocks/block_state02_80x80"};
    std::string letter;
    for (int hits = 0; hits < 3; ++hits)
    {
        if (hits > 0)
        {
            cube.Damage();
        }
        // Called on every pass while the expected grey stays 127, so Burn has to set the level and
        // not add to it. Adding would reach full burn, grey 0, on the second pass.
        cube.Burn(0.5f);
        Frame(renderer);
        const std::vector<engine::Quad> quads = QuadsOf("Atlas");
        ASSERT_EQ(quads.size(), hits == 0 ? 1u : 2u) << hits;
        const std::string image = ImageOf(quads[0]);
        EXPECT_TRUE(image == "Blocks/block_F_80x80_01" || image == "Blocks/block_I_80x80_01" ||
                    image == "Blocks/block_S_80x80_01" || image == "Blocks/block_H_80x80_01")
            << image;
        if (hits == 0)
        {
            letter = image;
        }
        EXPECT_EQ(image, letter) << "the letter is chosen once";
        EXPECT_EQ(quads[0].color.r, 127);
        if (hits > 0)
        {
            EXPECT_EQ(ImageOf(quads[1]), cracks[hits]);
            // All four corners are compared, not just the centre, so the crack must share the
            // letter's size and its turn of 0.3 radians.
            for (int corner = 0; corner < 4; ++corner)
            {
                ExpectNear(quads[1].corners[corner], quads[0].corners[corner], "crack corner");
            }
            EXPECT_EQ(quads[1].color.r, 127);
        }
    }
}

// The letter is drawn at random when a cube is registered, so every round uses a new cube and a
// new renderer.
TEST_F(BlockVisualizerTest, LettersOfManyCubesComeFromTheFour)
{
    std::map<std::string, int> letters;
    for (int i = 0; i < 40; ++i)
    {
        Block& cube = AddBlock(b2Vec2(10.0f, 10.0f), b2Vec2(3.0f, 3.0f), Orvane::BlockWood,
                               Orvane::Shape40x40);
        BlockRenderer renderer(textures.get());
        renderer.AddRenderable(&cube);
        Frame(renderer);
        const std::vector<std::string> drawn = AtlasImagesDrawn();
        ASSERT_EQ(drawn.size(), 1u);
        ++letters[drawn[0]];
        simulation.RemoveObject(&cube);
    }
    for (const auto& letter : letters)
    {
        EXPECT_TRUE(letter.first == "Blocks/block_F_80x80_01" ||
                    letter.first == "Blocks/block_I_80x80_01" ||
                    letter.first == "Blocks/block_S_80x80_01" ||
                    letter.first == "Blocks/block_H_80x80_01")
            << letter.first;
    }
    // Asks for three letters and not four, to leave room for chance. If the four are equally
    // likely, 40 draws show only one or two of them with a probability of about 6 / 2^40.
    EXPECT_GE(letters.size(), 3u);
}

// The turned leg and the level top are drawn together, which shows that screws follow each block's
// long side: the leg's height and the top's width.
TEST_F(PlayRoomBlockTest, TableLegHasScrewsAlongItsOwnAxis)
{
    const float angle = 0.4f;
    Block& leg = AddBlock(b2Vec2(15.0f, 12.0f), b2Vec2(1.0f, 8.0f), Orvane::BlockTableLeg,
                          Orvane::ShapeUnknown, true, angle);
    Block& top = AddBlock(b2Vec2(30.0f, 12.0f), b2Vec2(12.0f, 1.0f), Orvane::BlockTable,
                          Orvane::ShapeUnknown, true);
    BlockRenderer renderer(textures.get());
    renderer.AddRenderable(&leg);
    renderer.AddRenderable(&top);
    Frame(renderer);
    std::vector<Point> screws;
    std::vector<std::string> sticks;
    for (const engine::Quad& quad : QuadsOf("Atlas"))
    {
        const std::string image = ImageOf(quad);
        if (image == "Elements/screw_01" || image == "Elements/screw_02")
        {
            screws.push_back(Centre(quad));
            EXPECT_NEAR(quad.corners[1].y, quad.corners[0].y, 1e-3f) << "screws are unturned";
        }
        else
        {
            sticks.push_back(image);
        }
    }
    ASSERT_EQ(sticks.size(), 2u);
    EXPECT_NE(std::find(sticks.begin(), sticks.end(), "Blocks/stick_vertical_kidsroom_40x240"),
              sticks.end());
    EXPECT_NE(std::find(sticks.begin(), sticks.end(), "Blocks/stick_horisontal_kidsroom_240x40"),
              sticks.end());
    // Two screws for each of the two blocks. The count matters because the search below would not
    // notice an extra screw.
    ASSERT_EQ(screws.size(), 4u);
    // 3.2 units from the leg's centre along its turned axis; 5.2 along the top.
    const b2Vec2 axis(-std::sin(angle), std::cos(angle));
    const Point expected[] = {
        View(leg.GetPosition() - 3.2f * axis), View(leg.GetPosition() + 3.2f * axis),
        View(top.GetPosition() - b2Vec2(5.2f, 0.0f)), View(top.GetPosition() + b2Vec2(5.2f, 0.0f))};
    for (const Point& point : expected)
    {
        // The screws are matched by distance and not by index, so the test does not depend on the
        // order in which the two blocks' screws are drawn.
        float nearest = 1e9f;
        for (const Point& screw : screws)
        {
            nearest = std::min(nearest, Distance(screw, point));
        }
        EXPECT_LT(nearest, 0.1f) << point.x << ", " << point.y;
    }
}

// Kitchen sticks have no screws, so they draw one quad where the other chapters draw three.
TEST_F(BlockVisualizerTest, StickImagesAndScrewsByChapter)
{
    struct Case
    {
        int chapter;
        bool leg;
        const char* stick;
        bool screws;
    };
    const Case cases[] = {
        {PlayRoom, false, "Blocks/stick_horisontal_kidsroom_240x40", true},
        {PlayRoom, true, "Blocks/stick_vertical_kidsroom_40x240", true},
        {LivingRoom, false, "Blocks/stick_horisontal_240x40", true},
        {LivingRoom, true, "Blocks/stick_vertical_40x240", true},
        {Kitchen, false, "Blocks/stick_horisontal_kitchen", false},
        {Kitchen, true, "Blocks/stick_vertical_kitchen", false},
    };
    for (const Case& c : cases)
    {
        // Overrides the fixture's chapter for this block alone. It has to be set before
        // AddRenderable, which is where the visualizer reads it.
        BlockVisualizer::CurrentChapter = c.chapter;
        Block& block = AddBlock(
            b2Vec2(15.0f, 12.0f), b2Vec2(c.leg ? 1.0f : 8.0f, c.leg ? 8.0f : 1.0f),
            c.leg ? Orvane::BlockTableLeg : Orvane::BlockTable, Orvane::ShapeUnknown, true);
        BlockRenderer renderer(textures.get());
        renderer.AddRenderable(&block);
        // The chapter is read once, when the block is registered.
        BlockVisualizer::CurrentChapter = LivingRoom;
        Frame(renderer);
        const std::vector<std::string> drawn = AtlasImagesDrawn();
        ASSERT_EQ(drawn.size(), c.screws ? 3u : 1u) << c.chapter << " " << c.leg;
        // The order is checked too: the stick comes first, so that the screws lie on top of it.
        EXPECT_EQ(drawn[0], c.stick);
        if (c.screws)
        {
            EXPECT_EQ(drawn[1], "Elements/screw_01");
            EXPECT_EQ(drawn[2], "Elements/screw_02");
        }
        simulation.RemoveObject(&block);
    }
}

// For BlockEarth3 the width divided by the height decides: 6 / 5.8 = 1.03 is near enough to square
// for a stove, while 0.5, 0.88 and 1.11 give a fridge. The last two pin the limits on either side
// of 1. BlockEarth2 is a cupboard at the very size that makes the other a stove.
TEST_F(KitchenBlockTest, FurnitureByMaterialAndAspect)
{
    struct Case
    {
        ORVBlockType type;
        b2Vec2 size;
        const char* image;
    };
    const Case cases[] = {
        {Orvane::BlockEarth3, b2Vec2(6.0f, 5.8f), "Elements/Kitchen/stove_kitchen"},
        {Orvane::BlockEarth3, b2Vec2(6.0f, 12.0f), "Elements/Kitchen/fridge_kitchen"},
        {Orvane::BlockEarth3, b2Vec2(6.0f, 6.8f), "Elements/Kitchen/fridge_kitchen"}, // 0.88
        {Orvane::BlockEarth3, b2Vec2(6.0f, 5.4f), "Elements/Kitchen/fridge_kitchen"}, // 1.111
        {Orvane::BlockEarth2, b2Vec2(6.0f, 5.8f), "Elements/Kitchen/cupboard_kitchen"},
    };
    for (const Case& c : cases)
    {
        Block& block =
            AddBlock(b2Vec2(15.0f, 12.0f), c.size, c.type, Orvane::ShapeUnknown, true, 0.2f);
        BlockRenderer renderer(textures.get());
        renderer.AddRenderable(&block);
        Frame(renderer);
        const std::vector<engine::Quad> quads = QuadsOf("Atlas");
        const bool cupboard = c.type == Orvane::BlockEarth2;
        ASSERT_EQ(quads.size(), cupboard ? 2u : 1u) << c.image;
        EXPECT_EQ(ImageOf(quads[0]), c.image);
        ExpectNear(Centre(quads[0]), View(block.GetPosition()), "furniture centre");
        if (cupboard)
        {
            // The handle, over the furniture, unturned, at its place on the turned door.
            EXPECT_EQ(ImageOf(quads[1]), "Elements/Kitchen/cubboard_handle_kitchen");
            // Across the door the handle sits at a share of the width, -0.435 * 6 = -2.61, but
            // upwards at a fixed 0.8 units. GetWorldPosition then applies the block's turn of 0.2,
            // so only the handle's place turns, not its image.
            const b2Vec2 world = block.GetWorldPosition(b2Vec2(-0.435f * c.size.x, 0.8f));
            ExpectNear(Centre(quads[1]), View(world), "handle");
            EXPECT_NEAR(quads[1].corners[1].y, quads[1].corners[0].y, 1e-3f);
        }
        simulation.RemoveObject(&block);
    }
}

// The body, two side pieces and a top strip are separate textures that must meet without gaps at
// any angle. The small turn of 0.1 makes a piece placed without regard to the angle miss its
// corner.
TEST_F(BlockVisualizerTest, FloorIsBuiltFromThreeTiledPiecesTurnedWithTheBlock)
{
    const float angle = 0.1f;
    const b2Vec2 position(40.0f, 3.0f);
    const b2Vec2 size(32.0f, 2.0f);
    Block& floor = AddBlock(position, size, Orvane::BlockEarth, Orvane::ShapeUnknown, true, angle);
    BlockRenderer renderer(textures.get());
    renderer.AddRenderable(&floor);
    // The camera must be moved before both the frame and the View call below, or the expected
    // corners would belong to another view.
    LookAt(Point(20.0f, -5.0f), Zoom);
    Frame(renderer);

    const Point centre = View(position);
    // Turns an offset from the floor's centre, given in view units along the floor's own axes,
    // into a point of the view. The corners below can then be written as if the floor were level.
    auto local = [&](float x, float y)
    {
        return Point(centre.x + x * std::cos(angle) - y * std::sin(angle),
                     centre.y + x * std::sin(angle) + y * std::cos(angle));
    };
    const float w = size.x * Zoom;
    const float h = size.y * Zoom;
    // With these numbers w is 640, h is 40 and a side piece s is 70 wide. It overlaps the body by
    // i = 36.61 and sticks out by the other 33.39. The top strip and the sides rise e = 40 /
    // 0.515625 / 2 = 38.79 above the body.
    const float s = 3.5f * Zoom;
    const float i = 0.523f * s;
    const float e = h / 0.515625f * 0.5f;

    const std::vector<engine::Quad> body = QuadsOf("Floor");
    ASSERT_EQ(body.size(), 1u);
    ExpectNear(body[0].corners[0], local(-w / 2, -h / 2), "floor bottom-left");
    ExpectNear(body[0].corners[2], local(w / 2, h / 2), "floor top-right");
    // One image width per 16 world units along the block.
    EXPECT_NEAR(body[0].texCoords[0].x, position.x / 16.0f, 1e-4f);
    EXPECT_NEAR(body[0].texCoords[1].x, (position.x + size.x) / 16.0f, 1e-4f);
    // The vertical texture coordinate runs downwards, 1 at the floor's bottom edge and 0 at its
    // top.
    EXPECT_EQ(body[0].texCoords[0].y, 1.0f);
    EXPECT_EQ(body[0].texCoords[2].y, 0.0f);

    const std::vector<engine::Quad> sides = QuadsOf("FloorSide");
    ASSERT_EQ(sides.size(), 2u);
    ExpectNear(sides[0].corners[0], local(-w / 2 + i - s, -h / 2), "left side bottom-left");
    ExpectNear(sides[0].corners[2], local(-w / 2 + i, h / 2 + e), "left side top-right");
    EXPECT_EQ(sides[0].texCoords[0].x, 1.0f); // mirrored
    ExpectNear(sides[1].corners[0], local(w / 2 - i, -h / 2), "right side bottom-left");
    ExpectNear(sides[1].corners[2], local(w / 2 - i + s, h / 2 + e), "right side top-right");
    EXPECT_EQ(sides[1].texCoords[0].x, 0.0f);

    const std::vector<engine::Quad> top = QuadsOf("FloorTop");
    ASSERT_EQ(top.size(), 1u);
    ExpectNear(top[0].corners[0], local(-w / 2, h / 2), "top bottom-left");
    ExpectNear(top[0].corners[2], local(w / 2, h / 2 + e), "top top-right");
}

// One renderer holds a block of each kind, including glass of a known shape, which has no image to
// draw. The block, its peg or screws and the floor's pieces all have to be returned.
TEST_F(BlockVisualizerTest, EveryKindGivesBackItsSpritesWhenRemoved)
{
    struct Case
    {
        ORVBlockType type;
        ORVBlockShape shape;
        bool isStatic;
    };
    const Case cases[] = {
        {Orvane::BlockStone, Orvane::Shape20x40, false},
        {Orvane::BlockWood, Orvane::Shape20x40, true},
        {Orvane::BlockWood, Orvane::Shape40x40, true},
        {Orvane::BlockTable, Orvane::ShapeUnknown, true},
        {Orvane::BlockTableLeg, Orvane::ShapeUnknown, true},
        {Orvane::BlockEarth, Orvane::ShapeUnknown, true},
        {Orvane::BlockEarth2, Orvane::ShapeUnknown, true},
        {Orvane::BlockEarth3, Orvane::ShapeUnknown, true},
        {Orvane::BlockGlass, Orvane::Shape20x20, false},
    };
    BlockRenderer renderer(textures.get());
    std::vector<Block*> blocks;
    for (const Case& c : cases)
    {
        // The count before the push sets the place: the blocks stand at x = 10, 15, 20 and so on
        // up to 50.
        blocks.push_back(&AddBlock(b2Vec2(10.0f + 5.0f * blocks.size(), 10.0f), b2Vec2(2.0f, 2.0f),
                                   c.type, c.shape, c.isStatic));
        renderer.AddRenderable(blocks.back());
    }
    const int made = SpriteCount();
    // Pegs, screws, handles and floor pieces bring the total above one sprite per block. Without
    // them the test would not cover the extra sprites.
    EXPECT_GT(made, static_cast<int>(blocks.size()));
    for (int frame = 0; frame < 100; ++frame)
    {
        Frame(renderer);
        simulation.Update(1.0f / 60.0f);
    }
    // After 100 frames, about 1.7 seconds of simulation, the count must be unchanged: visualizers
    // move and recolour their sprites and do not make new ones while drawing.
    EXPECT_EQ(SpriteCount(), made);
    for (Block* block : blocks)
    {
        // The blocks are still alive in the simulation here, so the renderer can hand each one to
        // its visualizer for the clean-up.
        renderer.RemoveRenderable(block);
    }
    EXPECT_EQ(SpriteCount(), 0);
}

} // namespace

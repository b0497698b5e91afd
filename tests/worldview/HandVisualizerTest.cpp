/*
 * Checks that the tutorial hand is drawn as two quads cut from one picture: an arm that stretches
 * with the distance travelled and a hand part of fixed size below it. Tests move the Hand
 * themselves, then Draw() renders it and returns the quads, whose corners are compared relative to
 * the start point and whose texture coordinates tell the picture and the rows shown.
 */
#include "WorldView/Tutorial/HandVisualizer.h"

#include "OverlayTestScene.h"
#include "Presentation/Renderer.h"
#include "Simulation/Tutorial/Hand.h"

#include <gtest/gtest.h>

using Orvane::Hand;
using Orvane::Rendering::HandVisualizer;

namespace
{

class HandVisualizerTest : public ::testing::Test
{
protected:
    HandVisualizerTest() : scene(1024.0f, 768.0f, 25.0f, b2Vec2(-10.0f, -15.0f))
    {
        // The path is 4 units straight down, so only the arm's height can change with progress.
        hand.start = b2Vec2(1.0f, 2.0f);
        hand.end = b2Vec2(1.0f, -2.0f);
        renderer.AddRenderable(&hand);
    }

    // The arm and hand quads of the frame.
    std::vector<engine::Quad> Draw()
    {
        renderer.Render(&scene.camera);
        scene.Draw();
        return scene.DrawnQuads();
    }

    // A corner should be at the start point's view position moved by (x, y) world units.
    void ExpectCorner(const engine::Quad& quad, int corner, float x, float y)
    {
        // Offsets are scaled from world to view units; at a zoom of 25, (-3, -2) becomes (-75,
        // -50).
        const engine::Point expected = scene.T(hand.start) + engine::Point(x, y) * scene.Zoom();
        EXPECT_NEAR(quad.corners[corner].x, expected.x, 1e-2) << corner;
        EXPECT_NEAR(quad.corners[corner].y, expected.y, 1e-2) << corner;
    }

    // The quad shows rows v0 to v1 (parts of its height from the top) of the named picture.
    void ExpectShows(const engine::Quad& quad, const char* name, float v0, float v1)
    {
        // Texture rows count downwards, so the quad's top corner 3 takes v0 and its bottom corner
        // 0 takes v1. Dividing by the atlas side turns pixels into the 0 to 1 range.
        const engine::Rect r = scene.Rect(name);
        const float side = OverlayTestScene::AtlasSide;
        EXPECT_NEAR(quad.texCoords[3].x, r.MinX() / side, 1e-4) << name;
        EXPECT_NEAR(quad.texCoords[1].x, r.MaxX() / side, 1e-4) << name;
        EXPECT_NEAR(quad.texCoords[3].y, (r.MinY() + v0 * r.size.height) / side, 1e-4) << name;
        EXPECT_NEAR(quad.texCoords[0].y, (r.MinY() + v1 * r.size.height) / side, 1e-4) << name;
    }

    // The order matters: the renderer uses the scene's textures and holds the hand's address, so
    // it is built last and destroyed first.
    OverlayTestScene scene;
    Hand hand;
    Orvane::Rendering::Renderer<Hand, HandVisualizer> renderer{scene.textures.get()};
};

TEST_F(HandVisualizerTest, ArmStretchesOverTheDistanceTravelledAndTheHandHangsBelowIt)
{
    hand.StartAnimation(3.0f);
    hand.Update(0.5f); // a sixth of the way: half the 4 units out
    ASSERT_NEAR((hand.current - hand.start).Length(), 2.0f, 1e-4);
    const std::vector<engine::Quad> quads = Draw();
    ASSERT_EQ(quads.size(), 2u);
    const engine::Quad& arm = quads[0];
    const engine::Quad& rest = quads[1];
    ExpectCorner(arm, 0, -3.0f, -2.0f);
    ExpectCorner(arm, 1, 3.0f, -2.0f);
    ExpectCorner(arm, 2, 3.0f, 0.0f);
    ExpectCorner(arm, 3, -3.0f, 0.0f);
    // The hand part from 2 to 6.37 units below the start.
    ExpectCorner(rest, 0, -3.0f, -6.3689319f);
    // The hand part keeps its height of 4.3689 units at any distance, which is the lower
    // 0.72815534 of a picture 6 units high. Only the arm's rows are stretched, here to 2 units.
    ExpectCorner(rest, 1, 3.0f, -6.3689319f);
    ExpectCorner(rest, 2, 3.0f, -2.0f);
    ExpectCorner(rest, 3, -3.0f, -2.0f);
    ExpectShows(arm, "Hand/hand_01", 0.0f, 0.27184466f);
    ExpectShows(rest, "Hand/hand_01", 0.27184466f, 1.0f);
    EXPECT_EQ(scene.Sprites()[0]->ZOrder(), 200);
    EXPECT_EQ(scene.Sprites()[1]->ZOrder(), 200);
}

TEST_F(HandVisualizerTest, SecondPictureShowsInTheSecondHalfOfTheMotion)
{
    struct Case
    {
        float progress;
        const char* picture;
    };
    // Exactly half still shows the first picture. Each round restarts the animation, so 0.6 means
    // a step of 1.2 s out of 2.
    for (const Case& c : {Case{0.2f, "Hand/hand_01"}, Case{0.5f, "Hand/hand_01"},
                          Case{0.6f, "Hand/hand_02"}, Case{0.95f, "Hand/hand_02"}})
    {
        hand.StartAnimation(2.0f);
        hand.Update(2.0f * c.progress);
        ASSERT_NEAR(hand.GetProgress(), c.progress, 1e-5);
        const std::vector<engine::Quad> quads = Draw();
        ASSERT_EQ(quads.size(), 2u);
        ExpectShows(quads[0], c.picture, 0.0f, 0.27184466f);
        ExpectShows(quads[1], c.picture, 0.27184466f, 1.0f);
    }
}

TEST_F(HandVisualizerTest, ArmCollapsesWhenTheAnimationStops)
{
    hand.StartAnimation(1.0f);
    hand.Update(0.4f);
    hand.StopAnimation();
    // This is 3 units below the start, yet the arm must have no height: once stopped, the distance
    // no longer counts and the hand part hangs from the start point itself.
    hand.current = b2Vec2(1.0f, -1.0f); // wherever the hand was left
    const std::vector<engine::Quad> quads = Draw();
    ASSERT_EQ(quads.size(), 2u);
    ExpectCorner(quads[0], 0, -3.0f, 0.0f);
    ExpectCorner(quads[0], 2, 3.0f, 0.0f);
    ExpectCorner(quads[1], 0, -3.0f, -4.3689319f);
    ExpectCorner(quads[1], 2, 3.0f, 0.0f);
    ExpectShows(quads[0], "Hand/hand_01", 0.0f, 0.27184466f);
}

TEST_F(HandVisualizerTest, RemovingTheHandTakesBothSprites)
{
    ASSERT_EQ(scene.Sprites().size(), 2u);
    renderer.RemoveRenderable(&hand);
    EXPECT_TRUE(scene.Sprites().empty());
}

TEST(HandSubRect, PartsAreFractionsOfTheRectangle)
{
    const engine::Rect r(100.0f, 40.0f, 200.0f, 80.0f);
    EXPECT_EQ(HandVisualizer::getSubRect(r, engine::Point(0.0f, 0.0f), engine::Point(1.0f, 1.0f)),
              r);
    // The second point is a size and not an end corner: the origin is (100 + 0.5 * 200, 40 + 0.25
    // * 80) = (200, 60), and the size is half of 200 by 80.
    EXPECT_EQ(HandVisualizer::getSubRect(r, engine::Point(0.5f, 0.25f), engine::Point(0.5f, 0.5f)),
              engine::Rect(200.0f, 60.0f, 100.0f, 40.0f));
}

} // namespace

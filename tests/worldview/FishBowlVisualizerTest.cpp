/*
 * Draws a fish bowl through its renderer and checks the resulting quads, mostly by image name and
 * back-to-front order. One bowl stands alone, as on the title page, and another is added to the
 * world, where view marks decide whether it is drawn. Splash and EnterFish on the bowl reach the
 * visualizer as events, and the next Frame shows their splash or glow. Both are extra sprites on
 * top of the five fixed layers, so sprite counts reveal leftovers.
 */
#include "WorldView/Objects/FishBowlVisualizer.h"

#include "WorldViewFixture.h"

#include "Presentation/Renderer.h"
#include "Simulation/Objects/FishBowl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

using Orvane::FishBowl;
using Orvane::Rendering::FishBowlVisualizer;
using Orvane::Rendering::Renderer;
using BowlRenderer = Renderer<FishBowl, FishBowlVisualizer>;
using engine::Point;

constexpr float Zoom = 10.0f;
// About 35.87 by 22.2 world units, which the zoom of 10 turns into 358.7 by 222 in the view.
const b2Vec2 BowlSize(538.0f / 15.0f, 333.0f / 15.0f);

class FishBowlVisualizerTest : public WorldViewFixture
{
protected:
    FishBowlVisualizerTest() { LookAt(Point(0.0f, 0.0f), Zoom); }

    void Frame(BowlRenderer& renderer, float dt = 0.0f)
    {
        // The marks are renewed before rendering, so that a camera moved since the last frame
        // already counts in this one.
        MarkInView();
        renderer.Update(dt);
        renderer.Render(&camera);
        Draw();
    }

    // The title page's bowl: no body.
    FishBowl loose{b2Vec2(40.0f, 30.0f), BowlSize, true};
};

TEST_F(FishBowlVisualizerTest, LayersDrawInTheirOrderAtTheBowlsSize)
{
    BowlRenderer renderer(textures.get());
    renderer.AddRenderable(&loose);
    Frame(renderer);
    const std::vector<std::string> expected = {"Elements/Bowl/background", "Elements/Bowl/top",
                                               "Elements/Bowl/plant1", "Elements/Bowl/water1",
                                               "Elements/Bowl/glass"};
    EXPECT_EQ(AtlasImagesDrawn(), expected);
    const std::vector<engine::Quad> quads = QuadsOf("Atlas");
    ASSERT_EQ(quads.size(), 5u);
    // The glass covers the bowl's size around its position; the background twice the scale.
    const engine::Quad& glass = quads[4];
    EXPECT_LT(Distance(Centre(glass), camera.TransformPoint(Point(40.0f, 30.0f))), 0.05f);
    // Corner 0 is the bottom left, 1 the bottom right and 3 the top left.
    EXPECT_NEAR(glass.corners[1].x - glass.corners[0].x, BowlSize.x * Zoom, 0.05f);
    EXPECT_NEAR(glass.corners[3].y - glass.corners[0].y, BowlSize.y * Zoom, 0.05f);
    const engine::Rect glassRect = TextureOf("Atlas")->GetTextureRectangle("Elements/Bowl/glass");
    const engine::Rect backRect =
        TextureOf("Atlas")->GetTextureRectangle("Elements/Bowl/background");
    // The glass image sets the common scale, and the background gets double that. Were the glass
    // image 538 wide, the scale would be 0.667 and the background's 1.333.
    EXPECT_NEAR(quads[0].corners[1].x - quads[0].corners[0].x,
                backRect.size.width * 2.0f * BowlSize.x * Zoom / glassRect.size.width, 0.05f);
}

TEST_F(FishBowlVisualizerTest, WaterAndPlantLoopOnceASecond)
{
    BowlRenderer renderer(textures.get());
    renderer.AddRenderable(&loose);
    struct Step
    {
        float dt;
        int water; // 1-based image numbers
        int plant;
    };
    // Steps add up, and the fraction of the second picks among four water and eight plant images.
    // After 0.85 s that is 3.4 and 6.8, so images 4 and 7; 1.05 s has wrapped round to the first
    // of each.
    const Step steps[] = {{0.0f, 1, 1}, {0.3f, 2, 3}, {0.25f, 3, 5}, {0.3f, 4, 7},
                          {0.1f, 4, 8}, {0.1f, 1, 1}, {0.5f, 3, 5}};
    for (const Step& step : steps)
    {
        Frame(renderer, step.dt);
        const std::vector<std::string> drawn = AtlasImagesDrawn();
        ASSERT_EQ(drawn.size(), 5u);
        EXPECT_EQ(drawn[2], "Elements/Bowl/plant" + std::to_string(step.plant));
        EXPECT_EQ(drawn[3], "Elements/Bowl/water" + std::to_string(step.water));
    }
}

TEST_F(FishBowlVisualizerTest, EverySplashStartsTheSplashAgain)
{
    BowlRenderer renderer(textures.get());
    renderer.AddRenderable(&loose);
    const int layers = SpriteCount();
    auto splash = [this]() -> std::string
    {
        for (const std::string& image : AtlasImagesDrawn())
        {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (image.rfind("Elements/Bowl/splash", 0) == 0)
            {
                return image;
            }
        }
        return std::string();
    };
    loose.Splash(b2Vec2(40.0f, 35.0f));
    Frame(renderer);
    EXPECT_EQ(splash(), "Elements/Bowl/splash1");
    EXPECT_EQ(SpriteCount(), layers + 1);
    Frame(renderer, 0.3f);
    EXPECT_EQ(splash(), "Elements/Bowl/splash4"); // 6 x 0.6
    loose.Splash(b2Vec2(40.0f, 35.0f));
    Frame(renderer);
    EXPECT_EQ(splash(), "Elements/Bowl/splash1");
    // Still a single extra sprite: the second splash restarts the first and does not stack on it.
    EXPECT_EQ(SpriteCount(), layers + 1);
    Frame(renderer, 0.45f);
    EXPECT_EQ(splash(), "Elements/Bowl/splash6");
    Frame(renderer, 0.1f); // 0.55 s after the second splash
    EXPECT_EQ(splash(), "");
    // A finished splash is removed and not just hidden.
    EXPECT_EQ(SpriteCount(), layers);

    // The splash stands on the bowl's axis, an eighth of its height above its centre, between
    // the water and the glass.
    loose.Splash(b2Vec2(40.0f, 35.0f));
    Frame(renderer);
    const std::vector<engine::Quad> quads = QuadsOf("Atlas");
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_EQ(ImageOf(quads[4]), "Elements/Bowl/splash1");
    EXPECT_EQ(ImageOf(quads[5]), "Elements/Bowl/glass");
    // The middle of the bottom edge, which should lie at (40, 32.775) in the world although the
    // splash was reported at a height of 35.
    const Point base = (quads[4].corners[0] + quads[4].corners[1]) * 0.5f;
    EXPECT_LT(Distance(base, camera.TransformPoint(Point(40.0f, 30.0f + BowlSize.y * 0.125f))),
              0.05f);
}

TEST_F(FishBowlVisualizerTest, ThreeStarsLightAGlowThatKeepsTurning)
{
    BowlRenderer renderer(textures.get());
    renderer.AddRenderable(&loose);
    loose.EnterFish(2);
    Frame(renderer);
    EXPECT_EQ(AtlasImagesDrawn().size(), 5u);
    loose.EnterFish(3);
    // A repeated third star must not add another glow, hence six quads below and not seven.
    loose.EnterFish(3);
    Frame(renderer);
    std::vector<engine::Quad> quads = QuadsOf("Atlas");
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_EQ(ImageOf(quads[0]), "Elements/Bowl/glow"); // behind everything
    struct Step
    {
        float dt;
        float degrees; // clockwise, 40 a second
    };
    // The degrees are totals while the times are steps: 3.75 s in all gives 150. The total has to
    // stay below 180, where atan2 would jump to the other sign.
    for (const Step& step : {Step{0.5f, 20.0f}, Step{1.0f, 60.0f}, Step{2.25f, 150.0f}})
    {
        Frame(renderer, step.dt);
        quads = QuadsOf("Atlas");
        ASSERT_EQ(ImageOf(quads[0]), "Elements/Bowl/glow");
        const Point edge = quads[0].corners[1] - quads[0].corners[0];
        EXPECT_NEAR(std::atan2(edge.y, edge.x) * 57.2958f, -step.degrees, 0.1f);
    }
}

TEST_F(FishBowlVisualizerTest, ALevelBowlFollowsItsViewMarkAndTheTitleBowlIsAlwaysDrawn)
{
    FishBowl& placed = Add(std::make_unique<FishBowl>(b2Vec2(40.0f, 30.0f), BowlSize, true));
    {
        // The inner scope destroys this renderer first, so the sprite count of 0 further down
        // concerns the loose bowl alone.
        BowlRenderer renderer(textures.get());
        renderer.AddRenderable(&placed);
        Frame(renderer);
        EXPECT_EQ(QuadsOf("Atlas").size(), 5u);
        LookAt(Point(500.0f, 0.0f), Zoom);
        Frame(renderer);
        EXPECT_TRUE(QuadsOf("Atlas").empty());
    }
    BowlRenderer renderer(textures.get());
    renderer.AddRenderable(&loose);
    // The camera still looks far away from this bowl, which is drawn regardless because it has no
    // view mark to follow.
    Frame(renderer);
    EXPECT_EQ(QuadsOf("Atlas").size(), 5u);
    // Glow and splash are started right before the removal, so that it has to clear them along
    // with the fixed layers.
    loose.EnterFish(3);
    loose.Splash(b2Vec2(0.0f, 0.0f));
    renderer.RemoveRenderable(&loose);
    EXPECT_EQ(SpriteCount(), 0);
    // Unhooked: the bowl's events reach nobody now.
    loose.Splash(b2Vec2(0.0f, 0.0f));
    loose.EnterFish(3);
    EXPECT_EQ(SpriteCount(), 0);
}

} // namespace

/*
 * Burns a wooden block to chosen points and checks the flame sprite and smoke that one visualizer
 * keeps on it. The renderer is built for burning objects directly, so no fire power-up takes part.
 * Adding the block creates the smoke at once, rendering sets image and size, and removing the
 * block must clear both.
 */
#include "WorldView/PowerUps/FirePowerUpFireVisualizer.h"

#include "PowerUpTestWorld.h"

#include <gtest/gtest.h>

#include <string>

using Orvane::IFlammable;
using Orvane::Rendering::FirePowerUpFireVisualizer;

namespace
{

using FireTest = PowerUpTestWorld;

TEST_F(FireTest, ObjectFlameGrowsOverTheFirstSeventhOfASecondAndCyclesFourFrames)
{
    Orvane::Block* wood = AddBlock(b2Vec2(3.0f, 2.0f), Orvane::BlockWood, b2Vec2(2.0f, 1.0f));
    Orvane::Rendering::Renderer<IFlammable, FirePowerUpFireVisualizer> burning(
        scene.textures.get());
    burning.AddRenderable(wood);
    ASSERT_EQ(WorldParticles().size(), 1u);
    engine::ParticleSystemQuad* smoke = WorldParticles()[0];
    struct Case
    {
        float progress;
        float growth;
        int frame;
    };
    // The growth matches seven times the progress, held between 0.1 and 1, and the image steps at
    // the same rate: 0.05 gives 0.35 and image 1, while 0.6 gives 4.2, which wraps round to image
    // 1.
    for (const Case& c :
         {Case{0.0f, 0.1f, 1}, Case{0.05f, 0.35f, 1}, Case{1.0f / 7.0f, 1.0f, 2},
          Case{0.2f, 1.0f, 2}, Case{0.3f, 1.0f, 3}, Case{0.45f, 1.0f, 4}, Case{0.6f, 1.0f, 1}})
    {
        wood->Burn(c.progress);
        burning.Render(&scene.camera);
        const std::string name = "Powerups/Fire/fire_element" + std::to_string(c.frame);
        engine::Sprite* flame = scene.Showing(name);
        ASSERT_NE(flame, nullptr) << c.progress;
        // The smaller side of the block, 1 unit, times 2.25 at full size.
        EXPECT_NEAR(flame->ScaleX() * scene.Rect(name).size.width, 2.25f * c.growth * scene.Zoom(),
                    1e-3)
            << c.progress;
        EXPECT_FLOAT_EQ(flame->ScaleY(), flame->ScaleX());
        EXPECT_FLOAT_EQ(flame->Rotation(), 0.0f);
        EXPECT_EQ(flame->ZOrder(), 0);
        EXPECT_EQ(flame->AnchorPoint(), engine::Point(0.5f, 0.19191921f));
        const engine::Point view = scene.T(wood->GetPosition());
        EXPECT_NEAR(flame->Position().x, view.x, 1e-3);
        EXPECT_NEAR(flame->Position().y, view.y, 1e-3);
        EXPECT_NEAR(smoke->Scale(), 0.03f * c.growth, 1e-6) << c.progress;
        // The smoke is placed in world units, unlike the flame, whose position has already been
        // through the camera.
        EXPECT_FLOAT_EQ(smoke->Position().x, 3.0f);
        EXPECT_FLOAT_EQ(smoke->Position().y, 2.0f);
    }
    burning.RemoveRenderable(wood);
    EXPECT_TRUE(WorldParticles().empty());
    EXPECT_TRUE(scene.Sprites().empty());
}

} // namespace

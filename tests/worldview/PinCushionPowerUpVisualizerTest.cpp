/*
 * Checks the position, size, angle and drawing order of the pin cushion's spike sprites around a
 * fish while it fades in, is aimed, is stuck to a wall or is flipped. Carry gives the fish the
 * power-up, Frame passes a time step and draws, and the sprites are then looked up by rectangle
 * name. Expected positions start as fish-local points and go through the fish and the scene's
 * camera, so they follow its rotation.
 */
#include "WorldView/PowerUps/PinCushionPowerUpVisualizer.h"

#include "PowerUpTestWorld.h"
#include "Simulation/PowerUps/PinChusionPowerUp.h"

#include <gtest/gtest.h>

using Orvane::PinChusionPowerUp;

namespace
{

using PinCushionTest = PowerUpTestWorld;

// The view point of a fish-local point.
engine::Point Local(const OverlayTestScene& scene, const Orvane::Fish& fish, const b2Vec2& p)
{
    return scene.T(fish.GetWorldPosition(p));
}

TEST_F(PinCushionTest, SpikesGrowWithTheFadeBehindAndBeforeTheFish)
{
    PinChusionPowerUp* pins = Carry<PinChusionPowerUp>();
    fish.SetRotation(0.4f);
    for (float dt : {0.1f, 0.1f, 0.5f})
    {
        Frame(dt);
        const float fade = pins->GetFadeProgress();
        engine::Sprite* back = scene.Showing("Powerups/PinCushion/spikes_back");
        engine::Sprite* first = scene.Showing("Powerups/PinCushion/spikes_front1");
        engine::Sprite* second = scene.Showing("Powerups/PinCushion/spikes_front2");
        // Showing returns null unless exactly one visible sprite has the rectangle, so this must
        // hold before the pointers are used.
        ASSERT_TRUE(back && first && second);
        EXPECT_EQ(back->ZOrder(), -1);
        EXPECT_EQ(first->ZOrder(), 53);
        // Scale times image width is the drawn width. At zoom 30 and full fade, 6 units are 180
        // pixels, a scale of 3.75 for the 48-pixel image.
        EXPECT_NEAR(back->ScaleX() * scene.Rect("Powerups/PinCushion/spikes_back").size.width,
                    6.0f * scene.Zoom() * fade, 1e-3);
        // The front rows are sized by image height: 5 units over 40 pixels. ScaleX is read because
        // mirroring turns ScaleY negative.
        EXPECT_NEAR(first->ScaleX() * scene.Rect("Powerups/PinCushion/spikes_front1").size.height,
                    5.0f * scene.Zoom() * fade, 1e-3);
        EXPECT_NEAR(second->ScaleX() * scene.Rect("Powerups/PinCushion/spikes_front2").size.height,
                    5.0f * scene.Zoom() * fade, 1e-3);
        EXPECT_NEAR(first->Position().x, Local(scene, fish, b2Vec2(-1.0f, 0.0f)).x, 1e-2);
        EXPECT_NEAR(first->Position().y, Local(scene, fish, b2Vec2(-1.0f, 0.0f)).y, 1e-2);
        EXPECT_NEAR(second->Position().x, Local(scene, fish, b2Vec2(-1.5f, 0.0f)).x, 1e-2);
        // Sprites turn clockwise in degrees, bodies counterclockwise in radians, so 0.4 becomes
        // about -22.9.
        EXPECT_NEAR(back->Rotation(), -0.4f * 57.29578f, 1e-3);
    }
    // The first front row is drawn over the second.
    const std::vector<engine::Sprite*> sprites = scene.Sprites();
    const auto at = [&](const char* name)
    { return std::find(sprites.begin(), sprites.end(), scene.Showing(name)) - sprites.begin(); };
    // A lower index is drawn earlier and ends up underneath.
    EXPECT_LT(at("Powerups/PinCushion/spikes_front2"), at("Powerups/PinCushion/spikes_front1"));
}

TEST_F(PinCushionTest, OuterSpikesDrawBackWithThePull)
{
    Carry<PinChusionPowerUp>();
    Frame(0.5f);
    fish.OverrideFlingLyingStill(true);
    const b2Vec2 start = fish.GetPosition();
    ASSERT_TRUE(fish.BeginAim(start, 0));
    fish.Aiming(start - b2Vec2(fish.GetMaxPullLength(), 0.0f), 0);
    ASSERT_FLOAT_EQ(fish.GetPullPercent(), 1.0f);
    // Only the sprites are refreshed; no time passes, so the fade stays as it was. The full pull
    // moves the outer row from -1.5 to -2.5.
    renderer->Render(&scene.camera);
    const engine::Point expected = Local(scene, fish, b2Vec2(-2.5f, 0.0f));
    EXPECT_NEAR(scene.Showing("Powerups/PinCushion/spikes_front2")->Position().x, expected.x, 1e-2);
    EXPECT_NEAR(scene.Showing("Powerups/PinCushion/spikes_front2")->Position().y, expected.y, 1e-2);
}

TEST_F(PinCushionTest, PinnedFishKeepsItsBackSpikesWhileTheFrontFollows)
{
    PinChusionPowerUp* pins = Carry<PinChusionPowerUp>();
    Orvane::Block* wall = AddBlock(b2Vec2(3.0f, 0.0f), Orvane::BlockGlass, b2Vec2(2.0f, 6.0f));
    fish.SetRotation(0.2f);
    Frame(0.5f);
    pins->UseMulliganData(wall->Body(), fish.GetPosition());
    ASSERT_TRUE(pins->SpikesStuck());
    // Draws the stuck state once at 0.2, the angle the back spikes must keep when the fish turns
    // to 1.1.
    Frame(0.0f);
    fish.SetRotation(1.1f);
    Frame(0.0f);
    EXPECT_NEAR(scene.Showing("Powerups/PinCushion/spikes_back")->Rotation(), -0.2f * 57.29578f,
                1e-3);
    EXPECT_NEAR(scene.Showing("Powerups/PinCushion/spikes_front1")->Rotation(), -1.1f * 57.29578f,
                1e-3);

    // Let go, the back spikes turn with the fish again.
    pins->Clear();
    ASSERT_FALSE(pins->SpikesStuck());
    Frame(0.0f);
    EXPECT_NEAR(scene.Showing("Powerups/PinCushion/spikes_back")->Rotation(), -1.1f * 57.29578f,
                1e-3);
}

TEST_F(PinCushionTest, FrontSpikesMirrorWithTheFish)
{
    Carry<PinChusionPowerUp>();
    // Close to half a turn, which makes the fish count as flipped.
    fish.SetRotation(3.0f);
    ASSERT_TRUE(fish.IsFlipped());
    Frame(0.5f);
    EXPECT_LT(scene.Showing("Powerups/PinCushion/spikes_front1")->ScaleY(), 0.0f);
    EXPECT_LT(scene.Showing("Powerups/PinCushion/spikes_front2")->ScaleY(), 0.0f);
    EXPECT_GT(scene.Showing("Powerups/PinCushion/spikes_back")->ScaleY(), 0.0f);
}

} // namespace

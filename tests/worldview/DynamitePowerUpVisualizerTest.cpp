/*
 * Plays a dynamite power-up on a fish frame by frame and reads back the sprites that stand in the
 * scene afterwards. The tests carry the power-up, step time with Frame and compare image, scale,
 * position and draw order. Blast sets off the last stick through a contact, and the next frame
 * must show the flash. A fire or ice partner has to be combined before the blast, because the kind
 * of explosion decides whether soot shows.
 */
#include "WorldView/PowerUps/DynamitePowerUpVisualizer.h"

#include "PowerUpTestWorld.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"

#include <gtest/gtest.h>

#include <string>

using Orvane::DynamitePowerUp;

namespace
{

class DynamiteTest : public PowerUpTestWorld
{
protected:
    // The fish touches a block: the last stick goes off.
    void Blast(DynamitePowerUp* dynamite)
    {
        Orvane::Block* block = AddBlock(b2Vec2(30.0f, 30.0f), Orvane::BlockGlass);
        dynamite->ImpulseContact(&fish, block, 10.0f, b2Vec2(1.0f, 0.0f));
        // A fatal assertion inside a helper leaves only the helper, so the calling test still runs
        // on after a failure here.
        ASSERT_TRUE(dynamite->GetIsDetonated());
    }

    // The plain sprite scale, read from the camera on each call; at a zoom of 10 it is 0.26.
    double S() const { return 1.3 * 0.02 * scene.Zoom(); }
};

TEST_F(DynamiteTest, FuseBurnsInTheMouthWhileASticksIsLeft)
{
    Carry<DynamitePowerUp>();
    fish.SetRotation(0.3f);
    struct Case
    {
        float time;
        int frame;
    };
    float now = 0.0f;
    for (const Case& c : {Case{0.0f, 1}, Case{0.07f, 2}, Case{0.15f, 3}, Case{0.2f, 1}})
    {
        // The case times count from the start, so the frames advance by the differences: 0, 0.07,
        // 0.08 and 0.05 s.
        Frame(c.time - now);
        now = c.time;
        const std::string name = "Powerups/Dynamite/mouth" + std::to_string(c.frame);
        engine::Sprite* mouth = scene.Showing(name);
        ASSERT_NE(mouth, nullptr) << c.time;
        EXPECT_EQ(mouth->ZOrder(), 55);
        EXPECT_NEAR(mouth->ScaleX(), S() * 1.1, 1e-4);
        const engine::Point at = scene.T(fish.GetWorldPosition(b2Vec2(-0.9f, -0.05f)));
        EXPECT_NEAR(mouth->Position().x, at.x, 1e-2);
        EXPECT_NEAR(mouth->Position().y, at.y, 1e-2);
        // Sprites turn clockwise in degrees, the fish counter-clockwise in radians: 0.3 becomes
        // about -17.19.
        EXPECT_NEAR(mouth->Rotation(), -0.3f * 57.29578f, 1e-3);
    }
    EXPECT_TRUE(scene.SpritesOf("Powerups/Dynamite/black_body").empty());
    EXPECT_TRUE(scene.SpritesOf("Powerups/Dynamite/flash").empty());
}

TEST_F(DynamiteTest, APlainBlastBlackensTheFishAndFlashesOnceWhereItWent)
{
    DynamitePowerUp* dynamite = Carry<DynamitePowerUp>();
    Frame(0.1f);
    Blast(dynamite);
    // Kept before the fish is moved below, because the flash has to stay at this point.
    const b2Vec2 spot = fish.GetPosition();
    Frame(0.0f);
    engine::Sprite* body = scene.Showing("Powerups/Dynamite/black_body");
    engine::Sprite* head = scene.Showing("Powerups/Dynamite/black_head");
    engine::Sprite* flash = scene.Showing("Powerups/Dynamite/flash");
    ASSERT_TRUE(body && head && flash);
    EXPECT_EQ(body->ZOrder(), 56);
    EXPECT_EQ(flash->ZOrder(), 10);
    // The body hangs by its right end and the head by its left, so both meet at the neck, 0.546
    // units behind the fish's centre.
    EXPECT_EQ(body->AnchorPoint(), engine::Point(0.99f, 0.55f));
    EXPECT_EQ(head->AnchorPoint(), engine::Point(0.01f, 0.5f));
    EXPECT_NEAR(body->ScaleX(), S(), 1e-4);
    const engine::Point neck = scene.T(fish.GetWorldPosition(b2Vec2(-1.3f * 0.42f, 0.0f)));
    EXPECT_NEAR(body->Position().x, neck.x, 1e-2);
    EXPECT_NEAR(head->Position().x, neck.x, 1e-2);

    // Growing to 20 s and fading out over half a second at the spot of the blast, while the
    // fish hops away.
    fish.Body()->SetTransform(b2Vec2(5.0f, 5.0f), 0.0f);
    float shown = 0.0f;
    for (float t : {0.0f, 0.1f, 0.25f, 0.45f})
    {
        Frame(t - shown);
        shown = t;
        // At 0.25 s k is 0.5: the flash is 10 S() wide in scale and its opacity is 127.5 cut down
        // to 127.
        const float k = t / 0.5f;
        ASSERT_TRUE(flash->IsVisible()) << t;
        EXPECT_NEAR(flash->ScaleX(), 20.0 * S() * k, 1e-3) << t;
        EXPECT_EQ(flash->Opacity(), static_cast<int>((1.0f - k) * 255.0f)) << t;
        EXPECT_NEAR(flash->Position().x, scene.T(spot).x, 1e-2) << t;
        EXPECT_NEAR(flash->Position().y, scene.T(spot).y, 1e-2) << t;
    }
    // This brings the total to 0.51 s, just past the half second.
    Frame(0.06f);
    EXPECT_FALSE(flash->IsVisible());
    EXPECT_EQ(scene.SpritesOf("Powerups/Dynamite/flash").size(), 1u) << "one flash only";
    EXPECT_NE(scene.Showing("Powerups/Dynamite/black_body"), nullptr);
}

TEST_F(DynamiteTest, ABlastCarryingFireOrIceLeavesNoSoot)
{
    for (int kind = 0; kind < 2; ++kind)
    {
        Orvane::PowerUp* partner = kind == 0
                                       ? static_cast<Orvane::PowerUp*>(Carry<Orvane::FirePowerUp>())
                                       : static_cast<Orvane::PowerUp*>(Carry<Orvane::IcePowerUp>());
        DynamitePowerUp* dynamite = Carry<DynamitePowerUp>();
        dynamite->CombinePowerUp({partner, dynamite});
        Frame(0.1f);
        Blast(dynamite);
        ASSERT_TRUE(kind == 0 ? dynamite->IsFireExplosion() : dynamite->IsIceExplosion());
        Frame(0.0f);
        // The soot sprites exist but stay hidden; at(0) would throw if they had not been made.
        EXPECT_FALSE(scene.SpritesOf("Powerups/Dynamite/black_body").at(0)->IsVisible()) << kind;
        EXPECT_FALSE(scene.SpritesOf("Powerups/Dynamite/black_head").at(0)->IsVisible()) << kind;
        EXPECT_NE(scene.Showing("Powerups/Dynamite/flash"), nullptr) << kind;
        // Both visualizers go before the next round, so that index 0 above finds that round's own
        // sprites.
        renderer->RemoveRenderable(dynamite);
        renderer->RemoveRenderable(partner);
        EXPECT_TRUE(scene.Sprites().empty()) << kind;
        powerUps.clear();
    }
}

} // namespace

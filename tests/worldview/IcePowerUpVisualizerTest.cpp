/*
 * Checks the drawing of the ice power-up: a two-part cube around the fish that carries it, and a
 * frost sprite on each stone it has frozen. Tests give the fish an ice, freeze blocks through it,
 * advance time with Frame and compare sprites with values worked out from the simulation.
 * ExpectCubes holds the cube's geometry in one place. The later tests cover how sprites end: a
 * broken stone, a second ice on the same stone, a faded cube and a deleted power-up.
 */
#include "WorldView/PowerUps/IcePowerUpVisualizer.h"

#include "PowerUpTestWorld.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "WorldView/PowerUps/IcePowerUpIceVisualizer.h"

#include <gtest/gtest.h>

#include <cmath>

using Orvane::IcePowerUp;
using Orvane::IFreezable;
using Orvane::Rendering::IcePowerUpIceVisualizer;

namespace
{

constexpr double Pi = 3.14159265358979323846;

using IceTest = PowerUpTestWorld;

// What the cube should look like for the fish at its angle with the wiggle of a poke.
void ExpectCubes(OverlayTestScene& scene, const Orvane::Fish& fish, double wiggle, double lift)
{
    // The wiggle is in degrees and is taken off after the sign change; turn converts the result
    // back to a world angle. For a level fish and a wiggle of 20, rotation is -20 and the centre
    // lies 0.5 units away along +20 degrees, about (0.47, 0.17) from the fish. So the cube swings
    // about the fish's position, not about its own centre.
    const double rotation = -fish.GetRotation() * 180.0 / Pi - wiggle;
    const double turn = -rotation * Pi / 180.0;
    const b2Vec2 centre(fish.GetPosition().x + static_cast<float>(0.5 * std::cos(turn)),
                        fish.GetPosition().y + static_cast<float>(0.5 * std::sin(turn)));
    const engine::Point view = scene.T(centre);
    for (const char* name : {"Powerups/Ice/icecube_behind", "Powerups/Ice/icecube_front"})
    {
        engine::Sprite* cube = scene.Showing(name);
        ASSERT_NE(cube, nullptr) << name;
        EXPECT_NEAR(cube->Position().x, view.x, 1e-2) << name;
        // The lift is added after the transform, so it acts along the view's y axis whatever the
        // fish's angle, and it needs the zoom to scale from world units.
        EXPECT_NEAR(cube->Position().y, view.y + lift * scene.Zoom(), 1e-2) << name;
        EXPECT_NEAR(cube->Rotation(), rotation, 1e-3) << name;
        EXPECT_NEAR(cube->ScaleX(), 2.0 * 1.3 * 0.02 * scene.Zoom(), 1e-5) << name;
    }
}

TEST_F(IceTest, CubeSurroundsTheFishBetweenItsTwoHalves)
{
    Carry<IcePowerUp>();
    Frame(0.5f);
    EXPECT_EQ(scene.Showing("Powerups/Ice/icecube_behind")->ZOrder(), 49);
    EXPECT_EQ(scene.Showing("Powerups/Ice/icecube_front")->ZOrder(), 51);
    for (float angle : {0.0f, 0.7f, 2.5f})
    {
        fish.SetRotation(angle);
        renderer->Render(&scene.camera);
        ExpectCubes(scene, fish, 0.0, 0.0);
        const float y = scene.Showing("Powerups/Ice/icecube_front")->ScaleY();
        EXPECT_EQ(y < 0.0f, fish.IsFlipped()) << angle;
    }
}

TEST_F(IceTest, APokeWigglesAndLiftsTheCubeForFourTenthsOfASecond)
{
    Carry<IcePowerUp>();
    Frame(0.5f);
    fish.Poked.Invoke(&fish);
    Frame(0.1f); // a quarter of the wiggle: the full swing and half the lift
    // The wiggle is one full sine over 0.4 seconds and the lift is half of one, so at 0.1 the
    // swing is at its 20 degree peak.
    ExpectCubes(scene, fish, 20.0 * std::sin(2.0 * Pi * 0.25), 0.4 * std::sin(Pi * 0.25));
    fish.Poked.Invoke(&fish); // a running poke is not restarted
    Frame(0.1f);
    // At 0.2 seconds the swing passes through zero while the lift peaks at 0.4. Had the second
    // poke restarted the motion, the cube would be back at 20 degrees here.
    ExpectCubes(scene, fish, 20.0 * std::sin(2.0 * Pi * 0.5), 0.4 * std::sin(Pi * 0.5));
    Frame(0.25f);
    ExpectCubes(scene, fish, 0.0, 0.0);
}

TEST_F(IceTest, FrostOnEveryFrozenStoneTurnsOpaqueOverTwoSeconds)
{
    IcePowerUp* ice = Carry<IcePowerUp>();
    Orvane::Block* stone =
        AddBlock(b2Vec2(6.0f, 1.0f), Orvane::BlockStone, b2Vec2(4.0f, 2.0f), 0.3f);
    ice->FreezeObject(stone, 0.0f);
    struct Case
    {
        float progress;
        int opacity;
    };
    // Opacity follows 255 * progress / 2, cut to a whole number and held at 255: 1.5 gives 191.25
    // and so 191, and 3.0 stays at 255.
    for (const Case& c :
         {Case{0.0f, 0}, Case{1.0f, 127}, Case{1.5f, 191}, Case{2.0f, 255}, Case{3.0f, 255}})
    {
        stone->Freeze(c.progress);
        renderer->Render(&scene.camera);
        engine::Sprite* frost = scene.Showing("Powerups/Ice/frost");
        ASSERT_NE(frost, nullptr);
        EXPECT_EQ(frost->Opacity(), c.opacity) << c.progress;
        // Scale times picture size must give the block's size on screen, so the frost fits the 4
        // by 2 stone whatever the picture measures.
        EXPECT_NEAR(frost->ScaleX() * scene.Rect("Powerups/Ice/frost").size.width,
                    4.0f * scene.Zoom(), 1e-3);
        EXPECT_NEAR(frost->ScaleY() * scene.Rect("Powerups/Ice/frost").size.height,
                    2.0f * scene.Zoom(), 1e-3);
        EXPECT_NEAR(frost->Rotation(), -0.3f * 57.29578f, 1e-3);
        EXPECT_EQ(frost->ZOrder(), 0);
    }
}

TEST_F(IceTest, FrostGoesWithTheStoneThatBreaks)
{
    IcePowerUp* ice = Carry<IcePowerUp>();
    Orvane::Block* first = AddBlock(b2Vec2(6.0f, 1.0f), Orvane::BlockStone);
    Orvane::Block* second = AddBlock(b2Vec2(-6.0f, 1.0f), Orvane::BlockStone);
    ice->FreezeObject(first, 0.0f);
    ice->FreezeObject(second, 0.0f);
    Frame(0.5f);
    ASSERT_EQ(scene.SpritesOf("Powerups/Ice/frost").size(), 2u);
    first->Kill();
    Frame(0.1f);
    ASSERT_EQ(scene.SpritesOf("Powerups/Ice/frost").size(), 1u);
    // The stones stand on opposite sides, so the x position tells that the frost left is the
    // surviving stone's.
    const engine::Point left = scene.T(second->GetPosition());
    EXPECT_NEAR(scene.Showing("Powerups/Ice/frost")->Position().x, left.x, 1e-3);
}

TEST_F(IceTest, AStoneFrozenByTwoIcesShowsOneFrost)
{
    IcePowerUp* older = Carry<IcePowerUp>();
    Orvane::Block* stone = AddBlock(b2Vec2(6.0f, 1.0f), Orvane::BlockStone);
    older->FreezeObject(stone, 0.0f);
    IcePowerUp* newer = Carry<IcePowerUp>();
    newer->FreezeObject(stone, 0.0f);
    stone->Freeze(2.0f);
    Frame(0.0f);
    // Each ice's visualizer has its own sprite for the stone, though just one of them is meant to
    // show. Drawing both half-transparent would make the frost too dense.
    ASSERT_EQ(scene.SpritesOf("Powerups/Ice/frost").size(), 2u);
    EXPECT_NE(scene.Showing("Powerups/Ice/frost"), nullptr);

    // When the older ice's visualizer goes, the newer one's frost takes over.
    renderer->RemoveRenderable(older);
    Frame(0.0f);
    ASSERT_EQ(scene.SpritesOf("Powerups/Ice/frost").size(), 1u);
    EXPECT_NE(scene.Showing("Powerups/Ice/frost"), nullptr);
}

TEST_F(IceTest, CubeGoesOnceTheIceHasEndedAndFaded)
{
    IcePowerUp* ice = Carry<IcePowerUp>();
    Orvane::Block* stone = AddBlock(b2Vec2(6.0f, 1.0f), Orvane::BlockStone);
    ice->FreezeObject(stone, 0.0f);
    Frame(0.5f);
    ice->Deactivate(false);
    Frame(0.2f);
    EXPECT_NE(scene.Showing("Powerups/Ice/icecube_front"), nullptr) << "still fading";
    Frame(0.2f);
    // The cube's sprites still exist after the fade and are merely hidden, so visibility is asked
    // of the sprite itself. The fade ends between 0.2 and 0.4 seconds after deactivation.
    EXPECT_FALSE(scene.SpritesOf("Powerups/Ice/icecube_front")[0]->IsVisible());
    EXPECT_FALSE(scene.SpritesOf("Powerups/Ice/icecube_behind")[0]->IsVisible());
    // The frozen stone keeps its frost while the ice lives on for it.
    EXPECT_NE(scene.Showing("Powerups/Ice/frost"), nullptr);
}

TEST_F(IceTest, AnIceDeletedWhileDrawnLetsGoOfTheFishAndItsFrost)
{
    IcePowerUp* ice = Carry<IcePowerUp>();
    ice->FreezeObject(AddBlock(b2Vec2(6.0f, 1.0f), Orvane::BlockStone), 0.0f);
    Frame(0.1f);
    // Destroys the power-up while the renderer still draws it; the renderer must drop its entry
    // without a RemoveRenderable call.
    powerUps.clear();
    EXPECT_EQ(renderer->Count(), 0);
    EXPECT_TRUE(scene.Sprites().empty());
    // A poke afterwards reaches no visualizer.
    fish.Poked.Invoke(&fish);
    // The entry is already gone, so this must do nothing. The pointer no longer leads to an object
    // and may serve only as a key.
    renderer->RemoveRenderable(ice);
}

} // namespace

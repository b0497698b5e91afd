/*
 * Puts each kind of power-up into the test world through Carry, renders frames and counts the
 * sprites and particle managers left in the scene. The first test takes the power-up out of the
 * renderer by hand, the second destroys it while it is still registered, and both must end with an
 * empty scene.
 */
#include "WorldView/PowerUps/PowerUpVisualizer.h"

#include "PowerUpTestWorld.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "Simulation/PowerUps/PinChusionPowerUp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using PowerUpVisualizerTest = PowerUpTestWorld;

TEST_F(PowerUpVisualizerTest, EachKindMakesItsPicturesOnceAndTakesThemAllAway)
{
    struct Case
    {
        std::string kind;
        std::function<Orvane::PowerUp*()> carry;
        std::size_t sprites;
        std::size_t ownEffects;
    };
    const std::vector<Case> cases = {
        {"fire", [this] { return Carry<Orvane::FirePowerUp>(); }, 2, 2},
        {"pin cushion", [this] { return Carry<Orvane::PinChusionPowerUp>(); }, 3, 0},
        {"dynamite", [this] { return Carry<Orvane::DynamitePowerUp>(); }, 1, 0},
        {"ice", [this] { return Carry<Orvane::IcePowerUp>(); }, 2, 0},
    };
    for (const Case& c : cases)
    {
        Orvane::PowerUp* powerUp = c.carry();
        // One frame would not tell pictures made once from pictures made per frame; by the second
        // pass the latter would exceed the count.
        for (int i = 0; i < 5; ++i)
        {
            Frame(0.1f);
            EXPECT_EQ(scene.Sprites().size(), c.sprites) << c.kind;
        }
        std::size_t effects = 0;
        for (auto* manager : OwnParticleManagers())
        {
            effects += manager->Systems().size();
        }
        EXPECT_EQ(effects, c.ownEffects) << c.kind;
        // Removal comes before the power-up is destroyed, so the empty scene is the renderer's
        // doing.
        renderer->RemoveRenderable(powerUp);
        EXPECT_TRUE(scene.Sprites().empty()) << c.kind;
        EXPECT_TRUE(OwnParticleManagers().empty()) << c.kind;
        powerUps.clear();
    }
}

TEST_F(PowerUpVisualizerTest, EveryKindDeletedWhileDrawnTakesItsVisualsFirst)
{
    Carry<Orvane::FirePowerUp>();
    Carry<Orvane::PinChusionPowerUp>();
    Carry<Orvane::DynamitePowerUp>();
    Carry<Orvane::IcePowerUp>();
    Frame(0.1f);
    ASSERT_EQ(renderer->Count(), 4);
    powerUps.clear();
    EXPECT_EQ(renderer->Count(), 0);
    EXPECT_TRUE(scene.Sprites().empty());
    EXPECT_TRUE(OwnParticleManagers().empty());
    // A renderer still holding a deleted power-up would touch it in this frame.
    Frame(0.1f);
}

} // namespace

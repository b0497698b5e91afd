/*
 * Checks what a burning fish and the objects it sets alight look like from ignition to burn-out. A
 * test carries a fire power-up, usually through Burning, changes the fish, the fire or a block,
 * then renders and looks up sprites by image name. Two groups of particles are kept apart: those
 * in the fire's own manager, which belong to the fish, and those among the world's effects, which
 * are the smoke of burning objects. The later tests are about lifetime: removing a visualizer or
 * deleting a power-up must take its visuals along, yet leave a block that another fire still burns
 * with one flame and one smoke.
 */
#include "WorldView/PowerUps/FirePowerUpVisualizer.h"

#include "PowerUpTestWorld.h"
#include "Simulation/PowerUps/FirePowerUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using Orvane::FirePowerUp;
using Orvane::Rendering::FirePowerUpVisualizer;

namespace
{

class FirePowerUpVisualizerTest : public PowerUpTestWorld
{
protected:
    // The fire burns to full strength.
    FirePowerUp* Burning()
    {
        FirePowerUp* fire = Carry<FirePowerUp>();
        // The fade climbs by three per second and is full after a third of a second, so half a
        // second leaves it at 1.
        Frame(0.5f);
        return fire;
    }

    // Flames on burning objects, of any frame.
    std::size_t ObjectFlames() const
    {
        // Hidden sprites count too, so a result of 0 means that the flames are gone and not merely
        // invisible.
        std::size_t count = 0;
        for (int frame = 1; frame <= 4; ++frame)
        {
            count += scene.SpritesOf("Powerups/Fire/fire_element" + std::to_string(frame)).size();
        }
        return count;
    }

    // One flame shows on the block and one smoke rises from it in the world's effects.
    void ExpectOneFlameAndOneSmokeOn(const Orvane::Block* block) const
    {
        std::vector<engine::Sprite*> shown;
        for (int frame = 1; frame <= 4; ++frame)
        {
            for (engine::Sprite* flame :
                 scene.SpritesOf("Powerups/Fire/fire_element" + std::to_string(frame)))
            {
                // Only visible flames count here, so a hidden spare sprite on the same block is
                // allowed.
                if (flame->IsVisible())
                {
                    shown.push_back(flame);
                }
            }
        }
        ASSERT_EQ(shown.size(), 1u);
        const engine::Point view = scene.T(block->GetPosition());
        EXPECT_NEAR(shown[0]->Position().x, view.x, 1e-3);
        EXPECT_NEAR(shown[0]->Position().y, view.y, 1e-3);
        // This counts the smoke of the whole world, so the helper works only while a single block
        // burns.
        ASSERT_EQ(WorldParticles().size(), 1u);
        engine::ParticleSystemQuad* smoke = WorldParticles()[0];
        EXPECT_TRUE(smoke->IsVisible());
        EXPECT_FLOAT_EQ(smoke->Position().x, block->GetPosition().x);
        EXPECT_FLOAT_EQ(smoke->Position().y, block->GetPosition().y);
    }
};

TEST_F(FirePowerUpVisualizerTest, FlameEyesAndTwoEffectsOfItsOwnWhileTheFishBurns)
{
    FirePowerUp* fire = Burning();
    // The burn period picks one of eight images: 0.3 gives 2.4, cut to 2, and so image 3.
    const std::string frame = "Powerups/Fire/fish_fire_0" +
                              std::to_string(static_cast<int>(8.0f * fire->GetBurnPeriod()) + 1);
    engine::Sprite* flame = scene.Showing(frame);
    engine::Sprite* eyes = scene.Showing("Powerups/Fire/eyes_idle");
    ASSERT_NE(flame, nullptr);
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(flame->ZOrder(), 51);
    EXPECT_EQ(eyes->ZOrder(), 51);
    EXPECT_EQ(flame->AnchorPoint(), engine::Point(0.5f, 0.2791878f));
    EXPECT_EQ(eyes->AnchorPoint(), engine::Point(0.0f, 0.5f));

    // Four by 6.15625 units of flame and three by 3.5533981 of eyes, on the fish.
    const engine::Point view = scene.T(fish.GetPosition());
    const engine::Rect flameImage = scene.Rect(frame);
    // Scale times image width is the drawn width, which keeps the check independent of the size of
    // the image in the atlas.
    EXPECT_NEAR(flame->ScaleX() * flameImage.size.width, 4.0f * scene.Zoom(), 1e-3);
    EXPECT_NEAR(flame->ScaleY() * flameImage.size.height, 6.15625f * scene.Zoom(), 1e-3);
    EXPECT_NEAR(flame->Position().x, view.x, 1e-3);
    EXPECT_NEAR(eyes->ScaleY() * scene.Rect("Powerups/Fire/eyes_idle").size.height,
                3.5533981f * scene.Zoom(), 1e-3);

    const auto own = OwnParticleManagers();
    ASSERT_EQ(own.size(), 1u);
    ASSERT_EQ(own[0]->Systems().size(), 2u);
    for (engine::ParticleSystemQuad* effect : own[0]->Systems())
    {
        EXPECT_TRUE(effect->IsVisible());
        // Effects sit at the fish's world position, whereas the sprites above are compared with
        // the camera's view of it.
        EXPECT_FLOAT_EQ(effect->Position().x, fish.GetPosition().x);
        EXPECT_FLOAT_EQ(effect->Position().y, fish.GetPosition().y);
    }
    EXPECT_FLOAT_EQ(own[0]->Systems()[0]->Scale(), 0.04f);
    EXPECT_FLOAT_EQ(own[0]->Systems()[1]->Scale(), 0.05f);
    // Its effects are drawn through the camera like the world's.
    EXPECT_FALSE(
        engine::Director::Shared().LastRenderList().GroupsFrom(own[0]->Systems()[0]).empty());
}

TEST_F(FirePowerUpVisualizerTest, FlameTrailsAgainstTheMotionAndAnimatesWithTheBurnPeriod)
{
    FirePowerUp* fire = Burning();
    struct Case
    {
        b2Vec2 velocity;
        float rotation;
    };
    // The angles fit a flame pointing along (0, 0.5) minus the velocity, measured clockwise from
    // straight up. For (10, 0) that is (-10, 0.5), or -87.1376 degrees; for (-10, 0.5) it is (10,
    // 0), exactly 90. The small upward part keeps the flame of a resting fish upright.
    for (const Case& c : {Case{b2Vec2(10.0f, 0.0f), -87.1376f}, Case{b2Vec2(0.0f, 0.0f), 0.0f},
                          Case{b2Vec2(0.0f, -10.0f), 0.0f}, Case{b2Vec2(0.0f, 10.0f), 180.0f},
                          Case{b2Vec2(-10.0f, 0.5f), 90.0f}})
    {
        fish.Body()->SetLinearVelocity(c.velocity);
        // Rendering without an update leaves the burn period alone, so only the velocity differs
        // between cases.
        renderer->Render(&scene.camera);
        engine::Sprite* flame = nullptr;
        // The image depends on the burn period, so the sprite is searched for under all eight
        // names.
        for (int frame = 1; frame <= 8 && flame == nullptr; ++frame)
        {
            for (engine::Sprite* sprite :
                 scene.SpritesOf("Powerups/Fire/fish_fire_0" + std::to_string(frame)))
            {
                flame = sprite;
            }
        }
        ASSERT_NE(flame, nullptr);
        EXPECT_NEAR(flame->Rotation(), c.rotation, 1e-3) << c.velocity.x << "," << c.velocity.y;
    }
    // Eight frames over one burn period.
    const int frame = static_cast<int>(8.0f * fire->GetBurnPeriod()) + 1;
    EXPECT_EQ(scene.SpritesOf("Powerups/Fire/fish_fire_0" + std::to_string(frame)).size(), 1u);
    fire->Update(0.1f);
    renderer->Render(&scene.camera);
    const int next = static_cast<int>(8.0f * fire->GetBurnPeriod()) + 1;
    // If the period stayed within the same eighth, the check below would pass without any
    // animation.
    ASSERT_NE(next, frame);
    EXPECT_EQ(scene.SpritesOf("Powerups/Fire/fish_fire_0" + std::to_string(next)).size(), 1u);
}

TEST_F(FirePowerUpVisualizerTest, EyesFollowThePullAndMirrorWithTheFish)
{
    Burning();
    fish.OverrideFlingLyingStill(true);
    struct Case
    {
        float pull;
        int frame;
    };
    for (const Case& c :
         {Case{0.0f, 1}, Case{0.3f, 1}, Case{0.5f, 2}, Case{0.8f, 4}, Case{1.0f, 5}})
    {
        // The pull is a fraction of the way from the shortest to the longest pull: with limits of
        // 1 and 5, a pull of 0.5 would give a length of 3.
        const float length =
            fish.GetMinPullLength() + c.pull * (fish.GetMaxPullLength() - fish.GetMinPullLength());
        const b2Vec2 start = fish.GetPosition();
        ASSERT_TRUE(fish.BeginAim(start, 0));
        fish.Aiming(start - b2Vec2(length, 0.0f), 0);
        renderer->Render(&scene.camera);
        EXPECT_NE(scene.Showing("Powerups/Fire/eyes_pull" + std::to_string(c.frame)), nullptr)
            << c.pull;
        // Ends this aim so that the next case can begin one, and so that the eyes are idle after
        // the loop.
        fish.CancelShot();
    }
    renderer->Render(&scene.camera);
    engine::Sprite* eyes = scene.Showing("Powerups/Fire/eyes_idle");
    ASSERT_NE(eyes, nullptr);
    EXPECT_GT(eyes->ScaleY(), 0.0f);

    fish.SetRotation(3.14159265f);
    ASSERT_TRUE(fish.IsFlipped());
    renderer->Render(&scene.camera);
    // Half a turn alone would leave the eyes upside down. The negative vertical scale combined
    // with the turn of -180 degrees mirrors them left to right instead.
    EXPECT_NEAR(eyes->ScaleY() * scene.Rect("Powerups/Fire/eyes_idle").size.height,
                -3.5533981f * scene.Zoom(), 1e-3);
    EXPECT_NEAR(eyes->Rotation(), -180.0f, 1e-3);
}

TEST_F(FirePowerUpVisualizerTest, EyesShowTheHitTheFishTakes)
{
    Burning();
    Orvane::Block* wall = AddBlock(b2Vec2(10.0f, 0.0f), Orvane::BlockGlass);
    // A heavy hit: the strongest look while the reaction is fresh, weaker as it wears off.
    fish.ImpulseContact(wall, 60.0f, b2Vec2(-1.0f, 0.0f));
    ASSERT_EQ(fish.GetState(), Orvane::Fish::HeavyHit);
    struct Case
    {
        float wait;
        const char* eyes;
    };
    // The waits add up: the looks are checked at 0, 0.5 and 0.85 s after the hit.
    for (const Case& c :
         {Case{0.0f, "Powerups/Fire/eyes_hit2"}, Case{0.5f, "Powerups/Fire/eyes_hit1"},
          Case{0.35f, "Powerups/Fire/eyes_idle"}})
    {
        fish.Update(c.wait);
        // The state is still a heavy hit when the eyes are back to idle, so the look has to follow
        // how far the hit has worn off and not the state alone.
        ASSERT_EQ(fish.GetState(), Orvane::Fish::HeavyHit);
        renderer->Render(&scene.camera);
        EXPECT_NE(scene.Showing(c.eyes), nullptr) << fish.GetHitPercent();
    }
    // A light hit shows the plain eyes.
    fish.Update(1.0f);
    fish.ImpulseContact(wall, 30.0f, b2Vec2(-1.0f, 0.0f));
    ASSERT_EQ(fish.GetState(), Orvane::Fish::LightHit);
    renderer->Render(&scene.camera);
    EXPECT_NE(scene.Showing("Powerups/Fire/eyes_idle"), nullptr);
}

TEST_F(FirePowerUpVisualizerTest, EyesGoBelowFourFifthsOfTheFadeAndTheRestBelowAHundredth)
{
    // Burning is not used here, since it would skip the rise of the fade that this test watches.
    FirePowerUp* fire = Carry<FirePowerUp>();
    Frame(0.2f); // the fade rises three per second: 0.6
    // The sprite is there from the first frame and only hidden, because 0.6 is below the limit of
    // 0.8.
    EXPECT_FALSE(scene.SpritesOf("Powerups/Fire/eyes_idle")[0]->IsVisible());
    EXPECT_EQ(scene.VisibleCount(), 1) << "the flame shows from the start";
    Frame(0.2f); // 1
    ASSERT_NE(scene.Showing("Powerups/Fire/eyes_idle"), nullptr);

    // From here the fade falls at the same three per second, 0.15 for each step of 0.05 s.
    fire->Deactivate(false);
    Frame(0.05f); // 0.85
    EXPECT_TRUE(scene.SpritesOf("Powerups/Fire/eyes_idle")[0]->IsVisible());
    Frame(0.05f); // 0.7
    EXPECT_FALSE(scene.SpritesOf("Powerups/Fire/eyes_idle")[0]->IsVisible());
    EXPECT_EQ(scene.VisibleCount(), 1) << "the flame stays while the fade lasts";
    const auto own = OwnParticleManagers();
    ASSERT_EQ(own.size(), 1u);
    for (engine::ParticleSystemQuad* effect : own[0]->Systems())
    {
        EXPECT_TRUE(effect->IsVisible());
    }

    // 0.7 less 0.69 lands on the limit itself, where rounding could decide either way, so nothing
    // is checked until the next step has gone clearly below it.
    Frame(0.23f); // 0.01
    Frame(0.01f); // below
    EXPECT_EQ(scene.VisibleCount(), 0);
    for (engine::ParticleSystemQuad* effect : own[0]->Systems())
    {
        EXPECT_FALSE(effect->IsVisible());
    }
}

TEST_F(FirePowerUpVisualizerTest, EveryBurningObjectGetsOneFlameAndOneSmokeUntilItBurnsOut)
{
    FirePowerUp* fire = Burning();
    Orvane::Block* wood = AddBlock(b2Vec2(10.0f, 0.0f), Orvane::BlockWood);
    Orvane::Block* paper = AddBlock(b2Vec2(-10.0f, 0.0f), Orvane::BlockPaper);
    fire->SetObjectOnFire(wood);
    fire->SetObjectOnFire(paper);
    // Setting the same block alight twice must not give it a second flame or smoke.
    fire->SetObjectOnFire(wood);
    Frame(0.1f);
    EXPECT_EQ(ObjectFlames(), 2u);
    EXPECT_EQ(WorldParticles().size(), 2u);

    // Both burn out after 2.5 s; their flames and smoke go with them.
    for (int i = 0; i < 30; ++i)
    {
        Frame(0.1f);
    }
    EXPECT_TRUE(wood->IsDead() && paper->IsDead());
    EXPECT_EQ(ObjectFlames(), 0u);
    EXPECT_TRUE(WorldParticles().empty());
}

// How one of two fires burning the same block leaves it while the other burns on: its
// visualizer taken off the renderer, or the power-up deleted while drawn.
struct FireGoes
{
    const char* name;
    // True if the first of the two fires goes, false if the second does.
    bool older;
    // True if the power-up itself is destroyed, false if it lives on and burns without being
    // drawn.
    bool deleted;
};

class TwoFiresOnOneBlockTest : public FirePowerUpVisualizerTest,
                               public ::testing::WithParamInterface<FireGoes>
{
};

TEST_P(TwoFiresOnOneBlockTest, TheBlockShowsOneFlameAndOneSmokeWhicheverFireBurnsIt)
{
    const FireGoes goes = GetParam();
    FirePowerUp* older = Burning();
    Orvane::Block* wood = AddBlock(b2Vec2(10.0f, 0.0f), Orvane::BlockWood);
    older->SetObjectOnFire(wood);
    // The half second inside Burning passes for the older fire as well, so the block has already
    // burnt for a while when the newer one joins in.
    FirePowerUp* newer = Burning();
    newer->SetObjectOnFire(wood);
    ASSERT_TRUE(older->IsBurning(wood) && newer->IsBurning(wood));
    Frame(0.05f);
    ExpectOneFlameAndOneSmokeOn(wood);

    FirePowerUp* going = goes.older ? older : newer;
    if (goes.deleted)
    {
        // Erasing the owning pointer destroys the power-up while the renderer still draws it.
        powerUps.erase(std::find_if(powerUps.begin(), powerUps.end(),
                                    [going](const auto& p) { return p.get() == going; }));
    }
    else
    {
        renderer->RemoveRenderable(going);
    }
    Frame(0.05f);
    // Whichever fire stays must now show the block, even if the visuals so far came from the one
    // that left.
    ExpectOneFlameAndOneSmokeOn(wood);

    // The flame and the smoke left go when the block burns out.
    for (int i = 0; i < 30; ++i)
    {
        Frame(0.1f);
    }
    ASSERT_TRUE(wood->IsDead());
    EXPECT_EQ(ObjectFlames(), 0u);
    EXPECT_TRUE(WorldParticles().empty());
}

// Covers both fires with both ways of leaving. The names become part of the test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Fires, TwoFiresOnOneBlockTest,
                         ::testing::Values(FireGoes{"OlderTakenAway", true, false},
                                           FireGoes{"NewerTakenAway", false, false},
                                           FireGoes{"OlderDeleted", true, true},
                                           FireGoes{"NewerDeleted", false, true}),
                         [](const ::testing::TestParamInfo<FireGoes>& info)
                         { return std::string(info.param.name); });

TEST_F(FirePowerUpVisualizerTest, TakingTheVisualizerAwayLeavesNoEffectSpriteOrLayerBehind)
{
    FirePowerUp* fire = Burning();
    Orvane::Block* wood = AddBlock(b2Vec2(10.0f, 0.0f), Orvane::BlockWood);
    fire->SetObjectOnFire(wood);
    Frame(0.1f);
    const auto own = OwnParticleManagers();
    ASSERT_EQ(own.size(), 1u);
    // Held here too, so the effects can be seen to be given up by everyone else.
    std::vector<engine::ParticleSystemQuad*> effects = own[0]->Systems();
    effects.push_back(WorldParticles().at(0));
    // The extra reference keeps the manager alive through the removal, so that its count can be
    // read afterwards; 1 then means that only this test still holds it.
    own[0]->Retain();
    for (engine::ParticleSystemQuad* effect : effects)
    {
        effect->Retain();
    }

    renderer->RemoveRenderable(fire);
    EXPECT_TRUE(scene.Sprites().empty());
    EXPECT_TRUE(OwnParticleManagers().empty());
    EXPECT_TRUE(WorldParticles().empty());
    EXPECT_EQ(own[0]->RefCount(), 1);
    // The manager goes before the effects are counted, so that no reference of its own can add to
    // their counts.
    own[0]->Release();
    for (engine::ParticleSystemQuad* effect : effects)
    {
        EXPECT_EQ(effect->RefCount(), 1);
        effect->Release();
    }
    // The fire carries on without a visualizer.
    fire->SetObjectOnFire(AddBlock(b2Vec2(-10.0f, 0.0f), Orvane::BlockPaper));
    Frame(0.1f);
    EXPECT_TRUE(WorldParticles().empty());
}

TEST_F(FirePowerUpVisualizerTest, EffectsThatCannotBeLoadedAreLeftOut)
{
    // The files must be gone before the fire is carried, or the effects could already be loaded.
    std::filesystem::remove(scene.assets.Path("smoke_01.plist"));
    std::filesystem::remove(scene.assets.Path("fire_02.plist"));
    FirePowerUp* fire = Burning();
    fire->SetObjectOnFire(AddBlock(b2Vec2(10.0f, 0.0f), Orvane::BlockWood));
    Frame(0.1f);
    ASSERT_EQ(OwnParticleManagers().size(), 1u);
    // The manager is still made, only without any systems in it.
    EXPECT_TRUE(OwnParticleManagers()[0]->Systems().empty());
    EXPECT_TRUE(WorldParticles().empty());
    EXPECT_NE(scene.Showing("Powerups/Fire/eyes_idle"), nullptr);
    fire->Deactivate(false);
    // Four seconds take the fire through its fade-out and the block through its burn-out, so both
    // endings run without any effects present.
    for (int i = 0; i < 40; ++i)
    {
        Frame(0.1f);
    }
    renderer->RemoveRenderable(fire);
    EXPECT_TRUE(scene.Sprites().empty());
}

TEST_F(FirePowerUpVisualizerTest, AFireDeletedWhileDrawnTakesItsVisualsFirst)
{
    FirePowerUp* fire = Burning();
    fire->SetObjectOnFire(AddBlock(b2Vec2(10.0f, 0.0f), Orvane::BlockWood));
    Frame(0.1f);
    ASSERT_EQ(renderer->Count(), 1);
    // Destroys the power-up without telling the renderer first; the count below shows that it is
    // dropped all the same.
    powerUps.clear();
    EXPECT_EQ(renderer->Count(), 0);
    EXPECT_TRUE(scene.Sprites().empty());
    EXPECT_TRUE(OwnParticleManagers().empty());
    EXPECT_TRUE(WorldParticles().empty());
    // The scene's later removal of the deleted power-up finds nothing to do.
    renderer->RemoveRenderable(fire);
    Frame(0.1f);
}

} // namespace

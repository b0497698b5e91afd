/*
 * Checks the sounds and effects that follow a dynamite's events, above all the life of its single
 * looping fuse. Most tests raise events by name straight at a handler and follow the fuse by its
 * sound id, where 0 means that none is burning. The last one lets a real dynamite blast a fish in
 * a test world and looks at the effects the scene recorded. Sound and event managers are shared by
 * the whole process, so the tests depend on what was registered and switched on before.
 */
#include "WorldView/Handlers/DynamitePowerUpEventHandler.h"

#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "simulation/FishTestWorld.h"
#include "worldview/HandlerTestScene.h"

#include "engine/SoundPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

using handlertest::HandlerTestScene;

namespace
{

// The id is tested first because 0 stands for no sound, which must not be looked up as an effect.
bool Playing(unsigned id)
{
    return id != 0 && engine::SoundPlayer::Shared().IsEffectPlaying(id);
}

int Count(const std::vector<std::string>& heard, const std::string& file)
{
    return static_cast<int>(std::count(heard.begin(), heard.end(), file));
}

// A dynamite handler of the test's own under "Dynamite" (the event manager owns it).
class DynamitePowerUpEventHandlerTest : public ::testing::Test
{
protected:
    DynamitePowerUpEventHandlerTest()
    {
        Orvane::Utils::EventManager::Instance()->AddEventHandler("Dynamite", handler);
    }

    void Raise(const char* event) { HandlerTestScene::Raise("Dynamite", &dynamite, event); }

    // The order of the members matters: the handler's initialiser reads the scene's world and
    // camera, so the scene has to be declared first.
    HandlerTestScene scene;
    Orvane::DynamitePowerUpEventHandler* handler =
        new Orvane::DynamitePowerUpEventHandler(nullptr, scene.world, &scene.camera);
    Orvane::Fish fish{b2Vec2(0.0f, 0.0f), 1.3f};
    Orvane::DynamitePowerUp dynamite{nullptr};
};

TEST_F(DynamitePowerUpEventHandlerTest, SecondActivationKeepsTheOneFuseAndSwallowsAgain)
{
    Raise("Activated");
    const unsigned fuse = handler->GetFuseId();
    // Reading the sounds also clears them, so the two lists are joined before counting: one fuse
    // but two swallows over both activations.
    std::vector<std::string> heard = scene.Heard();
    Raise("Activated");
    const std::vector<std::string> again = scene.Heard();
    heard.insert(heard.end(), again.begin(), again.end());
    EXPECT_EQ(Count(heard, "Fuse.ogg"), 1);
    EXPECT_EQ(Count(heard, "swallow1.ogg"), 2);
    EXPECT_TRUE(Playing(fuse));
    EXPECT_EQ(handler->GetFuseId(), fuse);
}

TEST_F(DynamitePowerUpEventHandlerTest, FuseBurnsUntilTheLastStickExplodes)
{
    // The handler looks at the sticks left when an explosion is raised: with 2 the fuse burns on,
    // with 0 it stops and the id returns to 0.
    dynamite.SetCount(2);
    Raise("Activated");
    const unsigned fuse = handler->GetFuseId();
    ASSERT_TRUE(Playing(fuse));
    Raise("Explode");
    EXPECT_TRUE(Playing(fuse));
    EXPECT_EQ(handler->GetFuseId(), fuse);
    dynamite.SetCount(0);
    Raise("Explode");
    EXPECT_FALSE(Playing(fuse));
    EXPECT_EQ(handler->GetFuseId(), 0u);
}

TEST_F(DynamitePowerUpEventHandlerTest, DeactivationAndTheHandlersEndStopTheFuse)
{
    Raise("Activated");
    const unsigned first = handler->GetFuseId();
    Raise("Deactivated");
    EXPECT_FALSE(Playing(first));
    EXPECT_EQ(handler->GetFuseId(), 0u);

    scene.Heard();
    Raise("Activated");
    const unsigned second = handler->GetFuseId();
    ASSERT_TRUE(Playing(second));
    // This ends the handler, so from here on only the saved id may be used and not the handler
    // pointer.
    Orvane::WorldEventHandlers::Unregister();
    EXPECT_FALSE(Playing(second));
}

TEST_F(DynamitePowerUpEventHandlerTest, RefusedFuseIsTriedAgainAtTheNextActivation)
{
    Orvane::Audio::AudioEngine::SetSoundEnabled(false);
    Raise("Activated");
    // The switch is global, so it goes back on before any check. The refused start must leave the
    // id at 0, since a kept id would make the next activation think the fuse is already burning.
    Orvane::Audio::AudioEngine::SetSoundEnabled(true);
    EXPECT_EQ(handler->GetFuseId(), 0u);
    Raise("Activated");
    EXPECT_TRUE(Playing(handler->GetFuseId()));
}

// A blast of a real dynamite on a fish that also carries fire and ice: the raiser reports both,
// and the handler adds flames and snow to the three usual effects.
TEST(DynamiteBlastTest, BlastCarryingFireAndIceStartsFiveEffects)
{
    FishTestWorld world;
    world.Settle();
    HandlerTestScene scene;
    Orvane::FirePowerUp fire(nullptr);
    Orvane::IcePowerUp ice(nullptr);
    Orvane::DynamitePowerUp dynamite(nullptr);
    fire.Activate(&world.fish);
    ice.Activate(&world.fish);
    dynamite.Activate(&world.fish);
    dynamite.CombinePowerUp({&fire, &ice, &dynamite});
    // Throws away the effects recorded so far, so that the list read after the contact holds the
    // blast's own.
    scene.Started();
    dynamite.ImpulseContact(&world.fish, &world.floor, 10.0f, b2Vec2(0.0f, 1.0f));
    ASSERT_TRUE(dynamite.IsFireExplosion());
    ASSERT_TRUE(dynamite.IsIceExplosion());

    std::vector<std::string> files;
    for (const handlertest::Effect& effect : scene.Started())
    {
        files.push_back(effect.file);
        EXPECT_NEAR(effect.x, world.fish.GetPosition().x, 1e-4f) << effect.file;
    }
    std::vector<std::string> expected = {"fire_explosion_01.plist", "snow_explosion_01.plist",
                                         "xplosion_dynamite_01.plist", "xplosion_fire_01.plist",
                                         "xplosion_smoke_02.plist"};
    // Comparing whole vectors also catches a doubled effect and a changed order; the expected
    // names are in alphabetical order.
    EXPECT_EQ(files, expected);
}

} // namespace

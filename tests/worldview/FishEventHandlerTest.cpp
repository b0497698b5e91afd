#include "WorldView/Handlers/FishEventHandler.h"

#include "simulation/FishTestWorld.h"
#include "worldview/HandlerTestScene.h"

#include "engine/SoundPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using handlertest::HandlerTestScene;

namespace
{

const std::vector<std::string> Cheers = {"Yahoo.ogg", "Yippee.ogg", "Whooppie.ogg"};

bool IsRattle(const std::string& file)
{
    return file.rfind("rattle", 0) == 0;
}

int CountOf(const std::vector<std::string>& heard, bool (*match)(const std::string&))
{
    return static_cast<int>(std::count_if(heard.begin(), heard.end(), match));
}

bool IsCheer(const std::string& file)
{
    return std::find(Cheers.begin(), Cheers.end(), file) != Cheers.end();
}

bool IsStretch(const std::string& file)
{
    return file == "TailStretch.ogg";
}

bool Playing(unsigned id)
{
    return id != 0 && engine::SoundPlayer::Shared().IsEffectPlaying(id);
}

// The handler registered under "Fish".
class FishEventHandlerTest : public ::testing::Test
{
protected:
    void Raise(const char* event) { HandlerTestScene::Raise("Fish", &fish, event); }

    // One frame of the game screen: the handlers' update, then the audio throttle.
    static void Frame(float dt)
    {
        Orvane::Utils::EventManager::Instance()->Update(dt);
        Orvane::Audio::AudioEngine::Update(dt);
    }

    HandlerTestScene scene;
    Orvane::Fish fish{b2Vec2(0.0f, 0.0f), 1.3f};
};

TEST_F(FishEventHandlerTest, CheersAtMostOncePerFlightAndNeverAfterAHit)
{
    const struct
    {
        const char* what;
        std::vector<const char*> events;
        int cheers;
    } cases[] = {
        {"plain flight", {"PullStarted", "BecameFlying"}, 1},
        {"flying twice", {"PullStarted", "BecameFlying", "BecameFlying"}, 1},
        {"light hit first", {"PullStarted", "HitLight", "BecameFlying"}, 0},
        {"heavy hit first", {"PullStarted", "HitHeavy", "BecameFlying"}, 0},
        {"a new pull allows it again", {"HitLight", "PullStarted", "BecameFlying"}, 1},
        {"a jump always cheers", {"PullStarted", "BecameFlying", "Jumped"}, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        int cheers = 0;
        for (const char* event : c.events)
        {
            Raise(event);
            // Drained after each event, so the throttle hides no second cheer.
            cheers += CountOf(scene.Heard(), IsCheer);
        }
        EXPECT_EQ(cheers, c.cheers);
    }
}

TEST_F(FishEventHandlerTest, FrozenFishDoesNotCheerForTheRestOfTheFlight)
{
    fish.Freeze(0.5f);
    ASSERT_GT(fish.GetFreezeProgress(), 0.0f);
    Raise("PullStarted");
    Raise("BecameFlying");
    EXPECT_EQ(CountOf(scene.Heard(), IsCheer), 0);
}

TEST_F(FishEventHandlerTest, MoodSoundsWaitUntilTheirDelayHasPassed)
{
    const struct
    {
        const char* event;
        std::vector<float> updates;
        int soundingUpdate; // index into updates, -1 for none
        std::vector<std::string> files;
    } cases[] = {
        {"GrinStarted", {0.6f, 0.5f}, 1, {"grin1.ogg", "grin2.ogg", "grin3.ogg"}},
        {"GrinStarted", {0.6f, 0.3f}, -1, {"grin1.ogg", "grin2.ogg", "grin3.ogg"}},
        // The delay must drop below 0: reaching it exactly is not enough.
        {"AngryStarted", {0.25f, 0.01f}, 1, {"mad1.ogg", "mad3.ogg"}},
        {"ScreamingStarted",
         {0.2f, 0.2f},
         1,
         {"uhoh1.ogg", "uhoh2.ogg", "uhoh3.ogg", "uhoh4.ogg", "uhoh5.ogg"}},
        {"ScreamingStarted",
         {0.31f, 1.0f},
         0,
         {"uhoh1.ogg", "uhoh2.ogg", "uhoh3.ogg", "uhoh4.ogg", "uhoh5.ogg"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.event);
        Raise(c.event);
        for (std::size_t i = 0; i < c.updates.size(); ++i)
        {
            Orvane::Utils::EventManager::Instance()->Update(c.updates[i]);
            const std::vector<std::string> heard = scene.Heard();
            if (static_cast<int>(i) == c.soundingUpdate)
            {
                ASSERT_EQ(heard.size(), 1u) << "update " << i;
                EXPECT_NE(std::find(c.files.begin(), c.files.end(), heard[0]), c.files.end());
            }
            else
            {
                EXPECT_TRUE(heard.empty()) << "update " << i;
            }
        }
        // Whatever is still pending is played out before the next case.
        Orvane::Utils::EventManager::Instance()->Update(10.0f);
        scene.Heard();
    }
}

TEST_F(FishEventHandlerTest, AnotherStartRearmsTheDelay)
{
    Raise("GrinStarted");
    Orvane::Utils::EventManager::Instance()->Update(0.6f);
    Raise("GrinStarted");
    Orvane::Utils::EventManager::Instance()->Update(0.6f);
    EXPECT_TRUE(scene.Heard().empty());
    Orvane::Utils::EventManager::Instance()->Update(0.5f);
    EXPECT_EQ(scene.Heard().size(), 1u);
}

TEST_F(FishEventHandlerTest, OnlyAFishOutOfTailsCries)
{
    for (bool out : {false, true})
    {
        fish.SetOutOfTails(out);
        Raise("OutOfTails");
        const std::vector<std::string> heard = scene.Heard();
        EXPECT_EQ(heard, out ? std::vector<std::string>{"Cry1.ogg"} : std::vector<std::string>{});
    }
}

// The pull of a real fish lying on a floor, driven by a finger to its left, heard by a handler
// of its own registered under "Fish" (the event manager owns it).
class FishPullTest : public ::testing::Test
{
protected:
    FishPullTest()
    {
        world.Settle();
        Orvane::Utils::EventManager::Instance()->AddEventHandler("Fish", handler);
        scene.Heard();
    }

    // The finger that pulls the fish to the fraction of its pull.
    b2Vec2 Finger(float fraction) const
    {
        const float min = world.fish.GetMinPullLength();
        const float length = min + fraction * (world.fish.GetMaxPullLength() - min);
        return start - b2Vec2(length, 0.0f);
    }

    void Begin() { ASSERT_TRUE(world.fish.BeginAim(start, 0)); }

    // One frame of dt in which the finger moves to the fraction.
    void PullTo(float fraction, float dt)
    {
        Orvane::Utils::EventManager::Instance()->Update(dt);
        Orvane::Audio::AudioEngine::Update(dt);
        world.fish.Aiming(Finger(fraction), 0);
    }

    FishTestWorld world;
    HandlerTestScene scene;
    b2Vec2 start = world.fish.GetPosition();
    Orvane::FishEventHandler* handler = new Orvane::FishEventHandler(nullptr, scene.world);
};

TEST_F(FishPullTest, RattleSoundsEachTimeThePullReachesItsLimit)
{
    Begin();
    const unsigned stretch = handler->GetStretchId();
    EXPECT_TRUE(Playing(stretch));
    EXPECT_EQ(scene.Heard(), std::vector<std::string>{"TailStretch.ogg"});

    const struct
    {
        float fraction;
        int rattles;
    } steps[] = {{0.5f, 0}, {1.0f, 1}, {1.0f, 0}, {1.0f, 0}, {0.7f, 0}, {1.0f, 1}};
    int index = 0;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(index++);
        PullTo(step.fraction, 0.05f);
        EXPECT_EQ(CountOf(scene.Heard(), IsRattle), step.rattles);
        if (step.rattles > 0)
        {
            EXPECT_TRUE(Playing(handler->GetRattleId()));
        }
    }
    // Reaching the limit stopped the stretch sound.
    EXPECT_FALSE(Playing(stretch));
    EXPECT_EQ(handler->GetStretchId(), 0u);

    const unsigned rattle = handler->GetRattleId();
    world.fish.CancelShot();
    EXPECT_FALSE(Playing(rattle));
    EXPECT_EQ(handler->GetRattleId(), 0u);
}

TEST_F(FishPullTest, StretchStopsAfterTheFingerRestsAndReturnsWithAFastPull)
{
    Begin();
    const unsigned first = handler->GetStretchId();
    ASSERT_TRUE(Playing(first));
    scene.Heard();
    PullTo(0.2f, 0.08f); // fast: the stretch keeps playing
    // Resting: 0.3 s of stretch left, less 0.08 s a frame; it stops once below 0.
    const bool stopped[] = {false, false, false, true};
    for (std::size_t i = 0; i < std::size(stopped); ++i)
    {
        PullTo(0.2f, 0.08f);
        EXPECT_EQ(handler->GetStretchId() == 0, stopped[i]) << "resting frame " << i;
    }
    EXPECT_FALSE(Playing(first));
    EXPECT_TRUE(scene.Heard().empty());

    // A fast pull outwards starts it again once it has lasted more than 0.1 s.
    PullTo(0.3f, 0.08f);
    EXPECT_EQ(handler->GetStretchId(), 0u);
    PullTo(0.4f, 0.08f);
    EXPECT_TRUE(Playing(handler->GetStretchId()));
    EXPECT_EQ(CountOf(scene.Heard(), IsStretch), 1);

    const unsigned second = handler->GetStretchId();
    world.fish.CancelShot();
    EXPECT_FALSE(Playing(second));
    EXPECT_EQ(handler->GetStretchId(), 0u);
}

// A stretch the audio engine refused counts as not playing: nothing is stopped later, and a
// fast pull starts it.
TEST_F(FishPullTest, RefusedStretchIsNotPlaying)
{
    Orvane::Audio::AudioEngine::SetSoundEnabled(false);
    Begin();
    Orvane::Audio::AudioEngine::SetSoundEnabled(true);
    EXPECT_EQ(handler->GetStretchId(), 0u);
    PullTo(0.2f, 0.08f);
    PullTo(0.4f, 0.08f);
    EXPECT_TRUE(Playing(handler->GetStretchId()));
}

} // namespace

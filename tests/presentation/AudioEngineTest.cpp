/*
 * Checks how sound effects are throttled, how an event picks one of its files, and how music
 * follows the on/off switch. The throttle and both switches are static and the player is shared,
 * so state would leak from one test to the next; the fixture therefore resets it before and after
 * each test. Time moves only through Update for the throttle, which makes its tests exact, while
 * sounds really play through the shared player.
 */
#include "Presentation/AudioEngine.h"

#include "engine/SoundPlayer.h"
#include "support/LogRecorder.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

using Orvane::Audio::AudioEngine;

namespace
{

class AudioEngineTest : public ::testing::Test
{
protected:
    AudioEngineTest()
    {
        // Three separate files are needed because the throttle counts by file name.
        for (const char* name : {"a.wav", "b.wav", "c.wav"})
        {
            assets.WriteWav(name, 0.2);
        }
        assets.WriteWav("short.wav", 0.05);
        assets.WriteWav("music.wav", 1.0);
        AudioEngine::SetSoundEnabled(true);
        AudioEngine::SetMusicEnabled(true);
        DrainThrottle();
    }
    ~AudioEngineTest() override
    {
        // The music has to stop before the switch goes back on, since switching on resumes music
        // that was waiting paused.
        audio.StopMusic();
        AudioEngine::SetSoundEnabled(true);
        AudioEngine::SetMusicEnabled(true);
        DrainThrottle();
    }

    // An entry expires after more than 0.25 s, so one step of a full second empties the throttle.
    static void DrainThrottle() { AudioEngine::Update(1.0f); }

    // Asks the shared player and not an engine, because the music of all engines runs there.
    static bool MusicPlaying() { return engine::SoundPlayer::Shared().IsBackgroundMusicPlaying(); }

    TestAssets assets;
    AudioEngine audio;
};

struct ThrottleStep
{
    float dt;
    bool allowed;
};

TEST_F(AudioEngineTest, SameFileIsBlockedUntilMoreThanAQuarterSecondHasPassed)
{
    // The steps add up, so each row builds on the ones before. Calls refused at 0.125 s and 0.25 s
    // do not restart the wait, or the one at 0.375 s would fail too. The steps are exact binary
    // fractions, so the limit is hit without rounding.
    const ThrottleStep steps[] = {
        {0.0f, true},    // first start
        {0.0f, false},   // same frame
        {0.125f, false}, // 0.125 s
        {0.125f, false}, // exactly 0.25 s: the entry has not expired yet
        {0.125f, true},  // 0.375 s
        {0.0f, false},
    };
    int index = 0;
    for (const ThrottleStep& step : steps)
    {
        AudioEngine::Update(step.dt);
        // CanPlay is no mere query: when it answers true it also records a start, which blocks the
        // next call for the same name.
        EXPECT_EQ(AudioEngine::CanPlay("x.wav"), step.allowed) << "step " << index++;
    }
}

TEST_F(AudioEngineTest, BrokenFrameTimeDoesNotFreezeTheThrottle)
{
    EXPECT_TRUE(AudioEngine::CanPlay("x.wav"));
    // A NaN added to an entry's time would stay there, no comparison with the limit would ever
    // come true, and the file would be blocked for good.
    AudioEngine::Update(std::nanf(""));
    AudioEngine::Update(0.5f);
    EXPECT_TRUE(AudioEngine::CanPlay("x.wav"));
}

TEST_F(AudioEngineTest, AtMostThirtyOneEntriesRun)
{
    for (int i = 0; i < 31; ++i)
    {
        EXPECT_TRUE(AudioEngine::CanPlay(("file" + std::to_string(i)).c_str())) << i;
    }
    // The table is full at 31 names, so even a name that was never played is refused. At 0.125 s
    // all entries still run; at 0.375 s they have expired and there is room again.
    EXPECT_FALSE(AudioEngine::CanPlay("one too many"));
    AudioEngine::Update(0.125f);
    EXPECT_FALSE(AudioEngine::CanPlay("one too many"));
    AudioEngine::Update(0.25f);
    EXPECT_TRUE(AudioEngine::CanPlay("one too many"));
}

TEST_F(AudioEngineTest, EventsOfAnyInstanceThrottleTheirCommonFile)
{
    AudioEngine other;
    audio.AddEvent("Hit", "a.wav");
    other.AddEvent("Bump", "a.wav");
    EXPECT_NE(audio.PlayEvent("Hit"), 0u);
    // Another engine and another event, but the same file, so the start made just before blocks
    // this one.
    EXPECT_EQ(other.PlayEvent("Bump"), 0u);
    EXPECT_EQ(audio.PlayEvent("Unknown"), 0u);
}

TEST_F(AudioEngineTest, FailedPlayAnswersZeroAndStillCounts)
{
    EXPECT_EQ(audio.PlaySound("missing.wav"), 0u);
    // The start is counted before the outcome is known, so a missing file is not tried again in
    // every frame.
    EXPECT_FALSE(AudioEngine::CanPlay("missing.wav"));
}

TEST_F(AudioEngineTest, ASoundThatCannotPlayIsSaidOnceInTheDebugLog)
{
    LogRecorder log;
    log.ShowDebug(true);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(audio.PlaySound("gone-a.wav"), 0u);
        EXPECT_EQ(audio.PlaySound("gone-b.wav"), 0u);
        // Without this step the throttle would refuse the later rounds and the log would stay
        // short for the wrong reason. Here all six attempts reach the player, and still each file
        // is reported once.
        AudioEngine::Update(10.0f); // past every throttle
    }
    EXPECT_EQ(log.TextOf("ZEP LOG: "), "gone-a.wav did not work \ngone-b.wav did not work \n");
}

TEST_F(AudioEngineTest, SoundSwitchRefusesWithoutCounting)
{
    AudioEngine::SetSoundEnabled(false);
    // The switch is tested before the throttle. If this refused call were counted, the play after
    // switching on would be blocked, as no time passes between them.
    EXPECT_EQ(audio.PlaySound("a.wav"), 0u);
    AudioEngine::SetSoundEnabled(true);
    EXPECT_NE(audio.PlaySound("a.wav"), 0u);
}

TEST_F(AudioEngineTest, EffectsNeverLoop)
{
    // The last argument asks for a loop, which an effect has to ignore.
    const unsigned id = audio.PlaySound("short.wav", 1.0f, 0.0f, 1.0f, true);
    ASSERT_NE(id, 0u);
    // The deadline turns an effect that does loop into a failed check instead of an endless wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (engine::SoundPlayer::Shared().IsEffectPlaying(id) &&
           std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(engine::SoundPlayer::Shared().IsEffectPlaying(id));
}

TEST_F(AudioEngineTest, OutlivesAClosedSharedPlayer)
{
    audio.AddEvent("Hit", "a.wav");
    engine::SoundPlayer::CloseShared();
    // The events belong to the engine and outlive the player, so playing must obtain a working
    // player again instead of using the closed one.
    EXPECT_NE(audio.PlayEvent("Hit"), 0u);
}

TEST_F(AudioEngineTest, VariantFileNamesAreCopied)
{
    std::string name = "b.wav";
    audio.AddEvent("Splash", name.c_str());
    // The longer text overwrites or replaces the buffer that was passed in, so an engine that had
    // kept only the pointer would now look for a wrong file.
    name = "overwritten and much longer than before";
    EXPECT_NE(audio.PlayEvent("Splash"), 0u);
    EXPECT_FALSE(AudioEngine::CanPlay("b.wav"));
}

// A seed whose first random fraction lies in [low, high).
long SeedForFraction(float low, float high)
{
    // The search has no upper bound, so the range must be one that some seed hits. It also uses up
    // the fraction it tests, and callers have to seed again with the result.
    for (long seed = 1;; ++seed)
    {
        srand48(seed);
        const float fraction = Orvane::Utils::Random::Fraction();
        if (fraction >= low && fraction < high)
        {
            return seed;
        }
    }
}

TEST_F(AudioEngineTest, VariantIsChosenByWeight)
{
    // The weights 1, 1 and 2 add up to 4, so a.wav owns the fractions below 0.25, b.wav those
    // below 0.5 and c.wav the rest.
    audio.AddEvent("Pick", "a.wav");
    audio.AddEvent("Pick", "b.wav");
    audio.AddEvent("Pick", "c.wav", 2.0f);
    struct
    {
        float low, high;
        const char* expected;
    } const cases[] = {{0.0f, 0.25f, "a.wav"}, {0.25f, 0.5f, "b.wav"}, {0.5f, 1.0f, "c.wav"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.expected);
        srand48(SeedForFraction(c.low, c.high));
        EXPECT_NE(audio.PlayEvent("Pick"), 0u);
        for (const char* file : {"a.wav", "b.wav", "c.wav"})
        {
            // Only the chosen file was counted by the throttle.
            EXPECT_EQ(AudioEngine::CanPlay(file), std::string(file) != c.expected) << file;
        }
        // The loop above has itself recorded the two files that were not chosen, so without this
        // the next round's play would be refused.
        DrainThrottle();
    }
}

TEST_F(AudioEngineTest, SingleVariantDrawsNoRandomNumber)
{
    audio.AddEvent("Only", "a.wav");
    srand48(42);
    // Remembers the first number after the seed. If PlayEvent drew one for its single file, the
    // final lrand48 would return the second instead.
    const long first = lrand48();
    srand48(42);
    EXPECT_NE(audio.PlayEvent("Only"), 0u);
    EXPECT_EQ(lrand48(), first);
}

TEST_F(AudioEngineTest, MusicSwitchAndVolume)
{
    audio.PlayMusic("music.wav", true);
    EXPECT_TRUE(MusicPlaying());
    audio.SetMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(audio.GetMusicVolume(), 1.0f);
    audio.SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.GetMusicVolume(), 0.25f);

    AudioEngine::SetMusicEnabled(false);
    EXPECT_FALSE(MusicPlaying());
    EXPECT_FLOAT_EQ(audio.GetMusicVolume(), 0.0f);
    // While the music is off the volume reads 0 and a new value is not kept for later: after
    // switching on it is 1, neither 0.25 nor 0.6.
    audio.SetMusicVolume(0.6f);
    EXPECT_FLOAT_EQ(audio.GetMusicVolume(), 0.0f);
    // Resume must not bypass the switch.
    AudioEngine::Resume();
    EXPECT_FALSE(MusicPlaying());
    EXPECT_FLOAT_EQ(audio.GetMusicVolume(), 0.0f);

    AudioEngine::SetMusicEnabled(true);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_FLOAT_EQ(audio.GetMusicVolume(), 1.0f);
}

TEST_F(AudioEngineTest, StoppingLeavesMusicAnotherEngineStartedSince)
{
    // The scene being left still holds its engine when the next scene starts its music.
    audio.PlayMusic("music.wav", true);
    AudioEngine next;
    next.PlayMusic("music.wav", true);
    // The first engine no longer owns the running music, so its stop has no effect; only the
    // engine that started it last can end it.
    audio.StopMusic();
    EXPECT_TRUE(MusicPlaying());
    next.StopMusic();
    EXPECT_FALSE(MusicPlaying());
    // Once more the first engine's own music: its stop stops it.
    audio.PlayMusic("music.wav", true);
    audio.StopMusic();
    EXPECT_FALSE(MusicPlaying());
}

TEST_F(AudioEngineTest, MusicStartedWhileSwitchedOffWaitsPaused)
{
    AudioEngine::SetMusicEnabled(false);
    // The request is not dropped while the music is off, so switching on starts the song without a
    // second PlayMusic.
    audio.PlayMusic("music.wav", true);
    EXPECT_FALSE(MusicPlaying());
    AudioEngine::SetMusicEnabled(true);
    EXPECT_TRUE(MusicPlaying());
}

TEST_F(AudioEngineTest, PauseResumeAndStop)
{
    audio.PlayMusic("music.wav", true);
    AudioEngine::Pause();
    EXPECT_FALSE(MusicPlaying());
    AudioEngine::Resume();
    EXPECT_TRUE(MusicPlaying());

    audio.StopMusic();
    EXPECT_FALSE(MusicPlaying());
    // Rewinding after a stop must not bring the music back.
    audio.RewindMusic();
    EXPECT_FALSE(MusicPlaying());
}

} // namespace

/*
 * Sounds generated into a temporary asset folder are played on a real SoundPlayer, which is
 * expected to run on SDL's dummy audio driver. ToneWav builds valid WAV files byte by byte, and
 * the fixture writes a short one, a long one and a broken one before each test. The tests then
 * follow effects by the id that PlayEffect returns, and the music by its playing state and volume.
 * Some checks depend on real time passing, so the tone lengths matter.
 */
#include "engine/SoundPlayer.h"

#include "engine/base/Files.h"

#include "support/TempFolder.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

namespace
{

using engine::SoundPlayer;

// Appends the lowest bytes of the value, least significant first, whatever the byte order of the
// machine. With two bytes 22050, which is 0x5622, is written as 0x22 0x56.
void PutLittleEndian(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
    {
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

// A mono 16-bit PCM WAV file holding a sine tone.
std::string ToneWav(double seconds, int rate = 22050)
{
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    std::string samples;
    for (uint32_t i = 0; i < frames; ++i)
    {
        // A peak of 8000 stays well inside the range of a signed 16-bit sample, so the cast below
        // cannot overflow.
        const double value = 8000.0 * std::sin(2.0 * M_PI * 440.0 * i / rate);
        // The cast goes through the signed type first, because converting a negative double
        // straight to an unsigned type is undefined.
        PutLittleEndian(samples, static_cast<uint16_t>(static_cast<int16_t>(value)), 2);
    }
    std::string wav = "RIFF";
    // The RIFF size counts everything after its own first eight bytes: 4 for WAVE, 24 for the
    // format chunk and 8 for the data chunk's head make 36, and the samples follow.
    PutLittleEndian(wav, 36 + static_cast<uint32_t>(samples.size()), 4);
    wav += "WAVEfmt ";
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, 1, 2); // PCM
    PutLittleEndian(wav, 1, 2); // mono
    PutLittleEndian(wav, static_cast<uint32_t>(rate), 4);
    // Bytes per second: each mono frame takes two bytes. The frame size of 2 and the 16 bits per
    // sample come next and must agree with it.
    PutLittleEndian(wav, static_cast<uint32_t>(rate) * 2, 4);
    PutLittleEndian(wav, 2, 2);
    PutLittleEndian(wav, 16, 2);
    wav += "data";
    PutLittleEndian(wav, static_cast<uint32_t>(samples.size()), 4);
    return wav + samples;
}

class SoundPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        assets.Write("sounds/tone.wav", ToneWav(0.5));
        assets.Write("sounds/long.wav", ToneWav(3.0));
        assets.Write("sounds/broken.wav", "RIFF junk that is not a sound");
        engine::Files::SetAssetRoots({assets.path});
        ASSERT_TRUE(player.IsOpen()) << "the dummy audio driver should give a device";
    }
    // The asset roots are static, so they are cleared before the folder they point to is deleted.
    void TearDown() override { engine::Files::SetAssetRoots({}); }

    // Members are destroyed in reverse order, so the player is gone before the folder with its
    // sounds. Keep the folder declared first.
    TempFolder assets;
    SoundPlayer player;
};

TEST_F(SoundPlayerTest, PlaysGiveDistinctIdsAndFailuresTheFailedId)
{
    player.PreloadEffect("sounds/tone.wav");
    std::set<unsigned> ids;
    for (int i = 0; i < 5; ++i)
    {
        const unsigned id = player.PlayEffect("sounds/tone.wav", false, 1.0f);
        EXPECT_NE(id, 0u);
        EXPECT_NE(id, SoundPlayer::FailedId);
        ids.insert(id);
    }
    // The set drops duplicates, so a size of 5 means that no id was given twice.
    EXPECT_EQ(ids.size(), 5u);
    // The names stand for a file that is not there, one that cannot be decoded, a path that climbs
    // out of the asset folder and an empty path. Each must fail at the normal pitch and at a
    // changed one.
    for (const char* file : {"sounds/missing.wav", "sounds/broken.wav", "../tone.wav", ""})
    {
        SCOPED_TRACE(file);
        EXPECT_EQ(player.PlayEffect(file, false, 1.0f), SoundPlayer::FailedId);
        EXPECT_EQ(player.PlayEffect(file, false, 1.5f), SoundPlayer::FailedId);
        EXPECT_EQ(player.EffectSeconds(file, 1.0f), 0.0);
    }
}

TEST_F(SoundPlayerTest, StoppingAnIdStopsThatEffectOnly)
{
    // The three second tone is used so that the effect without looping is still playing at the
    // last check.
    const unsigned looping = player.PlayEffect("sounds/long.wav", true, 1.0f);
    const unsigned other = player.PlayEffect("sounds/long.wav", false, 1.0f);
    ASSERT_TRUE(player.IsEffectPlaying(looping));
    ASSERT_TRUE(player.IsEffectPlaying(other));
    player.StopEffect(looping);
    EXPECT_FALSE(player.IsEffectPlaying(looping));
    EXPECT_TRUE(player.IsEffectPlaying(other));
    // Stopping 0, the failed id or an effect already stopped must do nothing to the effect that
    // still plays.
    player.StopEffect(0);
    player.StopEffect(SoundPlayer::FailedId);
    player.StopEffect(looping);
    EXPECT_TRUE(player.IsEffectPlaying(other));
}

TEST_F(SoundPlayerTest, PitchChangesTheLengthByItsRatio)
{
    const double base = player.EffectSeconds("sounds/tone.wav", 1.0f);
    EXPECT_NEAR(base, 0.5, 0.01);
    for (const float pitch : {2.0f, 1.25f, 0.5f})
    {
        SCOPED_TRACE(pitch);
        // A higher pitch plays faster: the half second tone takes 0.4 s at 1.25 and a full second
        // at 0.5.
        EXPECT_NEAR(player.EffectSeconds("sounds/tone.wav", pitch), base / pitch, 0.01);
        const unsigned id = player.PlayEffect("sounds/tone.wav", false, pitch);
        EXPECT_NE(id, SoundPlayer::FailedId);
        EXPECT_TRUE(player.IsEffectPlaying(id));
    }
    // Pitches that are not positive numbers play at 1; extremes are held to 1/8 .. 8.
    EXPECT_DOUBLE_EQ(player.EffectSeconds("sounds/tone.wav", 0.0f), base);
    EXPECT_DOUBLE_EQ(player.EffectSeconds("sounds/tone.wav", std::nanf("")), base);
    // The pitch of 100 is held to 8, which leaves about 0.06 s of the half second.
    EXPECT_NEAR(player.EffectSeconds("sounds/tone.wav", 100.0f), base / 8, 0.01);
}

TEST_F(SoundPlayerTest, MusicPausesResumesRewindsAndKeepsItsVolume)
{
    EXPECT_FLOAT_EQ(player.BackgroundMusicVolume(), 1.0f);
    player.PlayBackgroundMusic("sounds/long.wav", true);
    EXPECT_TRUE(player.IsBackgroundMusicPlaying());
    player.PauseBackgroundMusic();
    EXPECT_FALSE(player.IsBackgroundMusicPlaying());
    player.RewindBackgroundMusic();
    EXPECT_FALSE(player.IsBackgroundMusicPlaying()) << "rewinding keeps the music paused";
    player.ResumeBackgroundMusic();
    EXPECT_TRUE(player.IsBackgroundMusicPlaying());

    // Each pair is the volume set and the volume read back: values are held to 0 .. 1 and a NaN
    // becomes 0. The last pair leaves 0.7 behind for the check at the end of the test.
    const std::pair<float, float> volumes[] = {
        {0.25f, 0.25f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}, {0.7f, 0.7f}};
    for (const auto& [set, expected] : volumes)
    {
        player.SetBackgroundMusicVolume(set);
        EXPECT_FLOAT_EQ(player.BackgroundMusicVolume(), expected);
    }

    // A file that cannot be played still ends the music that was playing, and resuming or
    // rewinding then has nothing to start. The volume outlives the failure.
    player.PlayBackgroundMusic("sounds/missing.ogg", true);
    EXPECT_FALSE(player.IsBackgroundMusicPlaying());
    player.ResumeBackgroundMusic();
    player.RewindBackgroundMusic();
    EXPECT_FALSE(player.IsBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(player.BackgroundMusicVolume(), 0.7f);
}

TEST_F(SoundPlayerTest, RewindStartsMusicThatHasEnded)
{
    assets.Write("sounds/short.wav", ToneWav(0.1));
    // The music must not loop here, or it would never reach its end.
    player.PlayBackgroundMusic("sounds/short.wav", false);
    EXPECT_TRUE(player.IsBackgroundMusicPlaying());
    // Polls every 20 ms and gives up after 100 rounds, about two seconds, so a tone that never
    // ends fails the test instead of hanging it.
    for (int wait = 0; wait < 100 && player.IsBackgroundMusicPlaying(); ++wait)
    {
        SDL_Delay(20);
    }
    ASSERT_FALSE(player.IsBackgroundMusicPlaying()) << "the dummy device plays in real time";
    player.RewindBackgroundMusic();
    EXPECT_TRUE(player.IsBackgroundMusicPlaying());
}

} // namespace

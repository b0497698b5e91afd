// Every sound opens in the sound player's library; the music has the lengths the game relies
// on, and the two loops join without a click.

#include "AssetFiles.h"
#include "AssetNames.h"

#include <SDL_mixer.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

// Opens the audio device afresh for each test, because SDL_mixer needs one before it can load
// sounds. The format chosen here also fixes how the tests read the samples.
class SoundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // Mix_LoadWAV converts sounds to this format: 22050 samples a second, signed 16 bit, one
        // channel. The casts to Sint16 below depend on it.
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }

    void TearDown() override
    {
        // The mixer is closed before the audio subsystem it runs on.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

TEST_F(SoundTest, EveryEffectAndPieceOpens)
{
    for (const std::string& name : AssetNames::SoundNames)
    {
        Mix_Chunk* chunk = Mix_LoadWAV(AssetFiles::Generated(name).c_str());
        ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        // alen counts bytes, so 2000 bytes are 1000 samples, about 45 ms.
        EXPECT_GT(chunk->alen, 2000u) << name << " is almost no length";
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        int peak = 0;
        for (size_t i = 0; i < chunk->alen / sizeof(Sint16); ++i)
        {
            // Widening to int matters for the lowest sample, as 32768 does not fit into 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        EXPECT_GT(peak, 6000) << name << " is too quiet to hear";
        Mix_FreeChunk(chunk);
    }
}

TEST_F(SoundTest, MusicLengthsFitTheirScenes)
{
    struct Piece
    {
        const char* file;
        double shortest;
        double longest;
    };
    // The intro fades its music out between 10.2 and 10.58 s.
    const Piece pieces[] = {
        {"introMusic.ogg", 10.4, 10.8}, {"menu.ogg", 8, 120}, {"ingame.ogg", 15, 180}};
    for (const Piece& p : pieces)
    {
        Mix_Music* music = Mix_LoadMUS(AssetFiles::Generated(p.file).c_str());
        ASSERT_NE(music, nullptr) << p.file << ": " << Mix_GetError();
        // Mix_MusicDuration gives a negative value on failure, which the lower bound then rejects.
        double length = Mix_MusicDuration(music);
        EXPECT_GE(length, p.shortest) << p.file;
        EXPECT_LE(length, p.longest) << p.file;
        Mix_FreeMusic(music);
    }
}

TEST_F(SoundTest, LoopingMusicJoinsWithoutAClick)
{
    for (const char* file : {"menu.ogg", "ingame.ogg"})
    {
        Mix_Chunk* chunk = Mix_LoadWAV(AssetFiles::Generated(file).c_str());
        ASSERT_NE(chunk, nullptr) << file;
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        size_t n = chunk->alen / sizeof(Sint16);
        // Also guards the index n - 200 further down, which is unsigned and would wrap round for a
        // shorter sound.
        ASSERT_GT(n, 1000u);
        int largestStep = 0;
        for (size_t i = 1; i < n; ++i)
        {
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        }
        int seam = std::abs(samples[0] - samples[n - 1]);
        // The jump from the last sample back to the first may be no larger than the largest jump
        // inside the piece, so the limit adapts to how lively the music is.
        EXPECT_LE(seam, largestStep) << file;
        // The end is not silence: the loop's last notes run on into its start.
        int endLevel = 0;
        // The last 200 samples cover about 9 ms.
        for (size_t i = n - 200; i < n; ++i)
        {
            endLevel = std::max(endLevel, std::abs(static_cast<int>(samples[i])));
        }
        EXPECT_GT(endLevel, 50) << file << " ends in silence, leaving a gap when it loops";
        Mix_FreeChunk(chunk);
    }
}

} // namespace

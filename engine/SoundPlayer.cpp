/*
 * Plays effects and music through SDL_mixer. PlayEffect turns the pitch into thousandths,
 * LoadEffect finds or builds the sound for that name and pitch in effects_, and the mixer plays it
 * on a free channel. channelIds_ ties the returned id to that channel for later stops and queries.
 * Sounds stay cached until the player is destroyed, because channels play straight from them.
 * open_ is set only once the device is ready.
 */
#include "engine/SoundPlayer.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine
{

namespace
{

const char* const tag = "engine";
const int mixerChannels = 64;

// ALSA writes lines of its own to standard error when it finds no sound card; the failure
// comes back through SDL and is said once, as a warning.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

std::unique_ptr<SoundPlayer>& SharedPlayer()
{
    static std::unique_ptr<SoundPlayer> player;
    return player;
}

} // namespace

SoundPlayer::SoundPlayer()
{
    snd_lib_error_set_handler(QuietAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        Log::Print(Log::Warn, tag, "no audio: %s", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
    {
        // Said once: a player made again (by the next test, say) finds no device either.
        static bool told = false;
        if (!told)
        {
            told = true;
            Log::Print(Log::Warn, tag, "no audio device: %s", Mix_GetError());
        }
        // Balances the SDL_InitSubSystem above; the destructor does nothing for a player that did
        // not open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Uint16 format = 0;
    // The device may differ from what was asked for, so resampling and durations use the values it
    // reports.
    Mix_QuerySpec(&frequency_, &format, &channels_);
    format_ = format;
    // One slot per mixer channel; 0 means no play has been given to it.
    channelIds_.assign(static_cast<size_t>(Mix_AllocateChannels(mixerChannels)), 0);
    open_ = true;
}

SoundPlayer::~SoundPlayer()
{
    if (!open_)
    {
        return;
    }
    // Playback ends before the sounds are freed. Resampled chunks read from the vectors in
    // effects_, which go only after this body has run.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_ != nullptr)
    {
        Mix_FreeMusic(music_);
    }
    for (auto& entry : effects_)
    {
        if (entry.second.chunk != nullptr)
        {
            Mix_FreeChunk(entry.second.chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundPlayer& SoundPlayer::Shared()
{
    if (!SharedPlayer())
    {
        SharedPlayer() = std::make_unique<SoundPlayer>();
    }
    return *SharedPlayer();
}

void SoundPlayer::CloseShared()
{
    SharedPlayer().reset();
}

int SoundPlayer::MilliPitch(float pitch)
{
    // Written as a negation so that NaN, which fails every ordered comparison, is caught here too.
    if (!(pitch > 0.0f) || !std::isfinite(pitch))
    {
        return 1000;
    }
    // Whole thousandths make a stable cache key: 1.0004 becomes 1000 and shares the original
    // sound, and 0.01 is held to 125.
    return static_cast<int>(std::lround(std::clamp(pitch, 0.125f, 8.0f) * 1000.0f));
}

Mix_Chunk* SoundPlayer::LoadEffect(const std::string& file, int milliPitch)
{
    if (!open_)
    {
        return nullptr;
    }
    const auto key = std::make_pair(file, milliPitch);
    const auto found = effects_.find(key);
    if (found != effects_.end())
    {
        return found->second.chunk;
    }
    // The entry goes in with a null chunk before loading, so a failure is remembered and neither
    // retried nor logged again. The reference survives the nested LoadEffect below, as inserting
    // into a map does not move its elements.
    Effect& effect = effects_[key];
    if (milliPitch == 1000)
    {
        const std::string path = Files::FullPath(file);
        effect.chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
        if (effect.chunk == nullptr)
        {
            Log::Print(Log::Warn, tag, "cannot load effect %s: %s", file.c_str(),
                       path.empty() ? "refused name" : Mix_GetError());
        }
        return effect.chunk;
    }
    // Recurses once at most, since 1000 is handled above. Resampling starts from the cached
    // original, so other pitches do not read the file again.
    const Mix_Chunk* original = LoadEffect(file, 1000);
    if (original != nullptr)
    {
        effect.chunk = Resample(*original, milliPitch, effect.samples);
    }
    return effect.chunk;
}

// Plays the samples as if recorded at pitch times the device rate, by converting from that
// rate to the device rate: pitch 2 leaves half as many samples. The resampler holds back a
// little at the end, so silence follows the sound in and the result is cut to its exact length.
Mix_Chunk* SoundPlayer::Resample(const Mix_Chunk& source, int milliPitch,
                                 std::vector<unsigned char>& out)
{
    // At a device rate of 44100, milliPitch 2000 gives 88200, and converting that down to 44100
    // halves the sample count.
    const int fromRate = static_cast<int>(std::lround(frequency_ * (milliPitch / 1000.0)));
    const size_t bytesPerFrame = static_cast<size_t>(SDL_AUDIO_BITSIZE(format_) / 8 * channels_);
    // Bytes become whole frames first, then scale by the pitch: 4000 bytes of 16-bit stereo are
    // 1000 frames, and milliPitch 2000 leaves 500.
    const size_t frames =
        static_cast<size_t>(std::llround(source.alen / bytesPerFrame * 1000.0 / milliPitch));
    SDL_AudioStream* stream =
        SDL_NewAudioStream(format_, channels_, fromRate, format_, channels_, frequency_);
    if (stream == nullptr || frames == 0)
    {
        Log::Print(Log::Warn, tag, "cannot resample: %s", SDL_GetError());
        SDL_FreeAudioStream(stream);
        return nullptr;
    }
    // Unsigned 8-bit samples rest at 0x80, signed ones at 0.
    const std::vector<unsigned char> silence(4096 * bytesPerFrame,
                                             SDL_AUDIO_ISSIGNED(format_) ? 0 : 0x80);
    const bool converted =
        SDL_AudioStreamPut(stream, source.abuf, static_cast<int>(source.alen)) == 0 &&
        SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size())) == 0 &&
        SDL_AudioStreamFlush(stream) == 0;
    // Filled with silence beforehand, so if the stream gives fewer bytes than asked the tail stays
    // quiet.
    out.assign(frames * bytesPerFrame, silence.front());
    const int got =
        converted ? SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size())) : -1;
    SDL_FreeAudioStream(stream);
    if (got <= 0)
    {
        Log::Print(Log::Warn, tag, "resampling failed: %s", SDL_GetError());
        out.clear();
        return nullptr;
    }
    // The chunk points into `out` without copying, so the vector must not be resized or freed
    // while the chunk is in use.
    return Mix_QuickLoad_RAW(out.data(), static_cast<Uint32>(out.size()));
}

void SoundPlayer::PreloadEffect(const std::string& file)
{
    LoadEffect(file, 1000);
}

unsigned SoundPlayer::NextId()
{
    do
    {
        // The counter wraps to 0 after the largest unsigned value; the loop steps over 0, the
        // empty-slot mark, and FailedId.
        ++lastId_;
    } while (lastId_ == 0 || lastId_ == FailedId);
    return lastId_;
}

unsigned SoundPlayer::PlayEffect(const std::string& file, bool loop, float pitch)
{
    Mix_Chunk* chunk = LoadEffect(file, MilliPitch(pitch));
    if (chunk == nullptr)
    {
        return FailedId;
    }
    // Channel -1 asks for any free channel, and the call gives -1 when there is none. The last
    // argument counts repeats: 0 plays once, -1 loops on.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= channelIds_.size())
    {
        Log::Print(Log::Debug, tag, "cannot play %s: %s", file.c_str(), Mix_GetError());
        return FailedId;
    }
    const unsigned id = NextId();
    // Overwrites the id of the channel's earlier play, so stopping that old id cannot cut off this
    // sound.
    channelIds_[static_cast<size_t>(channel)] = id;
    return id;
}

void SoundPlayer::StopEffect(unsigned id)
{
    for (size_t channel = 0; channel < channelIds_.size(); ++channel)
    {
        // Id 0 would otherwise match the empty slots.
        if (id != 0 && channelIds_[channel] == id)
        {
            Mix_HaltChannel(static_cast<int>(channel));
            channelIds_[channel] = 0;
        }
    }
}

bool SoundPlayer::IsEffectPlaying(unsigned id) const
{
    for (size_t channel = 0; channel < channelIds_.size(); ++channel)
    {
        if (id != 0 && channelIds_[channel] == id)
        {
            // A slot keeps its id after the sound runs out, so the mixer has to be asked.
            return Mix_Playing(static_cast<int>(channel)) != 0;
        }
    }
    return false;
}

double SoundPlayer::EffectSeconds(const std::string& file, float pitch)
{
    const Mix_Chunk* chunk = LoadEffect(file, MilliPitch(pitch));
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
    if (chunk == nullptr || bytesPerFrame <= 0 || frequency_ <= 0)
    {
        return 0.0;
    }
    // For 16-bit stereo at 44100 Hz, 176400 bytes / 4 / 44100 gives 1 second.
    return static_cast<double>(chunk->alen) / bytesPerFrame / frequency_;
}

void SoundPlayer::PlayBackgroundMusic(const std::string& file, bool loop)
{
    if (!open_)
    {
        return;
    }
    // The old music stops and is freed before the new file is tried, so a failed load leaves
    // silence and a null music_.
    Mix_HaltMusic();
    if (music_ != nullptr)
    {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    musicPaused_ = false;
    // Kept for RewindBackgroundMusic, which may have to start the music again.
    musicLoops_ = loop;
    const std::string path = Files::FullPath(file);
    music_ = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
    if (music_ == nullptr)
    {
        Log::Print(Log::Warn, tag, "cannot load music %s: %s", file.c_str(),
                   path.empty() ? "refused name" : Mix_GetError());
        return;
    }
    Mix_VolumeMusic(static_cast<int>(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
    // Here the count is of plays, so once is 1, unlike the 0 of Mix_PlayChannel.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
    {
        Log::Print(Log::Warn, tag, "cannot play music %s: %s", file.c_str(), Mix_GetError());
    }
}

void SoundPlayer::PauseBackgroundMusic()
{
    // Tracked here because Mix_PlayingMusic also reports paused music as playing.
    musicPaused_ = true;
    if (music_ != nullptr)
    {
        Mix_PauseMusic();
    }
}

void SoundPlayer::ResumeBackgroundMusic()
{
    musicPaused_ = false;
    if (music_ != nullptr)
    {
        Mix_ResumeMusic();
    }
}

void SoundPlayer::RewindBackgroundMusic()
{
    if (music_ == nullptr)
    {
        return;
    }
    if (Mix_PlayingMusic() != 0)
    {
        Mix_RewindMusic();
        return;
    }
    if (Mix_PlayMusic(music_, musicLoops_ ? -1 : 1) == 0 && musicPaused_)
    {
        // Starting ended music again clears the mixer's pause, so it is put back.
        Mix_PauseMusic();
    }
}

bool SoundPlayer::IsBackgroundMusicPlaying() const
{
    return music_ != nullptr && !musicPaused_ && Mix_PlayingMusic() != 0;
}

void SoundPlayer::SetBackgroundMusicVolume(float volume)
{
    // NaN fails the comparison and becomes 0. The value is kept even without a device.
    musicVolume_ = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
    if (open_)
    {
        Mix_VolumeMusic(static_cast<int>(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
    }
}

} // namespace engine

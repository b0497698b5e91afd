#include "Presentation/AudioEngine.h"

#include "engine/SoundPlayer.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Orvane
{
namespace Audio
{

namespace
{

const char* const LogTag = "ZEP LOG: ";
// How long a started file stays blocked, in seconds.
constexpr float ThrottleTime = 0.25f;
// More running entries than this refuse every play.
constexpr std::size_t MaxThrottleEntries = 30;

} // namespace

bool AudioEngine::musicEnabled = true;
bool AudioEngine::soundEnabled = true;

AudioEngine::AudioEngine() : player(&engine::SoundPlayer::Shared()) {}

AudioEngine::~AudioEngine()
{
    events.Clear();
}

void AudioEngine::AddEvent(const char* event, const char* file, float weight)
{
    engine::Log::Print(engine::Log::Debug, LogTag, "Start preload sound effect: %s", event);
    player->PreloadEffect(file);
    engine::Log::Print(engine::Log::Debug, LogTag, "End preload sound effect: %s", event);
    const char* name = fileNames.insert(file).first->c_str();
    events.AddItem(event, name, weight);
}

unsigned AudioEngine::PlayEvent(const char* event)
{
    return PlayEvent(event, 1.0f, 0.0f, 1.0f, false);
}

unsigned AudioEngine::PlayEvent(const char* event, float pitch, float pan, float gain, bool loop)
{
    const char* file = events.GetItem(event);
    if (file == nullptr)
    {
        return 0;
    }
    return PlaySound(file, pitch, pan, gain, loop);
}

unsigned AudioEngine::PlaySound(const char* file)
{
    return PlaySound(file, 1.0f, 0.0f, 1.0f, false);
}

unsigned AudioEngine::PlaySound(const char* file, float pitch, float, float, bool)
{
    if (!enabled || !soundEnabled || !CanPlay(file))
    {
        return 0;
    }
    const unsigned id = player->PlayEffect(file, false, pitch);
    if (id == engine::SoundPlayer::FailedId)
    {
        std::printf("%s did not work \n", file);
        return 0;
    }
    return id;
}

void AudioEngine::StopSound(unsigned id)
{
    player->StopEffect(id);
}

void AudioEngine::PlayMusic(const char* file, bool loop)
{
    player->PlayBackgroundMusic(file, loop);
    if (!musicEnabled)
    {
        player->PauseBackgroundMusic();
    }
}

void AudioEngine::RewindMusic()
{
    if (musicEnabled)
    {
        player->RewindBackgroundMusic();
    }
}

void AudioEngine::StopMusic()
{
    player->PauseBackgroundMusic();
    player->RewindBackgroundMusic();
}

void AudioEngine::SetMusicVolume(float volume)
{
    if (musicEnabled)
    {
        player->SetBackgroundMusicVolume(std::min(std::max(volume, 0.0f), 1.0f));
    }
}

float AudioEngine::GetMusicVolume() const
{
    return player->BackgroundMusicVolume();
}

void AudioEngine::SetMusicEnabled(bool on)
{
    musicEnabled = on;
    engine::SoundPlayer& shared = engine::SoundPlayer::Shared();
    if (on)
    {
        shared.ResumeBackgroundMusic();
        shared.SetBackgroundMusicVolume(1.0f);
    }
    else
    {
        shared.PauseBackgroundMusic();
        shared.SetBackgroundMusicVolume(0.0f);
    }
}

void AudioEngine::SetSoundEnabled(bool on)
{
    soundEnabled = on;
}

void AudioEngine::Pause()
{
    engine::SoundPlayer::Shared().PauseBackgroundMusic();
}

void AudioEngine::Resume()
{
    SetMusicEnabled(musicEnabled);
}

bool AudioEngine::CanPlay(const char* file)
{
    std::vector<SoundInstance>& timers = SoundTimers();
    if (timers.size() > MaxThrottleEntries)
    {
        return false;
    }
    int& count = SoundCounter()[file];
    if (count > 0)
    {
        return false;
    }
    ++count;
    SoundInstance instance;
    instance.remaining = ThrottleTime;
    instance.file = file;
    timers.push_back(instance);
    return true;
}

void AudioEngine::Update(float dt)
{
    // A broken frame time must not freeze the entries, which would block every file for good.
    if (!std::isfinite(dt))
    {
        return;
    }
    std::vector<SoundInstance>& timers = SoundTimers();
    for (std::size_t i = 0; i < timers.size();)
    {
        timers[i].remaining -= dt;
        if (timers[i].remaining < 0.0f)
        {
            --SoundCounter()[timers[i].file];
            timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(i));
        }
        else
        {
            ++i;
        }
    }
}

std::map<std::string, int>& AudioEngine::SoundCounter()
{
    static std::map<std::string, int> counter;
    return counter;
}

std::vector<AudioEngine::SoundInstance>& AudioEngine::SoundTimers()
{
    static std::vector<SoundInstance> timers;
    return timers;
}

} // namespace Audio
} // namespace Orvane

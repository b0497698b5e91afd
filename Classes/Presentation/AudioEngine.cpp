/*
 * Plays sound effects and music through the engine's shared player. An event name is turned into
 * one of its files by PlayEvent, and PlaySound then asks the switches and the throttle before
 * starting it. The throttle keeps a count per file and a list of timers, which CanPlay fills and
 * Update empties, so Update has to run regularly or files stay blocked.
 */
#include "Presentation/AudioEngine.h"

#include "engine/SoundPlayer.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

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

// Looked up at each use: the shared player may be closed and made anew while engines live.
engine::SoundPlayer& Player()
{
    return engine::SoundPlayer::Shared();
}

} // namespace

bool AudioEngine::musicEnabled = true;
bool AudioEngine::soundEnabled = true;

AudioEngine::AudioEngine()
{
    // Opens the audio device now rather than at the first sound.
    Player();
}

AudioEngine::~AudioEngine()
{
    if (MusicOwner() == this)
    {
        // Gives up the music, so the shared pointer never refers to a destroyed engine.
        MusicOwner() = nullptr;
    }
    // The randomizer points into fileNames, so it is emptied while those strings still exist.
    events.Clear();
}

AudioEngine*& AudioEngine::MusicOwner()
{
    static AudioEngine* owner = nullptr;
    return owner;
}

void AudioEngine::AddEvent(const char* event, const char* file, float weight)
{
    engine::Log::Print(engine::Log::Debug, LogTag, "Start preload sound effect: %s", event);
    Player().PreloadEffect(file);
    engine::Log::Print(engine::Log::Debug, LogTag, "End preload sound effect: %s", event);
    // A std::set does not move its strings when it grows, so this pointer stays valid. A file
    // added before yields the string already stored.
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
    // CanPlay stands last because it records an entry when it agrees; with sound off, nothing is
    // recorded.
    if (!enabled || !soundEnabled || !CanPlay(file))
    {
        return 0;
    }
    // The throttle entry already exists here, so a file that fails to start is blocked for the
    // same time as one that plays.
    const unsigned id = Player().PlayEffect(file, false, pitch);
    if (id == engine::SoundPlayer::FailedId)
    {
        // Said once per sound: a sound that fails fails every time it is asked for.
        static std::set<std::string> told;
        if (told.insert(file).second)
        {
            engine::Log::Print(engine::Log::Debug, LogTag, "%s did not work ", file);
        }
        return 0;
    }
    return id;
}

void AudioEngine::StopSound(unsigned id)
{
    Player().StopEffect(id);
}

void AudioEngine::PlayMusic(const char* file, bool loop)
{
    // The music is started even when switched off and then paused, so that SetMusicEnabled has
    // something to resume later.
    Player().PlayBackgroundMusic(file, loop);
    MusicOwner() = this;
    if (!musicEnabled)
    {
        Player().PauseBackgroundMusic();
    }
}

void AudioEngine::RewindMusic()
{
    if (musicEnabled)
    {
        Player().RewindBackgroundMusic();
    }
}

void AudioEngine::StopMusic()
{
    // The owner is not cleared by stopping, so this engine can stop its music again until another
    // one starts some.
    if (MusicOwner() != this)
    {
        return;
    }
    Player().PauseBackgroundMusic();
    Player().RewindBackgroundMusic();
}

void AudioEngine::SetMusicVolume(float volume)
{
    if (musicEnabled)
    {
        Player().SetBackgroundMusicVolume(std::min(std::max(volume, 0.0f), 1.0f));
    }
}

float AudioEngine::GetMusicVolume() const
{
    return Player().BackgroundMusicVolume();
}

void AudioEngine::SetMusicEnabled(bool on)
{
    musicEnabled = on;
    if (on)
    {
        Player().ResumeBackgroundMusic();
        Player().SetBackgroundMusicVolume(1.0f);
    }
    else
    {
        Player().PauseBackgroundMusic();
        Player().SetBackgroundMusicVolume(0.0f);
    }
}

void AudioEngine::SetSoundEnabled(bool on)
{
    soundEnabled = on;
}

void AudioEngine::Pause()
{
    Player().PauseBackgroundMusic();
}

void AudioEngine::Resume()
{
    // Applies the stored switch again, which also sets the volume to 1 or 0 in place of any level
    // from SetMusicVolume.
    SetMusicEnabled(musicEnabled);
}

bool AudioEngine::CanPlay(const char* file)
{
    std::vector<SoundInstance>& timers = SoundTimers();
    // With 30 entries one more is still let in; with 31 everything is refused.
    if (timers.size() > MaxThrottleEntries)
    {
        return false;
    }
    // A file not seen before gets a count of 0 here. As a count above 0 refuses, it never exceeds
    // 1.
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
        // An entry at exactly 0 still blocks. With steps of 0.0625 the 0.25 seconds reach 0 after
        // four updates, and the fifth releases the file.
        if (timers[i].remaining < 0.0f)
        {
            // The count is lowered before the erase, since the entry holds the file name. The
            // index then stays put, because the next entry moves into this place.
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

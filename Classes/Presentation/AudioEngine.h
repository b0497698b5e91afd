#pragma once

#include "Core/Randomizer.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Orvane
{
namespace Audio
{

// The game's sound front end over the engine's sound player. Each owner keeps named sound
// events with weighted file variants and plays a random variant on request. Shared by all
// instances: the music and sound switches, and a throttle that starts the same file at most once
// per quarter second and tracks at most 31 recent plays. Effects never loop. A play that is
// refused or fails answers 0, so callers can treat any other id as playing.
class AudioEngine
{
public:
    // One running throttle entry: the file stays blocked until `remaining` drops below 0.
    struct SoundInstance
    {
        float remaining = 0.25f;
        std::string file;
    };

    AudioEngine();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Preloads the file and adds it as a variant of the event; the name is copied. Adding the
    // same pair twice doubles its chance.
    void AddEvent(const char* event, const char* file, float weight = 1.0f);
    unsigned PlayEvent(const char* event);
    // Plays a variant chosen by weight; 0 for an event without variants.
    unsigned PlayEvent(const char* event, float pitch, float pan, float gain, bool loop);
    unsigned PlaySound(const char* file);
    // Plays the file once at the pitch, unless the sound switch is off or the throttle refuses.
    // Pan, gain and loop are not used.
    unsigned PlaySound(const char* file, float pitch, float pan, float gain, bool loop);
    void StopSound(unsigned id);

    // Starts the background music; with music switched off it stays paused.
    void PlayMusic(const char* file, bool loop);
    void RewindMusic();
    // Pauses and rewinds the music this engine started, whatever the switch. Music another engine
    // started since (the next scene's) is left playing.
    void StopMusic();
    // The music volume, held to 0..1; ignored while music is switched off.
    void SetMusicVolume(float volume);
    float GetMusicVolume() const;

    // On: the music resumes at volume 1; off: it pauses at volume 0.
    static void SetMusicEnabled(bool on);
    // Running effects go on either way.
    static void SetSoundEnabled(bool on);
    // The application goes to the background.
    static void Pause();
    // The application returns: the music resumes only when switched on.
    static void Resume();
    // The throttle: true (and the file counted) when the file may start now.
    static bool CanPlay(const char* file);
    // Ages the throttle entries; once per frame in every scene.
    static void Update(float dt);
    // The throttle's entries, oldest first: every file started (or tried) within the last
    // quarter second.
    static const std::vector<SoundInstance>& RecentSounds() { return SoundTimers(); }

    static bool musicEnabled;
    static bool soundEnabled;

private:
    static std::map<std::string, int>& SoundCounter();
    static std::vector<SoundInstance>& SoundTimers();

    // The engine whose PlayMusic started the music the player holds, or null.
    static AudioEngine*& MusicOwner();

    bool enabled = true;
    // The variants' file names; the randomizer points into them.
    std::set<std::string> fileNames;
    Utils::Randomizer<const char> events;
};

} // namespace Audio
} // namespace Orvane

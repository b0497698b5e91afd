#pragma once

// The game's sound player over SDL_mixer: short effects on mixer channels and one stream of
// background music. Effect and music names are asset names (see Files). An effect played at a
// pitch other than 1 is resampled (pitch 2 plays twice as fast and lasts half as long) and the
// resampled sound is kept for the next play. Without an audio device every play fails with
// FailedId and the music calls only keep their settings.

#include <map>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine
{

class SoundPlayer
{
public:
    // What PlayEffect answers when the effect cannot be played.
    static constexpr unsigned FailedId = 0xFEEDFAC;

    // Opens the audio device (SDL_AUDIODRIVER=dummy gives a silent one).
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // The process-wide player, made on first use; CloseShared ends it before SDL shuts down.
    static SoundPlayer& Shared();
    static void CloseShared();

    bool IsOpen() const { return open_; }

    // Loads an effect so that its first play does not wait for the file.
    void PreloadEffect(const std::string& file);
    // Starts an effect, looping until stopped when `loop` is set; returns an id for StopEffect
    // (never 0 or FailedId), or FailedId. A pitch that is not a positive number plays at 1;
    // others are held to 1/8 .. 8.
    unsigned PlayEffect(const std::string& file, bool loop, float pitch);
    // Stops the effect with that id if it is still playing; other ids are ignored.
    void StopEffect(unsigned id);
    bool IsEffectPlaying(unsigned id) const;
    // How long the effect lasts at that pitch, in seconds; 0 when it cannot be loaded.
    double EffectSeconds(const std::string& file, float pitch);

    // Starts the music from its beginning, once or looping, in place of any music before.
    void PlayBackgroundMusic(const std::string& file, bool loop);
    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();
    // Back to the start of the music, keeping it paused or playing; music that had ended
    // starts again.
    void RewindBackgroundMusic();
    // Music is loaded, not paused and not at its end.
    bool IsBackgroundMusicPlaying() const;
    // The volume as last set, held to 0..1 (1 at start).
    float BackgroundMusicVolume() const { return musicVolume_; }
    void SetBackgroundMusicVolume(float volume);

private:
    struct Effect
    {
        Mix_Chunk* chunk = nullptr;
        // The resampled sound a chunk of another pitch plays from (the chunk does not own it).
        std::vector<unsigned char> samples;
    };

    // The effect at a pitch in thousandths; null when it cannot be loaded (logged once).
    Mix_Chunk* LoadEffect(const std::string& file, int milliPitch);
    Mix_Chunk* Resample(const Mix_Chunk& source, int milliPitch, std::vector<unsigned char>& out);
    static int MilliPitch(float pitch);
    unsigned NextId();

    bool open_ = false;
    int frequency_ = 0;
    unsigned short format_ = 0;
    int channels_ = 0;
    std::map<std::pair<std::string, int>, Effect> effects_;
    // The id of the play each mixer channel was last given.
    std::vector<unsigned> channelIds_;
    unsigned lastId_ = 0;

    Mix_Music* music_ = nullptr;
    bool musicLoops_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
};

} // namespace engine

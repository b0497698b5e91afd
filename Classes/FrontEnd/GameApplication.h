#pragma once

#include "Simulation/Progress/PlayerData.h"
#include "engine/Application.h"

#include <string>

namespace Orvane
{

class LevelChapter;

// The game's one application object and its start-up path, the same for every host (the JNI
// entries and the desktop program). A host installs its HostActivity and gives the director its
// render backend, then calls NativeInit with the surface size in pixels: the first call creates
// the application, which builds the process-wide state (chapters, profile hooks, tips, combos)
// and runs the main menu; a later call (after the GL context was lost and made anew) only
// restores textures and GL state. Each frame the host hands its touches and keys to the
// engine's director and calls NativeFrame; leaving and coming back it calls NativeBackground
// and NativeForeground. The callbacks may come in any order and number: a background while in
// the background, or a foreground while in the foreground, changes nothing, and frames and
// game-services reports before the launch wait for it (the profile is only made once its store
// is installed). All of it on the host's render thread; only NativeGameCircleAvailable may
// come from any thread. The handlers turn the profile's requests into calls of the
// installed HostActivity. The application is never deleted.
class GameApplication : public engine::Application
{
public:
    // The web pages the social buttons open.
    static constexpr const char* FacebookAddress = "https://www.facebook.com/OrvaneGame";
    static constexpr const char* TwitterAddress = "https://twitter.com/OrvaneGame";

    GameApplication() = default;
    // Lets go of every event it hooked.
    ~GameApplication() override;

    bool InitInstance() override { return true; }
    bool OnLaunch() override;
    void OnEnterBackground() override;
    void OnEnterForeground() override;

    // The surface is ready, `width` x `height` pixels (a height of 600 is taken as 580).
    static void NativeInit(int width, int height);
    // One frame of `dt` seconds: host callbacks that arrived since the last frame, then the
    // director's frame. Nothing before the launch.
    static void NativeFrame(float dt);
    // The host's game services became available. Safe from any thread: the next frame tells
    // the profile.
    static void NativeGameCircleAvailable();
    static void NativeBackground();
    static void NativeForeground();
    // The application NativeInit made, or null before the first call.
    static GameApplication* Instance();

    void MusicChanged(PlayerData* data);
    void SoundChanged(PlayerData* data);
    void AchievementUnlocked(std::string* id);
    void LeaderboardScoreChanged(LevelChapter* chapter);
    void LogEvent(std::string* text);
    void LogEventWithData(PlayerData::LogData* data);
    void ShowLeaderBoards(PlayerData* data);
    void ShowAchievements(PlayerData* data);
    void ShowFacebook(PlayerData* data);
    void ShowTwitter(PlayerData* data);
    void ShowAppIRater(PlayerData* data);
    void OnInspireDevelopers(PlayerData* data);
    void PocketChangeInvokeShop(PlayerData* data);
    void PocketChangeShowRewardNotification(PlayerData* data);
    void FeedViewVisibleChanged(PlayerData* data);

private:
    void UnhookAll();

    bool launched = false;
    // Between a background and the foreground after it; a repeated callback changes nothing.
    bool inBackground = false;
    // The music volume when the game went to the background, given back on return.
    float musicVolume = 1.0f;
    // Whether the music was playing then: music stopped before stays stopped.
    bool musicWasPlaying = false;
};

} // namespace Orvane

#pragma once

#include "Simulation/Progress/PlayerData.h"
#include "engine/Application.h"

#include <string>

namespace Orvane
{

class LevelChapter;

// The game's one application object and its start-up path. NativeInit is what a host calls
// when its surface is ready (the JNI entry and the desktop program alike): the first call
// creates the application, which builds the process-wide state (chapters, profile hooks, tips,
// combos) and runs the main menu; later calls only restore the GL state after a lost context.
// The host then feeds frames through NativeFrame, input through the engine's director and the
// lifecycle through NativeBackground and NativeForeground, all on its render thread; only
// NativeGameCircleAvailable may come from any thread. The handlers turn the profile's requests
// into calls of the installed HostActivity. The application is never deleted.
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
    // director's frame.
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
    // The music volume when the game went to the background, given back on return.
    float musicVolume = 1.0f;
};

} // namespace Orvane

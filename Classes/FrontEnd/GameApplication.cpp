/*
 * Turns the host's calls into engine frames, and the profile's events into calls of the installed
 * HostActivity. NativeInit makes the application and runs it; OnLaunch chooses the store, hooks
 * the profile and the chapters, loads tips and combos and starts the menu. From then on
 * NativeFrame drives the director, while a changed setting or a request in the profile comes back
 * through a hooked handler. The launched flag gates both the frames and the unhooking, so it has
 * to match the state of the hooks.
 */
#include "FrontEnd/GameApplication.h"

#include "FrontEnd/HostActivity.h"
#include "FrontEnd/MainMenu.h"
#include "Presentation/AudioEngine.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Progress/EngineUserDefaults.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/StoredRange.h"
#include "Simulation/Rules/ComboManager.h"
#include "Simulation/Tutorial/TipsManager.h"
#include "engine/Director.h"
#include "engine/GlView.h"
#include "engine/Scene.h"
#include "engine/SoundPlayer.h"
#include "engine/TextureCache.h"
#include "engine/base/Log.h"

#include <atomic>

namespace Orvane
{

namespace
{

const char* const LogTag = "ZEP LOG: ";

// Null until the first NativeInit. The frame, background and foreground entries test it, so a host
// call that comes too early does nothing.
GameApplication* application = nullptr;
// Set by the host's game-services callback on its own thread, taken by the next frame.
std::atomic<bool> gameCircleArrived{false};

// Hooking, unhooking and the leaderboard total all walk this one list, so a chapter added here is
// covered in all three places.
const LevelChapter::ChapterName Chapters[] = {LevelChapter::PlayRoom, LevelChapter::LivingRoom,
                                              LevelChapter::Kitchen};

} // namespace

GameApplication::~GameApplication()
{
    UnhookAll();
    // Only the instance the static entries use clears the pointer; destroying another one leaves
    // them working.
    if (application == this)
    {
        application = nullptr;
    }
}

void GameApplication::NativeInit(int width, int height)
{
    // Only a height of exactly 600 is changed, before the view gets its size: a 1024 x 600 surface
    // becomes a 1024 x 580 frame, while 599 or 720 passes through as it is.
    if (height == 600)
    {
        height = 580;
    }
    engine::Director& director = engine::Director::Shared();
    // The view is set during the first start, so finding one means the application and its hooks
    // are still there. Going on would make a second application and hook the profile again.
    if (director.OpenGLView() != nullptr)
    {
        // The host made a new GL context: give every texture its pixels and parameters back.
        engine::TextureCache::Shared().ReloadAllTextures();
        // A new context begins with GL's own initial state, so the director sets its values again
        // before the resume listeners are told.
        director.SetGLDefaultValues();
        Rendering::TextureManager::FireResume();
        return;
    }
    engine::GlView& view = engine::GlView::Shared();
    view.SetFrameSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    engine::Log::Print(engine::Log::Debug, "main", "width = %i", width);
    engine::Log::Print(engine::Log::Debug, "main", "height = %i", height);
    director.SetOpenGLView(&view);
    // Assigned before Run, so that code reached from Run already finds the application through
    // Instance.
    application = new GameApplication();
    application->Run();
}

void GameApplication::NativeFrame(float dt)
{
    // Before the launch there is no store for the profile and nothing to draw: the frame is
    // dropped and a game-services report waits for the first frame after it.
    if (application == nullptr || !application->launched)
    {
        return;
    }
    // Reads and clears the flag in one atomic step: several reports between two frames become one
    // call to the profile, and a report that lands just after the exchange is kept for the next
    // frame.
    if (gameCircleArrived.exchange(false))
    {
        engine::Log::Print(engine::Log::Debug, "HostBridge", "STORE : Gamecirle available");
        PlayerData::Instance()->GameCircleAvailable();
    }
    engine::Director::Shared().MainLoop(dt);
}

void GameApplication::NativeGameCircleAvailable()
{
    // Touches nothing but the atomic flag. The profile is left to the render thread, which is why
    // this method does not call it directly.
    gameCircleArrived.store(true);
}

void GameApplication::NativeBackground()
{
    if (application != nullptr)
    {
        application->OnEnterBackground();
    }
}

void GameApplication::NativeForeground()
{
    if (application != nullptr)
    {
        application->OnEnterForeground();
    }
}

GameApplication* GameApplication::Instance()
{
    return application;
}

bool GameApplication::OnLaunch()
{
    engine::Log::Print(engine::Log::Debug, LogTag, "TESTING!!!!!");
    engine::Director& director = engine::Director::Shared();
    director.SetOpenGLView(&engine::GlView::Shared());
    director.SetDisplayStats(false);
    director.SetAnimationInterval(1.0 / 60.0);
    director.SetDepthTest(false);
    director.SetAlphaBlending(false);

    // The progress lives in the engine's store unless the host gave the game another.
    if (IUserDefaults::Instance() == nullptr)
    {
        // A function static lives until the process ends, so the pointer given to SetInstance
        // stays valid long after this method returns.
        static EngineUserDefaults store;
        IUserDefaults::SetInstance(&store);
    }

    PlayerData* profile = PlayerData::Instance();
    profile->MusicChanged.Hook(this, &GameApplication::MusicChanged);
    profile->SoundChanged.Hook(this, &GameApplication::SoundChanged);
    profile->AchievementUnlocked.Hook(this, &GameApplication::AchievementUnlocked);
    // The hooks only report later changes, so the settings the profile already holds are pushed to
    // the audio engine once by hand.
    MusicChanged(profile);
    SoundChanged(profile);

    // The chapters have to be added before the profile hooks to them and before the score hooks
    // below, because that loop silently passes over a chapter GetChapter does not find.
    LevelManager* levels = LevelManager::Instance();
    levels->AddGameChapters();
    profile->HookToLevels(levels);

    profile->LeaderBoardsRequested.Hook(this, &GameApplication::ShowLeaderBoards);
    profile->AchievementsRequested.Hook(this, &GameApplication::ShowAchievements);
    profile->EventLogged.Hook(this, &GameApplication::LogEvent);
    profile->EventWithDataLogged.Hook(this, &GameApplication::LogEventWithData);
    profile->AppIRaterRequested.Hook(this, &GameApplication::ShowAppIRater);
    profile->FacebookRequested.Hook(this, &GameApplication::ShowFacebook);
    profile->TwitterRequested.Hook(this, &GameApplication::ShowTwitter);
    profile->PocketChangeShopRequested.Hook(this, &GameApplication::PocketChangeInvokeShop);
    profile->PocketChangeRewardRequested.Hook(this,
                                              &GameApplication::PocketChangeShowRewardNotification);
    profile->InspireDevelopersRequested.Hook(this, &GameApplication::OnInspireDevelopers);
    profile->FeedViewVisibleChanged.Hook(this, &GameApplication::FeedViewVisibleChanged);
    for (LevelChapter::ChapterName name : Chapters)
    {
        if (LevelChapter* chapter = levels->GetChapter(name))
        {
            chapter->ScoreChanged.Hook(this, &GameApplication::LeaderboardScoreChanged);
        }
    }
    // Set only when all the hooks are in place, since UnhookAll takes it as the sign that there is
    // something to undo.
    launched = true;

    TipsManager::Instance()->LoadXml("Tips.xml");
    ComboManager::Instance()->LoadXml("ComboDefinitions.xml");

    engine::Scene* menu = MainMenu::scene();
    // The director has to take the scene before the next line gives up this method's own reference
    // to it.
    director.RunWithScene(menu);
    menu->Release();
    return true;
}

void GameApplication::OnEnterBackground()
{
    // A second background before a foreground would record the music it paused as stopped.
    if (inBackground)
    {
        return;
    }
    inBackground = true;
    engine::Director::Shared().Pause();
    // Volume and playing state are read before the audio is paused, while the player still reports
    // what the user was hearing.
    musicVolume = engine::SoundPlayer::Shared().BackgroundMusicVolume();
    musicWasPlaying = engine::SoundPlayer::Shared().IsBackgroundMusicPlaying();
    Audio::AudioEngine::Pause();
}

void GameApplication::OnEnterForeground()
{
    if (!inBackground)
    {
        return;
    }
    inBackground = false;
    engine::Director::Shared().Resume();
    // Only music that was playing comes back; resuming turns it up to full, so a screen that
    // had it quieter (a fade, the silence of an end screen) gets its volume back.
    if (musicWasPlaying)
    {
        Audio::AudioEngine::Resume();
        // With music switched off, the remembered volume is not applied, so coming back does not
        // override the player's setting.
        if (Audio::AudioEngine::musicEnabled)
        {
            engine::SoundPlayer::Shared().SetBackgroundMusicVolume(musicVolume);
        }
    }
    Rendering::TextureManager::FireResume();
}

// Mirrors the hooks of OnLaunch, each with the same event and handler, so a hook added there needs
// its partner here. An application that never launched returns at once, without asking for the
// profile. Clearing launched at the end makes a second call harmless and also stops NativeFrame.
void GameApplication::UnhookAll()
{
    if (!launched)
    {
        return;
    }
    PlayerData* profile = PlayerData::Instance();
    profile->MusicChanged.UnHook(this, &GameApplication::MusicChanged);
    profile->SoundChanged.UnHook(this, &GameApplication::SoundChanged);
    profile->AchievementUnlocked.UnHook(this, &GameApplication::AchievementUnlocked);
    profile->LeaderBoardsRequested.UnHook(this, &GameApplication::ShowLeaderBoards);
    profile->AchievementsRequested.UnHook(this, &GameApplication::ShowAchievements);
    profile->EventLogged.UnHook(this, &GameApplication::LogEvent);
    profile->EventWithDataLogged.UnHook(this, &GameApplication::LogEventWithData);
    profile->AppIRaterRequested.UnHook(this, &GameApplication::ShowAppIRater);
    profile->FacebookRequested.UnHook(this, &GameApplication::ShowFacebook);
    profile->TwitterRequested.UnHook(this, &GameApplication::ShowTwitter);
    profile->PocketChangeShopRequested.UnHook(this, &GameApplication::PocketChangeInvokeShop);
    profile->PocketChangeRewardRequested.UnHook(
        this, &GameApplication::PocketChangeShowRewardNotification);
    profile->InspireDevelopersRequested.UnHook(this, &GameApplication::OnInspireDevelopers);
    profile->FeedViewVisibleChanged.UnHook(this, &GameApplication::FeedViewVisibleChanged);
    for (LevelChapter::ChapterName name : Chapters)
    {
        if (LevelChapter* chapter = LevelManager::Instance()->GetChapter(name))
        {
            chapter->ScoreChanged.UnHook(this, &GameApplication::LeaderboardScoreChanged);
        }
    }
    launched = false;
}

// Takes the value from the profile, not from the event, so OnLaunch can call it directly as well.
void GameApplication::MusicChanged(PlayerData* data)
{
    Audio::AudioEngine::SetMusicEnabled(data->GetMusicEnabled());
}

void GameApplication::SoundChanged(PlayerData* data)
{
    Audio::AudioEngine::SetSoundEnabled(data->GetSoundEnabled());
}

void GameApplication::AchievementUnlocked(std::string* id)
{
    engine::Log::Print(engine::Log::Debug, LogTag, "Achivement unlocked : %s", id->c_str());
    HostActivity::Installed().invokeAchivement(*id);
}

// Any chapter's change sends the sum over all chapters, so the argument is not needed. The sum is
// a long long because large scores can leave the range of an int: 1,500,000,000 + 1,000,000,000 =
// 2,500,000,000 is above 2,147,483,647. Saturate then gives the int the host takes.
void GameApplication::LeaderboardScoreChanged(LevelChapter*)
{
    long long total = 0;
    for (LevelChapter::ChapterName name : Chapters)
    {
        if (const LevelChapter* chapter = LevelManager::Instance()->GetChapter(name))
        {
            total += chapter->GetScore();
        }
    }
    HostActivity::Installed().invokeHighScore("playroom", StoredRange::Saturate(total));
}

void GameApplication::LogEvent(std::string* text)
{
    // The text is passed as an argument and not as the format, so a percent sign in an event's
    // name is printed as it stands.
    engine::Log::Print(engine::Log::Debug, LogTag, "%s", text->c_str());
    HostActivity::Installed().invokeEvent(*text);
}

void GameApplication::LogEventWithData(PlayerData::LogData*) {}

void GameApplication::ShowLeaderBoards(PlayerData*)
{
    HostActivity::Installed().showLeaderBoards(0);
}

void GameApplication::ShowAchievements(PlayerData*)
{
    HostActivity::Installed().showAchievements();
}

void GameApplication::ShowFacebook(PlayerData*)
{
    HostActivity::Installed().invokeBrowser(FacebookAddress);
    // LogEvent takes a pointer to a string, as the profile's event delivers it, so the text needs
    // a named local that lasts through the call.
    std::string text = "Facebook button clicked";
    LogEvent(&text);
}

void GameApplication::ShowTwitter(PlayerData*)
{
    HostActivity::Installed().invokeBrowser(TwitterAddress);
    std::string text = "Twitter button clicked";
    LogEvent(&text);
}

void GameApplication::ShowAppIRater(PlayerData*)
{
    // Asks without forcing; OnInspireDevelopers makes the same call with forced set to true.
    HostActivity::Installed().invokeAppirater(false);
}

void GameApplication::OnInspireDevelopers(PlayerData*)
{
    HostActivity::Installed().invokeAppirater(true);
}

void GameApplication::PocketChangeInvokeShop(PlayerData*)
{
    HostActivity::Installed().pocketChangeInvokeShop();
}

void GameApplication::PocketChangeShowRewardNotification(PlayerData*)
{
    HostActivity::Installed().pocketChangeShowRewardNotification();
}

// Sends the profile's current state and not a toggle, so a repeated event cannot turn the view the
// wrong way.
void GameApplication::FeedViewVisibleChanged(PlayerData* data)
{
    HostActivity::Installed().invokeFeedVisibility(data->GetFeedViewVisible());
}

} // namespace Orvane

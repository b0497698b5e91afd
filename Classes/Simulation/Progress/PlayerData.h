#pragma once

#include "Core/Datarizer.h"
#include "Core/Event.h"
#include "Simulation/Objects/Toy.h"

#include <set>
#include <string>
#include <vector>

namespace Orvane
{

class LevelInfo;
class LevelManager;

// The player's profile: the music and sound switches and the online service choice, stored
// under "PlayerData" followed by "Music", "Sound" and "API"; the star total over every level
// record; the mulligans per level attempt; the toy types cashed as three of a kind since the
// process started; and the visibility of the host's feed view. It is also the one way the game
// asks the host for something: each request is an event that the application turns into a
// host call. Setters raise their event only on a change, after saving.
class PlayerData
{
public:
    // A named analytics event with one key and value.
    struct LogData
    {
        std::string eventName;
        std::string key;
        std::string value;
    };

    // Loads the stored switches.
    PlayerData();
    // Lets go of the level records it follows; they must still exist.
    ~PlayerData();

    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // The process-wide profile, made and loaded on first use and kept until the process ends.
    static PlayerData* Instance();

    // Raised by GameCircleAvailable with the flag.
    Events::Event<bool> GameCircleAvailableChanged;
    Events::Event<PlayerData> TotalStarsChanged;
    // Raised with an achievement identifier.
    Events::Event<std::string> AchievementUnlocked;
    Events::Event<PlayerData> LeaderBoardsRequested;
    Events::Event<PlayerData> AchievementsRequested;
    Events::Event<PlayerData> MusicChanged;
    Events::Event<PlayerData> SoundChanged;
    Events::Event<PlayerData> FacebookRequested;
    Events::Event<PlayerData> TwitterRequested;
    Events::Event<PlayerData> PocketChangeShopRequested;
    Events::Event<PlayerData> PocketChangeRewardRequested;
    Events::Event<PlayerData> AppIRaterRequested;
    // Raised with an analytics text.
    Events::Event<std::string> EventLogged;
    Events::Event<LogData> EventWithDataLogged;
    Events::Event<PlayerData> InspireDevelopersRequested;
    Events::Event<PlayerData> FeedViewVisibleChanged;

    bool GetMusicEnabled() const { return musicEnabled; }
    bool GetSoundEnabled() const { return soundEnabled; }
    void SetMusicEnabled(bool enabled);
    void SetSoundEnabled(bool enabled);
    int GetAPI() const { return api; }

    // Follows the stars of every record of every chapter (chapters in name order) and sums
    // them. A second call follows the records anew.
    void HookToLevels(LevelManager* manager);
    void LevelStarsChanged(LevelInfo* level);
    void CalcTotalStars();
    void SetTotalStars(int total);
    int GetTotalStars() const { return totalStars; }

    void InvokeAchievement(const std::string& id);

    // Marks a toy type as cashed as three of a kind.
    void UnlockThreeToys(ORVToyType type);
    // True when all seven toy types are marked.
    bool AllThreeToysUnlocked() const;

    int GetMaxMulligans() const { return maxMulligans; }

    void LogEvent(const std::string& text);
    void LogEventWithData(const std::string& eventName, const std::string& key,
                          const std::string& value);

    void ShowLeaderBoards();
    void ShowAchievements();
    void ShowFacebook();
    void ShowTwitter();
    void PocketChangeInvokeShop();
    void PocketChangeShowRewardNotification();
    void InvokeAppIRater();
    void InspireDevelopers();

    bool GetFeedViewVisible() const { return feedViewVisible; }
    // Not stored: the feed view follows the screen being shown.
    void SetFeedViewVisible(bool visible);

    // The host's game services are available; raises its event at every call.
    void GameCircleAvailable();
    bool GetGameCircleAvailable() const { return gameCircleAvailable; }

private:
    void UnhookLevels();

    bool gameCircleAvailable = false;
    int totalStars = 0;
    std::vector<LevelInfo*> levels;
    bool musicEnabled = true;
    bool soundEnabled = true;
    int api = 0;
    int maxMulligans = 3;
    Datarizer data;
    std::set<ORVToyType> threeOfAKindToys;
    bool feedViewVisible = false;
};

} // namespace Orvane

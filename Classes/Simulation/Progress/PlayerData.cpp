/*
 * Holds the player's settings and star total, and passes the game's requests on as events. The
 * constructor binds the switches to their keys and loads them before anything can subscribe, so
 * loading raises no event. HookToLevels collects the level records into a list that this object
 * does not own; from then on a star change in one of them sums the whole list again. The request
 * methods keep no state and only raise their event.
 */
#include "Simulation/Progress/PlayerData.h"

#include "Simulation/Progress/LevelInfo.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/StoredRange.h"

namespace Orvane
{

PlayerData::PlayerData()
{
    data.prefix = "PlayerData";
    data.Add("Music", &musicEnabled);
    data.Add("Sound", &soundEnabled);
    data.Add("API", &api);
    // Comes after the prefix and the bindings, which give it the keys to read and the fields to
    // fill.
    data.Load();
}

PlayerData::~PlayerData()
{
    // The records' events still refer to this object; left hooked, a later star change would call
    // a destroyed profile.
    UnhookLevels();
}

PlayerData* PlayerData::Instance()
{
    static PlayerData* instance = new PlayerData();
    return instance;
}

void PlayerData::SetMusicEnabled(bool enabled)
{
    if (enabled == musicEnabled)
    {
        return;
    }
    musicEnabled = enabled;
    data.Save();
    MusicChanged.Invoke(this);
}

void PlayerData::SetSoundEnabled(bool enabled)
{
    if (enabled == soundEnabled)
    {
        return;
    }
    soundEnabled = enabled;
    data.Save();
    SoundChanged.Invoke(this);
}

void PlayerData::HookToLevels(LevelManager* manager)
{
    // Dropping the old subscriptions first keeps each record from being hooked and counted twice.
    // With a null manager the profile then follows nothing, and the total stays as it was.
    UnhookLevels();
    if (manager == nullptr)
    {
        return;
    }
    for (const auto& entry : manager->GetChapters())
    {
        for (int i = 0; i < entry.second->LevelCount(); ++i)
        {
            // The list is a snapshot: a level added to a chapter later is followed only after
            // another call of HookToLevels.
            LevelInfo* level = entry.second->GetLevel(i);
            levels.push_back(level);
            level->StarsChanged.Hook(this, &PlayerData::LevelStarsChanged);
        }
    }
    CalcTotalStars();
}

void PlayerData::UnhookLevels()
{
    for (LevelInfo* level : levels)
    {
        level->StarsChanged.UnHook(this, &PlayerData::LevelStarsChanged);
    }
    levels.clear();
}

void PlayerData::LevelStarsChanged(LevelInfo*)
{
    CalcTotalStars();
}

void PlayerData::CalcTotalStars()
{
    long long sum = 0;
    for (LevelInfo* level : levels)
    {
        sum += level->GetStars();
    }
    // Records with 3, 2 and 0 stars give 5; the event is raised only if the total was not 5
    // already.
    SetTotalStars(StoredRange::Saturate(sum));
}

void PlayerData::SetTotalStars(int total)
{
    if (total == totalStars)
    {
        return;
    }
    totalStars = total;
    TotalStarsChanged.Invoke(this);
}

void PlayerData::InvokeAchievement(const std::string& id)
{
    // The event takes a pointer to a string that is not const, so a local copy is passed. It ends
    // with this call, so a handler that needs the text later must copy it.
    std::string payload = id;
    AchievementUnlocked.Invoke(&payload);
}

void PlayerData::UnlockThreeToys(ORVToyType type)
{
    threeOfAKindToys.insert(type);
}

bool PlayerData::AllThreeToysUnlocked() const
{
    // Relies on the toy types being consecutive values from ToyBall to ToyTeddy; a type placed
    // outside these two would not be checked.
    for (int type = ToyBall; type <= ToyTeddy; ++type)
    {
        if (threeOfAKindToys.count(static_cast<ORVToyType>(type)) == 0)
        {
            return false;
        }
    }
    return true;
}

void PlayerData::LogEvent(const std::string& text)
{
    std::string payload = text;
    EventLogged.Invoke(&payload);
}

void PlayerData::LogEventWithData(const std::string& eventName, const std::string& key,
                                  const std::string& value)
{
    LogData payload{eventName, key, value};
    EventWithDataLogged.Invoke(&payload);
}

void PlayerData::ShowLeaderBoards()
{
    LeaderBoardsRequested.Invoke(this);
}

void PlayerData::ShowAchievements()
{
    AchievementsRequested.Invoke(this);
}

void PlayerData::ShowFacebook()
{
    FacebookRequested.Invoke(this);
}

void PlayerData::ShowTwitter()
{
    TwitterRequested.Invoke(this);
}

void PlayerData::PocketChangeInvokeShop()
{
    PocketChangeShopRequested.Invoke(this);
}

void PlayerData::PocketChangeShowRewardNotification()
{
    PocketChangeRewardRequested.Invoke(this);
}

void PlayerData::InvokeAppIRater()
{
    AppIRaterRequested.Invoke(this);
}

void PlayerData::InspireDevelopers()
{
    InspireDevelopersRequested.Invoke(this);
}

void PlayerData::SetFeedViewVisible(bool visible)
{
    if (visible == feedViewVisible)
    {
        return;
    }
    feedViewVisible = visible;
    FeedViewVisibleChanged.Invoke(this);
}

void PlayerData::GameCircleAvailable()
{
    gameCircleAvailable = true;
    // Handlers get the address of a copy, so they cannot change the profile's own flag through it.
    bool payload = gameCircleAvailable;
    GameCircleAvailableChanged.Invoke(&payload);
}

} // namespace Orvane

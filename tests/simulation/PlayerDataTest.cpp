/*
 * Tests the player's profile against a real settings store: which values are saved, which live
 * only in memory, and which events each call raises. Profiles are built on the store that the base
 * fixture provides, and Restart stands between two of them where a value has to survive. Spy
 * objects hooked to the events count the calls and copy the payloads, while game->writes shows
 * whether anything was saved. For the star total, MakeLevels writes small level lists to disk and
 * loads them into a LevelManager.
 */
#include "Simulation/Progress/PlayerData.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Progress/LevelInfo.h"
#include "Simulation/Progress/LevelManager.h"
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StoredProgressTest.h"

using Orvane::LevelChapter;
using Orvane::LevelInfo;
using Orvane::LevelManager;
using Orvane::ORVToyType;
using Orvane::PlayerData;

namespace
{

// Profiles over the real store; level lists in the fresh asset folder.
class PlayerDataTest : public StoredProgressTest
{
protected:
    // A manager with the chapters and level counts given, read from written lists.
    std::unique_ptr<LevelManager> MakeLevels(const std::vector<int>& levelCounts)
    {
        // The position in levelCounts picks both the name and the ChapterName value, so names must
        // keep the order of that enum, and three counts are the most it can take. For {2, 3} the
        // play room gets PlayRoomLevel0.xml and PlayRoomLevel1.xml, and the living room gets three
        // files.
        auto manager = std::make_unique<LevelManager>();
        const char* names[] = {"PlayRoom", "LivingRoom", "Kitchen"};
        for (size_t c = 0; c < levelCounts.size(); ++c)
        {
            std::string list;
            for (int i = 0; i < levelCounts[c]; ++i)
            {
                const std::string file =
                    std::string(names[c]) + "Level" + std::to_string(i) + ".xml";
                std::ofstream(assets / file) << "<Level/>";
                list += file + "\n";
            }
            const std::string listFile = std::string(names[c]) + ".txt";
            // The temporary stream closes at the end of this statement, so the list is complete on
            // disk before UpdateFromFolder reads it.
            std::ofstream(assets / listFile) << list;
            const auto name = static_cast<LevelChapter::ChapterName>(c);
            manager->AddChapter(name, std::make_unique<LevelChapter>(names[c], name));
            manager->GetChapter(name)->UpdateFromFolder(listFile);
        }
        return manager;
    }
};

// Counts the events of a profile and keeps their payloads.
struct Spy
{
    int count = 0;
    std::vector<std::string> texts;
    std::vector<PlayerData::LogData> data;
    std::vector<bool> flags;
    // What the store held for the music switch when the event came.
    std::vector<bool> storedMusic;
    // Only Music reads through this pointer, so it has to be set before that method is hooked. The
    // other methods work without it.
    engine::UserDefaults* store = nullptr;

    void Profile(PlayerData*) { ++count; }
    void Text(std::string* text)
    {
        ++count;
        // Copied, since the pointer is only known to be good during the call.
        texts.push_back(*text);
    }
    void Data(PlayerData::LogData* entry)
    {
        ++count;
        data.push_back(*entry);
    }
    void Flag(bool* flag)
    {
        ++count;
        flags.push_back(*flag);
    }
    void Music(PlayerData* profile)
    {
        ++count;
        storedMusic.push_back(store->GetBool("PlayerDataMusic", profile->GetMusicEnabled()));
    }
};

TEST_F(PlayerDataTest, AFreshInstallHasTheDefaults)
{
    PlayerData profile;
    EXPECT_TRUE(profile.GetMusicEnabled());
    EXPECT_TRUE(profile.GetSoundEnabled());
    EXPECT_EQ(profile.GetAPI(), 0);
    EXPECT_EQ(profile.GetTotalStars(), 0);
    EXPECT_EQ(profile.GetMaxMulligans(), 3);
    EXPECT_FALSE(profile.GetFeedViewVisible());
    EXPECT_FALSE(profile.GetGameCircleAvailable());
    EXPECT_FALSE(profile.AllThreeToysUnlocked());
    // Building a profile and reading its defaults saves nothing.
    EXPECT_EQ(game->writes, 0);
}

// Setting a switch to the value it already has neither writes nor raises an event, which is why
// two calls that turn the sound off count once.
TEST_F(PlayerDataTest, SwitchesAreSavedBeforeTheirEventAndSurviveARestart)
{
    // Put into the store directly, before the profile exists, to show that the profile picks up
    // the value and that saving the switches leaves it alone.
    store->SetInt("PlayerDataAPI", 2);
    {
        PlayerData profile;
        EXPECT_EQ(profile.GetAPI(), 2);
        Spy music;
        music.store = store.get();
        Spy sound;
        profile.MusicChanged.Hook(&music, &Spy::Music);
        profile.SoundChanged.Hook(&sound, &Spy::Profile);

        profile.SetMusicEnabled(true);
        profile.SetSoundEnabled(true);
        EXPECT_EQ(game->writes, 0);
        EXPECT_EQ(music.count + sound.count, 0);

        profile.SetMusicEnabled(false);
        EXPECT_EQ(music.storedMusic, std::vector<bool>{false});
        profile.SetSoundEnabled(false);
        profile.SetSoundEnabled(false);
        EXPECT_EQ(sound.count, 1);
        // The fallback is the opposite of the expected value, so false can only come from the
        // store. The -1 below does the same for the API number.
        EXPECT_FALSE(store->GetBool("PlayerDataSound", true));
        EXPECT_EQ(store->GetInt("PlayerDataAPI", -1), 2);
    }
    Restart();

    PlayerData profile;
    EXPECT_FALSE(profile.GetMusicEnabled());
    EXPECT_FALSE(profile.GetSoundEnabled());
    EXPECT_EQ(profile.GetAPI(), 2);
    profile.SetMusicEnabled(true);
    Restart();
    EXPECT_TRUE(PlayerData().GetMusicEnabled());
}

// The total starts at 2 + 1 = 3 and is announced once, not once per level. Raising the living
// room's record from 1 to 3 makes it 5, and a later result of 2 changes nothing because a record
// never falls.
TEST_F(PlayerDataTest, StarTotalFollowsEveryRecord)
{
    auto manager = MakeLevels({2, 3});
    LevelChapter* livingRoom = manager->GetChapter(LevelChapter::LivingRoom);
    manager->GetChapter(LevelChapter::PlayRoom)->GetLevel(1)->SetStars(2);
    livingRoom->GetLevel(2)->SetStars(1);

    auto profile = std::make_unique<PlayerData>();
    Spy spy;
    profile->TotalStarsChanged.Hook(&spy, &Spy::Profile);
    profile->HookToLevels(manager.get());
    EXPECT_EQ(profile->GetTotalStars(), 3);
    EXPECT_EQ(spy.count, 1);

    livingRoom->GetLevel(2)->SetStars(3);
    EXPECT_EQ(profile->GetTotalStars(), 5);
    EXPECT_EQ(spy.count, 2);
    livingRoom->GetLevel(2)->SetStars(2);
    EXPECT_EQ(spy.count, 2);

    // Following the records again neither counts a record twice nor raises anything.
    profile->HookToLevels(manager.get());
    EXPECT_EQ(profile->GetTotalStars(), 5);
    manager->GetChapter(LevelChapter::PlayRoom)->GetLevel(0)->SetStars(1);
    EXPECT_EQ(profile->GetTotalStars(), 6);
    EXPECT_EQ(spy.count, 3);

    // A profile that is gone is no longer called by the records.
    profile.reset();
    livingRoom->GetLevel(0)->SetStars(3);
    // The chapter still adds up its own stars, 3 + 3 = 6, after the profile has gone. The 3 from
    // level 2 also confirms that the weaker result was not kept.
    EXPECT_EQ(livingRoom->GetStars(), 6);
}

TEST_F(PlayerDataTest, AllSevenToyTypesCashedAsThreeOfAKind)
{
    PlayerData profile;
    // Relies on the toy types being consecutive numbers with ToyTeddy last. Each type is cashed
    // twice, so a plain count of calls would pass seven long before the last type, while the
    // profile counts distinct types.
    for (int type = Orvane::ToyBall; type < Orvane::ToyTeddy; ++type)
    {
        profile.UnlockThreeToys(static_cast<ORVToyType>(type));
        profile.UnlockThreeToys(static_cast<ORVToyType>(type));
        EXPECT_FALSE(profile.AllThreeToysUnlocked()) << "after type " << type;
    }
    profile.UnlockThreeToys(Orvane::ToyTeddy);
    EXPECT_TRUE(profile.AllThreeToysUnlocked());
    profile.UnlockThreeToys(Orvane::ToyBall);
    EXPECT_TRUE(profile.AllThreeToysUnlocked());
    // The unlocked toys are kept in memory only: nothing is written, and a second profile starts
    // without them.
    EXPECT_EQ(game->writes, 0);

    PlayerData other;
    EXPECT_FALSE(other.AllThreeToysUnlocked());
}

struct RequestCase
{
    const char* name;
    // Holds either a pointer to a member function or a lambda, as both can be called with a
    // profile.
    std::function<void(PlayerData&)> request;
    // A pointer to the event member, not to an event, so the table can be built before any profile
    // exists.
    Orvane::Events::Event<PlayerData> PlayerData::*event;
};

TEST_F(PlayerDataTest, EachRequestRaisesItsOwnEventOnly)
{
    const std::vector<RequestCase> cases = {
        {"leaderboards", &PlayerData::ShowLeaderBoards, &PlayerData::LeaderBoardsRequested},
        {"achievements", &PlayerData::ShowAchievements, &PlayerData::AchievementsRequested},
        {"facebook", &PlayerData::ShowFacebook, &PlayerData::FacebookRequested},
        {"twitter", &PlayerData::ShowTwitter, &PlayerData::TwitterRequested},
        {"shop", &PlayerData::PocketChangeInvokeShop, &PlayerData::PocketChangeShopRequested},
        {"reward", &PlayerData::PocketChangeShowRewardNotification,
         &PlayerData::PocketChangeRewardRequested},
        {"rating", &PlayerData::InvokeAppIRater, &PlayerData::AppIRaterRequested},
        {"inspire", &PlayerData::InspireDevelopers, &PlayerData::InspireDevelopersRequested},
        {"feed view", [](PlayerData& p) { p.SetFeedViewVisible(true); },
         &PlayerData::FeedViewVisibleChanged},
    };
    PlayerData profile;
    // Sized in full before hooking, because the events keep the address of each spy and a growing
    // vector would move them.
    std::vector<Spy> spies(cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
    {
        (profile.*cases[i].event).Hook(&spies[i], &Spy::Profile);
    }
    Spy texts;
    profile.AchievementUnlocked.Hook(&texts, &Spy::Text);
    profile.EventLogged.Hook(&texts, &Spy::Text);

    for (size_t i = 0; i < cases.size(); ++i)
    {
        cases[i].request(profile);
        for (size_t j = 0; j < cases.size(); ++j)
        {
            // Counts add up over the loop. After the third request the first three spies stand at
            // 1 and the rest at 0, so a request that raised a second event, or another one's,
            // would show at once.
            EXPECT_EQ(spies[j].count, j <= i ? 1 : 0) << cases[i].name << " / " << cases[j].name;
        }
    }
    EXPECT_EQ(texts.count, 0);
    EXPECT_TRUE(profile.GetFeedViewVisible());
    // The feed view has to stay the last case, since spies.back() stands for it here. Repeating
    // true is silent, and only the change to false raises the second event.
    profile.SetFeedViewVisible(true);
    EXPECT_EQ(spies.back().count, 1);
    profile.SetFeedViewVisible(false);
    EXPECT_EQ(spies.back().count, 2);
    EXPECT_EQ(game->writes, 0);
}

// These calls are not filtered for repeats: the same achievement sent twice arrives twice, and so
// does the services flag, unlike the feed view switch, which reports changes only.
TEST_F(PlayerDataTest, TextRequestsCarryTheirText)
{
    PlayerData profile;
    Spy achievements;
    Spy logged;
    Spy withData;
    Spy services;
    profile.AchievementUnlocked.Hook(&achievements, &Spy::Text);
    profile.EventLogged.Hook(&logged, &Spy::Text);
    profile.EventWithDataLogged.Hook(&withData, &Spy::Data);
    profile.GameCircleAvailableChanged.Hook(&services, &Spy::Flag);

    profile.InvokeAchievement("1843");
    profile.InvokeAchievement("1843");
    profile.LogEvent("Room1 won");
    profile.LogEventWithData("Finished", "Room1", "3");
    profile.GameCircleAvailable();
    profile.GameCircleAvailable();

    EXPECT_EQ(achievements.texts, (std::vector<std::string>{"1843", "1843"}));
    EXPECT_EQ(logged.texts, std::vector<std::string>{"Room1 won"});
    // Asserted rather than expected, because the lines below index the first entry and would read
    // past the end of an empty vector.
    ASSERT_EQ(withData.data.size(), 1u);
    EXPECT_EQ(withData.data[0].eventName, "Finished");
    EXPECT_EQ(withData.data[0].key, "Room1");
    EXPECT_EQ(withData.data[0].value, "3");
    EXPECT_EQ(services.flags, (std::vector<bool>{true, true}));
    EXPECT_TRUE(profile.GetGameCircleAvailable());
}

} // namespace

/*
 * Checks which achievement identifiers AchievementManager sends to the profile and when it asks
 * for a rating. Some tests call its checks and counters directly; others attach it with Init to a
 * GameStats and let finished levels, collected toys, hooks and power-ups raise the events it
 * follows. The identifiers travel through PlayerData's AchievementUnlocked event into the
 * fixture's list ids, which Take empties, so an expectation covers just what was sent since the
 * previous one. Toy marks live in the profile, while the blast, ignition, freeze and hook counts
 * start again at Reset.
 */
#include "Simulation/Rules/AchievementManager.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/ItemFactory.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "Simulation/PowerUps/PinChusionPowerUp.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/PlayerData.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Rules/SlotMachine.h"
#include "Simulation/World/SimulationContacter.h"
#include "engine/base/Files.h"
#include "support/AssetFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using Orvane::AchievementManager;
using Orvane::GameStats;
using Orvane::Item;
using Orvane::Level;
using Orvane::LevelChapter;
using Orvane::LevelManager;
using Orvane::ORVToyType;
using Orvane::PlayerData;
using Orvane::PowerUp;
using Orvane::Toy;

namespace
{

using Ids = std::vector<std::string>;

// A manager over its own profile and level manager (no store: nothing here is persisted),
// attached to a real game state, with every identifier sent and every rating request recorded.
// Levels are written into a fresh asset folder.
class AchievementManagerTest : public ::testing::Test
{
protected:
    AchievementManagerTest()
    {
        // Registers a maker that is not tied to this fixture and with which levels build their
        // items from text. The destructor takes it out again, so it does not carry over into other
        // tests.
        Item::InstallMaker();
        profile.AchievementUnlocked.Hook(this, &AchievementManagerTest::Sent);
        profile.AppIRaterRequested.Hook(this, &AchievementManagerTest::RatingAsked);
    }

    ~AchievementManagerTest() override { Orvane::ItemFactory::SetItemMaker(nullptr); }

    // A level read from the text, numbered within its chapter from 0.
    std::unique_ptr<Level> MakeLevel(const std::string& text, int levelNo)
    {
        assets.Write("level.xml", text);
        auto level = std::make_unique<Level>("level.xml");
        level->SetLevelNo(levelNo);
        return level;
    }

    void Sent(std::string* id) { ids.push_back(*id); }
    void RatingAsked(PlayerData*) { ++ratingRequests; }

    // The ids sent since the last call.
    Ids Take()
    {
        Ids taken;
        taken.swap(ids);
        return taken;
    }

    AssetFolder assets{"orvane-achievements"};
    PlayerData profile;
    LevelManager levels;
    // Holds the addresses of profile and levels, so it is declared after them and destroyed before
    // them.
    AchievementManager achievements{&profile, &levels};
    GameStats stats;
    Ids ids;
    int ratingRequests = 0;
};

struct FinishCase
{
    bool won;
    int shotsUsed;
    int tailsLeft;
    int stars;
    LevelChapter::ChapterName chapter;
    int levelNo;
    Ids expected;
    bool rating;
};

TEST_F(AchievementManagerTest, AFinishedLevelEarnsByShotsTailsAndStars)
{
    // A single shot sends 1843 and suppresses the ids for tails left; with more shots these are
    // 1845 for one tail, 1846 for two and 1844 for three or seven. Three stars add 1849. A lost
    // level sends nothing. The rating is asked for when level 5 of PlayRoom is won; level 6 and
    // the same number in LivingRoom do not bring it on.
    const std::vector<FinishCase> cases = {
        {true, 1, 5, 2, LevelChapter::PlayRoom, 0, {"1843"}, false},
        {true, 1, 5, 3, LevelChapter::Kitchen, 2, {"1843", "1849"}, false},
        {true, 1, 0, 1, LevelChapter::PlayRoom, 0, {"1843"}, false},
        {true, 2, 3, 2, LevelChapter::PlayRoom, 0, {"1844"}, false},
        {true, 4, 7, 3, LevelChapter::LivingRoom, 1, {"1844", "1849"}, false},
        {true, 3, 2, 1, LevelChapter::PlayRoom, 0, {"1846"}, false},
        {true, 2, 1, 1, LevelChapter::PlayRoom, 0, {"1845"}, false},
        {true, 2, 0, 1, LevelChapter::PlayRoom, 0, {}, false},
        {true, 2, 0, 3, LevelChapter::PlayRoom, 0, {"1849"}, false},
        {false, 1, 4, 3, LevelChapter::PlayRoom, 0, {}, false},
        {false, 3, 0, 0, LevelChapter::PlayRoom, 5, {}, false},
        {true, 3, 0, 1, LevelChapter::PlayRoom, 5, {}, true},
        {true, 1, 2, 3, LevelChapter::PlayRoom, 5, {"1843", "1849"}, true},
        {true, 3, 0, 1, LevelChapter::LivingRoom, 5, {}, false},
        {true, 3, 0, 1, LevelChapter::PlayRoom, 6, {}, false},
    };
    for (const FinishCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << "won " << c.won << " shots " << c.shotsUsed << " tails " << c.tailsLeft
                     << " stars " << c.stars << " chapter " << c.chapter << " level " << c.levelNo);
        ratingRequests = 0;
        // Shots are checked before stars, which fixes the order in the expected lists: 1843 comes
        // ahead of 1849.
        achievements.CheckShots(c.won, c.shotsUsed, c.tailsLeft);
        achievements.CheckStars(c.won, c.stars, c.chapter, c.levelNo);
        EXPECT_EQ(Take(), c.expected);
        EXPECT_EQ(ratingRequests, c.rating ? 1 : 0);
    }
}

TEST_F(AchievementManagerTest, ThreeOfAKindEarnsTheToyAndAllSevenEarnMore)
{
    const Ids toyIds = {"1838", "1841", "1842", "1840", "1836", "1839", "1837"};
    // Two of a kind, three different toys: nothing, and nothing marked.
    achievements.CheckCashOut(2, Orvane::ToyTeddy);
    achievements.CheckCashOut(1, Orvane::ToyBall);
    // The value 7 lies just past the seven entries of the list above and is ignored even with a
    // count of 3.
    achievements.CheckCashOut(3, static_cast<ORVToyType>(7));
    EXPECT_EQ(Take(), Ids{});

    // Stops short of ToyTeddy and so leaves one type open. Had the pair of teddies above set a
    // mark, 1835 would already follow the last id of this loop.
    for (int type = Orvane::ToyBall; type < Orvane::ToyTeddy; ++type)
    {
        achievements.CheckCashOut(3, static_cast<ORVToyType>(type));
        EXPECT_EQ(Take(), Ids{toyIds[static_cast<size_t>(type)]});
    }
    // A type cashed twice counts once.
    achievements.CheckCashOut(3, Orvane::ToyDuck);
    EXPECT_EQ(Take(), Ids{"1840"});
    EXPECT_FALSE(profile.AllThreeToysUnlocked());

    // The last open type brings 1835 after its own id. From then on a further three of a kind
    // sends 1835 again, as the car and the horse show.
    achievements.CheckCashOut(3, Orvane::ToyTeddy);
    EXPECT_EQ(Take(), (Ids{"1837", "1835"}));
    achievements.CheckCashOut(3, Orvane::ToyCar);
    EXPECT_EQ(Take(), (Ids{"1841", "1835"}));

    // The marks live in the profile, not in the manager of one game screen.
    AchievementManager next(&profile, &levels);
    next.CheckCashOut(3, Orvane::ToyHorse);
    EXPECT_EQ(Take(), (Ids{"1836", "1835"}));
}

struct CounterCase
{
    const char* name;
    std::function<void(AchievementManager&)> count;
    int times;
    // The counts (1-based) at which the id is sent.
    std::vector<int> sentAt;
    const char* id;
};

TEST_F(AchievementManagerTest, CountersEarnAtTheirThresholds)
{
    // The runs go one count beyond the threshold to tell two behaviours apart: the dynamite id is
    // sent at the third blast and not at the fourth, while the other two are sent again at 76 and
    // 51.
    const std::vector<CounterCase> cases = {
        {"dynamite", &AchievementManager::CountDynamiteBlast, 4, {3}, "1831"},
        {"ignitions", &AchievementManager::CountIgnition, 76, {75, 76}, "1834"},
        {"freezes", &AchievementManager::CountFreeze, 51, {50, 51}, "1833"},
    };
    for (const CounterCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The second round would differ if Reset left anything behind: with 4 blasts kept, the
        // count would already be past 3 at its first step and send nothing.
        for (int round = 0; round < 2; ++round)
        {
            std::vector<int> sentAt;
            for (int i = 1; i <= c.times; ++i)
            {
                c.count(achievements);
                for (const std::string& id : Take())
                {
                    EXPECT_EQ(id, c.id);
                    sentAt.push_back(i);
                }
            }
            EXPECT_EQ(sentAt, c.sentAt) << "round " << round;
            // A new level attempt counts from 0 again.
            achievements.Reset();
        }
    }
    EXPECT_EQ(achievements.GetDynamiteBlasts(), 0);
    EXPECT_EQ(achievements.GetIgnitions(), 0);
    EXPECT_EQ(achievements.GetFreezes(), 0);
}

TEST_F(AchievementManagerTest, HooksHoldingTheFishAtOnce)
{
    // The number of hooks held at the moment decides: 2 sends 1829, while 3 and 4 send 1830. The
    // release below takes the count from 2 back to 1, so the next catch reaches 2 and earns 1829
    // again.
    achievements.CountHookCaught();
    EXPECT_EQ(Take(), Ids{});
    achievements.CountHookCaught();
    EXPECT_EQ(Take(), Ids{"1829"});
    achievements.CountHookReleased();
    achievements.CountHookCaught();
    EXPECT_EQ(Take(), Ids{"1829"});
    achievements.CountHookCaught();
    achievements.CountHookCaught();
    EXPECT_EQ(Take(), (Ids{"1830", "1830"}));
    EXPECT_EQ(achievements.GetHooksHolding(), 4);

    achievements.Reset();
    EXPECT_EQ(achievements.GetHooksHolding(), 0);
    // Releases of hooks caught before the reset do not take the count below 0.
    achievements.CountHookReleased();
    // Without the floor the count would now stand at -2, and the two catches below would bring it
    // to 0 and send nothing.
    achievements.CountHookReleased();
    EXPECT_EQ(achievements.GetHooksHolding(), 0);
    achievements.CountHookCaught();
    achievements.CountHookCaught();
    EXPECT_EQ(Take(), Ids{"1829"});
}

TEST_F(AchievementManagerTest, APickUpCombinedWithTwoOthersEarns)
{
    // The argument is how many other power-ups the picked-up one is combined with; 2 and 3 both
    // earn the id.
    achievements.CheckPickUp(0);
    achievements.CheckPickUp(1);
    EXPECT_EQ(Take(), Ids{});
    achievements.CheckPickUp(2);
    achievements.CheckPickUp(3);
    EXPECT_EQ(Take(), (Ids{"1832", "1832"}));
}

TEST_F(AchievementManagerTest, ThreeStarLevelsEarnAtExactlyTenAndThirty)
{
    levels.SetThreeStarLevelCount(10);
    EXPECT_EQ(Take(), Ids{}) << "not attached yet";

    achievements.Init(&stats);
    GameStats other;
    // Attaching again to another game state must not subscribe to the levels a second time, or the
    // counts 10 and 30 would send their ids twice.
    achievements.Init(&other);
    // Exact matches count, not crossings: 11 and 31 send nothing, and coming back down to 10 sends
    // 1848 again.
    std::vector<std::pair<int, Ids>> steps = {
        {9, {}}, {10, {"1848"}}, {11, {}}, {29, {}}, {30, {"1847"}}, {31, {}}, {10, {"1848"}},
    };
    for (const auto& step : steps)
    {
        levels.SetThreeStarLevelCount(step.first);
        EXPECT_EQ(Take(), step.second) << "count " << step.first;
    }
}

TEST_F(AchievementManagerTest, ADestroyedManagerNoLongerFollowsTheLevels)
{
    auto screen = std::make_unique<AchievementManager>(&profile, &levels);
    screen->Init(&stats);
    levels.SetThreeStarLevelCount(10);
    EXPECT_EQ(Take(), Ids{"1848"});
    screen.reset();
    levels.SetThreeStarLevelCount(30);
    EXPECT_EQ(Take(), Ids{});
    // The fixture's own manager is not attached in this test, so a hook still present would be one
    // that screen left behind.
    EXPECT_FALSE(levels.ThreeStarLevelCountChanged.AnyHooked());
}

struct GameCase
{
    const char* description;
    int tails;
    int shots;
    bool won;
    // The score for three stars; the score is the tail bonus of 1000 per tail left.
    int for3Stars;
    LevelChapter::ChapterName chapter;
    int levelNo;
    Ids expected;
    bool rating;
};

TEST_F(AchievementManagerTest, TheGameStateReportsFinishedLevels)
{
    achievements.Init(&stats);
    // Five tails and one shot leave 4, which makes 4000 points and just reaches three stars. Three
    // tails and two shots leave 1, so 1000 stays below 9000 and 1845 goes out alone. The last row
    // needs 0 points, so it wins three stars with no tail left, and its chapter keeps the rating
    // away.
    const std::vector<GameCase> cases = {
        {"one shot, three stars",
         5,
         1,
         true,
         4000,
         LevelChapter::PlayRoom,
         0,
         {"1843", "1849"},
         false},
        {"two shots, one tail left", 3, 2, true, 9000, LevelChapter::Kitchen, 5, {"1845"}, false},
        {"three shots, two left", 5, 3, true, 9000, LevelChapter::PlayRoom, 5, {"1846"}, true},
        {"lost on the sixth PlayRoom level", 3, 3, false, 0, LevelChapter::PlayRoom, 5, {}, false},
        {"the sixth LivingRoom level", 3, 3, true, 0, LevelChapter::LivingRoom, 5, {"1849"}, false},
    };
    for (const GameCase& c : cases)
    {
        SCOPED_TRACE(c.description);
        const std::unique_ptr<Level> level =
            MakeLevel("<Level shots=\"" + std::to_string(c.tails) + "\" pointsFor2Stars=\"" +
                          std::to_string(c.for3Stars) + "\" pointsFor3Stars=\"" +
                          std::to_string(c.for3Stars) + "\"/>",
                      c.levelNo);
        stats.SetChapter(c.chapter);
        stats.Reset(level->GetShots(), nullptr, level.get());
        achievements.Reset();
        for (int i = 0; i < c.shots; ++i)
        {
            stats.UseTail();
        }
        ratingRequests = 0;
        stats.Finish(c.won);
        EXPECT_EQ(Take(), c.expected);
        EXPECT_EQ(ratingRequests, c.rating ? 1 : 0);
    }
}

TEST_F(AchievementManagerTest, TheSlotMachineReportsThreeOfAKind)
{
    achievements.Init(&stats);
    stats.Reset(3, nullptr, nullptr);
    const auto toy = [](Orvane::ORVToyType type)
    { return std::make_unique<Toy>(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, type); };
    std::vector<std::unique_ptr<Toy>> toys;
    // Two teddies and a duck fill the machine without a win; the next three teddies send 1837. The
    // machine starts afresh after three toys, which is why its count ends at 0.
    for (Orvane::ORVToyType type : {Orvane::ToyTeddy, Orvane::ToyTeddy, Orvane::ToyDuck,
                                    Orvane::ToyTeddy, Orvane::ToyTeddy, Orvane::ToyTeddy})
    {
        toys.push_back(toy(type));
        stats.CollectToy(toys.back().get());
    }
    EXPECT_EQ(Take(), Ids{"1837"});
    EXPECT_EQ(stats.GetSlotMachine()->GetCount(), 0);
}

TEST_F(AchievementManagerTest, EveryHookOfTheLevelIsFollowedOnce)
{
    const std::unique_ptr<Level> level = MakeLevel(
        R"(<Level>
             <Item position="100,300" size="40,120" static="true" type="hook"/>
             <Item position="300,300" size="40,120" static="true" type="hook"/>
             <Item position="500,300" size="40,120" static="true" type="hook"/>
             <Item position="700,300" size="40,40" static="false" type="firecracker"/>
           </Level>)",
        0);
    const std::vector<Item*> items = level->GetItems();
    ASSERT_EQ(items.size(), 4u);
    achievements.Init(&stats);
    // The manager finds the hooks through the level in its game state, so this has to come before
    // the manager's own reset.
    stats.Reset(3, nullptr, level.get());
    achievements.Reset();
    // A second reset on the same level does not count a catch twice.
    achievements.Reset();

    items[0]->HookEnabled.Invoke(items[0]);
    EXPECT_EQ(achievements.GetHooksHolding(), 1);
    items[1]->HookEnabled.Invoke(items[1]);
    EXPECT_EQ(Take(), Ids{"1829"});
    // Back to 1 held, so the third hook makes 2 again, and the first one, caught anew, makes 3.
    items[0]->HookDisabled.Invoke(items[0]);
    items[2]->HookEnabled.Invoke(items[2]);
    EXPECT_EQ(Take(), Ids{"1829"});
    items[0]->HookEnabled.Invoke(items[0]);
    EXPECT_EQ(Take(), Ids{"1830"});
    // The firecracker is no hook.
    items[3]->HookEnabled.Invoke(items[3]);
    EXPECT_EQ(achievements.GetHooksHolding(), 3);
    EXPECT_EQ(Take(), Ids{});
}

// Power-ups as the game state reports them, made over a contacter of their own (no world).
class AchievementPowerUpTest : public AchievementManagerTest
{
protected:
    AchievementPowerUpTest()
    {
        achievements.Init(&stats);
        stats.Reset(5, nullptr, nullptr);
        // Points are allowed once a shot is fired; power-ups are reported only then.
        stats.UseTail();
    }

    SimulationContacter contacter;
};

TEST_F(AchievementPowerUpTest, EachPowerUpIsFollowedOnce)
{
    Orvane::DynamitePowerUp dynamite(&contacter);
    Orvane::FirePowerUp fire(&contacter);
    Orvane::IcePowerUp ice(&contacter);
    stats.PowerupPickedUp(nullptr, &dynamite);
    // The repeated pick-up must not subscribe again: counted double, the blasts would reach 3
    // during the second explosion and blastsSent would hold 2.
    stats.PowerupPickedUp(nullptr, &dynamite);
    stats.PowerupPickedUp(nullptr, &fire);
    stats.PowerupPickedUp(nullptr, &ice);
    EXPECT_EQ(Take(), Ids{});

    std::vector<int> blastsSent;
    for (int i = 1; i <= 4; ++i)
    {
        dynamite.Exploded.Invoke(&dynamite);
        if (!Take().empty())
        {
            blastsSent.push_back(i);
        }
    }
    EXPECT_EQ(blastsSent, std::vector<int>{3});
    // The loop stops one below the threshold, and the single call after it makes 75. The event's
    // null argument does not matter to the count.
    for (int i = 0; i < 74; ++i)
    {
        fire.FlammableAdded.Invoke(nullptr);
    }
    EXPECT_EQ(Take(), Ids{});
    EXPECT_EQ(achievements.GetIgnitions(), 74);
    fire.FlammableAdded.Invoke(nullptr);
    EXPECT_EQ(Take(), Ids{"1834"});
    for (int i = 0; i < 50; ++i)
    {
        ice.FreezableAdded.Invoke(nullptr);
    }
    EXPECT_EQ(Take(), Ids{"1833"});
    EXPECT_EQ(achievements.GetFreezes(), 50);
}

TEST_F(AchievementPowerUpTest, APowerUpCombinedWithTwoOthersEarns)
{
    Orvane::DynamitePowerUp dynamite(&contacter);
    Orvane::FirePowerUp fire(&contacter);
    Orvane::IcePowerUp ice(&contacter);
    fire.Activate(nullptr);
    dynamite.Activate(nullptr);
    // Holds all three power-ups, the combining one included. CombinePowerUp leaves out itself and
    // those not yet active, so the dynamite gets fire alone; once ice is active it gets fire and
    // dynamite, the 2 that earn 1832.
    const std::vector<PowerUp*> carried = {&fire, &ice, &dynamite};

    dynamite.CombinePowerUp(carried);
    ASSERT_EQ(dynamite.GetCombined().size(), 1u);
    stats.PowerupPickedUp(nullptr, &dynamite);
    EXPECT_EQ(Take(), Ids{});

    ice.Activate(nullptr);
    ice.CombinePowerUp(carried);
    ASSERT_EQ(ice.GetCombined().size(), 2u);
    stats.PowerupPickedUp(nullptr, &ice);
    EXPECT_EQ(Take(), Ids{"1832"});
}

TEST_F(AchievementPowerUpTest, PowerUpsAndTheManagerMayGoInEitherOrder)
{
    auto dynamite = std::make_unique<Orvane::DynamitePowerUp>(&contacter);
    auto ice = std::make_unique<Orvane::IcePowerUp>(&contacter);
    // A screen of its own, so the fixture's manager hears none of it.
    GameStats screenStats;
    screenStats.Reset(5, nullptr, nullptr);
    screenStats.UseTail();
    auto screen = std::make_unique<AchievementManager>(&profile, &levels);
    screen->Init(&screenStats);
    screenStats.PowerupPickedUp(nullptr, dynamite.get());
    screenStats.PowerupPickedUp(nullptr, ice.get());

    // A power-up deleted first is forgotten; a new one is followed even at the same address.
    ice.reset();
    ice = std::make_unique<Orvane::IcePowerUp>(&contacter);
    // If a record of the old ice power-up were kept by address, this one could look already
    // followed, and the 50 freezes below would go uncounted.
    screenStats.PowerupPickedUp(nullptr, ice.get());
    for (int i = 0; i < 50; ++i)
    {
        ice->FreezableAdded.Invoke(nullptr);
    }
    EXPECT_EQ(Take(), Ids{"1833"});

    // The manager deleted first leaves nothing behind in the power-ups it followed.
    screen.reset();
    // Three blasts would earn 1831, and one more freeze 1833 again, if the manager were still
    // listening.
    for (int i = 0; i < 3; ++i)
    {
        dynamite->Exploded.Invoke(dynamite.get());
    }
    ice->FreezableAdded.Invoke(nullptr);
    EXPECT_EQ(Take(), Ids{});
    EXPECT_FALSE(dynamite->Exploded.AnyHooked());
}

} // namespace

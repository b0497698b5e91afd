/*
 * Tests the scoring rules of a level: the game state itself, its running turn, its slot machine,
 * its mulligan and the level records it saves to. A typical test hooks a recorder to a fresh game
 * state, calls Reset, drives turns through StartTurn, UseTail and TurnCompleted or ends the level
 * with Finish, then compares both the values and the exact order of the events raised. The fixture
 * supplies storage and level files in temporary folders and collects the analytics texts. Points
 * reach a turn only after UseTail, so a test that scores through the game state has to fire first.
 */
#include "Simulation/Rules/GameStats.h"
#include "Core/IUserDefaults.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/Progress/EngineUserDefaults.h"
#include "Simulation/Progress/LevelInfo.h"
#include "Simulation/Progress/PlayerData.h"
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"
#include "support/AssetFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using Orvane::EngineUserDefaults;
using Orvane::GameStats;
using Orvane::IUserDefaults;
using Orvane::Level;
using Orvane::LevelInfo;
using Orvane::Mulligan;
using Orvane::PlayerData;
using Orvane::PowerUp;
using Orvane::PowerUpBlock;
using Orvane::Scorable;
using Orvane::SlotMachine;
using Orvane::Toy;
using Orvane::TurnScore;

namespace
{

using Journal = std::vector<std::string>;

// Writes down, in order, every event of a game state, its mulligan and slot machine and of the
// level records it is shown.
class Recorder
{
public:
    // The hooks are never taken off again, so the recorder and its journal must still exist
    // whenever the game state or a watched record raises one of these events. Handlers append to a
    // journal owned by the test, which lets a test clear it between steps and see only what the
    // next call raises.
    Recorder(GameStats* stats, Journal* journal) : stats(stats), journal(journal)
    {
        stats->TailsAdded.Hook(this, &Recorder::TailsAdded);
        stats->ToyCollected.Hook(this, &Recorder::ToyCollected);
        stats->GameOver.Hook(this, &Recorder::GameOver);
        stats->WasReset.Hook(this, &Recorder::WasReset);
        stats->TailsChanged.Hook(this, &Recorder::TailsChanged);
        stats->ScoreChanged.Hook(this, &Recorder::ScoreChanged);
        stats->TurnEnded.Hook(this, &Recorder::TurnEnded);
        stats->TurnStarted.Hook(this, &Recorder::TurnStarted);
        stats->TurnScoreCreated.Hook(this, &Recorder::TurnScoreCreated);
        stats->TurnScoreDeleted.Hook(this, &Recorder::TurnScoreDeleted);
        stats->PowerUpPickedUp.Hook(this, &Recorder::PowerUpPickedUp);
        stats->PowerUpBlockPickedUp.Hook(this, &Recorder::PowerUpBlockPickedUp);
        stats->CashedOut.Hook(this, &Recorder::CashedOut);
        stats->GetMulligan()->CountChanged.Hook(this, &Recorder::CountChanged);
        stats->GetMulligan()->AllowedChanged.Hook(this, &Recorder::AllowedChanged);
        stats->GetSlotMachine()->WasReset.Hook(this, &Recorder::SlotsReset);
    }

    // Records are hooked one by one because the game state only learns of a record when Reset
    // receives it. Watch has to come before that Reset, or the unlocking goes unseen.
    void Watch(LevelInfo* record) { record->UnlockedChanged.Hook(this, &Recorder::Unlocked); }

    // The entries with the given start.
    int Count(const std::string& entry) const
    {
        int n = 0;
        for (const std::string& line : *journal)
        {
            // Compares only the beginning of the line, so "ScoreChanged" finds "ScoreChanged 5000"
            // as well as "ScoreChanged 0", and "LevelInfo::" finds an unlock of any watched
            // record. A line shorter than the entry does not match.
            n += line.compare(0, entry.size(), entry) == 0 ? 1 : 0;
        }
        return n;
    }

    PowerUp* lastPowerUp = nullptr;
    PowerUpBlock* lastPickUp = nullptr;
    // Kept to compare addresses only. The turn is on its way out when this is set, so it must not
    // be dereferenced after the event.
    TurnScore* deletedTurn = nullptr;
    // The level score at the moment a turn is announced gone; -1 means that no turn has been
    // deleted yet. It shows whether the turn's total was added before or after the announcement.
    int scoreSeenWhenDeleted = -1;

private:
    void Add(const std::string& line) { journal->push_back(line); }
    void TailsAdded(GameStats*) { Add("TailsAdded"); }
    void ToyCollected(Toy*) { Add("ToyCollected"); }
    void GameOver(GameStats*) { Add("GameOver"); }
    void WasReset(GameStats*) { Add("WasReset"); }
    void TailsChanged(GameStats* s) { Add("TailsChanged " + std::to_string(s->GetTails())); }
    void ScoreChanged(GameStats* s) { Add("ScoreChanged " + std::to_string(s->GetScore())); }
    void TurnEnded(GameStats*) { Add("TurnEnded"); }
    void TurnStarted(GameStats*) { Add("TurnStarted"); }
    void TurnScoreCreated(TurnScore* turn)
    {
        // Checks inside the event that the new turn is already the current one and still empty. A
        // violation puts "bad new turn" in the journal, which fails the comparison with the
        // expected list instead of needing an assertion here.
        Add(turn == stats->CurrentTurnScore() && turn->GetTotalScore() == 0 ? "TurnScoreCreated"
                                                                            : "bad new turn");
    }
    void TurnScoreDeleted(TurnScore* turn)
    {
        deletedTurn = turn;
        scoreSeenWhenDeleted = stats->GetScore();
        // Reads the total while the event runs, which requires the turn to be alive until its
        // handlers have returned.
        Add("TurnScoreDeleted " + std::to_string(turn->GetTotalScore()));
    }
    void PowerUpPickedUp(PowerUp* powerUp)
    {
        lastPowerUp = powerUp;
        Add("PowerUpPickedUp");
    }
    void PowerUpBlockPickedUp(PowerUpBlock* pickUp)
    {
        lastPickUp = pickUp;
        Add("PowerUpBlockPickedUp");
    }
    void CashedOut(GameStats* s) { Add("CashedOut " + std::to_string(s->GetScore())); }
    void CountChanged(Mulligan* m)
    {
        Add("Mulligan::CountChanged " + std::to_string(m->GetCount()));
    }
    void AllowedChanged(Mulligan* m)
    {
        Add(std::string("Mulligan::AllowedChanged ") + (m->Allowed() ? "true" : "false"));
    }
    void SlotsReset(SlotMachine*) { Add("SlotMachine::WasReset"); }
    void Unlocked(LevelInfo* record) { Add("LevelInfo::UnlockedChanged " + record->GetFilename()); }

    GameStats* stats = nullptr;
    Journal* journal = nullptr;
};

// A scorable toy with the given points; it never enters a world.
std::unique_ptr<Toy> Points(int base, int multiplierAddition,
                            Orvane::ORVToyType type = Orvane::ToyBall)
{
    // The type matters only to tests that collect the toy into the slot machine. Calls such as
    // AddScoreable and CollectToy get a raw pointer, so the caller keeps the returned owner for as
    // long as the toy may be looked at.
    auto toy = std::make_unique<Toy>(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, type);
    toy->SetScore(base, multiplierAddition);
    return toy;
}

// A real user-defaults store and a real asset folder in a fresh temporary folder, and the
// profile's analytics texts.
class GameStatsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store = std::make_unique<engine::UserDefaults>(data.path);
        game = std::make_unique<EngineUserDefaults>(*store);
        // The wrapper is built on the store, so the store comes first, and both must exist for as
        // long as the wrapper is the installed instance.
        IUserDefaults::SetInstance(game.get());
        PlayerData::Instance()->EventLogged.Hook(this, &GameStatsTest::Logged);
        PlayerData::Instance()->EventWithDataLogged.Hook(this, &GameStatsTest::LoggedWithData);
    }

    void TearDown() override
    {
        // The PlayerData instance outlives this fixture, while gtest builds a new fixture object
        // for each test. A hook left behind would call into a destroyed object when a later test
        // logs something.
        PlayerData::Instance()->EventLogged.UnHook(this, &GameStatsTest::Logged);
        PlayerData::Instance()->EventWithDataLogged.UnHook(this, &GameStatsTest::LoggedWithData);
        // The wrapper is destroyed together with the fixture, so the global pointer is cleared
        // first.
        IUserDefaults::SetInstance(nullptr);
    }

    // A level named "Big Room" with the star thresholds; 0 leaves a threshold out of the file.
    std::unique_ptr<Level> MakeLevel(int for2Stars, int for3Stars)
    {
        // The counter gives each level of a test its own file, so a later level never overwrites
        // an earlier one.
        const std::string name = "gamestats" + std::to_string(levelFiles++) + ".xml";
        std::ofstream file(assets / name);
        file << "<Level name=\"Big Room\" shots=\"3\"";
        if (for2Stars != 0)
        {
            file << " pointsFor2Stars=\"" << for2Stars << "\"";
        }
        if (for3Stars != 0)
        {
            file << " pointsFor3Stars=\"" << for3Stars << "\"";
        }
        file << "/>";
        // Closing flushes the stream, so the whole text is on disk before a Level is made from the
        // name.
        file.close();
        auto level = std::make_unique<Level>(name);
        // Level numbers count from zero while the analytics texts count from one: number 2 with
        // the name "Big Room" is logged as "3. big room".
        level->SetLevelNo(2);
        return level;
    }

    // The stored value of a record's key, -1 when nothing was stored.
    int Stored(const LevelInfo& record, const std::string& key) const
    {
        // The default of -1 cannot be mistaken for a saved result, since a stored 0 would come
        // back as 0. This is how a lost level is shown to have written nothing.
        return store->GetInt(record.GetKeyPrefix() + key, -1);
    }

    void Logged(std::string* text) { texts.push_back(*text); }
    void LoggedWithData(PlayerData::LogData* data)
    {
        // Flattens event, key and value into one string, so that plain and keyed events share one
        // list and their order can be compared too.
        texts.push_back(data->eventName + " | " + data->key + " = " + data->value);
    }

    // Members are destroyed in reverse order: the wrapper goes before the store it refers to, and
    // the store before the folder it was given.
    AssetFolder assets{"orvane-gamestats-assets"};
    TempFolder data{"orvane-gamestats-data"};
    std::unique_ptr<engine::UserDefaults> store;
    std::unique_ptr<EngineUserDefaults> game;
    std::vector<std::string> texts;
    int levelFiles = 0;
};

TEST_F(GameStatsTest, ResetRaisesItsEventsInOrderAtTheFirstAndALaterReset)
{
    GameStats stats;
    Journal journal;
    Recorder recorder(&stats, &journal);
    LevelInfo first("gamestatsFirst.xml", false);
    LevelInfo second("gamestatsSecond.xml", false);
    recorder.Watch(&first);
    recorder.Watch(&second);
    std::unique_ptr<Level> level = MakeLevel(0, 0);

    EXPECT_EQ(stats.CurrentTurnScore(), nullptr);
    stats.Reset(3, &first, level.get());
    // Reset runs through the end of a turn, which allows the mulligan for a moment; the last event
    // withdraws it again, so a fresh level starts without one. At this first Reset there is no old
    // turn to delete, and the mulligan count does not change, so neither is announced.
    EXPECT_EQ(journal,
              (Journal{"TurnScoreCreated", "TurnEnded", "Mulligan::AllowedChanged true",
                       "LevelInfo::UnlockedChanged gamestatsFirst.xml", "SlotMachine::WasReset",
                       "WasReset", "Mulligan::AllowedChanged false"}));
    EXPECT_TRUE(first.GetUnlocked());
    EXPECT_TRUE(store->GetBool(first.GetKeyPrefix() + "Unlocked", false));

    // Play a little: a scored turn, one toy in the machine, a mulligan spent, two shots fired.
    stats.StartTurn();
    stats.UseTail();
    std::unique_ptr<Toy> block = Points(700, 0);
    stats.AddScoreable(block.get());
    std::unique_ptr<Toy> toy = Points(0, 0);
    stats.CollectToy(toy.get());
    stats.TurnCompleted(false, false);
    stats.UseMulligan();
    stats.StartTurn();
    stats.UseTail();
    stats.SetFishOutOfBounds(true);
    ASSERT_EQ(stats.GetScore(), 700);
    ASSERT_EQ(stats.GetMulligan()->GetCount(), 2);
    ASSERT_EQ(stats.GetSlotMachine()->GetCount(), 1);
    // Leaves a running turn worth 700 on top of the 700 already in the level score. If Reset
    // closed that turn in the normal way, its points would leak into the new attempt.
    stats.AddScoreable(block.get());
    TurnScore* abandoned = stats.CurrentTurnScore();
    ASSERT_EQ(abandoned->GetTotalScore(), 700);

    journal.clear();
    // The score goes from 700 to 0 and the mulligan count from 2 back to 3, hence the two extra
    // change events compared with the first Reset. The old turn already totals 0 when it is
    // announced gone.
    stats.Reset(4, &second, level.get());
    EXPECT_EQ(journal,
              (Journal{"ScoreChanged 0", "TurnScoreDeleted 0", "TurnScoreCreated", "TurnEnded",
                       "Mulligan::AllowedChanged true",
                       "LevelInfo::UnlockedChanged gamestatsSecond.xml", "SlotMachine::WasReset",
                       "WasReset", "Mulligan::CountChanged 3", "Mulligan::AllowedChanged false"}));
    // The abandoned turn's points are gone, not added.
    EXPECT_EQ(stats.GetScore(), 0);
    EXPECT_EQ(stats.GetTails(), 4);
    EXPECT_EQ(stats.ShotsUsed(), 0);
    EXPECT_FALSE(stats.GetPointsAllowed());
    EXPECT_FALSE(stats.WasFishOutOfBounds());
    EXPECT_EQ(stats.GetSlotMachine()->GetCount(), 0);
    EXPECT_EQ(stats.GetLevelInfo(), &second);

    // A record that is already unlocked raises nothing; neither does an unchanged score.
    journal.clear();
    stats.Reset(4, &second, level.get());
    EXPECT_EQ(recorder.Count("LevelInfo::"), 0);
    EXPECT_EQ(recorder.Count("ScoreChanged"), 0);
    EXPECT_EQ(recorder.Count("Mulligan::CountChanged"), 0);
}

TEST_F(GameStatsTest, FinishAddsTheTailBonusAndTheRunningTurnAndCountsStars)
{
    struct Case
    {
        const char* name;
        int for2Stars;
        int for3Stars;
        int tailsLeft;
        int scoreBefore;
        int turnBase;
        bool won;
        int score;
        int stars;
    };
    // A remaining tail is worth 1000, so the first case gives 7400 + 2 * 1000 + 600 = 10000, one
    // star because it is below 20000. Reaching a threshold exactly is enough: 8500 + 1000 + 500 =
    // 10000 earns three stars, 9999 only two. The lost case reaches 9000 + 1000 + 300 = 10300,
    // above both thresholds, and still gets no star.
    const Case cases[] = {
        {"two tails and 7400 before the bonus", 20000, 30000, 2, 7400, 600, true, 10000, 1},
        {"no thresholds give three stars", 0, 0, 0, 0, 0, true, 0, 3},
        {"exactly the three-star score", 5000, 10000, 1, 8500, 500, true, 10000, 3},
        {"one point below it", 5000, 10000, 1, 8499, 500, true, 9999, 2},
        {"below both thresholds", 5000, 10000, 0, 4999, 0, true, 4999, 1},
        {"lost with the bonus added", 5000, 10000, 1, 9000, 300, false, 10300, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        texts.clear();
        // The cases share one store, so each gets record names of its own. The counter is read
        // before MakeLevel raises it, which gives gamestatsCase0, gamestatsCase1 and so on.
        const std::string stem = "gamestatsCase" + std::to_string(levelFiles);
        LevelInfo record(stem + ".xml", true);
        LevelInfo next(stem + "Next.xml", false);
        record.SetNext(&next);
        std::unique_ptr<Level> level = MakeLevel(c.for2Stars, c.for3Stars);
        GameStats stats;
        Journal journal;
        Recorder recorder(&stats, &journal);

        // One tail more than the case asks for, because the shot below spends one. That shot
        // cannot be left out: without it the block's points would be ignored.
        stats.Reset(c.tailsLeft + 1, &record, level.get());
        stats.StartTurn();
        stats.UseTail();
        stats.SetScore(c.scoreBefore);
        std::unique_ptr<Toy> block = Points(c.turnBase, 0);
        stats.AddScoreable(block.get());
        journal.clear();

        // The running turn's points are counted without closing the turn, so neither TurnEnded nor
        // TurnScoreDeleted may appear in the journal.
        stats.Finish(c.won);

        EXPECT_EQ(stats.GetScore(), c.score);
        EXPECT_EQ(stats.GetStars(), c.stars);
        EXPECT_TRUE(stats.GetIsLevelFinished());
        EXPECT_EQ(stats.WasLevelASucces(), c.won);
        // The score is written directly: GameOver is the one event, then the machine empties.
        EXPECT_EQ(journal, (Journal{"GameOver", "SlotMachine::WasReset"}));
        if (c.won)
        {
            EXPECT_EQ(texts, (std::vector<std::string>{"3. big room completed",
                                                       "3. big room score | stars = " +
                                                           std::to_string(c.stars)}));
            EXPECT_EQ(record.GetStars(), c.stars);
            EXPECT_EQ(record.GetScore(), c.score);
            EXPECT_EQ(Stored(record, "Stars"), c.stars);
            EXPECT_EQ(Stored(record, "Score"), c.score);
            EXPECT_TRUE(next.GetUnlocked());
        }
        else
        {
            // A lost level keeps its final score in the game state only; the record, the store and
            // the next level stay as they were.
            EXPECT_EQ(texts, std::vector<std::string>{"3. big room failed"});
            EXPECT_EQ(record.GetStars(), 0);
            EXPECT_EQ(record.GetScore(), 0);
            EXPECT_EQ(Stored(record, "Stars"), -1);
            EXPECT_EQ(Stored(record, "Score"), -1);
            EXPECT_FALSE(next.GetUnlocked());
        }
    }
}

TEST_F(GameStatsTest, AWorseWinKeepsTheRecordAndStillUnlocksTheNextLevel)
{
    LevelInfo record("gamestatsRecord.xml", true);
    std::unique_ptr<Level> level = MakeLevel(5000, 10000);
    GameStats stats;

    stats.Reset(2, &record, level.get());
    // No shot is fired, so both tails count: 12000 + 2 * 1000 = 14000, which is three stars.
    stats.SetScore(12000);
    stats.Finish(true);
    ASSERT_EQ(record.GetStars(), 3);
    ASSERT_EQ(record.GetScore(), 14000);

    LevelInfo next("gamestatsRecordNext.xml", false);
    // Linked only after the first win, so the unlocking checked at the end can come from the
    // second, worse one alone.
    record.SetNext(&next);
    stats.Reset(1, &record, level.get());
    // 6000 plus 1000 for the one tail makes 7000, between the thresholds and so two stars. Game
    // state and record now differ: the first holds this attempt, the second the best one.
    stats.SetScore(6000);
    stats.Finish(true);

    EXPECT_EQ(stats.GetStars(), 2);
    EXPECT_EQ(stats.GetScore(), 7000);
    EXPECT_EQ(record.GetStars(), 3);
    EXPECT_EQ(record.GetScore(), 14000);
    EXPECT_EQ(Stored(record, "Stars"), 3);
    EXPECT_EQ(Stored(record, "Score"), 14000);
    EXPECT_TRUE(next.GetUnlocked());
}

TEST_F(GameStatsTest, ASecondFinishChangesNothing)
{
    struct Case
    {
        const char* name;
        bool first;
        bool second;
    };
    const Case cases[] = {{"won twice", true, true},
                          {"a lost level cannot become won", false, true},
                          {"a won level cannot become lost", true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        texts.clear();
        LevelInfo record("gamestatsTwice" + std::to_string(levelFiles) + ".xml", true);
        std::unique_ptr<Level> level = MakeLevel(5000, 10000);
        GameStats stats;
        Journal journal;
        Recorder recorder(&stats, &journal);
        stats.Reset(3, &record, level.get());
        stats.StartTurn();
        stats.UseTail();
        std::unique_ptr<Toy> block = Points(4000, 0);
        stats.AddScoreable(block.get());
        // Two tails are left, so this gives 2 * 1000 + 4000 = 6000, with two stars if won and none
        // if lost. Adding bonus and turn a second time would give 12000, which the comparison
        // below would catch.
        stats.Finish(c.first);
        const int score = stats.GetScore();
        const int stars = stats.GetStars();
        const std::vector<std::string> textsAfterFirst = texts;
        journal.clear();

        stats.Finish(c.second);

        EXPECT_EQ(stats.GetScore(), score);
        EXPECT_EQ(stats.GetStars(), stars);
        EXPECT_EQ(stats.WasLevelASucces(), c.first);
        EXPECT_EQ(texts, textsAfterFirst);
        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(record.GetStars(), stars);
        // A loss leaves the record at 0 even when a win is reported afterwards, although the game
        // state itself shows 6000.
        EXPECT_EQ(record.GetScore(), c.first ? score : 0);
    }
}

TEST_F(GameStatsTest, TheScoreOfAFinishedLevelIsFinal)
{
    LevelInfo record("gamestatsFinal.xml", true);
    std::unique_ptr<Level> level = MakeLevel(0, 0);
    GameStats stats;
    Journal journal;
    Recorder recorder(&stats, &journal);
    stats.Reset(2, &record, level.get());
    stats.StartTurn();
    stats.UseTail();
    std::unique_ptr<Toy> block = Points(2500, 0);
    stats.AddScoreable(block.get());

    // Won after five seconds in the bowl, with the turn still running.
    stats.Finish(true);
    // 2500 from the turn and 1000 for the one tail left. Completing the turn again with its points
    // counted would raise this to 6000.
    ASSERT_EQ(stats.GetScore(), 3500);
    journal.clear();

    // The turn comes to rest later and three toys still die: the result stays as saved.
    stats.TurnCompleted(false, true);
    // Finish has emptied the machine, so exactly these three toys fill it. The cash-out is still
    // announced once, but it adds nothing to the score.
    std::unique_ptr<Toy> cars[] = {Points(0, 0, Orvane::ToyCar), Points(0, 0, Orvane::ToyCar),
                                   Points(0, 0, Orvane::ToyCar)};
    for (auto& car : cars)
    {
        stats.CollectToy(car.get());
    }

    EXPECT_EQ(stats.GetScore(), 3500);
    EXPECT_EQ(record.GetScore(), 3500);
    EXPECT_EQ(recorder.Count("ScoreChanged"), 0);
    EXPECT_EQ(recorder.Count("CashedOut"), 1);

    // Until the next attempt, which starts from nothing and clears the stars.
    stats.Reset(2, &record, level.get());
    EXPECT_EQ(stats.GetStars(), 0);
    EXPECT_FALSE(stats.GetIsLevelFinished());
    stats.AddScore(100);
    EXPECT_EQ(stats.GetScore(), 100);
}

TEST(TurnScoreTest, EveryFiveMultiplierPointsRaiseTheMultiplierByOne)
{
    struct Case
    {
        const char* name;
        std::vector<int> additions;
        int multiplier;
        int counter;
        int multiplierEvents;
    };
    // The last case traced: 4 leaves the counter at 4; 7 makes it 11, which adds 2 to the
    // multiplier, drops the remainder of 1 and gives 3; 5 then adds one more, giving 4. However
    // many steps one scorable is worth, it raises a single event, hence two events here.
    const Case cases[] = {
        {"four points are not enough", {1, 1, 1, 1}, 1, 4, 0},
        {"the fifth point raises it", {1, 1, 1, 1, 1}, 2, 0, 1},
        {"twelve at once add two and drop the rest", {12}, 3, 0, 1},
        {"the remainder is dropped", {3, 3}, 2, 0, 1},
        {"a step after a partial counter", {4, 7, 5}, 4, 0, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TurnScore turn;
        struct Counter
        {
            int multiplierEvents = 0;
            int baseEvents = 0;
            // The base score when each scorable was announced.
            std::vector<int> basesAnnounced;
            TurnScore* turn = nullptr;
            void Multiplier(TurnScore*) { ++multiplierEvents; }
            void Base(TurnScore*) { ++baseEvents; }
            void Added(Scorable*) { basesAnnounced.push_back(turn->GetBaseScore()); }
        } counter;
        // Must be set before the first AddScoreable, because the Added handler reads the base
        // score through this pointer.
        counter.turn = &turn;
        turn.MultiplierChanged.Hook(&counter, &Counter::Multiplier);
        turn.BaseScoreChanged.Hook(&counter, &Counter::Base);
        turn.ScoreableAdded.Hook(&counter, &Counter::Added);

        // Owns the toys until the checks are done, since the turn is handed raw pointers.
        std::vector<std::unique_ptr<Toy>> scorables;
        std::vector<int> basesBefore;
        for (int addition : c.additions)
        {
            basesBefore.push_back(turn.GetBaseScore());
            scorables.push_back(Points(100, addition));
            turn.AddScoreable(scorables.back().get());
        }

        const int base = 100 * static_cast<int>(c.additions.size());
        EXPECT_EQ(turn.GetBaseScore(), base);
        EXPECT_EQ(turn.GetMultiplier(), c.multiplier);
        EXPECT_EQ(turn.GetMultiplierCounter(), c.counter);
        // The multiplier applies to the whole base, including points scored before it rose: five
        // scorables of 100 make 500 * 2 = 1000, not 400 + 200.
        EXPECT_EQ(turn.GetTotalScore(), base * c.multiplier);
        EXPECT_EQ(counter.multiplierEvents, c.multiplierEvents);
        EXPECT_EQ(counter.baseEvents, static_cast<int>(c.additions.size()));
        // Each scorable is announced before its points are counted.
        EXPECT_EQ(counter.basesAnnounced, basesBefore);
    }
}

TEST_F(GameStatsTest, PointsAndPickUpsCountOnlyWhileAllowedButToysAlwaysFillSlots)
{
    GameStats stats;
    Journal journal;
    Recorder recorder(&stats, &journal);
    // Record and level may both be null as long as the test only plays turns and never finishes
    // the level. Points are not allowed yet after Reset, which the first half of this test relies
    // on.
    stats.Reset(3, nullptr, nullptr);
    int powerUpStandIn = 0;
    int pickUpStandIn = 0;
    // The game state only passes these on; stand-ins give them identities.
    auto* powerUp = reinterpret_cast<PowerUp*>(&powerUpStandIn);
    auto* pickUp = reinterpret_cast<PowerUpBlock*>(&pickUpStandIn);
    std::unique_ptr<Toy> block = Points(500, 5);
    std::unique_ptr<Toy> ball = Points(0, 0, Orvane::ToyBall);
    journal.clear();

    stats.AddScoreable(block.get());
    stats.PowerupPickedUp(pickUp, powerUp);
    stats.CollectToy(ball.get());
    EXPECT_EQ(stats.CurrentTurnScore()->GetTotalScore(), 0);
    EXPECT_EQ(journal, Journal{"ToyCollected"});
    EXPECT_EQ(stats.GetSlotMachine()->GetCount(), 1);

    // A fired shot allows points.
    stats.UseTail();
    journal.clear();
    stats.AddScoreable(block.get());
    stats.PowerupPickedUp(pickUp, powerUp);
    // Without a block, only the power-up itself is announced, so the recorder still holds the
    // block from the call before.
    stats.PowerupPickedUp(nullptr, powerUp);
    // The block's addition of 5 raises the multiplier to 2, so its 500 points count as 1000.
    EXPECT_EQ(stats.CurrentTurnScore()->GetTotalScore(), 1000);
    EXPECT_EQ(journal, (Journal{"PowerUpBlockPickedUp", "PowerUpPickedUp", "PowerUpPickedUp"}));
    EXPECT_EQ(recorder.lastPickUp, pickUp);
    EXPECT_EQ(recorder.lastPowerUp, powerUp);

    // A cash-out goes straight into the level score, untouched by the turn's multiplier 2.
    std::unique_ptr<Toy> car = Points(0, 0, Orvane::ToyCar);
    std::unique_ptr<Toy> duck = Points(0, 0, Orvane::ToyDuck);
    journal.clear();
    stats.CollectToy(car.get());
    stats.CollectToy(duck.get());
    // The ball from before, the car and the duck fill the three slots with different toys, which
    // pays 5000. The duck's own ToyCollected comes last, after the machine has paid out and
    // emptied.
    EXPECT_EQ(journal, (Journal{"ToyCollected", "ScoreChanged 5000", "CashedOut 5000",
                                "SlotMachine::WasReset", "ToyCollected"}));
    EXPECT_EQ(stats.GetScore(), 5000);
    EXPECT_EQ(stats.CurrentTurnScore()->GetTotalScore(), 1000);

    // Closing the turn adds its total before the turn is announced gone.
    TurnScore* closing = stats.CurrentTurnScore();
    // The first argument says whether the player ended the turn, the second whether the fish is in
    // the water. The level score becomes 5000 + 1000 = 6000.
    stats.TurnCompleted(false, true);
    EXPECT_EQ(recorder.deletedTurn, closing);
    EXPECT_EQ(recorder.scoreSeenWhenDeleted, 6000);
    EXPECT_EQ(stats.GetScore(), 6000);
    EXPECT_TRUE(stats.IsFishInWater());
    EXPECT_FALSE(stats.GetTurnCompletedByPlayer());
}

TEST_F(GameStatsTest, TailsAreSpentOnlyWhileLeftAndAddedByPickUps)
{
    GameStats stats;
    Journal journal;
    Recorder recorder(&stats, &journal);
    stats.Reset(1, nullptr, nullptr);
    journal.clear();

    EXPECT_TRUE(stats.ShotAllowed());
    stats.UseTail();
    // With no tail left the call does nothing: the count does not go below 0, no shot is counted
    // and no event is raised.
    stats.UseTail();
    EXPECT_EQ(stats.GetTails(), 0);
    EXPECT_EQ(stats.ShotsUsed(), 1);
    EXPECT_FALSE(stats.ShotAllowed());
    EXPECT_EQ(stats.GetTailScore(), 0);

    stats.AddTails(3);
    // Setting a value that is already there raises no event, neither for the tails nor for the
    // score in the next line.
    stats.SetTails(3);
    stats.SetScore(0);
    EXPECT_EQ(journal, (Journal{"TailsChanged 0", "TailsChanged 3", "TailsAdded"}));
    EXPECT_EQ(stats.GetTailScore(), 3000);
}

TEST_F(GameStatsTest, TheMulliganIsAllowedFromTheEndOfATurnUntilTheNextShot)
{
    GameStats stats;
    Journal journal;
    Recorder recorder(&stats, &journal);
    stats.Reset(5, nullptr, nullptr);
    stats.StartTurn();
    stats.UseTail();
    stats.TurnCompleted(false, false);
    ASSERT_TRUE(stats.GetMulligan()->Allowed());

    // Firing withdraws it before the tail is spent.
    journal.clear();
    stats.StartTurn();
    stats.UseTail();
    EXPECT_EQ(journal,
              (Journal{"Mulligan::AllowedChanged false", "TurnStarted", "TailsChanged 3"}));

    // Firing again before the first shot came to rest closes that turn, yet the second shot
    // is still flying: no mulligan until it rests.
    stats.StartTurn();
    stats.UseTail();
    // Closes the turn of the earlier shot on the player's behalf. Only a turn that ends by itself,
    // passed as false, opens the mulligan.
    stats.TurnCompleted(true, false);
    EXPECT_TRUE(stats.GetTurnCompletedByPlayer());
    EXPECT_FALSE(stats.GetMulligan()->Allowed());
    // Refused while not allowed: the count stays at 3. After the next completed turn the same call
    // takes it to 2 and withdraws the permission, so one turn cannot give two mulligans.
    stats.UseMulligan();
    EXPECT_EQ(stats.GetMulligan()->GetCount(), 3);

    stats.TurnCompleted(false, false);
    EXPECT_TRUE(stats.GetMulligan()->Allowed());
    stats.UseMulligan();
    EXPECT_EQ(stats.GetMulligan()->GetCount(), 2);
    EXPECT_FALSE(stats.GetMulligan()->Allowed());
    EXPECT_FALSE(stats.WasMulliganUsed());
}

} // namespace

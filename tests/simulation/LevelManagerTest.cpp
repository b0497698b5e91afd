/*
 * Checks how level lists turn into chapters, and how stars, scores and unlocks are summed, stored,
 * announced and read back. Tests write lists and level files into the asset folder, then fill a
 * single LevelChapter or let Launch build the game's chapters, and look at getters, store, events
 * and log. To imitate a new start of the game, a test lets its manager go, calls Restart and
 * launches again, so the values it then reads have passed through the store. Lists must be written
 * before the launch that reads them.
 */
#include "Simulation/Progress/LevelManager.h"
#include "Core/IUserDefaults.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Progress/LevelInfo.h"
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "StoredProgressTest.h"
#include "support/LogRecorder.h"

using Orvane::IUserDefaults;
using Orvane::LevelChapter;
using Orvane::LevelInfo;
using Orvane::LevelManager;

namespace
{

// Level lists and level files in the fresh asset folder, progress in the real store; the log is
// captured.
class LevelManagerTest : public StoredProgressTest
{
protected:
    // Forgets everything stored, as on a fresh install.
    void ClearStore()
    {
        // The shared instance is withdrawn first, so nothing can reach the objects being
        // destroyed. The folder is emptied only once both are gone, and Restart then begins with
        // no stored data.
        IUserDefaults::SetInstance(nullptr);
        game.reset();
        store.reset();
        dataFolder.Empty();
        Restart();
    }

    void WriteAsset(const std::string& name, const std::string& bytes)
    {
        assets.Write(name, bytes);
    }

    // Writes level files named <stem>0.xml ... and a list naming them, one per line.
    void WriteChapter(const std::string& list, const std::string& stem, int count)
    {
        // With stem "Room" and count 3 this writes levels/Room0.xml to levels/Room2.xml and lists
        // them in that order.
        std::string text;
        for (int i = 0; i < count; ++i)
        {
            const std::string name = "levels/" + stem + std::to_string(i) + ".xml";
            // The content only has to be non-empty, because a chapter leaves out empty level
            // files.
            WriteAsset(name, "<Level/>");
            text += name + "\n";
        }
        WriteAsset(list, text);
    }

    // The chapters as the game makes them at launch, filled from their lists.
    std::unique_ptr<LevelManager> Launch()
    {
        // The chapters are filled during this call. One whose list is not there stays in the
        // manager with no levels.
        auto manager = std::make_unique<LevelManager>();
        manager->AddGameChapters();
        return manager;
    }

    // What the game does with a won level: better stars and score, then the next level.
    static void Win(LevelInfo* level, int stars, int score)
    {
        // The setters only ever raise a value, so a weaker second win changes nothing. The last
        // level has no next one to unlock.
        level->SetStars(stars);
        level->SetScore(score);
        if (level->GetNext() != nullptr)
        {
            level->GetNext()->SetUnlocked(true);
        }
    }

    LogRecorder log;
};

struct ListCase
{
    const char* description;
    const char* list;
    // Level files written before reading; a name ending in "!" is written empty, one ending in
    // "=" as large as a data file may be and one ending in "+" a byte larger.
    std::vector<std::string> files;
    // The file names the chapter should hold, in list order.
    std::vector<std::string> expected;
};

TEST_F(LevelManagerTest, LevelListsGiveTheExistingLevelsInOrder)
{
    // The rows cover line ends, files that are missing, empty or too large, and names with stray
    // spaces. Whatever is left out, the remaining levels keep their order and the first of them
    // becomes the unlocked one.
    const std::vector<ListCase> cases = {
        {"CR LF with a trailing blank line",
         "a.xml\r\nb.xml\r\n\r\n",
         {"a.xml", "b.xml"},
         {"a.xml", "b.xml"}},
        {"a lone CR between two names", "a.xml\rb.xml", {"a.xml", "b.xml"}, {"a.xml", "b.xml"}},
        {"LF without a final line end", "a.xml\nb.xml", {"a.xml", "b.xml"}, {"a.xml", "b.xml"}},
        {"missing and empty files before the first existing one",
         "gone.xml\nempty.xml\nb.xml\nc.xml",
         {"empty.xml!", "b.xml", "c.xml"},
         {"b.xml", "c.xml"}},
        {"a missing file in the middle",
         "a.xml\ngone.xml\nc.xml\n",
         {"a.xml", "c.xml"},
         {"a.xml", "c.xml"}},
        {"spaces are part of the name",
         "a.xml \n\tb.xml\nc.xml",
         {"a.xml", "b.xml", "c.xml"},
         {"c.xml"}},
        {"files in folders",
         "levels/playroom/a.xml\n",
         {"levels/playroom/a.xml"},
         {"levels/playroom/a.xml"}},
        {"an empty list", "", {"a.xml"}, {}},
        {"files too large for the level reader are left out",
         "big.xml\nfull.xml\nbig.xml\nc.xml",
         {"big.xml+", "full.xml=", "c.xml"},
         {"full.xml", "c.xml"}},
    };
    for (const ListCase& c : cases)
    {
        SCOPED_TRACE(c.description);
        // Each case reads its own asset folder and starts with an empty store.
        const std::string folder = "case" + std::to_string(&c - cases.data());
        // The address of c within the vector gives the case number, which is why the loop goes by
        // reference: the first case uses folder case0. A folder for each case keeps a file written
        // earlier from making a "gone" one exist.
        engine::Files::SetAssetRoots({assets / folder});
        // Names recur between cases and unlocks are stored. The case about spaces leaves c.xml
        // unlocked as a first level, while the last case expects the same name locked in second
        // place.
        ClearStore();
        for (const std::string& file : c.files)
        {
            // Every entry has at least one character, so back() is valid. "big.xml+" gives the
            // mark "+" and the name big.xml.
            const char mark = file.back();
            const bool marked = mark == '!' || mark == '=' || mark == '+';
            const std::string name = marked ? file.substr(0, file.size() - 1) : file;
            std::string bytes = mark == '!' ? "" : "<Level/>";
            if (mark == '=' || mark == '+')
            {
                // Pads the element with spaces up to the limit, or one byte past it, to show that
                // a file of exactly the limit is still accepted.
                bytes.resize(engine::Files::DataFileLimit + (mark == '+' ? 1 : 0), ' ');
            }
            WriteAsset(folder + "/" + name, bytes);
        }
        WriteAsset(folder + "/list.txt", c.list);

        LevelChapter chapter("Kitchen", LevelChapter::Kitchen);
        chapter.UpdateFromFolder("list.txt");

        // Stops the test on a wrong count, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(chapter.LevelCount(), static_cast<int>(c.expected.size()));
        // Three stars are the most a level can give, so two levels make a total of six.
        EXPECT_EQ(chapter.GetTotalStars(), 3 * chapter.LevelCount());
        for (int i = 0; i < chapter.LevelCount(); ++i)
        {
            const LevelInfo* level = chapter.GetLevel(i);
            EXPECT_EQ(level->GetFilename(), c.expected[static_cast<size_t>(i)]);
            EXPECT_EQ(level->GetKeyPrefix() + ".xml", level->GetFilename());
            // With an empty store only the first level is open.
            EXPECT_EQ(level->GetUnlocked(), i == 0) << "level " << i;
            // For the last level GetLevel(i + 1) is null, so this also checks that the chain ends
            // there.
            EXPECT_EQ(level->GetNext(), chapter.GetLevel(i + 1));
        }
        EXPECT_EQ(chapter.GetLevel(-1), nullptr);
        EXPECT_EQ(chapter.GetLevel(chapter.LevelCount()), nullptr);
    }
}

TEST_F(LevelManagerTest, ReadingAListTellsEachLineAndFile)
{
    WriteAsset("a.xml", "<Level/>");
    WriteAsset("b.xml", "<Level/>");
    // Four lines: an existing file, a missing one, an empty line and a last name without a line
    // end.
    WriteAsset("list.txt", "a.xml\r\ngone.xml\r\n\nb.xml");
    // Debug logging is a global switch, so its state is kept to be put back for the tests that
    // follow.
    const bool debug = engine::Log::IsDebugEnabled();
    engine::Log::SetDebugEnabled(true);
    ::testing::internal::CaptureStdout();
    LevelChapter chapter("Kitchen", LevelChapter::Kitchen);
    chapter.UpdateFromFolder("list.txt");
    const std::string output = ::testing::internal::GetCapturedStdout();
    // Restored before the first ASSERT, which would leave the test at once and keep debug logging
    // on.
    engine::Log::SetDebugEnabled(debug);
    ASSERT_EQ(chapter.LevelCount(), 2);

    // Everything goes to the log, nothing to standard output; the missing file is named by its
    // whole line, its line end included, and after the list by the warning.
    EXPECT_EQ(output, "");
    // The lines are compared in order. The empty line is reported as read but is not followed by a
    // line about a file, and the final warning names gone.xml without its carriage return.
    const std::vector<std::string> expectedLog = {
        engine::Files::FullPath("Atlas1.png") + " \n Loading level file: list.txt \n",
        "line exists : a.xml\r  \n",
        "file exists : a.xml  \n",
        "line exists : gone.xml\r  \n",
        " file not found !! : gone.xml\r  \n",
        "line exists :   \n",
        "line exists : b.xml  \n",
        "file exists : b.xml  \n",
        "the level list " + engine::Files::FullPath("list.txt") +
            " names gone.xml, which is not there"};
    // The engine's own line about the missing file is not the chapter's.
    std::vector<std::string> chapterLog;
    for (const std::string& line : log.lines)
    {
        // A reverse search from position 0 can match only at the start, so this drops just the
        // lines beginning with that text.
        if (line.rfind("no file to read", 0) != 0)
        {
            chapterLog.push_back(line);
        }
    }
    EXPECT_EQ(chapterLog, expectedLog);
}

TEST_F(LevelManagerTest, AListThatGivesNoLevelSaysSoInOneLineNamingIt)
{
    WriteAsset("levels/Room0.xml", "<Level/>");
    WriteAsset("levels/Room1.xml", "<Level/>");
    // The first name with its line end takes 17 characters. Cutting at 29 therefore leaves
    // levels/Room1 without its extension, and cutting at 9 leaves only levels/Ro.
    const std::string whole = "levels/Room0.xml\nlevels/Room1.xml\n";
    // The garbage row passes its length of 10 because it contains null bytes, at which a plain C
    // string would end. Its literal is split after \x7f since the E would otherwise be read as
    // another hex digit.
    const struct
    {
        const char* what;
        std::string list; // null bytes and all; "-" leaves the list out
        int levels;
    } cases[] = {
        {"whole", whole, 2},
        {"cut inside its second name", whole.substr(0, 29), 1},
        {"cut inside its first name", whole.substr(0, 9), 0},
        {"garbage",
         std::string("\x7f"
                     "ELF\x02\x01\x00\x00\xff\xfe",
                     10),
         0},
        {"missing", "-", 0},
    };
    const std::string line = "the level list " + engine::Files::FullPath("list.txt") +
                             " names no level file that is there";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without this the "missing" case would read the list of the case before it. Removing a
        // file that is not there is no error, so the first pass is fine.
        std::filesystem::remove(assets / "list.txt");
        if (c.list != "-")
        {
            WriteAsset("list.txt", c.list);
        }
        // Cleared for each case, because the error count below must cover this case alone.
        log.Clear();
        ::testing::internal::CaptureStdout();
        LevelChapter chapter("Kitchen", LevelChapter::Kitchen);
        chapter.UpdateFromFolder("list.txt");
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(chapter.LevelCount(), c.levels);
        // CheckList returns the same line a chapter logs, or an empty string as soon as the list
        // gives at least one level.
        EXPECT_EQ(LevelChapter::CheckList("list.txt"), c.levels > 0 ? "" : line);
        EXPECT_EQ(log.Logged(line), c.levels == 0);
        // Counted after both the chapter and CheckList have read the list, so a useless list costs
        // one error in total, not one for each reader.
        EXPECT_EQ(log.Count(engine::Log::Error), c.levels == 0 ? 1 : 0);
        // A half list names the level it lost.
        EXPECT_EQ(log.Logged("names levels/Room1, which is not there"), c.levels == 1);
    }
}

TEST_F(LevelManagerTest, AMissingListGivesNoLevels)
{
    LevelChapter chapter("Kitchen", LevelChapter::Kitchen);
    // No list was written here. The chapter must come out empty, with a star sum of zero.
    chapter.UpdateFromFolder("Levels_Kitchen.txt");
    EXPECT_EQ(chapter.LevelCount(), 0);
    EXPECT_EQ(chapter.GetStars(), 0);
}

TEST_F(LevelManagerTest, KeysAreTheFileNameWithoutItsExtension)
{
    // The key drops the last four characters, whatever they are, and does not look for a dot:
    // "Begin3.xml" gives "Begin3" and "abcd" gives an empty key. A name shorter than four
    // characters is kept whole.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"levels/Room1.xml", "levels/Room1"},
        {"Begin3.xml", "Begin3"},
        {"abcd", ""},
        {"abc", "abc"},
        {"a", "a"},
    };
    for (const auto& c : cases)
    {
        LevelInfo level(c.first, false);
        EXPECT_EQ(level.GetKeyPrefix(), c.second) << c.first;
        level.SetStars(2);
        // The stored key is the prefix followed directly by "Stars", so a name of four characters
        // is stored under "Stars" alone.
        EXPECT_EQ(store->GetInt(c.second + "Stars", 0), 2) << c.first;
    }
}

TEST_F(LevelManagerTest, RecordsSharingKeysAreLogged)
{
    // Held by pointer so that the test can end this record's life before the function returns.
    auto first = std::make_unique<LevelInfo>("levels/a.xml", true);
    EXPECT_FALSE(log.Logged("shares its stored keys"));
    {
        // The inner block ends this record, leaving only the first one to clash with in the next
        // check.
        LevelInfo sameFile("levels/a.xml", false);
        EXPECT_TRUE(log.Logged("level levels/a.xml shares its stored keys"));
    }
    log.Clear();
    // Another file, but without its last four characters it gives the same key, levels/a.
    LevelInfo otherExtension("levels/a.txt", false);
    EXPECT_TRUE(log.Logged("level levels/a.txt shares its stored keys"));
    log.Clear();
    first.reset();
    // A record with the key levels/a is still alive here, yet levels/b shares nothing with it.
    LevelInfo other("levels/b.xml", false);
    EXPECT_FALSE(log.Logged("shares its stored keys"));
}

TEST_F(LevelManagerTest, ProgressSurvivesARestartOfTheStoreAndOfEveryObject)
{
    WriteChapter("Levels_Playroom.txt", "Room", 3);
    WriteChapter("Levels_Livingroom.txt", "Living", 2);
    {
        auto manager = Launch();
        LevelChapter* playRoom = manager->GetChapter(LevelChapter::PlayRoom);
        // Winning level 0 opens level 1, and winning level 1 opens level 2. The chapter sums
        // become 2 + 3 = 5 stars and 5000 + 7000 = 12000 points.
        Win(playRoom->GetLevel(0), 2, 5000);
        Win(playRoom->GetLevel(1), 3, 7000);
        EXPECT_EQ(playRoom->GetStars(), 5);
        EXPECT_EQ(playRoom->GetScore(), 12000);
    }
    // The manager and its levels went with the block above, so the relaunch below cannot reuse
    // anything they held.
    Restart();

    // The default of -1 tells a key that was never written from a stored zero.
    EXPECT_EQ(store->GetInt("levels/Room0Stars", -1), 2);
    EXPECT_EQ(store->GetInt("levels/Room0Score", -1), 5000);
    EXPECT_TRUE(store->GetBool("levels/Room0Unlocked", false));
    EXPECT_EQ(store->GetInt("levels/Room1Stars", -1), 3);
    EXPECT_TRUE(store->GetBool("levels/Room2Unlocked", false));
    EXPECT_EQ(store->GetInt("PlayRoomStars", -1), 5);
    EXPECT_EQ(store->GetInt("PlayRoomScore", -1), 12000);
    EXPECT_TRUE(store->GetBool("PlayRoomUnlocked", false));
    EXPECT_FALSE(store->GetBool("LivingRoomUnlocked", false));

    auto manager = Launch();
    LevelChapter* playRoom = manager->GetChapter(LevelChapter::PlayRoom);
    ASSERT_EQ(playRoom->LevelCount(), 3);
    EXPECT_EQ(playRoom->GetLevel(0)->GetStars(), 2);
    EXPECT_EQ(playRoom->GetLevel(0)->GetScore(), 5000);
    EXPECT_EQ(playRoom->GetLevel(1)->GetStars(), 3);
    EXPECT_EQ(playRoom->GetLevel(1)->GetScore(), 7000);
    EXPECT_TRUE(playRoom->GetLevel(2)->GetUnlocked());
    // Level 2 was opened by the win before it but not played, so it has its unlock and no stars.
    EXPECT_EQ(playRoom->GetLevel(2)->GetStars(), 0);
    EXPECT_EQ(playRoom->GetStars(), 5);
    EXPECT_EQ(playRoom->GetScore(), 12000);
    EXPECT_TRUE(playRoom->GetUnlocked());
    LevelChapter* livingRoom = manager->GetChapter(LevelChapter::LivingRoom);
    EXPECT_FALSE(livingRoom->GetUnlocked());
    // A chapter's unlock and that of its first level are separate: the first level is open even
    // while the chapter is locked.
    EXPECT_TRUE(livingRoom->GetLevel(0)->GetUnlocked());
    EXPECT_FALSE(livingRoom->GetLevel(1)->GetUnlocked());
    EXPECT_EQ(manager->GetChapter(LevelChapter::Kitchen)->LevelCount(), 0);
}

TEST_F(LevelManagerTest, ALevelRemovedFromTheFrontUnlocksTheNewFirstLevel)
{
    WriteChapter("Levels_Playroom.txt", "Room", 3);
    // Stores an explicit false, so the rule that the first level is open has to win over a stored
    // value, not just fill a gap.
    store->SetBool("levels/Room1Unlocked", false);
    Restart();
    // Room0 drops out of the list, which moves Room1 from second place to first.
    WriteAsset("Levels_Playroom.txt", "levels/Room1.xml\nlevels/Room2.xml\n");
    auto manager = Launch();
    LevelInfo* first = manager->GetChapter(LevelChapter::PlayRoom)->GetLevel(0);
    EXPECT_EQ(first->GetFilename(), "levels/Room1.xml");
    EXPECT_TRUE(first->GetUnlocked());
    // The correction is written back to the store, not only held in memory.
    EXPECT_TRUE(store->GetBool("levels/Room1Unlocked", false));
}

TEST_F(LevelManagerTest, StoredValuesOnlyImprove)
{
    WriteChapter("Levels_Playroom.txt", "Room", 2);
    auto manager = Launch();
    LevelChapter* playRoom = manager->GetChapter(LevelChapter::PlayRoom);
    LevelInfo* level = playRoom->GetLevel(0);
    // Sets the values that the calls below must not lower, and opens the second level.
    Win(level, 3, 5000);

    int levelEvents = 0;
    int chapterEvents = 0;
    struct Counter
    {
        // Points at a counter outside, so one handler type can count level events and chapter
        // events separately.
        int* count;
        void Level(LevelInfo*) { ++*count; }
        void Chapter(LevelChapter*) { ++*count; }
    } levelCounter{&levelEvents}, chapterCounter{&chapterEvents};
    // Hooked after the win above, so its events are not counted.
    level->StarsChanged.Hook(&levelCounter, &Counter::Level);
    level->ScoreChanged.Hook(&levelCounter, &Counter::Level);
    level->UnlockedChanged.Hook(&levelCounter, &Counter::Level);
    playRoom->StarsChanged.Hook(&chapterCounter, &Counter::Chapter);
    playRoom->ScoreChanged.Hook(&chapterCounter, &Counter::Chapter);
    playRoom->UnlockedChanged.Hook(&chapterCounter, &Counter::Chapter);

    const int writes = game->writes;
    // Each of these calls passes a value lower than or equal to the current one. None may be
    // stored or announced.
    level->SetStars(2);
    level->SetStars(3);
    level->SetScore(4000);
    level->SetScore(5000);
    level->SetUnlocked(false);
    level->SetUnlocked(true);
    playRoom->SetUnlocked(false);
    playRoom->GetLevel(1)->SetUnlocked(false);
    // Counts the writes themselves: storing an unchanged value again would leave the same values
    // but still fail here.
    EXPECT_EQ(game->writes, writes);
    EXPECT_EQ(levelEvents, 0);
    EXPECT_EQ(chapterEvents, 0);
    EXPECT_EQ(level->GetStars(), 3);
    EXPECT_EQ(level->GetScore(), 5000);
    EXPECT_TRUE(level->GetUnlocked());
    EXPECT_TRUE(playRoom->GetUnlocked());
    EXPECT_TRUE(playRoom->GetLevel(1)->GetUnlocked());

    // A real improvement raises one event on the level and one on the chapter, whose sum follows
    // at once. No other level has a score, so the sum is 6000 too.
    level->SetScore(6000);
    EXPECT_EQ(levelEvents, 1);
    EXPECT_EQ(chapterEvents, 1);
    EXPECT_EQ(playRoom->GetScore(), 6000);
    EXPECT_EQ(store->GetInt("levels/Room0Score", 0), 6000);
    EXPECT_EQ(store->GetInt("PlayRoomScore", 0), 6000);

    // The counters were declared after the manager and are destroyed before it, so they are
    // unhooked while both still exist.
    level->StarsChanged.UnHook(&levelCounter, &Counter::Level);
    level->ScoreChanged.UnHook(&levelCounter, &Counter::Level);
    level->UnlockedChanged.UnHook(&levelCounter, &Counter::Level);
    playRoom->StarsChanged.UnHook(&chapterCounter, &Counter::Chapter);
    playRoom->ScoreChanged.UnHook(&chapterCounter, &Counter::Chapter);
    playRoom->UnlockedChanged.UnHook(&chapterCounter, &Counter::Chapter);
}

TEST_F(LevelManagerTest, StoredValuesOutOfRangeAreTakenAsTheNearestValidOnes)
{
    // A damaged or edited store: impossible stars and scores, and scores whose sum is beyond an
    // int. Each record is read as the nearest valid value and logged; the sums saturate.
    WriteChapter("Levels_Playroom.txt", "Room", 4);
    const struct
    {
        const char* key;
        int stored;
        int read;
    } cases[] = {
        {"levels/Room0Stars", 100000, 3},
        {"levels/Room1Stars", 9, 3},
        {"levels/Room2Stars", -4, 0},
        {"levels/Room3Stars", 2, 2},
        {"levels/Room0Score", INT_MAX, INT_MAX},
        {"levels/Room1Score", INT_MAX, INT_MAX},
        {"levels/Room2Score", -70, 0},
        {"levels/Room3Score", 1200, 1200},
    };
    for (const auto& c : cases)
    {
        store->SetInt(c.key, c.stored);
    }
    // Chapter sums are stored as well, and damaged ones must be corrected just like those of
    // levels.
    store->SetInt("LivingRoomStars", -3);
    store->SetInt("LivingRoomScore", INT_MIN);
    // The damaged values have to be read by a launch that follows a restart, as the game would
    // meet them.
    Restart();

    auto manager = Launch();
    LevelChapter* playRoom = manager->GetChapter(LevelChapter::PlayRoom);
    ASSERT_EQ(playRoom->LevelCount(), 4);
    for (int i = 0; i < 4; ++i)
    {
        const std::string stem = "levels/Room" + std::to_string(i);
        LevelInfo* level = playRoom->GetLevel(i);
        for (const auto& c : cases)
        {
            // The right side is a std::string, so this compares the text and not the address of
            // the key.
            if (c.key == stem + "Stars")
            {
                EXPECT_EQ(level->GetStars(), c.read) << c.key;
            }
            if (c.key == stem + "Score")
            {
                EXPECT_EQ(level->GetScore(), c.read) << c.key;
            }
            // Only a value that had to be changed is reported. Room3, with 2 stars and 1200
            // points, is valid and passes without this check.
            if ((c.key == stem + "Stars" || c.key == stem + "Score") && c.read != c.stored)
            {
                EXPECT_TRUE(log.Logged("stored " + std::string(c.key) + " is " +
                                       std::to_string(c.stored) + ", out of range"))
                    << c.key;
            }
        }
    }
    // 3 + 3 + 0 + 2, summed from the corrected values.
    EXPECT_EQ(playRoom->GetStars(), 8);
    EXPECT_EQ(playRoom->GetThreeStarLevels(), 2);
    // Two levels already hold INT_MAX each. The sum stops there instead of wrapping to a negative
    // number.
    EXPECT_EQ(playRoom->GetScore(), INT_MAX);
    EXPECT_EQ(store->GetInt("PlayRoomScore", 0), INT_MAX);
    LevelChapter* livingRoom = manager->GetChapter(LevelChapter::LivingRoom);
    EXPECT_EQ(livingRoom->GetStars(), 0);
    EXPECT_EQ(livingRoom->GetScore(), 0);
    EXPECT_TRUE(log.Logged("stored LivingRoomStars is -3, out of range"));

    // Play goes on from the valid values: a better score stays saturated, no sum wraps.
    playRoom->GetLevel(3)->SetScore(5000);
    EXPECT_EQ(playRoom->GetScore(), INT_MAX);
    // Raises this level from 2 to 3 stars, so the sum goes from 8 to 9.
    playRoom->GetLevel(3)->SetStars(3);
    EXPECT_EQ(playRoom->GetStars(), 9);
}

// Records every chapter the manager reports unlocked.
struct UnlockSpy
{
    std::vector<LevelChapter::ChapterName> unlocked;
    void ChapterUnlocked(LevelChapter* chapter) { unlocked.push_back(chapter->GetName()); }
};

TEST_F(LevelManagerTest, SummedStarsUnlockTheLaterChaptersOnce)
{
    WriteChapter("Levels_Playroom.txt", "Room", 11);
    WriteChapter("Levels_Livingroom.txt", "Living", 10);
    WriteChapter("Levels_Kitchen.txt", "Kitchen", 2);
    {
        auto manager = Launch();
        UnlockSpy spy;
        manager->ChapterUnlocked.Hook(&spy, &UnlockSpy::ChapterUnlocked);
        LevelChapter* playRoom = manager->GetChapter(LevelChapter::PlayRoom);
        LevelChapter* livingRoom = manager->GetChapter(LevelChapter::LivingRoom);
        LevelChapter* kitchen = manager->GetChapter(LevelChapter::Kitchen);

        // Nine wins with three stars make 27, and the two wins with one star below bring the
        // chapter to 29, which is not yet enough for the living room.
        for (int i = 0; i < 9; ++i)
        {
            Win(playRoom->GetLevel(i), 3, 1000);
        }
        Win(playRoom->GetLevel(9), 1, 1000);
        Win(playRoom->GetLevel(10), 1, 1000);
        EXPECT_EQ(playRoom->GetStars(), 29);
        EXPECT_FALSE(livingRoom->GetUnlocked());
        EXPECT_TRUE(spy.unlocked.empty());

        // Going from one star to three takes the sum from 29 to 31, which opens the living room
        // but not the kitchen.
        playRoom->GetLevel(10)->SetStars(3);
        EXPECT_EQ(playRoom->GetStars(), 31);
        EXPECT_TRUE(livingRoom->GetUnlocked());
        EXPECT_FALSE(kitchen->GetUnlocked());
        EXPECT_EQ(spy.unlocked, std::vector<LevelChapter::ChapterName>{LevelChapter::LivingRoom});
        EXPECT_TRUE(store->GetBool("LivingRoomUnlocked", false));

        // 31 + 23 = 54: not yet.
        for (int i = 0; i < 7; ++i)
        {
            Win(livingRoom->GetLevel(i), 3, 1000);
        }
        Win(livingRoom->GetLevel(7), 2, 1000);
        EXPECT_FALSE(kitchen->GetUnlocked());
        // Still one entry: more stars after the unlock do not announce the living room again.
        EXPECT_EQ(spy.unlocked.size(), 1u);

        // The eighth level goes from 2 to 3 stars, so the living room has 24. The kitchen counts
        // both chapters together, and 31 + 24 = 55 opens it.
        livingRoom->GetLevel(7)->SetStars(3);
        EXPECT_TRUE(kitchen->GetUnlocked());
        EXPECT_EQ(spy.unlocked, (std::vector<LevelChapter::ChapterName>{LevelChapter::LivingRoom,
                                                                        LevelChapter::Kitchen}));
        manager->ChapterUnlocked.UnHook(&spy, &UnlockSpy::ChapterUnlocked);
    }
    Restart();

    auto manager = Launch();
    UnlockSpy spy;
    // Hooked after the launch, so the spy hears only what follows.
    manager->ChapterUnlocked.Hook(&spy, &UnlockSpy::ChapterUnlocked);
    EXPECT_TRUE(manager->GetChapter(LevelChapter::PlayRoom)->GetUnlocked());
    EXPECT_TRUE(manager->GetChapter(LevelChapter::LivingRoom)->GetUnlocked());
    EXPECT_TRUE(manager->GetChapter(LevelChapter::Kitchen)->GetUnlocked());
    EXPECT_EQ(manager->GetChapter(LevelChapter::LivingRoom)->GetStars(), 24);
    // A new star makes the manager look at the sums again, but chapters that were stored as
    // unlocked must not be announced a second time.
    manager->GetChapter(LevelChapter::Kitchen)->GetLevel(0)->SetStars(1);
    EXPECT_TRUE(spy.unlocked.empty());
    manager->ChapterUnlocked.UnHook(&spy, &UnlockSpy::ChapterUnlocked);
}

struct CountSpy
{
    std::vector<int> counts;
    // Asks the manager during the event, so the count must already be up to date when the change
    // is announced.
    void Changed(LevelManager* manager) { counts.push_back(manager->ThreeStarLevelCount()); }
};

TEST_F(LevelManagerTest, ThreeStarCountIsRightStraightAfterARestart)
{
    WriteChapter("Levels_Playroom.txt", "Room", 8);
    WriteChapter("Levels_Livingroom.txt", "Living", 4);
    {
        auto manager = Launch();
        CountSpy spy;
        manager->ThreeStarLevelCountChanged.Hook(&spy, &CountSpy::Changed);
        for (int i = 0; i < 8; ++i)
        {
            Win(manager->GetChapter(LevelChapter::PlayRoom)->GetLevel(i), 3, 100);
        }
        // A better score with the same three stars adds no level to the count, so the spy must not
        // hear a ninth event.
        Win(manager->GetChapter(LevelChapter::PlayRoom)->GetLevel(0), 3, 900);
        EXPECT_EQ(spy.counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        manager->ThreeStarLevelCountChanged.UnHook(&spy, &CountSpy::Changed);
    }
    Restart();

    auto manager = Launch();
    EXPECT_EQ(manager->GetChapter(LevelChapter::PlayRoom)->GetThreeStarLevels(), 8);
    EXPECT_EQ(manager->GetChapter(LevelChapter::LivingRoom)->GetThreeStarLevels(), 0);
    // Correct before any setter is called, so the launch itself counts the stored three-star
    // levels.
    EXPECT_EQ(manager->ThreeStarLevelCount(), 8);

    CountSpy spy;
    manager->ThreeStarLevelCountChanged.Hook(&spy, &CountSpy::Changed);
    LevelChapter* livingRoom = manager->GetChapter(LevelChapter::LivingRoom);
    // Two stars do not make a three-star level, so nothing is announced.
    livingRoom->GetLevel(0)->SetStars(2);
    EXPECT_TRUE(spy.counts.empty());
    livingRoom->GetLevel(0)->SetStars(3);
    livingRoom->GetLevel(1)->SetStars(3);
    // Counting goes on from the eight levels read back. A count that began at zero after the
    // restart would give 1 and 2 here.
    EXPECT_EQ(spy.counts, (std::vector<int>{9, 10}));
    manager->ThreeStarLevelCountChanged.UnHook(&spy, &CountSpy::Changed);
}

TEST_F(LevelManagerTest, ChaptersAreFoundByName)
{
    LevelManager manager;
    EXPECT_EQ(manager.GetChapter(LevelChapter::Kitchen), nullptr);
    // Kitchen is added before PlayRoom on purpose: the map checked below is ordered by chapter
    // name, not by the order of adding.
    manager.AddChapter(LevelChapter::Kitchen,
                       std::make_unique<LevelChapter>("Kitchen", LevelChapter::Kitchen));
    manager.AddChapter(LevelChapter::PlayRoom,
                       std::make_unique<LevelChapter>("PlayRoom", LevelChapter::PlayRoom));
    // Asking for a chapter that was not added gives null, also when others are present.
    EXPECT_EQ(manager.GetChapter(LevelChapter::LivingRoom), nullptr);
    ASSERT_NE(manager.GetChapter(LevelChapter::Kitchen), nullptr);
    EXPECT_EQ(manager.GetChapter(LevelChapter::Kitchen)->GetName(), LevelChapter::Kitchen);
    const auto chapters = manager.GetChapters();
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters.begin()->first, LevelChapter::PlayRoom);
    EXPECT_EQ(chapters.begin()->second, manager.GetChapter(LevelChapter::PlayRoom));
}

TEST_F(LevelManagerTest, ChaptersAreNamedByTheirStoreNamesAndFoundAgainOnlyByThem)
{
    const std::vector<std::pair<LevelChapter::ChapterName, std::string>> names = {
        {LevelChapter::PlayRoom, "PlayRoom"},
        {LevelChapter::LivingRoom, "LivingRoom"},
        {LevelChapter::Kitchen, "Kitchen"}};
    for (const auto& [chapter, name] : names)
    {
        EXPECT_EQ(LevelChapter::StoreName(chapter), name);
        LevelChapter::ChapterName found = LevelChapter::PlayRoom;
        EXPECT_TRUE(LevelChapter::FromStoreName(name, &found)) << name;
        EXPECT_EQ(found, chapter) << name;
    }
    // The match is exact: another case, a trailing space or an unknown name fails. "?" fails too,
    // although StoreName returns it for an unknown chapter.
    for (const std::string text : {"kitchen", "Kitchen ", "", "Attic", "?"})
    {
        // Starts from a value that a successful lookup could also give, to show that a failed one
        // leaves the output untouched.
        LevelChapter::ChapterName found = LevelChapter::LivingRoom;
        EXPECT_FALSE(LevelChapter::FromStoreName(text, &found)) << text;
        EXPECT_EQ(found, LevelChapter::LivingRoom) << text;
    }
    // 3 names none of the three chapters, so the fallback text comes back instead of a null
    // pointer.
    EXPECT_STREQ(LevelChapter::StoreName(static_cast<LevelChapter::ChapterName>(3)), "?");
}

} // namespace

#pragma once

#include "Core/Datarizer.h"
#include "Core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvane
{

class LevelInfo;

// One chapter (room) of the game: the level records read from its level list, the persisted
// sums of their best stars and scores, its persisted unlocked flag and the summed stars of all
// chapters it needs to be unlocked. The values are stored under the chapter's name followed by
// "Stars", "Unlocked" and "Score" and loaded when the chapter is made. The chapter owns its
// records and follows their improvements; once unlocked it stays unlocked. Stored sums below 0
// are read as 0, and the sums of the records saturate at the largest int.
class LevelChapter
{
public:
    enum ChapterName
    {
        PlayRoom = 0,
        LivingRoom = 1,
        Kitchen = 2
    };

    // The name the chapter's values are stored under ("PlayRoom", "LivingRoom", "Kitchen"),
    // which input scripts and reports name it by too; "?" for a value outside the enum.
    static const char* StoreName(ChapterName chapter);
    // The chapter whose store name is the text; false (chapter untouched) when none is.
    static bool FromStoreName(const std::string& text, ChapterName* chapter);

    // Loads the stored values under the name.
    LevelChapter(const std::string& name, ChapterName chapter);
    ~LevelChapter();

    LevelChapter(const LevelChapter&) = delete;
    LevelChapter& operator=(const LevelChapter&) = delete;

    // Raised after the summed stars changed and were saved.
    Events::Event<LevelChapter> StarsChanged;
    Events::Event<LevelChapter> StarsToUnlockChanged;
    // Raised after the summed scores changed and were saved.
    Events::Event<LevelChapter> ScoreChanged;
    // Raised after the chapter was unlocked and saved.
    Events::Event<LevelChapter> UnlockedChanged;
    // Raised when the recount after reading the level list changed the three-star levels.
    Events::Event<LevelChapter> ThreeStarLevelsChanged;

    // Reads the level list: one level file name per line (LF, CR LF and CR line ends), empty
    // lines skipped. A listed file that is missing or empty is left out (logged with the
    // list's name). Each record loads its stored values; the first one is unlocked. Then the
    // levels are chained, the sums counted and the three-star levels recounted. A list that
    // gives no level is logged as an error naming it.
    void UpdateFromFolder(const std::string& listFile);
    // Empty when the level list names at least one level file that is there, else the line
    // UpdateFromFolder logs for it.
    static std::string CheckList(const std::string& listFile);

    // Null for an index outside the list.
    [[nodiscard]] LevelInfo* GetLevel(int index) const;
    int GetMaxLevels() const { return LevelCount(); }
    int LevelCount() const { return static_cast<int>(levels.size()); }
    ChapterName GetName() const { return name; }

    void SetStars(int newStars);
    void SetScore(int newScore);
    // Only unlocking changes the chapter.
    void SetUnlocked(bool newUnlocked);
    // A threshold of 0 unlocks the chapter.
    void SetStarsToUnlock(int newStarsToUnlock);
    // Unlocks the chapter when the summed stars of all chapters reach its threshold.
    void UnlockWithStars(int totalStars);

    int GetStars() const { return stars; }
    bool GetUnlocked() const { return unlocked; }
    int GetStarsToUnlock() const { return starsToUnlock; }
    int GetScore() const { return score; }
    int GetThreeStarLevels() const { return threeStarLevels; }
    // The most stars the chapter can give: three per level.
    int GetTotalStars() const { return 3 * LevelCount(); }

    // SetStars with the sum of the levels' best stars.
    void CountStars();
    // SetScore with the sum of the levels' best scores.
    void CountScore();
    // The levels with exactly three stars.
    int CountThreeStarLevels() const;
    // Links every level to the one after it.
    void ChainLevels();

    void LevelStarsChanged(LevelInfo* level);
    void LevelScoreChanged(LevelInfo* level);

private:
    // Adds the record of one listed level file when the file exists; false when it does not.
    bool AddLevelFile(const std::string& levelFile, const std::string& line);

    std::vector<std::unique_ptr<LevelInfo>> levels;
    ChapterName name = PlayRoom;
    int stars = 0;
    bool unlocked = false;
    int starsToUnlock = 0;
    int threeStarLevels = 0;
    int score = 0;
    Datarizer data;
};

} // namespace Orvane

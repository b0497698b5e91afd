#pragma once

#include "Core/Datarizer.h"
#include "Core/Event.h"

#include <string>

namespace Orvane
{

// The persisted record of one level of a chapter: its file, best stars, best score and whether
// it may be played. The values are stored under the file name without its four-character
// extension followed by "Stars", "Unlocked" and "Score". Stored progress only improves: stars
// and score change only to a better value and an unlocked level stays unlocked. Every change is
// saved before its event is raised. Two live records with the same key stem are logged, since
// they would overwrite each other's progress.
class LevelInfo
{
public:
    // Nothing is read from the store until Load.
    LevelInfo(const std::string& fileName, bool unlocked);
    ~LevelInfo();

    LevelInfo(const LevelInfo&) = delete;
    LevelInfo& operator=(const LevelInfo&) = delete;

    // Raised after a better star count was saved.
    Events::Event<LevelInfo> StarsChanged;
    // Raised after the level was unlocked and saved.
    Events::Event<LevelInfo> UnlockedChanged;
    // Raised after a better score was saved.
    Events::Event<LevelInfo> ScoreChanged;

    // Reads the stored values; a value that is not stored keeps the current one. Stars are
    // 0 to 3 and the score 0 or more: a stored value beyond is taken as the nearest (logged).
    void Load();

    void SetStars(int newStars);
    void SetScore(int newScore);
    // Only unlocking changes the record.
    void SetUnlocked(bool newUnlocked);
    void SetNext(LevelInfo* level) { next = level; }

    const std::string& GetFilename() const { return fileName; }
    int GetStars() const { return stars; }
    bool GetUnlocked() const { return unlocked; }
    int GetScore() const { return score; }
    // The next level of the chapter; null for the last one.
    LevelInfo* GetNext() const { return next; }
    // The start of the stored keys: the file name without its last four characters, or the
    // whole name when it is shorter than that.
    const std::string& GetKeyPrefix() const { return data.prefix; }

private:
    std::string fileName;
    int stars = 0;
    bool unlocked = false;
    int score = 0;
    LevelInfo* next = nullptr;
    Datarizer data;
};

} // namespace Orvane

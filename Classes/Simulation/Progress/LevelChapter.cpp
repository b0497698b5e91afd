/*
 * Builds a chapter's level records from a list file and keeps the chapter's saved totals in step
 * with them. Loading splits the list, adds a record for each usable file, then chains the records
 * and recounts. Later, a change in a record's stars or score comes back through its event and
 * triggers a full recount, which saves and notifies only when the sum differs. Unlocking goes
 * through one setter that ignores requests to lock.
 */
#include "Simulation/Progress/LevelChapter.h"

#include "Simulation/Progress/LevelInfo.h"
#include "Simulation/Progress/StoredRange.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <climits>
#include <sstream>

namespace Orvane
{

namespace
{

// The pieces of the text between separators, empty ones included.
std::vector<std::string> Split(const std::string& text, char separator)
{
    // A separator at the very end adds no empty piece, and an empty text gives none: "a\n\nb\n"
    // split at the line feed yields "a", "" and "b".
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, separator))
    {
        pieces.push_back(piece);
    }
    return pieces;
}

// The text of a level list, read whole.
std::string ListText(const std::string& listFile)
{
    const std::vector<unsigned char> bytes =
        engine::Files::ReadAsset(listFile, engine::Files::DataFileLimit);
    return std::string(bytes.begin(), bytes.end());
}

// Only the size is needed to know a level is there: an empty file, or one too large for the
// level reader, gives no level.
bool IsLevelFile(const std::string& levelFile)
{
    const long long size = engine::Files::Size(engine::Files::FullPath(levelFile));
    // The test for a positive size comes first, so a negative size never reaches the unsigned
    // cast, where it would turn into a huge number.
    return size > 0 && static_cast<unsigned long long>(size) <= engine::Files::DataFileLimit;
}

std::string NoLevelsLine(const std::string& listFile)
{
    return "the level list " + engine::Files::FullPath(listFile) +
           " names no level file that is there";
}

} // namespace

const char* LevelChapter::StoreName(ChapterName chapter)
{
    switch (chapter)
    {
    case PlayRoom:
        return "PlayRoom";
    case LivingRoom:
        return "LivingRoom";
    case Kitchen:
        return "Kitchen";
    }
    return "?";
}

bool LevelChapter::FromStoreName(const std::string& text, ChapterName* chapter)
{
    for (const ChapterName each : {PlayRoom, LivingRoom, Kitchen})
    {
        if (text == StoreName(each))
        {
            *chapter = each;
            return true;
        }
    }
    return false;
}

LevelChapter::LevelChapter(const std::string& name, ChapterName chapter) : name(chapter)
{
    // The members are registered by address and the prefix set before Load, which fills them in
    // place; later Save calls need no arguments for the same reason.
    data.Add("Stars", &stars);
    data.Add("Unlocked", &unlocked);
    data.Add("Score", &score);
    data.prefix = name;
    data.Load();
    // INT_MAX cuts off no int, so in effect only negative stored values are changed.
    stars = StoredRange::Clamp(stars, 0, INT_MAX, name + "Stars");
    score = StoredRange::Clamp(score, 0, INT_MAX, name + "Score");
}

LevelChapter::~LevelChapter() = default;

void LevelChapter::UpdateFromFolder(const std::string& listFile)
{
    const std::string atlasPath = engine::Files::FullPath("Atlas1.png");
    engine::Log::Print(engine::Log::Debug, "ZEP LOG: ", "%s \n Loading level file: %s \n",
                       atlasPath.c_str(), listFile.c_str());

    std::vector<std::string> missing;
    for (const std::string& line : Split(ListText(listFile), '\n'))
    {
        engine::Log::Print(engine::Log::Debug, "ZEP LOG: ", "line exists : %s  \n", line.c_str());
        // The second split handles the carriage returns: "a\r\nb" gives the lines "a\r" and "b",
        // and "a\r" yields just "a". With bare carriage returns the whole list is one line holding
        // many pieces.
        for (const std::string& piece : Split(line, '\r'))
        {
            if (!piece.empty() && !AddLevelFile(piece, line))
            {
                missing.push_back(piece);
            }
        }
    }

    // A list that gives nothing is one line; the files a usable list lacks are named each.
    if (levels.empty())
    {
        engine::Log::Print(engine::Log::Error, "ZEP LOG: ", "%s", NoLevelsLine(listFile).c_str());
        // Leaving here keeps the stored sums; counting zero records would save 0 over the player's
        // stars and score.
        return;
    }
    for (const std::string& levelFile : missing)
    {
        engine::Log::Print(engine::Log::Warn,
                           "ZEP LOG: ", "the level list %s names %s, which is not there",
                           engine::Files::FullPath(listFile).c_str(), levelFile.c_str());
    }
    ChainLevels();
    CountStars();
    CountScore();
    // The stored sums normally match, so CountStars changes nothing after a restart; the
    // three-star levels are counted here so they are right from the start.
    const int counted = CountThreeStarLevels();
    // Example: stored stars 7 and records with 3, 3 and 1 also sum to 7, so SetStars returns early
    // and threeStarLevels is still 0 here; the count of 2 is then taken and announced.
    if (counted != threeStarLevels)
    {
        threeStarLevels = counted;
        ThreeStarLevelsChanged.Invoke(this);
    }
}

std::string LevelChapter::CheckList(const std::string& listFile)
{
    // Stops at the first usable file and makes no records, so a list can be tested without
    // touching any chapter. It splits and tests as UpdateFromFolder does, so both agree on what
    // counts as a level.
    for (const std::string& line : Split(ListText(listFile), '\n'))
    {
        for (const std::string& piece : Split(line, '\r'))
        {
            if (!piece.empty() && IsLevelFile(piece))
            {
                return {};
            }
        }
    }
    return NoLevelsLine(listFile);
}

bool LevelChapter::AddLevelFile(const std::string& levelFile, const std::string& line)
{
    if (!IsLevelFile(levelFile))
    {
        engine::Log::Print(engine::Log::Debug, "ZEP LOG: ", " file not found !! : %s  \n",
                           line.c_str());
        return false;
    }
    engine::Log::Print(engine::Log::Debug, "ZEP LOG: ", "file exists : %s  \n", levelFile.c_str());

    // First means the first file that is usable, not the first line: if the file on line one is
    // missing, the level from line two is the one unlocked.
    const bool first = levels.empty();
    auto level = std::make_unique<LevelInfo>(levelFile, first);
    level->StarsChanged.Hook(this, &LevelChapter::LevelStarsChanged);
    level->ScoreChanged.Hook(this, &LevelChapter::LevelScoreChanged);
    level->Load();
    if (first)
    {
        level->SetUnlocked(true);
    }
    levels.push_back(std::move(level));
    return true;
}

LevelInfo* LevelChapter::GetLevel(int index) const
{
    // Valid indexes run from 0 to LevelCount() - 1. The record returned stays owned by the
    // chapter.
    if (index < 0 || index >= LevelCount())
    {
        return nullptr;
    }
    return levels[static_cast<size_t>(index)].get();
}

void LevelChapter::SetStars(int newStars)
{
    // An unchanged sum causes no save and no event, so recounting is cheap to repeat.
    if (newStars == stars)
    {
        return;
    }
    stars = newStars;
    data.Save();
    // Recounted before the event, so listeners to StarsChanged read a three-star count that
    // matches the new sum.
    threeStarLevels = CountThreeStarLevels();
    StarsChanged.Invoke(this);
}

void LevelChapter::SetScore(int newScore)
{
    if (newScore == score)
    {
        return;
    }
    score = newScore;
    data.Save();
    ScoreChanged.Invoke(this);
}

void LevelChapter::SetUnlocked(bool newUnlocked)
{
    // A request to lock is dropped, which lets callers pass the result of a comparison directly.
    if (!newUnlocked || unlocked)
    {
        return;
    }
    unlocked = true;
    data.Save();
    UnlockedChanged.Invoke(this);
}

void LevelChapter::SetStarsToUnlock(int newStarsToUnlock)
{
    if (newStarsToUnlock == starsToUnlock)
    {
        return;
    }
    starsToUnlock = newStarsToUnlock;
    StarsToUnlockChanged.Invoke(this);
    // A threshold other than 0 passes false, which SetUnlocked ignores, so raising the threshold
    // cannot close an open chapter.
    SetUnlocked(starsToUnlock == 0);
}

void LevelChapter::UnlockWithStars(int totalStars)
{
    // Reaching the threshold exactly is enough: with 30 needed, 29 changes nothing and 30 unlocks.
    SetUnlocked(totalStars >= starsToUnlock);
}

void LevelChapter::CountStars()
{
    long long sum = 0;
    for (const auto& level : levels)
    {
        sum += level->GetStars();
    }
    SetStars(StoredRange::Saturate(sum));
}

void LevelChapter::CountScore()
{
    // Summed in a wider type so that it cannot wrap before saturating: two scores of 2000000000
    // make 4000000000, which is stored as 2147483647.
    long long sum = 0;
    for (const auto& level : levels)
    {
        sum += level->GetScore();
    }
    SetScore(StoredRange::Saturate(sum));
}

int LevelChapter::CountThreeStarLevels() const
{
    int count = 0;
    for (const auto& level : levels)
    {
        if (level->GetStars() == 3)
        {
            ++count;
        }
    }
    return count;
}

void LevelChapter::ChainLevels()
{
    for (size_t i = 0; i < levels.size(); ++i)
    {
        // With three levels, 0 links to 1, 1 to 2, and 2 to null, which ends the chain. The raw
        // pointers stay good if the vector grows, because the records themselves do not move.
        levels[i]->SetNext(i + 1 < levels.size() ? levels[i + 1].get() : nullptr);
    }
}

void LevelChapter::LevelStarsChanged(LevelInfo*)
{
    // The event carries the record but not its old value, so the whole sum is taken again instead
    // of adding a difference.
    CountStars();
}

void LevelChapter::LevelScoreChanged(LevelInfo*)
{
    CountScore();
}

} // namespace Orvane

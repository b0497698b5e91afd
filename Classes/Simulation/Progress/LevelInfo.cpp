/*
 * Ties a level's stars, score and unlocked flag to stored keys and lets the setters only raise
 * them. The constructor registers the addresses of the fields and sets the key stem, so Load can
 * later overwrite the fields and clamp the two numbers. A process-wide multiset of key stems is
 * shared by the records: each enters its stem when built and takes it out when destroyed.
 */
#include "Simulation/Progress/LevelInfo.h"

#include "Simulation/Progress/StoredRange.h"
#include "engine/base/Log.h"

#include <climits>

#include <set>

namespace Orvane
{

namespace
{

// The key stems of every live record, to catch two records sharing their stored keys.
std::multiset<std::string>& LiveKeyPrefixes()
{
    static std::multiset<std::string> prefixes;
    return prefixes;
}

std::string KeyPrefixOf(const std::string& fileName)
{
    // "Room07.txt" gives "Room07", so its stars are stored as "Room07Stars". Without the length
    // test, size() - 4 would wrap round to a huge unsigned number for a shorter name.
    return fileName.size() < 4 ? fileName : fileName.substr(0, fileName.size() - 4);
}

} // namespace

LevelInfo::LevelInfo(const std::string& fileName, bool unlocked)
    : fileName(fileName), unlocked(unlocked)
{
    data.Add("Stars", &stars);
    // The parameter hides the field here; without this-> the address of a parameter that ends with
    // the constructor would be registered.
    data.Add("Unlocked", &this->unlocked);
    data.Add("Score", &score);
    data.prefix = KeyPrefixOf(fileName);

    std::multiset<std::string>& prefixes = LiveKeyPrefixes();
    if (prefixes.count(data.prefix) > 0)
    {
        engine::Log::Print(engine::Log::Warn, "ZEP LOG: ",
                           "level %s shares its stored keys \"%s...\" with another level",
                           fileName.c_str(), data.prefix.c_str());
    }
    prefixes.insert(data.prefix);
}

LevelInfo::~LevelInfo()
{
    std::multiset<std::string>& prefixes = LiveKeyPrefixes();
    auto found = prefixes.find(data.prefix);
    if (found != prefixes.end())
    {
        // Erasing by iterator removes a single entry; erasing by value would also drop the stem of
        // another live record with the same keys.
        prefixes.erase(found);
    }
}

void LevelInfo::Load()
{
    data.Load();
    stars = StoredRange::Clamp(stars, 0, StoredRange::MaxStars, data.prefix + "Stars");
    score = StoredRange::Clamp(score, 0, INT_MAX, data.prefix + "Score");
}

void LevelInfo::SetStars(int newStars)
{
    if (newStars <= stars)
    {
        return;
    }
    stars = newStars;
    data.Save();
    StarsChanged.Invoke(this);
}

void LevelInfo::SetScore(int newScore)
{
    if (newScore <= score)
    {
        return;
    }
    score = newScore;
    data.Save();
    ScoreChanged.Invoke(this);
}

void LevelInfo::SetUnlocked(bool newUnlocked)
{
    if (!newUnlocked || unlocked)
    {
        return;
    }
    unlocked = true;
    data.Save();
    UnlockedChanged.Invoke(this);
}

} // namespace Orvane

/*
 * Writes a fixed set of flags and numbers into a store and later compares a freshly opened store
 * with the same two tables. Seed and Changes both walk those tables, so a value added there is
 * written and checked without further code.
 */
#include "support/StoredProgress.h"

#include "engine/base/UserDefaults.h"

namespace StoredProgress
{

namespace
{

struct Flag
{
    const char* key;
    bool value;
};

struct Number
{
    const char* key;
    int value;
};

// The values are mixed on purpose of the check: a false flag shows up when a store falls back to
// true, and the true ones when it falls back to false.
const Flag Flags[] = {{"PlayerDataMusic", true},
                      {"PlayerDataSound", false},
                      {"Begin1Unlocked", true},
                      {"Begin2Unlocked", true},
                      {"PlayRoomUnlocked", true}};
const Number Numbers[] = {
    {"Begin1Stars", 2}, {"Begin1Score", 1500}, {"PlayRoomStars", 2}, {"PlayRoomScore", 1500}};

} // namespace

bool Seed(engine::UserDefaults& store)
{
    for (const Flag& flag : Flags)
    {
        store.SetBool(flag.key, flag.value);
    }
    for (const Number& number : Numbers)
    {
        store.SetInt(number.key, number.value);
    }
    // The setters report nothing here, so the flush is the one place where a failure shows.
    return store.Flush();
}

std::vector<std::string> Changes(const std::string& folder)
{
    const engine::UserDefaults store(folder);
    std::vector<std::string> changes;
    for (const Flag& flag : Flags)
    {
        // Read with the other value as the default, so a missing key shows too.
        if (store.GetBool(flag.key, !flag.value) != flag.value)
        {
            changes.push_back(std::string(flag.key) + " is no longer " +
                              (flag.value ? "true" : "false"));
        }
    }
    for (const Number& number : Numbers)
    {
        // No expected number is -1, so a missing key is reported too, as in "Begin1Score is -1
        // instead of 1500".
        const int now = store.GetInt(number.key, -1);
        if (now != number.value)
        {
            changes.push_back(std::string(number.key) + " is " + std::to_string(now) +
                              " instead of " + std::to_string(number.value));
        }
    }
    return changes;
}

} // namespace StoredProgress

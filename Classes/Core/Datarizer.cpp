/*
 * Moves registered fields to and from the user-defaults store. Add files each pointer into one of
 * four maps by type; Load and Save walk those maps through the same Read and Write methods that
 * callers can use directly with a key. These fetch the store anew on each call and put prefix
 * before the key, so prefix must be the same when loading as when saving. A registered field must
 * still be alive at each Load or Save.
 */
#include "Core/Datarizer.h"

#include "Core/IUserDefaults.h"

namespace Orvane
{

namespace
{

template <class V> void Register(std::map<std::string, V*>& table, const std::string& key, V* field)
{
    // Null is dropped here, so Load and Save can dereference every entry unchecked; a null for a
    // known key leaves the earlier pointer in place.
    if (field != nullptr)
    {
        table[key] = field;
    }
}

} // namespace

void Datarizer::Add(const std::string& key, bool* field)
{
    Register(bools, key, field);
}

void Datarizer::Add(const std::string& key, int* field)
{
    // The tables do not check each other: "x" added as an int and as a float stays in both, and
    // Save writes prefix + "x" twice, the float last.
    Register(ints, key, field);
}

void Datarizer::Add(const std::string& key, float* field)
{
    Register(floats, key, field);
}

void Datarizer::Add(const std::string& key, std::string* field)
{
    Register(strings, key, field);
}

void Datarizer::Load()
{
    for (auto& entry : bools)
    {
        *entry.second = ReadBool(entry.first, *entry.second);
    }
    for (auto& entry : ints)
    {
        *entry.second = ReadInt(entry.first, *entry.second);
    }
    for (auto& entry : floats)
    {
        *entry.second = ReadFloat(entry.first, *entry.second);
    }
    for (auto& entry : strings)
    {
        *entry.second = ReadString(entry.first, *entry.second);
    }
}

void Datarizer::Save()
{
    for (auto& entry : bools)
    {
        Write(entry.first, *entry.second);
    }
    for (auto& entry : ints)
    {
        Write(entry.first, *entry.second);
    }
    for (auto& entry : floats)
    {
        Write(entry.first, *entry.second);
    }
    for (auto& entry : strings)
    {
        Write(entry.first, *entry.second);
    }
}

void Datarizer::Write(const std::string& key, bool value)
{
    // Without a store the value is dropped, not kept for a later write.
    if (IUserDefaults* store = IUserDefaults::Instance())
    {
        store->SetBool(prefix + key, value);
    }
}

void Datarizer::Write(const std::string& key, int value)
{
    if (IUserDefaults* store = IUserDefaults::Instance())
    {
        store->SetInt(prefix + key, value);
    }
}

void Datarizer::Write(const std::string& key, float value)
{
    if (IUserDefaults* store = IUserDefaults::Instance())
    {
        store->SetFloat(prefix + key, value);
    }
}

void Datarizer::Write(const std::string& key, const std::string& value)
{
    if (IUserDefaults* store = IUserDefaults::Instance())
    {
        store->SetString(prefix + key, value);
    }
}

void Datarizer::Write(const std::string& key, const char* value)
{
    // The explicit std::string selects the string overload; passing the bare pointer would call
    // this one again without end. Null becomes empty text because a std::string cannot be built
    // from null.
    Write(key, std::string(value != nullptr ? value : ""));
}

bool Datarizer::ReadBool(const std::string& key, bool defaultValue) const
{
    // Without a store the default comes back, so Load then leaves the fields unchanged.
    IUserDefaults* store = IUserDefaults::Instance();
    return store != nullptr ? store->GetBool(prefix + key, defaultValue) : defaultValue;
}

int Datarizer::ReadInt(const std::string& key, int defaultValue) const
{
    IUserDefaults* store = IUserDefaults::Instance();
    return store != nullptr ? store->GetInt(prefix + key, defaultValue) : defaultValue;
}

float Datarizer::ReadFloat(const std::string& key, float defaultValue) const
{
    IUserDefaults* store = IUserDefaults::Instance();
    return store != nullptr ? store->GetFloat(prefix + key, defaultValue) : defaultValue;
}

std::string Datarizer::ReadString(const std::string& key, const std::string& defaultValue) const
{
    IUserDefaults* store = IUserDefaults::Instance();
    return store != nullptr ? store->GetString(prefix + key, defaultValue) : defaultValue;
}

void Datarizer::Clear()
{
    // Only the pointers go; the fields, the stored values and prefix stay.
    bools.clear();
    ints.clear();
    floats.clear();
    strings.clear();
}

} // namespace Orvane

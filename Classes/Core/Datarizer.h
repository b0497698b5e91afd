#pragma once

#include <map>
#include <string>

namespace Orvane
{

// Persists chosen fields of its owner in the process-wide user-defaults store, each under
// prefix + key (joined with nothing between). The owner registers pointers to its own fields,
// loads once when set up and saves the whole group whenever one field changes. The fields are
// not owned; a Datarizer is not copyable, so neither is its owner.
class Datarizer
{
public:
    Datarizer() = default;
    Datarizer(const Datarizer&) = delete;
    Datarizer& operator=(const Datarizer&) = delete;

    // Registers a field under key; a key already in that type's table gets the new pointer.
    void Add(const std::string& key, bool* field);
    void Add(const std::string& key, int* field);
    void Add(const std::string& key, float* field);
    void Add(const std::string& key, std::string* field);

    // Sets every field to its stored value, the field's current value standing in for a
    // missing key. Order: bools, ints, floats, strings, each by ascending key.
    void Load();
    // Writes every field, in the same order as Load.
    void Save();

    void Write(const std::string& key, bool value);
    void Write(const std::string& key, int value);
    void Write(const std::string& key, float value);
    void Write(const std::string& key, const std::string& value);
    // Text is stored as a string (not as the bool a pointer would otherwise turn into).
    void Write(const std::string& key, const char* value);

    bool ReadBool(const std::string& key, bool defaultValue) const;
    int ReadInt(const std::string& key, int defaultValue) const;
    float ReadFloat(const std::string& key, float defaultValue) const;
    std::string ReadString(const std::string& key, const std::string& defaultValue) const;

    // Forgets every registered field.
    void Clear();

    std::string prefix;

private:
    std::map<std::string, bool*> bools;
    std::map<std::string, int*> ints;
    std::map<std::string, float*> floats;
    std::map<std::string, std::string*> strings;
};

} // namespace Orvane

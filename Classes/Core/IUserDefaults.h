#pragma once

#include <string>

namespace Orvane
{

// The persisted key/value store the game keeps its progress in. The engine's user defaults
// stand behind it; the core and the simulation see only this interface.
class IUserDefaults
{
public:
    virtual ~IUserDefaults() = default;

    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;

    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // The process-wide store; set once at start (and by tests), not owned.
    static IUserDefaults* Instance();
    static void SetInstance(IUserDefaults* store);
};

} // namespace Orvane

#pragma once

#include "Core/IUserDefaults.h"

namespace engine
{
class UserDefaults;
}

namespace Orvane
{

// The game's key/value store backed by the engine's persistent user defaults. Writes go to the
// engine store at once; the engine decides when they reach the disk.
class EngineUserDefaults : public IUserDefaults
{
public:
    // Over the given store (not owned; it must outlive this object).
    explicit EngineUserDefaults(engine::UserDefaults& store);
    // Over the engine's process-wide store.
    EngineUserDefaults();

    bool GetBool(const std::string& key, bool defaultValue) override;
    int GetInt(const std::string& key, int defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;

    void SetBool(const std::string& key, bool value) override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

private:
    engine::UserDefaults& store;
};

} // namespace Orvane

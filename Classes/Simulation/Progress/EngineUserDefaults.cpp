/*
 * Passes each typed read and write straight to the engine's store under the same key, keeping no
 * copy here. Reads therefore see what the store holds at that moment, and the default is handed on
 * with the key.
 */
#include "Simulation/Progress/EngineUserDefaults.h"

#include "engine/base/UserDefaults.h"

namespace Orvane
{

EngineUserDefaults::EngineUserDefaults(engine::UserDefaults& store) : store(store) {}

// A reference member is bound on construction and cannot be switched later, so the constructor
// chosen settles the store for good.
EngineUserDefaults::EngineUserDefaults() : store(engine::UserDefaults::Shared()) {}

bool EngineUserDefaults::GetBool(const std::string& key, bool defaultValue)
{
    return store.GetBool(key, defaultValue);
}

int EngineUserDefaults::GetInt(const std::string& key, int defaultValue)
{
    return store.GetInt(key, defaultValue);
}

float EngineUserDefaults::GetFloat(const std::string& key, float defaultValue)
{
    return store.GetFloat(key, defaultValue);
}

std::string EngineUserDefaults::GetString(const std::string& key, const std::string& defaultValue)
{
    return store.GetString(key, defaultValue);
}

void EngineUserDefaults::SetBool(const std::string& key, bool value)
{
    store.SetBool(key, value);
}

void EngineUserDefaults::SetInt(const std::string& key, int value)
{
    store.SetInt(key, value);
}

void EngineUserDefaults::SetFloat(const std::string& key, float value)
{
    store.SetFloat(key, value);
}

void EngineUserDefaults::SetString(const std::string& key, const std::string& value)
{
    store.SetString(key, value);
}

} // namespace Orvane

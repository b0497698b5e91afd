#pragma once

#include <string>

#include "Simulation/Progress/EngineUserDefaults.h"

// The engine's store with every bool and int write counted, so a test can tell whether
// anything was written.
class CountingStore : public Orvane::EngineUserDefaults
{
public:
    using EngineUserDefaults::EngineUserDefaults;

    void SetBool(const std::string& key, bool value) override
    {
        ++writes;
        EngineUserDefaults::SetBool(key, value);
    }
    void SetInt(const std::string& key, int value) override
    {
        ++writes;
        EngineUserDefaults::SetInt(key, value);
    }

    int writes = 0;
};

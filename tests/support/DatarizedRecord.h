#pragma once

#include <string>

#include "Core/Datarizer.h"

// An owner of persisted fields like the chapter and profile records: one field of each kind the
// store knows, added to its datarizer under the given prefix. Nothing is loaded or saved until
// the test asks.
struct DatarizedRecord
{
    explicit DatarizedRecord(const std::string& prefix)
    {
        data.prefix = prefix;
        data.Add("Unlocked", &unlocked);
        data.Add("Stars", &stars);
        data.Add("Score", &score);
        data.Add("Ratio", &ratio);
        data.Add("Name", &name);
    }

    bool unlocked = false;
    int stars = 0;
    int score = 0;
    float ratio = 0.5f;
    std::string name = "none";
    Orvane::Datarizer data;
};

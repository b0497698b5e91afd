#pragma once

#include <string>

#include "LevelReport.h"
#include "Simulation/Progress/LevelChapter.h"

namespace LevelCheck
{

// Checks one level file as the chapter's level of the given index: the authoring rules, the
// start, the tutorial's needs and the stability on one fresh load, then the solver on another,
// seeded with seed so that its result repeats.
class LevelChecker
{
public:
    struct Settings
    {
        unsigned seed = 1;
        // Child processes the solver may run at a time.
        int jobs = 1;
    };

    static LevelReport Check(const std::string& file, Orvane::LevelChapter::ChapterName chapter,
                             int index, const Settings& settings);
};

} // namespace LevelCheck

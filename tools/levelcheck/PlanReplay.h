#pragma once

#include <string>

#include "Plan.h"
#include "Simulation/Progress/LevelChapter.h"

namespace LevelCheck
{

// Plays a plan again in a fresh player as the desktop program will play it from an input script:
// the level opened as the level page opens it and entered as the game enters it, every move
// (with the aim as printed) made after the scene came to rest and a moment more, every tip the
// tutorial shows taken away with a tap, and the result looked at once the last shot has come to
// rest. The script holds the same moves at the same frames of the program's fixed frame time.
class PlanReplay
{
public:
    struct Result
    {
        bool won = false;
        int stars = 0;
        std::string script;
        // The script's time from which the program finds the level finished, the check having
        // finished it in the frame before; -1 when the replay did not finish it.
        double finishedAt = -1.0;
    };

    // The aim vector as the report prints it (4 decimals), which is what the script pulls.
    static b2Vec2 PrintedAim(const Step& step);

    static Result Run(const std::string& file, Orvane::LevelChapter::ChapterName chapter, int index,
                      const Plan& plan);
};

} // namespace LevelCheck

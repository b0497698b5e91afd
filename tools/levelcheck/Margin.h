#pragma once

#include <string>

#include "Plan.h"
#include "Simulation/Progress/LevelChapter.h"

namespace LevelCheck
{

class LevelPlayer;

// A human's margin: how much a win survives an aim that is not quite the planned one. A plan's
// last shot is tried again over the 9 x 9 shots around its aim (+-4 degrees, +-0.4 pull) from the
// state the earlier shots leave; the first shot is tried over a fine grid of the whole forward
// quarter. Every try runs in a child process (ForkPool) from the same state.
class Margin
{
public:
    static constexpr int Side = 9;
    static constexpr int Around = Side * Side;
    static constexpr float AngleSpread = 4.0f;
    static constexpr float PowerSpread = 0.4f;
    // A win counts when at least this share of the shots around it win too.
    static constexpr float RobustShare = 0.25f;

    struct Result
    {
        int wins = 0;
        // Shots around that win with at least the plan's stars.
        int keepStars = 0;
    };

    // The shots around the plan's last aim, played after its earlier shots as it plays them.
    static Result AroundLastShot(const std::string& file, Orvane::LevelChapter::ChapterName chapter,
                                 int index, const Plan& plan, int jobs);
    // The first shots of the fine grid (0-90 degrees every 1.5, 13 pulls) from the resting start
    // of the player: how many win at once, and the lessons some of those wins did without.
    static int GridShots();
    static Found GridWins(LevelPlayer& player, int jobs, int& wins);
};

} // namespace LevelCheck

#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "LevelReport.h"

namespace LevelCheck
{

// The measures of the checked set as a whole: how the difficulty (the expected shots) climbs
// through each chapter, what the stars reward, and whether a player who takes the fewest-shots
// plan's stars everywhere unlocks the chapters. Measure() only counts; Findings() names the
// rules the figures break, as "climb" and "stars" findings.
class SetMeasures
{
public:
    // The least rank correlation of the expected shots with the level number in a chapter.
    static constexpr float LeastClimb = 0.6f;
    // The first levels of the play room stay gentle: a player whose aim scatters wins each in
    // at most this many shots on average (they need 1.3 to 2.3 when this rule was set).
    static constexpr int GentleLevels = 5;
    static constexpr float GentleExpected = 2.5f;

    struct Chapter
    {
        int levels = 0;
        float climb = 0.0f;
        float median = 0.0f;
        // The fewest-shots plan's stars of the chapter's levels, and of all chapters up to it.
        int stars = 0;
        int starsSoFar = 0;
        // The summed stars of the chapters before that the game asks to unlock this one.
        int starsToUnlock = 0;
    };

    struct Finding
    {
        std::string rule;
        // The chapter, level or "the set" that breaks it, and how.
        std::string where;
        std::string text;
    };

    Chapter chapter[3];
    // The expected shots of the play room's first levels, in order.
    std::vector<float> gentle;
    int levels = 0;
    // Levels where the fewest-shots plan takes fewer than three stars while a three-star plan
    // exists, so three stars need points beyond the quickest win.
    int threeStarsNeedPoints = 0;
    // Levels whose fewest-shots plan takes at least two stars.
    int twoStarsAtOnce = 0;
    // The file and stars of each level whose fewest-shots plan takes fewer than two stars.
    std::vector<std::pair<std::string, int>> belowTwoStars;

    // The reports in list order and the stars the game asks to unlock each chapter.
    static SetMeasures Measure(const std::vector<LevelReport>& reports,
                               const int (&starsToUnlock)[3]);

    std::vector<Finding> Findings() const;
    void Print(FILE* out) const;

    // A level's expected shots; one more than its shots when no shot around its plan wins, so
    // such a level ranks as the hardest.
    static float Expected(const LevelReport& report);
    // Spearman's rank correlation of the values with their positions (1, 2, ...), ties taking
    // their mean rank; 0 when the values do not vary or are fewer than two.
    static float RankCorrelation(const std::vector<float>& values);
    static float Median(std::vector<float> values);
};

} // namespace LevelCheck

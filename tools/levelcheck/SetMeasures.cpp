/*
 * Turns the level reports into figures for each chapter and for the whole set, then judges and
 * prints them. Measure() fills the object, first chapter by chapter and then over all reports;
 * Findings() and Print() only read it, so they say something useful only after Measure(). The star
 * total runs on from chapter to chapter, so the chapters are handled in the order 0, 1, 2, and
 * what a player holds on entering a chapter is read from the one before it. The statistics
 * beneath, ranks, correlation and median, work on plain lists of floats in level order.
 */
#include "SetMeasures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "ShippedSet.h"

namespace LevelCheck
{

namespace
{

// The ranks of the values from 1, ties sharing the mean of the ranks they span.
std::vector<float> Ranks(const std::vector<float>& values)
{
    // Indexes are sorted instead of the values, so each rank can be written back to its value's
    // own place. The values 3, 1, 3 give the order 1 and then 0 and 2 (either way round), and the
    // ranks 2.5, 1, 2.5.
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(),
              [&values](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<float> ranks(values.size());
    for (size_t first = 0; first < order.size();)
    {
        size_t last = first;
        // Only exactly equal floats tie; last ends on the final place of the group that starts at
        // first.
        while (last + 1 < order.size() && values[order[last + 1]] == values[order[first]])
        {
            ++last;
        }
        // The places count from 0 and the ranks from 1, hence the added 1: a tie over places 1 and
        // 2 gets (1 + 2) / 2 + 1 = 2.5.
        const float rank = float(first + last) / 2.0f + 1.0f;
        for (size_t i = first; i <= last; ++i)
        {
            ranks[order[i]] = rank;
        }
        first = last + 1;
    }
    return ranks;
}

std::string Format(const char* format, double a, double b)
{
    // Text beyond 199 characters is cut off. The format may take at most two values, both as
    // doubles.
    char text[200];
    std::snprintf(text, sizeof(text), format, a, b);
    return text;
}

} // namespace

float SetMeasures::Expected(const LevelReport& report)
{
    const float expected = report.ExpectedShots();
    // Zero or less is taken as no estimate. A level with 3 shots then counts as 4 instead of
    // sinking to the easy end of the ranking.
    return expected > 0.0f ? expected : float(report.shots + 1);
}

float SetMeasures::RankCorrelation(const std::vector<float>& values)
{
    if (values.size() < 2)
    {
        return 0.0f;
    }
    const std::vector<float> ranks = Ranks(values);
    // Pearson's correlation of the ranks with the positions, whose ranks are 1..n.
    const double n = double(values.size());
    // Both lists share this mean, because tied ranks keep the sum of the ranks they replace.
    const double mean = (n + 1.0) / 2.0;
    double covariance = 0.0;
    double spread = 0.0;
    double positionSpread = 0.0;
    for (size_t i = 0; i < ranks.size(); ++i)
    {
        const double position = double(i + 1) - mean;
        const double rank = double(ranks[i]) - mean;
        covariance += position * rank;
        spread += rank * rank;
        positionSpread += position * position;
    }
    // When all values tie, every rank equals the mean and the spread is 0, which would make the
    // division below 0 / 0.
    if (spread <= 0.0)
    {
        return 0.0f;
    }
    // For the values 1, 3, 2 the covariance is 1 and both spreads are 2, so the result is 1 / 2 =
    // 0.5.
    return float(covariance / std::sqrt(spread * positionSpread));
}

float SetMeasures::Median(std::vector<float> values)
{
    if (values.empty())
    {
        return 0.0f;
    }
    // The list came by value, so the caller's stays in level order; Measure() still needs that
    // order for the gentle levels.
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // An even count has no middle value, so the two around the middle are averaged: 1, 2, 4, 9
    // gives 3.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0f;
}

SetMeasures SetMeasures::Measure(const std::vector<LevelReport>& reports,
                                 const int (&starsToUnlock)[3])
{
    SetMeasures measures;
    measures.levels = static_cast<int>(reports.size());
    int starsSoFar = 0;
    for (int room = 0; room < 3; ++room)
    {
        Chapter& chapter = measures.chapter[room];
        std::vector<const LevelReport*> levels;
        for (const LevelReport& report : reports)
        {
            if (report.chapter == room)
            {
                levels.push_back(&report);
            }
        }
        // The climb compares each value with its position, so the levels must stand in index order
        // whatever the order of the reports.
        std::sort(levels.begin(), levels.end(),
                  [](const LevelReport* a, const LevelReport* b) { return a->index < b->index; });
        std::vector<float> expected;
        for (const LevelReport* level : levels)
        {
            expected.push_back(Expected(*level));
            chapter.stars += level->plan.won ? level->plan.stars : 0;
        }
        chapter.levels = static_cast<int>(levels.size());
        chapter.climb = RankCorrelation(expected);
        chapter.median = Median(expected);
        chapter.starsToUnlock = starsToUnlock[room];
        // Added after the chapter's own stars are summed, so starsSoFar includes this chapter.
        starsSoFar += chapter.stars;
        chapter.starsSoFar = starsSoFar;
        if (room == 0)
        {
            // Cut only now, since the climb and the median above need all levels. The minimum
            // keeps resize from padding a short chapter with zeros.
            expected.resize(std::min(expected.size(), size_t(GentleLevels)));
            measures.gentle = expected;
        }
    }
    for (const LevelReport& report : reports)
    {
        const int stars = report.plan.won ? report.plan.stars : 0;
        // A level without a won plan has 0 stars here, so it counts too if its best plan takes
        // three.
        if (stars < 3 && report.best.won && report.best.stars == 3)
        {
            ++measures.threeStarsNeedPoints;
        }
        if (stars >= 2)
        {
            ++measures.twoStarsAtOnce;
        }
        else
        {
            measures.belowTwoStars.push_back({report.file, stars});
        }
    }
    return measures;
}

std::vector<SetMeasures::Finding> SetMeasures::Findings() const
{
    std::vector<Finding> findings;
    for (int room = 0; room < 3; ++room)
    {
        const Chapter& one = chapter[room];
        const std::string name = ShippedSet::ChapterName(room);
        // An empty chapter has a climb of 0 and would otherwise be reported for it.
        if (one.levels == 0)
        {
            continue;
        }
        if (one.climb < LeastClimb)
        {
            findings.push_back({"climb", name,
                                Format("the expected shots rise with the level number by a "
                                       "rank correlation of %.2f, less than %.2f",
                                       one.climb, LeastClimb)});
        }
        // An equal median is reported too. An empty chapter before is left out, as its median of 0
        // says nothing.
        if (room > 0 && chapter[room - 1].levels > 0 && one.median <= chapter[room - 1].median)
        {
            findings.push_back({"climb", name,
                                Format("its median of the expected shots, %.2f, is not above "
                                       "the chapter before's %.2f",
                                       one.median, chapter[room - 1].median)});
        }
        // No such guard is needed here: an empty chapter still carries the star total of those
        // before it.
        if (room > 0 && chapter[room - 1].starsSoFar < one.starsToUnlock)
        {
            findings.push_back({"stars", name,
                                "the fewest-shots plans of the chapters before take " +
                                    std::to_string(chapter[room - 1].starsSoFar) +
                                    " stars, fewer than the " + std::to_string(one.starsToUnlock) +
                                    " that unlock it"});
        }
    }
    for (size_t i = 0; i < gentle.size(); ++i)
    {
        if (gentle[i] > GentleExpected)
        {
            findings.push_back(
                {"climb", std::string(ShippedSet::ChapterName(0)) + " " + std::to_string(i + 1),
                 Format("a first level expects %.2f shots, more than %.2f", gentle[i],
                        GentleExpected)});
        }
    }
    // Two thirds in whole numbers, without rounding: of 7 levels, 5 are enough (15 against 14) and
    // 4 are not (12).
    if (levels > 0 && threeStarsNeedPoints * 3 < levels * 2)
    {
        findings.push_back({"stars", "the set",
                            "three stars need points beyond the quickest win on " +
                                std::to_string(threeStarsNeedPoints) + " of " +
                                std::to_string(levels) + " levels, fewer than two thirds"});
    }
    for (const auto& [file, stars] : belowTwoStars)
    {
        findings.push_back({"stars", file,
                            "the fewest-shots plan takes " + std::to_string(stars) + " star" +
                                (stars == 1 ? "" : "s") + ", fewer than two"});
    }
    return findings;
}

void SetMeasures::Print(FILE* out) const
{
    std::fprintf(out,
                 "set: expected shots by chapter (climb: rank correlation with the level "
                 "number, at least %.2f; medians rising):\n",
                 LeastClimb);
    for (int room = 0; room < 3; ++room)
    {
        std::fprintf(out, "set:   %-10s %2d levels  climb %5.2f  median %5.2f\n",
                     ShippedSet::ChapterName(room), chapter[room].levels, chapter[room].climb,
                     chapter[room].median);
    }
    std::fprintf(out, "set:   %s 1-%zu, at most %.2f each:", ShippedSet::ChapterName(0),
                 gentle.size(), GentleExpected);
    for (float expected : gentle)
    {
        std::fprintf(out, " %.2f", expected);
    }
    std::fprintf(out, "\n");
    std::fprintf(out,
                 "set: three stars need points beyond the quickest win on %d of %d levels (at "
                 "least two thirds); the fewest-shots plan takes two stars or more on %d\n",
                 threeStarsNeedPoints, levels, twoStarsAtOnce);
    std::fprintf(out, "set: unlocking, by a player who takes the fewest-shots plan's stars on "
                      "every level:\n");
    for (int room = 0; room < 3; ++room)
    {
        const Chapter& one = chapter[room];
        // The first chapter is entered with no stars. Later ones compare the same two numbers as
        // Findings(), so "locked;" here goes with a "stars" finding there, if the chapter has
        // levels.
        const int before = room > 0 ? chapter[room - 1].starsSoFar : 0;
        std::fprintf(out,
                     "set:   %-10s needs %2d, has %3d on entering: %-8s its levels give %2d of "
                     "%2d, %3d in all\n",
                     ShippedSet::ChapterName(room), one.starsToUnlock, before,
                     before >= one.starsToUnlock ? "open;" : "locked;", one.stars, 3 * one.levels,
                     one.starsSoFar);
    }
}

} // namespace LevelCheck

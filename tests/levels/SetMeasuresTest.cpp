#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SetMeasures.h"

using LevelCheck::LevelReport;
using LevelCheck::SetMeasures;

namespace
{

// A level whose fewest-shots plan takes the shots and stars given and wins on the given number
// of the 4 shots around its last aim (-1: the plan does not win).
LevelReport Level(int chapter, int index, int steps, int around, int stars, int bestStars)
{
    LevelReport report;
    std::snprintf(report.file, sizeof(report.file), "C%dL%d.xml", chapter, index);
    report.chapter = chapter;
    report.index = index;
    report.shots = 3;
    report.plan.won = around >= 0;
    report.plan.steps = steps;
    report.plan.stars = stars;
    report.best = report.plan;
    report.best.stars = bestStars;
    report.around = 4;
    report.fewestAround = around;
    return report;
}

bool Has(const std::vector<SetMeasures::Finding>& findings, const std::string& rule,
         const std::string& where)
{
    for (const SetMeasures::Finding& finding : findings)
    {
        if (finding.rule == rule && finding.where == where)
        {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(SetMeasures, RankCorrelationGivesTiesTheirMeanRank)
{
    struct Case
    {
        std::vector<float> values;
        float correlation;
    };
    const Case cases[] = {
        {{1.0f, 2.0f, 3.0f, 4.0f}, 1.0f},
        {{9.0f, 5.0f, 2.0f, 1.0f}, -1.0f},
        // One swapped pair: 1 - 6 * 2 / (4 * 15).
        {{1.0f, 3.0f, 2.0f, 4.0f}, 0.8f},
        // Ranks 1.5, 1.5, 3.5, 3.5 against 1..4: 4 / sqrt(4 * 5).
        {{1.0f, 1.0f, 2.0f, 2.0f}, 0.894427f},
        // Only the order counts, not the distances.
        {{1.0f, 1.1f, 50.0f, 51.0f}, 1.0f},
        {{2.0f, 2.0f, 2.0f}, 0.0f},
        {{5.0f}, 0.0f},
        {{}, 0.0f},
    };
    for (const Case& one : cases)
    {
        EXPECT_NEAR(SetMeasures::RankCorrelation(one.values), one.correlation, 1e-5f)
            << "values " << one.values.size();
    }
}

TEST(SetMeasures, MedianTakesTheMiddleOrTheMeanOfTheTwoMiddleValues)
{
    EXPECT_FLOAT_EQ(SetMeasures::Median({3.0f, 1.0f, 2.0f}), 2.0f);
    EXPECT_FLOAT_EQ(SetMeasures::Median({4.0f, 1.0f, 3.0f, 2.0f}), 2.5f);
    EXPECT_FLOAT_EQ(SetMeasures::Median({5.0f, 2.0f, 2.0f}), 2.0f);
    EXPECT_FLOAT_EQ(SetMeasures::Median({}), 0.0f);
}

TEST(SetMeasures, ChaptersClimbStarsRewardPointsAndTheFewestShotsStarsUnlock)
{
    // Expected shots: 1 shot winning on all 4 around is 1, on 2 of 4 is 2; a second shot adds
    // one; a plan that does not win counts as the level's shots plus one.
    const std::vector<LevelReport> reports = {
        Level(0, 0, 1, 4, 3, 3),  // 1, three stars at once
        Level(0, 1, 1, 2, 2, 3),  // 2, three stars need points
        Level(0, 2, 1, 4, 2, 3),  // 1, three stars need points
        Level(0, 3, 2, 2, 1, 3),  // 3, three stars need points, one star at once
        Level(0, 4, 1, -1, 0, 0), // 4, no win
        // The living room listed backwards: its levels get easier.
        Level(1, 2, 1, 4, 3, 3), // 1
        Level(1, 1, 1, 2, 3, 3), // 2
        Level(1, 0, 2, 2, 3, 3), // 3
        Level(2, 0, 1, 2, 2, 3), // 2
        Level(2, 1, 2, 2, 2, 3), // 3
        Level(2, 2, 3, 2, 2, 3), // 4
    };
    const int starsToUnlock[3] = {0, 8, 20};
    const SetMeasures measures = SetMeasures::Measure(reports, starsToUnlock);

    EXPECT_FLOAT_EQ(measures.chapter[0].climb,
                    SetMeasures::RankCorrelation({1.0f, 2.0f, 1.0f, 3.0f, 4.0f}));
    EXPECT_FLOAT_EQ(measures.chapter[1].climb, -1.0f);
    EXPECT_FLOAT_EQ(measures.chapter[2].climb, 1.0f);
    const float medians[3] = {2.0f, 2.0f, 3.0f};
    const int stars[3] = {8, 9, 6};
    const int starsSoFar[3] = {8, 17, 23};
    for (int chapter = 0; chapter < 3; ++chapter)
    {
        EXPECT_FLOAT_EQ(measures.chapter[chapter].median, medians[chapter]) << chapter;
        EXPECT_EQ(measures.chapter[chapter].stars, stars[chapter]) << chapter;
        EXPECT_EQ(measures.chapter[chapter].starsSoFar, starsSoFar[chapter]) << chapter;
        EXPECT_EQ(measures.chapter[chapter].starsToUnlock, starsToUnlock[chapter]) << chapter;
    }
    EXPECT_EQ(measures.gentle, (std::vector<float>{1.0f, 2.0f, 1.0f, 3.0f, 4.0f}));
    EXPECT_EQ(measures.levels, 11);
    EXPECT_EQ(measures.threeStarsNeedPoints, 6);
    EXPECT_EQ(measures.twoStarsAtOnce, 9);

    const std::vector<SetMeasures::Finding> findings = measures.Findings();
    EXPECT_FALSE(Has(findings, "climb", "PlayRoom"));
    EXPECT_TRUE(Has(findings, "climb", "LivingRoom")) << "falls, and its median is not above";
    EXPECT_FALSE(Has(findings, "climb", "Kitchen"));
    EXPECT_FALSE(Has(findings, "climb", "PlayRoom 3"));
    EXPECT_TRUE(Has(findings, "climb", "PlayRoom 4"));
    EXPECT_TRUE(Has(findings, "climb", "PlayRoom 5"));
    // 8 stars open the living room at exactly its threshold; 17 do not open the kitchen.
    EXPECT_FALSE(Has(findings, "stars", "LivingRoom"));
    EXPECT_TRUE(Has(findings, "stars", "Kitchen"));
    // 6 of 11 levels is less than two thirds.
    EXPECT_TRUE(Has(findings, "stars", "the set"));
    EXPECT_TRUE(Has(findings, "stars", "C0L3.xml"));
    EXPECT_TRUE(Has(findings, "stars", "C0L4.xml"));
    EXPECT_FALSE(Has(findings, "stars", "C0L1.xml"));
    EXPECT_EQ(findings.size(), 8u);
}

TEST(SetMeasures, ASetThatMeetsTheRulesHasNoFindings)
{
    std::vector<LevelReport> reports;
    for (int chapter = 0; chapter < 3; ++chapter)
    {
        for (int index = 0; index < 3; ++index)
        {
            // Harder by level and by chapter; two stars at once, three for points.
            reports.push_back(Level(chapter, index, 1 + chapter, 4 - index, 2, 3));
        }
    }
    const int starsToUnlock[3] = {0, 6, 12};
    EXPECT_TRUE(SetMeasures::Measure(reports, starsToUnlock).Findings().empty());
}

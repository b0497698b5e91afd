#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "Plan.h"

namespace LevelCheck
{

// Everything the check found out about one level. Plain data with fixed-size texts, so a
// level checked in a child process can send it back as bytes.
struct LevelReport
{
    char file[96] = {};
    char name[96] = {};
    int chapter = 0;
    int index = 0;
    int shots = 0;
    int scoreFor2Stars = 0;
    int scoreFor3Stars = 0;
    // The solver's win with the fewest shots, its richest win, and its share of wins among the
    // sampled first shots.
    Plan plan;
    Plan best;
    int sampled = 0;
    int sampledWins = 0;
    // The shots around the printed plans' last aims that win (-1: not tried), and those that
    // keep the plan's stars; the fine grid's first shots and their wins.
    int around = 0;
    int fewestAround = -1;
    int fewestKeepStars = -1;
    int bestAround = -1;
    int bestKeepStars = -1;
    int grid = 0;
    int gridWins = 0;
    // Lesson bits: what the level holds at its start, what its tips and tutorial scripts
    // teach, what the printed plans used, and what some win (some three-star win) did without.
    unsigned held = 0;
    unsigned taught = 0;
    unsigned winsWithout = 0;
    unsigned threeStarsWithout = 0;
    // The desktop program's input scripts that replay the printed plans (the fewest shots, and
    // the best score when it is printed too); empty where no plan is printed.
    char fewestScript[2048] = {};
    char bestScript[2048] = {};
    // One fault per line.
    char faults[6144] = {};
    // The level design rules the level breaks, one per line as "rule: what".
    char findings[6144] = {};

    void AddFault(const std::string& fault) { Append(faults, sizeof(faults), fault); }
    void AddFinding(const std::string& rule, const std::string& finding)
    {
        Append(findings, sizeof(findings), rule + ": " + finding);
    }

    std::vector<std::string> Faults() const { return Lines(faults); }
    std::vector<std::string> Findings() const { return Lines(findings); }

    // Whether the best-score plan is printed beside the fewest-shots one.
    bool PrintsBest() const { return best.won && best.score > plan.score; }

    static void Append(char* list, std::size_t size, const std::string& line)
    {
        const std::string text = std::string(list) + line + "\n";
        std::snprintf(list, size, "%s", text.c_str());
    }

    static std::vector<std::string> Lines(const char* list)
    {
        std::vector<std::string> lines;
        std::string line;
        for (const char* c = list; *c != '\0'; ++c)
        {
            if (*c == '\n')
            {
                lines.push_back(line);
                line.clear();
            }
            else
            {
                line += *c;
            }
        }
        return lines;
    }

    float Robust() const { return around > 0 ? float(fewestAround) / float(around) : 0.0f; }
    float GridShare() const { return grid > 0 ? float(gridWins) / float(grid) : 0.0f; }

    // What a player can repeat: the shots a player whose last aim scatters evenly over the
    // neighbourhood of the fewest-shots plan needs on average (its earlier shots made as
    // planned, each miss of the last shot costing one more). Negative when no shot around wins.
    float ExpectedShots() const
    {
        if (!plan.won || fewestAround <= 0)
        {
            return -1.0f;
        }
        return float(plan.steps - 1) + 1.0f / Robust();
    }

    float Share() const { return sampled > 0 ? float(sampledWins) / float(sampled) : 0.0f; }

    // How hard the level is: the shots the solver needs beyond the first, plus the share of
    // first shots that miss. A level the solver cannot win counts as its shots.
    float Difficulty() const
    {
        if (!plan.won)
        {
            return float(shots);
        }
        return float(plan.steps - 1) + (1.0f - Share());
    }
};

} // namespace LevelCheck

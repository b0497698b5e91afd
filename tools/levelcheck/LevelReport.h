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
    // One fault per line.
    char faults[6144] = {};

    void AddFault(const std::string& fault)
    {
        std::string text = faults;
        text += fault + "\n";
        std::snprintf(faults, sizeof(faults), "%s", text.c_str());
    }

    std::vector<std::string> Faults() const
    {
        std::vector<std::string> lines;
        std::string line;
        for (const char* c = faults; *c != '\0'; ++c)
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

#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "LevelReport.h"
#include "SetMeasures.h"
#include "Simulation/Progress/LevelChapter.h"

namespace LevelCheck
{

// The game's three level lists and the rules the shipped set must meet as a whole: list entries
// that exist, end in ".xml" and give stored keys that collide with no others; fifteen levels a
// chapter; every level won; three stars on at least 80 % of the levels and the chapters'
// unlocking reachable by the solver's own stars; a difficulty that climbs through each chapter;
// every material, shape, toy, item and pick-up used somewhere; no two levels near copies.
class ShippedSet
{
public:
    struct Entry
    {
        std::string file;
        Orvane::LevelChapter::ChapterName chapter = Orvane::LevelChapter::PlayRoom;
        int index = 0;
    };

    static const int LevelsPerChapter = 15;

    // The entries of the three lists in chapter and list order, as the game splits them.
    static std::vector<Entry> ReadLists();
    static std::vector<std::string> CheckLists(const std::vector<Entry>& entries);
    // Rules over the checked levels of the whole set, in list order.
    static std::vector<std::string> CheckSet(const std::vector<LevelReport>& reports);
    // The set's climb and star measures, against the chapters' unlock thresholds of the game.
    static SetMeasures Measure(const std::vector<LevelReport>& reports);
    // The solver's table: one line per level, then its winning shots.
    static void PrintTable(const std::vector<LevelReport>& reports, FILE* out);

    static const char* ChapterName(int chapter);
};

} // namespace LevelCheck

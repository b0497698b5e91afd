#pragma once

#include <string>
#include <vector>

#include "Simulation/Progress/LevelChapter.h"

namespace LevelCheck
{

class LevelPlayer;

// The rules a level file must keep so that the game plays it as its author meant: what the
// file says (one settings element with a name, shots and both star thresholds, every object
// centre at x >= 0 and y >= 0, bowls wide enough to swim in and of the bowl picture's shape,
// block shapes that fit their material and size, integer tails on tail pick-ups, kitchen
// furniture standing on the floor below the wallpaper's decor strip), what the level reader
// made of it (nothing skipped, no parse error), and where the fish rests (at its start, with
// room above it for the tutorial hand's drop). Each fault is one line of text.
class AuthoringRules
{
public:
    // Rules on the file's text. chapter is where the list puts the level.
    static std::vector<std::string> CheckFile(const std::string& text,
                                              Orvane::LevelChapter::ChapterName chapter);
    // Rules on what the level reader logged while it read the file.
    static std::vector<std::string> CheckReaderLog(const std::vector<std::string>& warnings);
    // Rules on the fish in a freshly loaded level: it comes to rest at its start.
    static std::vector<std::string> CheckStart(LevelPlayer& player);
};

} // namespace LevelCheck

#pragma once

#include <string>
#include <vector>

#include "Simulation/Progress/LevelChapter.h"

namespace LevelCheck
{

class LevelPlayer;

// What the tutorial scripts of a level need from it, checked on the freshly loaded level with
// the game's own scripts running: the bowls and the toys their arrows point at, three toys of a
// kind, something to poke from the start, the pick-ups a power-up lesson points at and what
// that power-up works on, several kinds of pick-up to combine, a hook for the rope lesson, and
// a room wider than one view for the zoom lesson.
class TutorialNeeds
{
public:
    static std::vector<std::string> Check(LevelPlayer& player,
                                          Orvane::LevelChapter::ChapterName chapter, int index);
};

} // namespace LevelCheck

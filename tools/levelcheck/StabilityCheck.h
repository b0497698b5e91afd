#pragma once

#include <string>
#include <vector>

namespace LevelCheck
{

class LevelPlayer;

// Leaves a freshly loaded level alone with every body awake for 20 seconds of play and reports
// each block, toy, item or pick-up that was lost or damaged meanwhile: a level must not break
// itself (stacks crushed by their own weight, toys squashed, firecrackers going off).
class StabilityCheck
{
public:
    static constexpr float Seconds = 20.0f;

    static std::vector<std::string> Run(LevelPlayer& player);

    // The start of a freshly loaded level: objects that overlap (by more than a world pixel)
    // before anything moved, then every object that moves more than a world pixel when every
    // body is woken and played for StartSeconds with the fish held at its start.
    static constexpr float StartSeconds = 6.0f;
    static std::vector<std::string> Start(LevelPlayer& player);
};

} // namespace LevelCheck

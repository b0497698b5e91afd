// The texts of the authored data files that the game shows, as the game shows them.
#pragma once

#include <string>
#include <vector>

namespace AuthoredText
{

struct TipEntry
{
    std::string name;
    std::string title;
    std::string image;
    int levelToUnlock = 0;
    int chapter = 1;
};

std::vector<TipEntry> Tips();

struct ComboEntry
{
    std::string first;
    std::string second;
    std::string third;
    std::string name;
};

struct Combos
{
    std::string defaultName;
    std::string twoOfAKind;
    std::string threeOfAKind;
    std::vector<ComboEntry> combos;
};

Combos ReadCombos();

// The credit lines, split at line feeds.
std::vector<std::string> CreditLines();

// The names of the levels listed in the level lists (those that exist so far).
std::vector<std::string> LevelNames();

// The 2-star and 3-star targets of the listed levels.
std::vector<int> LevelTargets();

std::string Lower(std::string text);

} // namespace AuthoredText

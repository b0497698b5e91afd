#pragma once

#include <string>
#include <vector>

namespace Orvane
{
class Level;
}

namespace LevelCheck
{

// The things a tip or a tutorial script teaches, as bits, and what a level holds of them.
namespace Lesson
{

enum : unsigned
{
    Hook = 1u << 0,
    Poke = 1u << 1,
    Fire = 1u << 2,
    Dynamite = 1u << 3,
    Ice = 1u << 4,
    Pins = 1u << 5,
    TwoPickUps = 1u << 6,
    Toys = 1u << 7,
    WideRoom = 1u << 8,
    Firecracker = 1u << 9,
    Tails = 1u << 10,
    All = (1u << 11) - 1
};

// The name of one lesson bit, as the report prints it.
const char* Name(unsigned lesson);
// The lesson a tip (by its name in the tips table) shows, or 0 for a tip about play itself.
unsigned OfTip(const std::string& tip);
// The lessons a level holds the things for at its start: its pick-ups by kind (two or more of
// the fish's power-ups for mixing them), hooks, firecrackers, toys, and a room wider than the
// view. Poking is held where the fish can poke something from its start (canPoke).
unsigned HeldBy(const Orvane::Level& level, bool canPoke);

// A tip of the tips table and the level (chapter 0-2, index from 0) that unlocks it.
struct TipUnlock
{
    std::string name;
    int chapter = 0;
    int index = 0;
};
// The tips table (the asset Tips.xml); empty when it cannot be read.
std::vector<TipUnlock> ReadTips();
// The lessons the tips unlocked at the level teach.
unsigned TaughtAt(const std::vector<TipUnlock>& tips, int chapter, int index);

} // namespace Lesson

} // namespace LevelCheck

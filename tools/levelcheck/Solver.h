#pragma once

#include <vector>

#include "ForkPool.h"
#include "Plan.h"

namespace LevelCheck
{

class LevelPlayer;

// Searches for a way to win a level with the fish's own pull, shot after shot from the state
// the previous shot left. At each resting state it tries a grid of angles and pull lengths (at
// the start also a fixed sample drawn from the seed), refines around the best shots, taps the
// fish first where that is needed or pokes something, and follows the most promising misses
// (nearest a bowl, highest up, and from the start those with the most points) further while
// tails are left. It finds the win with the fewest shots and the richest win it meets. Every try
// runs in a copy of the process (ForkPool), so each one starts from exactly the same state and the
// search is deterministic for a given seed.
class Solver
{
public:
    struct Settings
    {
        unsigned seed = 1;
        // Child processes at a time.
        int jobs = 1;
        // First shots drawn at random over the aim grid, for the difficulty.
        int sampleCount = 100;
        // Misses followed further at each state.
        int branches = 3;
        // Misses with the most points followed further from the start, for richer wins, each
        // for this many more shots.
        int scoreBranches = 2;
        int scoreShots = 2;
    };

    struct Result
    {
        // The win with the fewest shots.
        Plan plan;
        // The win with the highest score found.
        Plan best;
        int sampled = 0;
        int sampledWins = 0;
        // The lessons (Lesson bits) that some win the search met, and some three-star win, did
        // without.
        unsigned winsWithout = 0;
        unsigned threeStarsWithout = 0;
    };

    // What one try left behind.
    struct Trial
    {
        bool fired = false;
        int outcome = 0;
        int score = 0;
        int stars = 0;
        int tails = 0;
        float distance = 0.0f;
        // Where the fish came to rest, for following high perches too.
        float height = 0.0f;
        // The lessons used since the load.
        unsigned uses = 0;
    };

    explicit Solver(const Settings& settings);

    // Solves the level loaded into the player, from its resting start.
    Result Solve(LevelPlayer& player);

    // How long a shot may take before the player fires again regardless.
    static constexpr float ShotSeconds = 25.0f;
    // The longest pull the search tries (the fish takes 6.6666665) and the shortest that fires.
    static constexpr float LongestPull = 6.6666f;
    static constexpr float ShortestPull = 1.96f;

    // Plays the step's shot, after its taps when withTaps (the search has tapped already), and
    // waits for the level to come to rest.
    static Trial Play(LevelPlayer& player, const Step& step, bool withTaps);

private:
    // Searches from the player's state, the moves of prefix played already and taps made
    // since the last shot; at most shotsLeft further shots are tried.
    Found Search(LevelPlayer& player, const Plan& prefix, int taps, bool root, int shotsLeft);
    std::vector<Trial> Try(LevelPlayer& player, const std::vector<Step>& steps);
    std::vector<Step> Grid(int taps) const;
    std::vector<Step> Around(const Step& centre) const;
    Plan Extend(const Plan& prefix, const Step& step, const Trial& trial) const;

    Settings settings;
    ForkPool pool;
    Result result;
};

} // namespace LevelCheck

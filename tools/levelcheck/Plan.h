#pragma once

#include <cmath>

#include <box2d/b2_math.h>

namespace LevelCheck
{

// One move of the player: some taps on the resting fish (each pokes what lies in reach), then a
// shot pulled at an angle (degrees, 0 to the right, 90 up) with a pull length in world units.
struct Step
{
    int taps = 0;
    float angle = 0.0f;
    float power = 0.0f;

    // The fish's aim vector for the shot: where it flies, as long as the pull.
    b2Vec2 Aim() const
    {
        const float radians = angle * 3.14159265f / 180.0f;
        return b2Vec2(power * std::cos(radians), power * std::sin(radians));
    }
};

// A way through a level, shot by shot, and what it earns. Plain data, so it can be sent between
// processes as bytes.
struct Plan
{
    static constexpr int MaxSteps = 8;

    bool won = false;
    int steps = 0;
    Step step[MaxSteps];
    int score = 0;
    int stars = 0;
    // The lessons (Lesson bits) the plan used on its way.
    unsigned uses = 0;

    // Fewer shots is better, then a higher score.
    bool BetterThan(const Plan& other) const
    {
        if (won != other.won)
        {
            return won;
        }
        if (!won)
        {
            return false;
        }
        if (steps != other.steps)
        {
            return steps < other.steps;
        }
        return score > other.score;
    }

    // A higher score is better, whatever the shots.
    bool RicherThan(const Plan& other) const
    {
        if (won != other.won)
        {
            return won;
        }
        return won && score > other.score;
    }
};

// What a search from one state found: the win with the fewest shots, and the win with the
// highest score (which may take more shots, collecting toys on the way).
struct Found
{
    Plan fewest;
    Plan richest;
    // The lessons (Lesson bits) that some win, and some three-star win, did without.
    unsigned winsWithout = 0;
    unsigned threeStarsWithout = 0;

    // Notes a win that used the lessons of uses.
    void Won(unsigned uses, int stars)
    {
        winsWithout |= ~uses;
        threeStarsWithout |= stars == 3 ? ~uses : 0u;
    }

    void Take(const Found& other)
    {
        winsWithout |= other.winsWithout;
        threeStarsWithout |= other.threeStarsWithout;
        if (other.fewest.BetterThan(fewest))
        {
            fewest = other.fewest;
        }
        if (other.richest.RicherThan(richest))
        {
            richest = other.richest;
        }
        if (other.fewest.RicherThan(richest))
        {
            richest = other.fewest;
        }
    }
};

} // namespace LevelCheck

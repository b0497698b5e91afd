#pragma once

#include "Core/Event.h"

namespace Orvane
{

class Scorable;

// The score of one turn (one shot until everything rests): the base points of what the shot
// destroyed and a multiplier that grows by one for every five multiplier points collected. The
// turn's total is base score times multiplier. Setters raise their event only on a change.
class TurnScore
{
public:
    TurnScore() = default;
    TurnScore(const TurnScore&) = delete;
    TurnScore& operator=(const TurnScore&) = delete;

    // Raised by AddScoreable with the scorable, before its points are counted.
    Events::Event<Scorable> ScoreableAdded;
    Events::Event<TurnScore> BaseScoreChanged;
    Events::Event<TurnScore> MultiplierChanged;

    // Counts the scorable's base points and multiplier points; each full five multiplier points
    // raise the multiplier by one, and the remainder is dropped.
    void AddScoreable(Scorable* scorable);

    int GetTotalScore() const { return baseScore * multiplier; }
    int GetBaseScore() const { return baseScore; }
    void SetBaseScore(int score);
    int GetMultiplier() const { return multiplier; }
    void SetMultiplier(int value);
    int GetMultiplierCounter() const { return multiplierCounter; }

private:
    int pointsPerStep = 5;
    int multiplierStep = 1;
    int baseScore = 0;
    int multiplier = 1;
    int multiplierCounter = 0;
};

} // namespace Orvane

/*
 * Running sums for one turn: AddScoreable counts each scorable through the setters, so listeners
 * read the new value when they are told of it.
 */
#include "Simulation/Rules/TurnScore.h"

#include "Simulation/Objects/Scorable.h"

namespace Orvane
{

void TurnScore::AddScoreable(Scorable* scorable)
{
    if (scorable == nullptr)
    {
        return;
    }
    ScoreableAdded.Invoke(scorable);
    SetBaseScore(baseScore + scorable->GetBaseScore());
    multiplierCounter += scorable->GetMultiplierAddition();
    if (multiplierCounter >= pointsPerStep)
    {
        // A counter of 4 plus 8 new points is 12, so 12 / 5 gives 2 steps and the leftover 2 is
        // lost.
        const int steps = multiplierCounter / pointsPerStep;
        multiplierCounter = 0;
        SetMultiplier(multiplier + steps * multiplierStep);
    }
}

void TurnScore::SetBaseScore(int score)
{
    if (score == baseScore)
    {
        return;
    }
    baseScore = score;
    BaseScoreChanged.Invoke(this);
}

void TurnScore::SetMultiplier(int value)
{
    if (value == multiplier)
    {
        return;
    }
    multiplier = value;
    MultiplierChanged.Invoke(this);
}

} // namespace Orvane

/*
 * Holds an object's score values; disabling scoring hides them from the getters without erasing
 * them, and InvokeScore raises Scored either way.
 */
#include "Simulation/Objects/Scorable.h"

namespace Orvane
{

void Scorable::SetScore(int base, int addition)
{
    baseScore = base;
    multiplierAddition = addition;
}

int Scorable::GetBaseScore() const
{
    return scoreEnabled ? baseScore : 0;
}

int Scorable::GetMultiplierAddition() const
{
    return scoreEnabled ? multiplierAddition : 0;
}

void Scorable::InvokeScore()
{
    Scored.Invoke(this);
}

} // namespace Orvane

#pragma once

#include "Core/Event.h"
#include "Simulation/World/IGeometrical.h"

namespace Orvane
{

// The scoring part of blocks and toys: the points an object is worth and the multiplier points
// it adds to its turn. While scoring is disabled both read as 0, yet the object still raises
// Scored when it is destroyed.
class Scorable : public IGeometrical
{
public:
    Scorable() = default;
    Scorable(const Scorable&) = delete;
    Scorable& operator=(const Scorable&) = delete;

    // Raised by InvokeScore with this object.
    Events::Event<Scorable> Scored;

    void SetScore(int base, int addition);
    int GetBaseScore() const;
    int GetMultiplierAddition() const;
    void InvokeScore();

    void SetScoreEnabled(bool enabled) { scoreEnabled = enabled; }
    bool GetScoreEnabled() const { return scoreEnabled; }

protected:
    ~Scorable() = default;

    int baseScore = 0;
    int multiplierAddition = 0;
    bool scoreEnabled = true;
};

} // namespace Orvane

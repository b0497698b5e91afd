#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "Core/Event.h"

namespace Orvane
{
namespace Logic
{
class SimulationObject;
}

// Pokes what lies around the fish when the player taps it: every pokeable object willing to be
// poked with a fixture reaching into the square 3 units to each side of the body's position.
class FishPoker
{
public:
    FishPoker() = default;
    FishPoker(const FishPoker&) = delete;
    FishPoker& operator=(const FishPoker&) = delete;

    // Collects the pokeable objects of one area query, each once, in query order.
    class CallBack : public b2QueryCallback
    {
    public:
        bool ReportFixture(b2Fixture* fixture) override;

        std::vector<Logic::SimulationObject*> found;
    };

    // Pokes every pokeable object in reach of body, then sends the named event "Poke".
    void Poke(b2Body* body);
    // True when something pokeable is in reach of body; then also raises FishCanPoke.
    bool Test(b2Body* body);

    Events::Event<FishPoker> FishCanPoke;

private:
    static std::vector<Logic::SimulationObject*> InReach(b2Body* body);
};

} // namespace Orvane

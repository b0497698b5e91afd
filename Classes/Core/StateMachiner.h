#pragma once

#include "Core/Event.h"

#include <memory>
#include <vector>

namespace Orvane
{

// A timeline cut into consecutive states of fixed durations. Given the elapsed time, Invoke
// raises the event of the one state covering it with the state's local progress 0..1; past the
// end the last state gets exactly 1, before the start the first state gets 0.
class StateMachiner
{
public:
    struct StateInstance
    {
        std::unique_ptr<Events::Event<float>> event;
        float duration = 0.0f;
    };

    StateMachiner() = default;
    StateMachiner(const StateMachiner&) = delete;
    StateMachiner& operator=(const StateMachiner&) = delete;

    // Appends a state (a negative or undefined duration counts as 0) and returns its event for
    // the caller to hook. The machine owns the event.
    Events::Event<float>* AddState(float duration);

    // The event of the state at index, or null for an index out of range.
    Events::Event<float>* GetState(int index) const;

    float GetTotalDuration() const { return totalDuration; }

    // Raises exactly one state's event for time t (none without states).
    void Invoke(float t);

private:
    // Sums the durations in float in timeline order, the same arithmetic Invoke walks with, so
    // t = total lies past the last state and gives it 1.
    void CalcTotalDuration();

    std::vector<StateInstance> states;
    float totalDuration = 0.0f;
};

} // namespace Orvane

/*
 * Maps an elapsed time to one timed state and its local progress, then raises that state's event.
 * Adding a state also refreshes the cached total, while Invoke works out the position from the
 * durations on each call, so times may arrive in any order.
 */
#include "Core/StateMachiner.h"

namespace Orvane
{

Events::Event<float>* StateMachiner::AddState(float duration)
{
    StateInstance state;
    state.event = std::make_unique<Events::Event<float>>();
    state.duration = duration > 0.0f ? duration : 0.0f;
    // The pointer is taken before the move empties state. The event itself stays where it is on
    // the heap when the vector grows.
    Events::Event<float>* event = state.event.get();
    states.push_back(std::move(state));
    CalcTotalDuration();
    return event;
}

Events::Event<float>* StateMachiner::GetState(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= states.size())
    {
        return nullptr;
    }
    return states[static_cast<size_t>(index)].event.get();
}

void StateMachiner::Invoke(float t)
{
    if (states.empty())
    {
        return;
    }
    Events::Event<float>* event = nullptr;
    float progress = 0.0f;
    float start = 0.0f;
    for (const StateInstance& state : states)
    {
        // The half-open range gives a boundary to the later state and skips zero durations, which
        // keeps the division off 0. With durations 1 and 2, t = 1.5 gives the second state 0.25.
        if (start <= t && t < start + state.duration)
        {
            event = state.event.get();
            progress = (t - start) / state.duration;
            break;
        }
        start += state.duration;
    }
    if (event == nullptr)
    {
        const bool pastEnd = t > 0.0f;
        event = pastEnd ? states.back().event.get() : states.front().event.get();
        progress = pastEnd ? 1.0f : 0.0f;
    }
    // The callback may change or destroy this machine; nothing of it is touched afterwards.
    event->Invoke(&progress);
}

void StateMachiner::CalcTotalDuration()
{
    float total = 0.0f;
    for (const StateInstance& state : states)
    {
        total += state.duration;
    }
    totalDuration = total;
}

} // namespace Orvane

#pragma once

namespace Orvane
{
namespace Events
{

// One subscription of a typed event, seen without its subscriber and payload types. The event
// stores, calls and deletes its subscriptions only through this base.
class IEventInstance
{
public:
    virtual ~IEventInstance() = default;

    // Calls the subscription with the event's payload; the base does nothing.
    virtual void Invoke(void* payload) { (void)payload; }
};

} // namespace Events
} // namespace Orvane

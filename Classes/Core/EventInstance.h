#pragma once

#include "Core/IEventInstance.h"

namespace Orvane
{
namespace Events
{

// One subscription: a member function of S taking a T*, called on one subscriber object.
// Created and deleted by the event it belongs to.
template <class S, class T> class EventInstance final : public IEventInstance
{
public:
    using Method = void (S::*)(T*);

    EventInstance(S* subscriber, Method method) : subscriber(subscriber), method(method) {}

    EventInstance(const EventInstance&) = delete;
    EventInstance& operator=(const EventInstance&) = delete;

    void Invoke(void* payload) override { (subscriber->*method)(static_cast<T*>(payload)); }

    S* subscriber = nullptr;
    Method method = nullptr;
};

} // namespace Events
} // namespace Orvane

#pragma once

#include "Core/EventHandlerBase.h"

#include <string>

namespace Orvane
{
namespace Utils
{

// A named-event handler for raisers of class T: turns the untyped Invoke into Invoked with the
// object as a T* and the event name as a string. The raiser must use the type name whose
// handler expects its class; the object is not checked.
template <class T> class EventHandler : public EventHandlerBase
{
public:
    void Invoke(void* object, const char* eventName, void* data) override
    {
        Invoked(static_cast<T*>(object), std::string(eventName != nullptr ? eventName : ""), data);
    }

    void Update(float dt) override { (void)dt; }

    // Handlers compare eventName exactly and ignore names they do not know.
    virtual void Invoked(T* object, const std::string& eventName, void* data)
    {
        (void)object;
        (void)eventName;
        (void)data;
    }
};

} // namespace Utils
} // namespace Orvane

#pragma once

namespace Orvane
{
namespace Utils
{

// Base of the named-event handlers: receives the named events of one object-type name and a
// per-frame update. Both do nothing here.
class EventHandlerBase
{
public:
    virtual ~EventHandlerBase() = default;

    // object: the raiser; eventName: zero-terminated; data: lives only during the call.
    virtual void Invoke(void* object, const char* eventName, void* data)
    {
        (void)object;
        (void)eventName;
        (void)data;
    }

    // dt: the frame time in seconds.
    virtual void Update(float dt) { (void)dt; }
};

} // namespace Utils
} // namespace Orvane

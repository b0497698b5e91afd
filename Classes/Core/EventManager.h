#pragma once

#include "Core/EventHandlerBase.h"

#include <cstddef>
#include <map>
#include <string>

namespace Orvane
{
namespace Utils
{

// The process-wide router of named events: an event raised under an object-type name reaches
// the one handler registered for exactly that name (case-sensitive), or nobody. The manager
// owns the handlers it holds.
class EventManager
{
public:
    // The singleton, created on first use and kept for the process.
    static EventManager* Instance();

    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // Stores handler under name; a handler stored there before is deleted (unless it is the
    // same object).
    void AddEventHandler(const char* name, EventHandlerBase* handler);

    void Invoke(const char* typeName, void* object, const char* eventName);
    // data is passed unchanged and only needs to live during the call.
    void Invoke(const char* typeName, void* object, const char* eventName, void* data);

    // Updates every handler in ascending byte order of the type names.
    void Update(float dt);

    // Deletes every handler; afterwards no named event reaches anybody.
    void DeleteAll();

private:
    EventManager() = default;

    std::map<std::string, EventHandlerBase*> handlers;
    // Additions and clearings of the table so far, so that a walk knows whether it still holds.
    std::size_t changes = 0;
    // The room of the last walk's current key.
    std::string walkName;
};

} // namespace Utils
} // namespace Orvane

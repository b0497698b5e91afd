#include "Core/EventManager.h"

namespace Orvane
{
namespace Utils
{

EventManager* EventManager::Instance()
{
    static EventManager* instance = new EventManager();
    return instance;
}

void EventManager::AddEventHandler(const char* name, EventHandlerBase* handler)
{
    if (name == nullptr)
    {
        return;
    }
    ++changes;
    EventHandlerBase*& slot = handlers[name];
    EventHandlerBase* replaced = slot;
    slot = handler;
    if (replaced != handler)
    {
        delete replaced;
    }
}

void EventManager::Invoke(const char* typeName, void* object, const char* eventName)
{
    Invoke(typeName, object, eventName, nullptr);
}

void EventManager::Invoke(const char* typeName, void* object, const char* eventName, void* data)
{
    if (typeName == nullptr)
    {
        return;
    }
    auto found = handlers.find(typeName);
    if (found == handlers.end() || found->second == nullptr)
    {
        return;
    }
    found->second->Invoke(object, eventName, data);
}

void EventManager::Update(float dt)
{
    // A handler that changes the table while updating cannot break the walk: after it the walk
    // goes on from the key it had, and as long as the table stays as it was, from where it is.
    // The key is kept in the room of the last walk's, so a frame allocates none.
    std::string name = std::move(walkName);
    auto it = handlers.begin();
    while (it != handlers.end())
    {
        const std::size_t seen = changes;
        if (it->second != nullptr)
        {
            name.assign(it->first);
            it->second->Update(dt);
        }
        if (changes == seen)
        {
            ++it;
        }
        else
        {
            it = handlers.upper_bound(name);
        }
    }
    walkName = std::move(name);
}

void EventManager::DeleteAll()
{
    // Empty the table first, so a handler's destructor that raises a named event reaches nobody.
    std::map<std::string, EventHandlerBase*> doomed;
    doomed.swap(handlers);
    ++changes;
    for (auto& entry : doomed)
    {
        delete entry.second;
    }
}

} // namespace Utils
} // namespace Orvane

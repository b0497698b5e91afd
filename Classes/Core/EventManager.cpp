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
    // Walk by key so a handler that changes the table while updating cannot break the walk.
    auto it = handlers.begin();
    while (it != handlers.end())
    {
        const std::string name = it->first;
        if (it->second != nullptr)
        {
            it->second->Update(dt);
        }
        it = handlers.upper_bound(name);
    }
}

void EventManager::DeleteAll()
{
    // Empty the table first, so a handler's destructor that raises a named event reaches nobody.
    std::map<std::string, EventHandlerBase*> doomed;
    doomed.swap(handlers);
    for (auto& entry : doomed)
    {
        delete entry.second;
    }
}

} // namespace Utils
} // namespace Orvane

/*
 * Plugs a small handler into the shared event manager and appends what it hears to a public list
 * in the order of arrival. Tests read that list by index, count it by name or clear it between
 * cases.
 */
#pragma once

// Records the named events raised under one object-type name while it is registered with the
// event manager, with the data of those that carry a star count or a screen point.

#include "Core/EventHandlerBase.h"
#include "Core/EventManager.h"
#include "engine/Point.h"

#include <string>
#include <vector>

class NamedEventRecorder
{
public:
    struct Seen
    {
        std::string name;
        void* object = nullptr;
        int count = -1;
        engine::Point point;
    };

    explicit NamedEventRecorder(const char* typeName)
    {
        Orvane::Utils::EventManager::Instance()->AddEventHandler(typeName, new Handler(this));
    }
    // Takes the handler away before its owner pointer dangles. DeleteAll is given no type name, so
    // handlers that others registered are not spared.
    ~NamedEventRecorder() { Orvane::Utils::EventManager::Instance()->DeleteAll(); }
    // The handler points at one particular recorder, so a copy would hear nothing, yet its
    // destructor would still empty the manager.
    NamedEventRecorder(const NamedEventRecorder&) = delete;
    NamedEventRecorder& operator=(const NamedEventRecorder&) = delete;

    int Count(const std::string& name) const
    {
        int n = 0;
        for (const Seen& s : seen)
        {
            n += s.name == name ? 1 : 0;
        }
        return n;
    }

    std::vector<Seen> seen;

private:
    class Handler : public Orvane::Utils::EventHandlerBase
    {
    public:
        explicit Handler(NamedEventRecorder* owner) : owner(owner) {}
        void Invoke(void* object, const char* eventName, void* data) override
        {
            Seen s;
            s.name = eventName;
            s.object = object;
            const std::string name = eventName;
            // The data is untyped and only the event's name tells what it points to. The value is
            // copied because the sender may pass a local variable.
            if (data != nullptr && name == "LevelComplete")
            {
                s.count = *static_cast<int*>(data);
            }
            if (data != nullptr && name == "StarComplete")
            {
                s.point = *static_cast<engine::Point*>(data);
            }
            owner->seen.push_back(s);
        }

    private:
        NamedEventRecorder* owner = nullptr;
    };
};

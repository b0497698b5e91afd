#pragma once

#include "Core/EventInstance.h"
#include "Core/IEventInstance.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Orvane
{
namespace Events
{

// A typed multicast event over payload T, a public member of the class that raises it.
// Subscribers hook their own member functions; a pass serves the owners in ascending address
// order, each on a copy of its list in hook order. An unhooked subscription is deleted at once
// when no pass of the event runs, else when the outermost pass ends, so a pass never calls a
// deleted one. A callback may hook, unhook, raise the event again or destroy the publisher (the
// pass then ends at once).
template <class T> class Event
{
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ~Event()
    {
        for (auto& entry : subscribers)
        {
            for (IEventInstance* instance : entry.second)
            {
                delete instance;
            }
        }
        subscribers.clear();
        disposed = true;
        if (currentPass != nullptr)
        {
            currentPass->eventDestroyed = true;
        }
        for (IEventInstance* instance : deadInstances)
        {
            delete instance;
        }
        deadInstances.clear();
    }

    // Adds one subscription calling method on subscriber; hooking the same pair twice makes it
    // called twice per pass. The owner is the object the method is called on, so a class may
    // hook a member of one of its bases.
    template <class S, class M> void Hook(S* subscriber, void (M::*method)(T*))
    {
        static_assert(std::is_base_of<M, S>::value, "the method must belong to the subscriber");
        if (disposed || subscriber == nullptr || method == nullptr)
        {
            return;
        }
        M* target = subscriber;
        subscribers[static_cast<const void*>(target)].push_back(
            new EventInstance<M, T>(target, method));
    }

    // Removes every subscription of subscriber with method; unknown pairs are ignored. Outside a
    // pass they are deleted at once, and the owner goes when it has none left.
    template <class S, class M> void UnHook(S* subscriber, void (M::*method)(T*))
    {
        static_assert(std::is_base_of<M, S>::value, "the method must belong to the subscriber");
        if (disposed || subscriber == nullptr)
        {
            return;
        }
        M* target = subscriber;
        auto found = subscribers.find(static_cast<const void*>(target));
        if (found == subscribers.end())
        {
            return;
        }
        std::vector<IEventInstance*>& list = found->second;
        const bool inPass = currentPass != nullptr;
        for (auto it = list.begin(); it != list.end();)
        {
            // EventInstance is final: the same dynamic type is the same subscription type.
            if (typeid(**it) == typeid(EventInstance<M, T>) &&
                static_cast<EventInstance<M, T>*>(*it)->method == method)
            {
                if (inPass)
                {
                    deadInstances.push_back(*it);
                }
                else
                {
                    delete *it;
                }
                it = list.erase(it);
            }
            else
            {
                ++it;
            }
        }
        // Outside a pass nothing waits to be purged, so only this owner can be left empty.
        if (!inPass && list.empty())
        {
            subscribers.erase(found);
        }
    }

    // One pass: calls every subscription with payload. The event does not own the payload.
    void Invoke(T* payload)
    {
        if (disposed)
        {
            return;
        }
        RemoveAllDeadInstances();

        Pass pass;
        pass.outer = currentPass;
        currentPass = &pass;

        auto it = subscribers.begin();
        while (it != subscribers.end())
        {
            const void* owner = it->first;
            // Most owners hook one or two members: their copy stays on the stack.
            const std::vector<IEventInstance*>& live = it->second;
            const std::size_t count = live.size();
            IEventInstance* onStack[StackCopy];
            std::vector<IEventInstance*> onHeap;
            IEventInstance* const* copy = onStack;
            if (count <= StackCopy)
            {
                std::copy(live.begin(), live.end(), onStack);
            }
            else
            {
                onHeap = live;
                copy = onHeap.data();
            }
            for (std::size_t i = 0; i < count; ++i)
            {
                copy[i]->Invoke(payload);
                if (pass.eventDestroyed)
                {
                    // The event is gone: touch none of it, only tell the enclosing pass.
                    if (pass.outer != nullptr)
                    {
                        pass.outer->eventDestroyed = true;
                    }
                    return;
                }
            }
            // Owners hooked meanwhile with a higher address are served in this pass too.
            it = subscribers.upper_bound(owner);
        }
        currentPass = pass.outer;
        RemoveAllDeadInstances();
    }

    // True while the owner table is not empty (an owner that unhooked everything during a pass
    // counts until the outermost pass ends).
    bool AnyHooked() const { return !subscribers.empty(); }

    // Deletes the unhooked subscriptions and the owners left without any. Does nothing while a
    // pass of this event runs, so the purge waits for the outermost pass to end.
    void RemoveAllDeadInstances()
    {
        if (currentPass != nullptr || deadInstances.empty())
        {
            return;
        }
        for (IEventInstance* instance : deadInstances)
        {
            delete instance;
        }
        deadInstances.clear();
        for (auto it = subscribers.begin(); it != subscribers.end();)
        {
            it = it->second.empty() ? subscribers.erase(it) : std::next(it);
        }
    }

private:
    // The longest owner's list a pass copies without allocating.
    static constexpr std::size_t StackCopy = 4;

    // A running pass, on the stack of Invoke; the destructor marks the innermost one.
    struct Pass
    {
        bool eventDestroyed = false;
        Pass* outer = nullptr;
    };

    std::map<const void*, std::vector<IEventInstance*>> subscribers;
    bool disposed = false;
    std::vector<IEventInstance*> deadInstances;
    Pass* currentPass = nullptr;
};

} // namespace Events
} // namespace Orvane

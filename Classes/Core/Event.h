#pragma once

#include "Core/EventInstance.h"
#include "Core/IEventInstance.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>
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
//
// Most events have one subscriber with one member hooked: the owner table is one sorted list of
// every subscription (an owner's run of entries in hook order), and the first subscription made
// while the event's own room for one is free lives there, so such an event takes one block of
// memory for its table and none for the subscription.
template <class T> class Event
{
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ~Event()
    {
        for (const Subscription& subscription : subscriptions)
        {
            Free(subscription.instance);
        }
        subscriptions.clear();
        disposed = true;
        if (currentPass != nullptr)
        {
            currentPass->eventDestroyed = true;
        }
        for (IEventInstance* instance : deadInstances)
        {
            Free(instance);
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
        const void* owner = target;
        // After the owner's last subscription, so each owner's run stays in hook order.
        const auto at =
            std::upper_bound(subscriptions.begin(), subscriptions.end(), owner,
                             [](const void* key, const Subscription& subscription)
                             { return std::less<const void*>()(key, subscription.owner); });
        IEventInstance* instance = Make(target, method);
        subscriptions.insert(at, Subscription{owner, instance});
    }

    // Removes every subscription of subscriber with method; unknown pairs are ignored. Outside a
    // pass they are deleted at once, and the owner goes when it has none left; during a pass
    // they wait in the dead list and the owner keeps its entries, emptied, until the purge.
    template <class S, class M> void UnHook(S* subscriber, void (M::*method)(T*))
    {
        static_assert(std::is_base_of<M, S>::value, "the method must belong to the subscriber");
        if (disposed || subscriber == nullptr)
        {
            return;
        }
        M* target = subscriber;
        const auto run = OwnerRun(target);
        if (run.first == run.second)
        {
            return;
        }
        const bool inPass = currentPass != nullptr;
        bool removed = false;
        for (auto it = run.first; it != run.second; ++it)
        {
            IEventInstance* instance = it->instance;
            // EventInstance is final: the same dynamic type is the same subscription type.
            if (instance != nullptr && typeid(*instance) == typeid(EventInstance<M, T>) &&
                static_cast<EventInstance<M, T>*>(instance)->method == method)
            {
                if (inPass)
                {
                    deadInstances.push_back(instance);
                }
                else
                {
                    Free(instance);
                }
                it->instance = nullptr;
                removed = true;
            }
        }
        // Outside a pass nothing waits to be purged, so only this owner's entries are empty.
        if (!inPass && removed)
        {
            subscriptions.erase(std::remove_if(run.first, run.second, IsEmpty), run.second);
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

        auto it = subscriptions.begin();
        while (it != subscriptions.end())
        {
            const void* owner = it->owner;
            auto end = it;
            while (end != subscriptions.end() && end->owner == owner)
            {
                ++end;
            }
            // Most owners hook one or two members: their copy stays on the stack.
            const std::size_t length = static_cast<std::size_t>(end - it);
            IEventInstance* onStack[StackCopy];
            std::vector<IEventInstance*> onHeap;
            IEventInstance** copy = onStack;
            if (length > StackCopy)
            {
                onHeap.resize(length);
                copy = onHeap.data();
            }
            std::size_t count = 0;
            for (; it != end; ++it)
            {
                if (it->instance != nullptr)
                {
                    copy[count++] = it->instance;
                }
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
            // The table may have changed: owners hooked meanwhile with a higher address are
            // served in this pass too.
            it = std::upper_bound(subscriptions.begin(), subscriptions.end(), owner,
                                  [](const void* key, const Subscription& subscription)
                                  { return std::less<const void*>()(key, subscription.owner); });
        }
        currentPass = pass.outer;
        RemoveAllDeadInstances();
    }

    // True while the owner table is not empty (an owner that unhooked everything during a pass
    // counts until the outermost pass ends).
    bool AnyHooked() const { return !subscriptions.empty(); }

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
            Free(instance);
        }
        deadInstances.clear();
        subscriptions.erase(std::remove_if(subscriptions.begin(), subscriptions.end(), IsEmpty),
                            subscriptions.end());
    }

private:
    // The longest owner's list a pass copies without allocating.
    static constexpr std::size_t StackCopy = 4;

    // One entry of the owner table: a subscription of the owner, or an empty one unhooked
    // during a pass, which keeps the owner's place until the purge.
    struct Subscription
    {
        const void* owner = nullptr;
        IEventInstance* instance = nullptr;
    };

    // A running pass, on the stack of Invoke; the destructor marks the innermost one.
    struct Pass
    {
        bool eventDestroyed = false;
        Pass* outer = nullptr;
    };

    static bool IsEmpty(const Subscription& subscription)
    {
        return subscription.instance == nullptr;
    }

    // The owner's entries in the table.
    auto OwnerRun(const void* owner)
    {
        return std::equal_range(subscriptions.begin(), subscriptions.end(),
                                Subscription{owner, nullptr},
                                [](const Subscription& a, const Subscription& b)
                                { return std::less<const void*>()(a.owner, b.owner); });
    }

    // A new subscription, in the event's own room when that is free.
    template <class M> IEventInstance* Make(M* target, void (M::*method)(T*))
    {
        using Instance = EventInstance<M, T>;
        if constexpr (sizeof(Instance) <= sizeof(room) && alignof(Instance) <= alignof(void*))
        {
            if (inRoom == nullptr)
            {
                inRoom = new (room) Instance(target, method);
                return inRoom;
            }
        }
        return new Instance(target, method);
    }

    void Free(IEventInstance* instance)
    {
        if (instance != nullptr && instance == inRoom)
        {
            instance->~IEventInstance();
            inRoom = nullptr;
        }
        else
        {
            delete instance;
        }
    }

    // Sorted by owner address; each owner's entries in hook order.
    std::vector<Subscription> subscriptions;
    bool disposed = false;
    std::vector<IEventInstance*> deadInstances;
    Pass* currentPass = nullptr;
    // Room for one subscription (every subscription has the same size: a subscriber pointer
    // and a member function pointer), and the one living there, if any.
    alignas(void*) unsigned char room[4 * sizeof(void*)];
    IEventInstance* inRoom = nullptr;
};

} // namespace Events
} // namespace Orvane

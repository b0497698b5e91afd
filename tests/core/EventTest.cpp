#include "Core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Orvane::Events::Event;

namespace
{

struct Publisher
{
    Event<int> Changed;
};

// A subscriber with two hookable members that log their calls and may run an action.
class Owner
{
public:
    void A(int* value)
    {
        Record("A", value);
        Run(onA);
    }
    void B(int* value)
    {
        Record("B", value);
        Run(onB);
    }
    void C(int* value) { Record("C", value); }

    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void()> onA;
    std::function<void()> onB;

private:
    void Record(const char* method, int* value)
    {
        log->push_back(name + method + std::to_string(*value));
    }
    static void Run(const std::function<void()>& action)
    {
        if (action)
        {
            std::function<void()> copy = action;
            copy();
        }
    }
};

class EventTest : public ::testing::Test
{
protected:
    EventTest()
    {
        const char* names[] = {"x", "y", "z"};
        for (int i = 0; i < 3; ++i)
        {
            owners[i].name = names[i];
            owners[i].log = &log;
        }
    }

    std::vector<std::string> Raise(int value)
    {
        log.clear();
        publisher->Changed.Invoke(&value);
        return log;
    }

    using Log = std::vector<std::string>;

    // One array, so the owners' addresses ascend x, y, z.
    Owner owners[3];
    Owner& x = owners[0];
    Owner& y = owners[1];
    Owner& z = owners[2];
    std::vector<std::string> log;
    std::unique_ptr<Publisher> publisher = std::make_unique<Publisher>();
};

TEST_F(EventTest, EmptyEventCallsNothing)
{
    EXPECT_FALSE(publisher->Changed.AnyHooked());
    EXPECT_EQ(Raise(1), Log{});
    publisher->Changed.UnHook(&x, &Owner::A);
    EXPECT_FALSE(publisher->Changed.AnyHooked());
}

TEST_F(EventTest, OwnersInAddressOrderEachInHookOrder)
{
    publisher->Changed.Hook(&z, &Owner::A);
    publisher->Changed.Hook(&x, &Owner::B);
    publisher->Changed.Hook(&y, &Owner::A);
    publisher->Changed.Hook(&x, &Owner::A);
    EXPECT_TRUE(publisher->Changed.AnyHooked());
    EXPECT_EQ(Raise(7), (Log{"xB7", "xA7", "yA7", "zA7"}));
}

TEST_F(EventTest, DuplicateHookCalledTwiceAndOneUnHookRemovesBoth)
{
    publisher->Changed.Hook(&x, &Owner::A);
    publisher->Changed.Hook(&x, &Owner::B);
    publisher->Changed.Hook(&x, &Owner::A);
    EXPECT_EQ(Raise(1), (Log{"xA1", "xB1", "xA1"}));

    publisher->Changed.UnHook(&x, &Owner::A);
    EXPECT_EQ(Raise(2), (Log{"xB2"}));
}

TEST_F(EventTest, UnHookingEverythingOutsideAPassFreesTheOwnerAtOnce)
{
    // An event that is never raised again must not keep what was unhooked from it.
    publisher->Changed.Hook(&x, &Owner::A);
    publisher->Changed.Hook(&y, &Owner::B);
    publisher->Changed.UnHook(&x, &Owner::A);
    EXPECT_TRUE(publisher->Changed.AnyHooked());
    publisher->Changed.UnHook(&y, &Owner::A);
    EXPECT_TRUE(publisher->Changed.AnyHooked());
    publisher->Changed.UnHook(&y, &Owner::B);
    EXPECT_FALSE(publisher->Changed.AnyHooked());
    EXPECT_EQ(Raise(1), Log{});
}

TEST_F(EventTest, UnHookingEverythingDuringAPassFreesTheOwnerWhenThePassEnds)
{
    // The owner stays while its copy may still be served, in the nested pass and in the outer
    // one, and is gone once the outermost pass is over.
    publisher->Changed.Hook(&x, &Owner::A);
    publisher->Changed.Hook(&x, &Owner::B);
    bool hookedInNestedPass = false;
    int depth = 0;
    x.onA = [&]
    {
        if (depth++ > 0)
        {
            return;
        }
        publisher->Changed.UnHook(&x, &Owner::A);
        publisher->Changed.UnHook(&x, &Owner::B);
        int inner = 9;
        publisher->Changed.Invoke(&inner);
        hookedInNestedPass = publisher->Changed.AnyHooked();
    };
    EXPECT_EQ(Raise(1), (Log{"xA1", "xB1"}));
    EXPECT_TRUE(hookedInNestedPass);
    EXPECT_FALSE(publisher->Changed.AnyHooked());
}

TEST_F(EventTest, UnHookDuringPassFollowsTheCopies)
{
    // x.A unhooks its own later B (still called: it is in x's copy) and y's A (y is copied
    // only when reached, so it is skipped).
    publisher->Changed.Hook(&x, &Owner::A);
    publisher->Changed.Hook(&x, &Owner::B);
    publisher->Changed.Hook(&y, &Owner::A);
    publisher->Changed.Hook(&y, &Owner::B);
    x.onA = [&]
    {
        publisher->Changed.UnHook(&x, &Owner::B);
        publisher->Changed.UnHook(&y, &Owner::A);
    };
    EXPECT_EQ(Raise(1), (Log{"xA1", "xB1", "yB1"}));
    x.onA = nullptr;
    EXPECT_EQ(Raise(2), (Log{"xA2", "yB2"}));
}

TEST_F(EventTest, OwnListChangedDuringItsPassIsServedFromTheCopy)
{
    // One owner with A, B, C hooked in that order; during the pass one of its handlers changes the
    // owner's own list. This pass follows the copy: each subscription exactly once, in hook order;
    // the change shows from the next pass on.
    using Member = void (Owner::*)(int*);
    struct Case
    {
        const char* what;
        bool inB; // the change runs in B, else in A
        Member unhook;
        Member hook;
        Log next;
    };
    const Case cases[] = {
        {"first unhooks itself", false, &Owner::A, nullptr, {"xB2", "xC2"}},
        {"middle unhooks itself", true, &Owner::B, nullptr, {"xA2", "xC2"}},
        {"first unhooks the middle", false, &Owner::B, nullptr, {"xA2", "xC2"}},
        {"first hooks the last again", false, nullptr, &Owner::C, {"xA2", "xB2", "xC2", "xC2"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        publisher = std::make_unique<Publisher>();
        publisher->Changed.Hook(&x, &Owner::A);
        publisher->Changed.Hook(&x, &Owner::B);
        publisher->Changed.Hook(&x, &Owner::C);
        std::function<void()> change = [&]
        {
            (c.inB ? x.onB : x.onA) = nullptr;
            if (c.unhook != nullptr)
            {
                publisher->Changed.UnHook(&x, c.unhook);
            }
            if (c.hook != nullptr)
            {
                publisher->Changed.Hook(&x, c.hook);
            }
        };
        (c.inB ? x.onB : x.onA) = change;
        EXPECT_EQ(Raise(1), (Log{"xA1", "xB1", "xC1"}));
        EXPECT_EQ(Raise(2), c.next);
    }
}

TEST_F(EventTest, LongOwnListChangedDuringItsPassIsServedFromTheCopy)
{
    // An owner with many subscriptions: A, six times B, then C. A unhooks every B and hooks C
    // again; this pass still calls them all once in hook order, the next one sees the change.
    publisher->Changed.Hook(&x, &Owner::A);
    for (int i = 0; i < 6; ++i)
    {
        publisher->Changed.Hook(&x, &Owner::B);
    }
    publisher->Changed.Hook(&x, &Owner::C);
    publisher->Changed.Hook(&y, &Owner::A);
    x.onA = [&]
    {
        x.onA = nullptr;
        publisher->Changed.UnHook(&x, &Owner::B);
        publisher->Changed.Hook(&x, &Owner::C);
    };
    EXPECT_EQ(Raise(1), (Log{"xA1", "xB1", "xB1", "xB1", "xB1", "xB1", "xB1", "xC1", "yA1"}));
    EXPECT_EQ(Raise(2), (Log{"xA2", "xC2", "xC2", "yA2"}));
}

TEST_F(EventTest, HookDuringPassServesOnlyOwnersNotYetReached)
{
    // While y is served: a new subscription of y waits for the next pass, a new owner z (higher
    // address) is served now, a new owner x (lower address) only next time.
    publisher->Changed.Hook(&y, &Owner::A);
    y.onA = [&]
    {
        y.onA = nullptr;
        publisher->Changed.Hook(&y, &Owner::B);
        publisher->Changed.Hook(&z, &Owner::A);
        publisher->Changed.Hook(&x, &Owner::A);
    };
    EXPECT_EQ(Raise(1), (Log{"yA1", "zA1"}));
    EXPECT_EQ(Raise(2), (Log{"xA2", "yA2", "yB2", "zA2"}));
}

TEST_F(EventTest, CallbackDestroyingPublisherEndsPassAtOnce)
{
    publisher->Changed.Hook(&x, &Owner::A);
    publisher->Changed.Hook(&y, &Owner::A);
    publisher->Changed.Hook(&y, &Owner::B);
    publisher->Changed.Hook(&z, &Owner::A);
    publisher->Changed.UnHook(&z, &Owner::A); // leaves a dead subscription for the destructor
    y.onA = [&] { publisher.reset(); };

    int value = 3;
    publisher->Changed.Invoke(&value);
    EXPECT_EQ(publisher, nullptr);
    EXPECT_EQ(log, (Log{"xA3", "yA3"}));
}

TEST_F(EventTest, NestedPassRunsFullyAndKeepsUnhookedAliveForOuterPass)
{
    // x.A unhooks x.B and raises again: the nested pass must not delete x.B, which the outer
    // pass still calls from its copy. Under the address sanitizer a premature purge shows up
    // as a use after free.
    publisher->Changed.Hook(&x, &Owner::A);
    publisher->Changed.Hook(&x, &Owner::B);
    publisher->Changed.Hook(&y, &Owner::A);
    int depth = 0;
    x.onA = [&]
    {
        if (depth++ > 0)
        {
            return;
        }
        publisher->Changed.UnHook(&x, &Owner::B);
        int inner = 9;
        publisher->Changed.Invoke(&inner);
    };
    EXPECT_EQ(Raise(1), (Log{"xA1", "xA9", "yA9", "xB1", "yA1"}));

    depth = 1;
    EXPECT_EQ(Raise(2), (Log{"xA2", "yA2"}));
}

TEST_F(EventTest, PublisherDestroyedInNestedPassEndsOuterPassToo)
{
    publisher->Changed.Hook(&x, &Owner::A);
    publisher->Changed.Hook(&y, &Owner::A);
    publisher->Changed.Hook(&z, &Owner::A);
    int depth = 0;
    x.onA = [&]
    {
        if (depth++ == 0)
        {
            int inner = 5;
            publisher->Changed.Invoke(&inner);
        }
    };
    y.onA = [&] { publisher.reset(); };

    int value = 4;
    publisher->Changed.Invoke(&value);
    EXPECT_EQ(publisher, nullptr);
    EXPECT_EQ(log, (Log{"xA4", "xA5", "yA5"}));
}

TEST_F(EventTest, TheOneSubscriptionKeptInTheEventIsFreedAndReusedLikeAnyOther)
{
    // The first subscription lives in the event itself. Unhooked during a pass it stays alive
    // for the copy that still calls it, so a subscription hooked meanwhile lives elsewhere;
    // once the pass is over the room is free for the next one. The address sanitizer reports
    // a subscription freed or overwritten while in use.
    publisher->Changed.Hook(&x, &Owner::A);
    publisher->Changed.Hook(&x, &Owner::B);
    x.onA = [&]
    {
        x.onA = nullptr;
        publisher->Changed.UnHook(&x, &Owner::A);
        publisher->Changed.UnHook(&x, &Owner::B);
        publisher->Changed.Hook(&y, &Owner::A);
        publisher->Changed.Hook(&x, &Owner::C);
    };
    EXPECT_EQ(Raise(1), (Log{"xA1", "xB1", "yA1"}));
    EXPECT_EQ(Raise(2), (Log{"xC2", "yA2"}));

    publisher->Changed.UnHook(&x, &Owner::C);
    publisher->Changed.UnHook(&y, &Owner::A);
    EXPECT_FALSE(publisher->Changed.AnyHooked());
    for (int round = 0; round < 3; ++round)
    {
        publisher->Changed.Hook(&z, &Owner::A);
        publisher->Changed.Hook(&y, &Owner::B);
        EXPECT_EQ(Raise(round), (Log{"yB" + std::to_string(round), "zA" + std::to_string(round)}));
        publisher->Changed.UnHook(&z, &Owner::A);
        publisher->Changed.UnHook(&y, &Owner::B);
    }

    // A publisher destroyed while the room holds an unhooked subscription frees it once.
    publisher->Changed.Hook(&x, &Owner::A);
    x.onA = [&]
    {
        publisher->Changed.UnHook(&x, &Owner::A);
        publisher.reset();
    };
    EXPECT_EQ(Raise(7), (Log{"xA7"}));
    EXPECT_EQ(publisher, nullptr);
}

// A class whose hooked member lives in its second base: the call must reach that base's part
// of the object, and unhooking through either pointer type must find it.
struct First
{
    virtual ~First() = default;
    int firstData = 1;
};

struct Counter
{
    virtual ~Counter() = default;
    void Count(int* value) { total += *value; }
    int total = 0;
};

struct Both : First, Counter
{
};

TEST(EventBaseMemberTest, HookThroughDerivedCallsRightSubobject)
{
    Event<int> event;
    Both both;
    event.Hook(&both, &Counter::Count);
    int value = 5;
    event.Invoke(&value);
    EXPECT_EQ(both.total, 5);
    EXPECT_EQ(both.firstData, 1);

    Counter* asCounter = &both;
    event.UnHook(asCounter, &Counter::Count);
    event.Invoke(&value);
    EXPECT_EQ(both.total, 5);
    EXPECT_FALSE(event.AnyHooked());
}

// A class whose own member and its base's member are hooked with the same owner address.
struct Tally : Counter
{
    void Double(int* value) { doubled += 2 * *value; }
    int doubled = 0;
};

TEST(EventBaseMemberTest, UnHookTellsMembersOfBaseAndDerivedApart)
{
    // Both subscriptions sit under one owner; unhooking one leaves the other, in either order.
    for (const bool baseFirst : {true, false})
    {
        SCOPED_TRACE(baseFirst ? "base member unhooked first" : "derived member unhooked first");
        Event<int> event;
        Tally tally;
        event.Hook(&tally, &Counter::Count);
        event.Hook(&tally, &Tally::Double);
        int value = 3;
        if (baseFirst)
        {
            event.UnHook(&tally, &Counter::Count);
        }
        else
        {
            event.UnHook(&tally, &Tally::Double);
        }
        event.Invoke(&value);
        EXPECT_EQ(tally.total, baseFirst ? 0 : 3);
        EXPECT_EQ(tally.doubled, baseFirst ? 6 : 0);
        EXPECT_TRUE(event.AnyHooked());

        if (baseFirst)
        {
            event.UnHook(&tally, &Tally::Double);
        }
        else
        {
            event.UnHook(&tally, &Counter::Count);
        }
        EXPECT_FALSE(event.AnyHooked());
        const int before = tally.total + tally.doubled;
        event.Invoke(&value);
        EXPECT_EQ(tally.total + tally.doubled, before);
    }
}

} // namespace

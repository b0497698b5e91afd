/*
 * Checks a timeline of states with durations: Invoke takes a time since the start, finds the state
 * it falls in and raises it with its progress from 0 to 1. AddState returns a pointer through
 * which a callback is hooked, and most tests hook a recorder that notes which state was raised and
 * how far along it was. The last test lets a callback delete the object that holds the machine.
 */
#include "Core/StateMachiner.h"

#include <gtest/gtest.h>

#include <vector>

using Orvane::StateMachiner;

namespace
{

// Records which state was raised with what progress.
class Timeline
{
public:
    struct Raise
    {
        int state = -1;
        float progress = -1.0f;
    };

    void First(float* p) { raises.push_back({0, *p}); }
    void Second(float* p) { raises.push_back({1, *p}); }
    void Last(float* p) { raises.push_back({2, *p}); }

    std::vector<Raise> raises;
};

TEST(StateMachinerTest, EachTimeRaisesExactlyOneState)
{
    StateMachiner machine;
    Timeline timeline;
    machine.AddState(1.0f)->Hook(&timeline, &Timeline::First);
    machine.AddState(1.0f)->Hook(&timeline, &Timeline::Second);
    EXPECT_EQ(machine.GetTotalDuration(), 2.0f);

    // The first state covers 0 up to but not including 1, so t = 1 already starts the second at
    // progress 0, and t = 1.5 gives (1.5 - 1) / 1 = 0.5. Times past the end hold the last state at
    // 1, times before the start the first at 0.
    const struct
    {
        float t;
        int state;
        float progress;
    } cases[] = {{0.0f, 0, 0.0f}, {0.5f, 0, 0.5f}, {1.0f, 1, 0.0f}, {1.5f, 1, 0.5f},
                 {2.0f, 1, 1.0f}, {7.0f, 1, 1.0f}, {-3.0f, 0, 0.0f}};
    for (const auto& c : cases)
    {
        timeline.raises.clear();
        machine.Invoke(c.t);
        ASSERT_EQ(timeline.raises.size(), 1u) << c.t;
        EXPECT_EQ(timeline.raises[0].state, c.state) << c.t;
        EXPECT_FLOAT_EQ(timeline.raises[0].progress, c.progress) << c.t;
    }
}

TEST(StateMachinerTest, TotalDurationGivesLastStateExactlyOne)
{
    StateMachiner machine;
    Timeline timeline;
    const float durations[] = {0.3f, 0.4f, 1.0f, 0.4f, 1.0f, 0.3f};
    for (int i = 0; i < 5; ++i)
    {
        machine.AddState(durations[i])->Hook(&timeline, &Timeline::First);
    }
    machine.AddState(durations[5])->Hook(&timeline, &Timeline::Last);
    EXPECT_FLOAT_EQ(machine.GetTotalDuration(), 3.4f);

    machine.Invoke(machine.GetTotalDuration());
    ASSERT_EQ(timeline.raises.size(), 1u);
    EXPECT_EQ(timeline.raises[0].state, 2);
    // Compared exactly, although sums of values such as 0.3 and 0.4 are rounded in single
    // precision. Callbacks like SelfEnding::Done test for 1.0 with ==, so a result just below it
    // would leave them waiting.
    EXPECT_EQ(timeline.raises[0].progress, 1.0f);
}

TEST(StateMachinerTest, ZeroAndInvalidStates)
{
    StateMachiner empty;
    empty.Invoke(1.0f);
    EXPECT_EQ(empty.GetState(0), nullptr);

    // A zero-length first state is reached only before the start; a negative duration counts
    // as zero and does not shorten the timeline.
    StateMachiner machine;
    Timeline timeline;
    machine.AddState(0.0f)->Hook(&timeline, &Timeline::First);
    machine.AddState(-4.0f)->Hook(&timeline, &Timeline::Second);
    machine.AddState(2.0f)->Hook(&timeline, &Timeline::Last);
    EXPECT_EQ(machine.GetTotalDuration(), 2.0f);
    EXPECT_NE(machine.GetState(2), nullptr);
    EXPECT_EQ(machine.GetState(3), nullptr);
    EXPECT_EQ(machine.GetState(-1), nullptr);

    // Time 0 passes both zero-length states and raises the third, while -1 raises the first. Time
    // 1 is halfway through the 2 that the third state lasts.
    machine.Invoke(0.0f);
    machine.Invoke(-1.0f);
    machine.Invoke(1.0f);
    ASSERT_EQ(timeline.raises.size(), 3u);
    EXPECT_EQ(timeline.raises[0].state, 2);
    EXPECT_EQ(timeline.raises[1].state, 0);
    EXPECT_EQ(timeline.raises[2].state, 2);
    EXPECT_FLOAT_EQ(timeline.raises[2].progress, 0.5f);
}

// An animation that deletes itself when its last state completes.
class SelfEnding
{
public:
    SelfEnding(bool* ended) : ended(ended)
    {
        machine.AddState(1.0f)->Hook(this, &SelfEnding::Done);
    }
    void Done(float* progress)
    {
        if (*progress == 1.0f)
        {
            *ended = true;
            // The machine is a member, so it is destroyed while its own Invoke is still running.
            // The flag is set first because no member may be used after this.
            delete this;
        }
    }

    StateMachiner machine;
    bool* ended = nullptr;
};

TEST(StateMachinerTest, OwnerMayDeleteItselfFromAState)
{
    bool ended = false;
    // Must come from new, since it deletes itself. The flag lives in the test so that it can be
    // read after the object is gone.
    auto* animation = new SelfEnding(&ended);
    animation->machine.Invoke(0.5f);
    EXPECT_FALSE(ended);
    animation->machine.Invoke(1.0f);
    EXPECT_TRUE(ended);
}

} // namespace

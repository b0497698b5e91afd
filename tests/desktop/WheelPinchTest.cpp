#include "desktop/WheelPinch.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using Orvane::Desktop::WheelPinch;

// Every touch the running scene gets, with its point in view coordinates (top-left origin).
class Recorder : public engine::Layer
{
public:
    struct Entry
    {
        std::string what;
        int id = 0;
        engine::Point point;
    };
    std::vector<Entry> events;

    void TouchesBegan(const engine::TouchSet& t) override { Record("began", t); }
    void TouchesMoved(const engine::TouchSet& t) override { Record("moved", t); }
    void TouchesEnded(const engine::TouchSet& t) override { Record("ended", t); }
    void TouchesCancelled(const engine::TouchSet& t) override { Record("cancelled", t); }

private:
    void Record(const char* what, const engine::TouchSet& touches)
    {
        for (const engine::Touch* t : touches)
        {
            events.push_back({what, t->Id(), t->LocationInView()});
        }
    }
};

class WheelPinchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Director& director = engine::Director::Shared();
        director.Reset();
        director.SetFrameSize(engine::Size(1024, 768));
        engine::Scene* scene = engine::Scene::Create();
        recorder = new Recorder();
        recorder->SetTouchEnabled(true);
        scene->AddChild(recorder);
        recorder->Release();
        director.RunWithScene(scene);
        scene->Release();
    }
    void TearDown() override { engine::Director::Shared().Reset(); }

    // One frame of the host: the pinch's step, then the director's frame.
    void Frame(float dt = 1.0f / 60.0f)
    {
        pinch.Frame(engine::Director::Shared(), dt);
        engine::Director::Shared().MainLoop(dt);
    }

    static float Spread(const Recorder::Entry& a, const Recorder::Entry& b)
    {
        return std::fabs(b.point.x - a.point.x);
    }

    WheelPinch pinch;
    Recorder* recorder = nullptr;
};

TEST_F(WheelPinchTest, TurnsBecomeTwoFingersSpreadingAroundThePointerThenLifted)
{
    const engine::Point pointer(300, 200);
    pinch.Turn(pointer, 1);
    Frame();
    Frame();
    ASSERT_EQ(recorder->events.size(), 2u);
    // One finger a frame, on either side of the pointer at its height.
    const auto first = recorder->events[0];
    const auto second = recorder->events[1];
    EXPECT_EQ(first.what, "began");
    EXPECT_EQ(second.what, "began");
    EXPECT_EQ(first.id, WheelPinch::FirstFinger);
    EXPECT_EQ(second.id, WheelPinch::SecondFinger);
    EXPECT_FLOAT_EQ((first.point.x + second.point.x) / 2, pointer.x);
    EXPECT_FLOAT_EQ(first.point.y, pointer.y);
    EXPECT_FLOAT_EQ(second.point.y, pointer.y);
    const float startSpread = Spread(first, second);
    EXPECT_GT(startSpread, 0.0f);

    // The pending turn spreads them; a turn back closes them below where they started.
    Frame();
    ASSERT_EQ(recorder->events.size(), 4u);
    const float wider = Spread(recorder->events[2], recorder->events[3]);
    EXPECT_GT(wider, startSpread);
    pinch.Turn(engine::Point(900, 700), -3); // the centre stays where the pinch began
    Frame();
    ASSERT_EQ(recorder->events.size(), 6u);
    EXPECT_EQ(recorder->events[4].what, "moved");
    EXPECT_LT(Spread(recorder->events[4], recorder->events[5]), startSpread);
    EXPECT_FLOAT_EQ((recorder->events[4].point.x + recorder->events[5].point.x) / 2, pointer.x);

    // The wheel at rest for a moment lifts both fingers, and the next turn starts afresh.
    for (int i = 0; i < 30 && pinch.IsActive(); ++i)
    {
        Frame();
    }
    EXPECT_FALSE(pinch.IsActive());
    Frame();
    ASSERT_EQ(recorder->events.size(), 8u);
    EXPECT_EQ(recorder->events[6].what, "ended");
    EXPECT_EQ(recorder->events[7].what, "ended");
    EXPECT_EQ(engine::Director::Shared().ActiveTouch(WheelPinch::FirstFinger), nullptr);
    EXPECT_EQ(engine::Director::Shared().ActiveTouch(WheelPinch::SecondFinger), nullptr);
}

TEST_F(WheelPinchTest, CancelTakesAwayOnlyTheFingersDown)
{
    pinch.Turn(engine::Point(500, 400), 2);
    Frame();
    pinch.Cancel(engine::Director::Shared());
    Frame();
    ASSERT_EQ(recorder->events.size(), 2u);
    EXPECT_EQ(recorder->events[1].what, "cancelled");
    EXPECT_EQ(recorder->events[1].id, WheelPinch::FirstFinger);
    EXPECT_FALSE(pinch.IsActive());
    // A zero or undefined turn starts nothing.
    pinch.Turn(engine::Point(1, 1), 0);
    pinch.Turn(engine::Point(1, 1), std::nanf(""));
    Frame();
    EXPECT_FALSE(pinch.IsActive());
    EXPECT_EQ(recorder->events.size(), 2u);
}

} // namespace

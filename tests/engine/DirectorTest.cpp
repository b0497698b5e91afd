/*
 * Drives the shared Director through scene changes, touches, keys and frames, and checks the order
 * in which their effects appear. Tests inject input and then run MainLoop to have it delivered. A
 * scene change asked for inside a callback waits until the callback is over, while one asked for
 * between frames acts at once. JournalScene and RecordingLayer turn what happens to them into
 * strings, and whole lists are compared, so a missing or extra event fails as surely as a
 * misplaced one. The director outlives each test, which is why the fixture resets it on both
 * sides.
 */
#include "engine/Director.h"
#include "engine/KeypadDelegate.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{

using engine::Director;
using engine::Point;

// A scene whose life and callbacks are written to a shared journal.
class JournalScene : public engine::Scene
{
public:
    JournalScene(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal)
    {
    }
    ~JournalScene() override { journal_.push_back(name_ + " destroyed"); }
    void OnSceneEntered() override { journal_.push_back(name_ + " entered"); }

private:
    std::string name_;
    // A reference, and the destructor still writes through it, so the journal must outlive the
    // scene. In DirectorTest it is a fixture member, and TearDown resets the director before
    // members are destroyed.
    std::vector<std::string>& journal_;
};

class RecordingLayer : public engine::Layer
{
public:
    // Optional hooks, run after the event has been recorded, so a hook that switches scenes or
    // clears state cannot lose the entry.
    std::function<void(const engine::TouchSet&)> onBegan;
    std::function<void(const engine::TouchSet&)> onCancelled;
    std::vector<std::string> events;

    void TouchesBegan(const engine::TouchSet& t) override
    {
        Record("began", t);
        if (onBegan)
        {
            onBegan(t);
        }
    }
    void TouchesMoved(const engine::TouchSet& t) override { Record("moved", t); }
    void TouchesEnded(const engine::TouchSet& t) override { Record("ended", t); }
    void TouchesCancelled(const engine::TouchSet& t) override
    {
        Record("cancelled", t);
        if (onCancelled)
        {
            onCancelled(t);
        }
    }

private:
    void Record(const char* what, const engine::TouchSet& touches)
    {
        // One entry for each touch in the set: two fingers cancelled together as 1 and 2 give
        // "cancelled 1" and "cancelled 2", in the order of the set.
        for (const engine::Touch* touch : touches)
        {
            events.push_back(std::string(what) + " " + std::to_string(touch->Id()));
        }
    }
};

class DirectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        director().Reset();
        // The height of 320 is what the GL coordinates in the touch tests are worked out from.
        director().SetFrameSize(engine::Size(480, 320));
    }
    void TearDown() override { director().Reset(); }

    static Director& director() { return Director::Shared(); }

    // A scene with a touch-enabled layer; the director holds the only reference afterwards.
    JournalScene* MakeScene(const std::string& name, RecordingLayer** layerOut = nullptr)
    {
        // Handed back with the reference from its creation still held: the caller passes the scene
        // to the director and then calls Release.
        auto* scene = new JournalScene(name, journal);
        auto* layer = new RecordingLayer();
        layer->SetTouchEnabled(true);
        scene->AddChild(layer);
        // From here the scene keeps the layer alive. The pointer given out through layerOut is
        // borrowed and ends with the scene unless a test retains the layer.
        layer->Release();
        if (layerOut != nullptr)
        {
            *layerOut = layer;
        }
        return scene;
    }

    std::vector<std::string> journal;
};

TEST_F(DirectorTest, PopRequestedInsideATickTakesEffectAfterTheFrame)
{
    JournalScene* base = MakeScene("base");
    director().RunWithScene(base);
    base->Release();
    JournalScene* top = MakeScene("top");
    director().PushScene(top);
    top->Release();
    EXPECT_EQ(journal, (std::vector<std::string>{"base entered", "top entered"}));
    journal.clear();

    int ticks = 0;
    top->ScheduleUpdate(
        [&](float dt)
        {
            ++ticks;
            EXPECT_FLOAT_EQ(dt, 0.25f);
            // Only a request at this point. Destroying top now would also destroy the function
            // that is running, so the director still names top as the running scene two lines on.
            director().PopScene();
            journal.push_back("after pop request");
            EXPECT_EQ(director().RunningScene(), top);
        });
    int baseTicks = 0;
    base->ScheduleUpdate([&](float) { ++baseTicks; });

    director().MainLoop(0.25f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(baseTicks, 0); // covered during the frame
    // The scene below enters before the popped one is destroyed, and both come after the tick has
    // returned.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"after pop request", "base entered", "top destroyed"}));
    EXPECT_EQ(director().RunningScene(), base);

    // The uncovered scene gets its first tick in the frame after the pop, not in the frame that
    // carried it out.
    director().MainLoop(0.25f);
    EXPECT_EQ(baseTicks, 1);
}

TEST_F(DirectorTest, ReplaceRequestedInsideATouchTakesEffectAfterTheCallback)
{
    RecordingLayer* layer = nullptr;
    JournalScene* first = MakeScene("first", &layer);
    director().RunWithScene(first);
    first->Release();
    layer->onBegan = [&](const engine::TouchSet&)
    {
        JournalScene* second = MakeScene("second");
        director().ReplaceScene(second);
        // Given up while the replacement is still waiting, so the director must hold its own
        // reference to a scene that has not entered yet.
        second->Release();
        journal.push_back("callback done");
    };
    journal.clear();

    director().InjectTouchBegan(0, Point(10, 10));
    director().MainLoop(0.0f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"callback done", "second entered", "first destroyed"}));
    // Replacing swaps the top of the stack, so the depth stays at 1.
    EXPECT_EQ(director().SceneCount(), 1u);
}

TEST_F(DirectorTest, CoveredSceneGetsNoTouchesAndEntersAgainAfterPop)
{
    RecordingLayer* baseLayer = nullptr;
    JournalScene* base = MakeScene("base", &baseLayer);
    director().RunWithScene(base);
    base->Release();
    RecordingLayer* topLayer = nullptr;
    JournalScene* top = MakeScene("top", &topLayer);
    director().PushScene(top);
    top->Release();

    director().InjectTouchBegan(3, Point(1, 1));
    director().InjectTouchEnded(3, Point(1, 1));
    director().MainLoop(0.0f);
    EXPECT_TRUE(baseLayer->events.empty());
    EXPECT_EQ(topLayer->events, (std::vector<std::string>{"began 3", "ended 3"}));

    journal.clear();
    // Called between frames, so the journal is checked straight away without a MainLoop.
    director().PopScene();
    EXPECT_EQ(journal, (std::vector<std::string>{"base entered", "top destroyed"}));
    director().InjectTouchBegan(4, Point(1, 1));
    director().MainLoop(0.0f);
    EXPECT_EQ(baseLayer->events, (std::vector<std::string>{"began 4"}));
}

// Fingers down when the running scene changes end, as cancelled, on the scene they began on,
// before the next scene enters and while the old one still lives; afterwards their moves and
// ends reach no scene, and a new press starts afresh.
TEST_F(DirectorTest, HeldTouchesAreCancelledOnTheirSceneWhenScenesSwitch)
{
    // The order matters: the values 0, 1 and 2 index the expected journals below and are the
    // numbers shown in the trace.
    enum class Switch
    {
        Push,
        Replace,
        Pop
    };
    for (const Switch change : {Switch::Push, Switch::Replace, Switch::Pop})
    {
        SCOPED_TRACE(static_cast<int>(change));
        director().Reset();
        director().SetFrameSize(engine::Size(480, 320));
        // Cleared after Reset, because scenes left from the previous round write their destruction
        // to the journal.
        journal.clear();
        RecordingLayer* baseLayer = nullptr;
        JournalScene* base = MakeScene("base", &baseLayer);
        director().RunWithScene(base);
        base->Release();
        // The layer whose scene is about to stop running: base for Push and Replace, top for Pop.
        RecordingLayer* held = baseLayer;
        if (change == Switch::Pop)
        {
            RecordingLayer* topLayer = nullptr;
            JournalScene* top = MakeScene("top", &topLayer);
            director().PushScene(top);
            top->Release();
            held = topLayer;
        }
        // Cancellations also go to the journal, since only there can they be ordered against
        // scenes entering and being destroyed.
        held->onCancelled = [this](const engine::TouchSet& t)
        { journal.push_back("cancelled " + std::to_string(t.front()->Id())); };

        // Finger 5 lifts before the switch; 1 and 2 stay down through it.
        director().InjectTouchBegan(1, Point(10, 10));
        director().InjectTouchBegan(2, Point(20, 20));
        director().InjectTouchBegan(5, Point(30, 30));
        director().InjectTouchEnded(5, Point(30, 30));
        director().MainLoop(0.0f);
        // Drops the entries made while the scenes were set up, leaving just what the switch itself
        // causes.
        journal.clear();

        // The layer outlives a scene that leaves, so what it heard can be read afterwards.
        held->Retain();
        RecordingLayer* nextLayer = nullptr;
        if (change == Switch::Pop)
        {
            director().PopScene();
        }
        else
        {
            JournalScene* next = MakeScene("next", &nextLayer);
            if (change == Switch::Push)
            {
                director().PushScene(next);
            }
            else
            {
                director().ReplaceScene(next);
            }
            next->Release();
        }
        // Push has no "destroyed" entry because the covered base scene stays on the stack; Replace
        // and Pop each end the scene they leave.
        const std::vector<std::string> expected[] = {
            {"cancelled 1", "cancelled 2", "next entered"},
            {"cancelled 1", "cancelled 2", "next entered", "base destroyed"},
            {"cancelled 1", "cancelled 2", "base entered", "top destroyed"}};
        EXPECT_EQ(journal, expected[static_cast<int>(change)]);
        // Finger 5 had already ended, so it gets no cancellation; fingers 1 and 2 get exactly one
        // each.
        EXPECT_EQ(held->events,
                  (std::vector<std::string>{"began 1", "began 2", "began 5", "ended 5",
                                            "cancelled 1", "cancelled 2"}));
        // After Replace or Pop this gives up the last reference the test has, so held is not used
        // again. After Push the base scene still owns the layer.
        held->Release();
        EXPECT_EQ(director().ActiveTouch(1), nullptr);
        EXPECT_EQ(director().ActiveTouch(2), nullptr);

        // The fingers lift later: nobody hears it. A new press goes to the running scene.
        RecordingLayer* running = change == Switch::Pop ? baseLayer : nextLayer;
        // Remembers how many events were there already, so that the comparison below covers only
        // the new ones. After Pop the base layer may have a history.
        const std::size_t before = running->events.size();
        director().InjectTouchMoved(1, Point(15, 15));
        director().InjectTouchEnded(1, Point(15, 15));
        director().InjectTouchEnded(2, Point(20, 20));
        // Reuses id 1, whose earlier touch was cancelled by the switch; it must count as a new
        // press and not as part of the old one.
        director().InjectTouchBegan(1, Point(40, 40));
        director().MainLoop(0.0f);
        EXPECT_EQ(
            std::vector<std::string>(running->events.begin() + static_cast<std::ptrdiff_t>(before),
                                     running->events.end()),
            (std::vector<std::string>{"began 1"}));
        // Only after Push is baseLayer still owned by a living scene. Its 6 events are three
        // began, one ended and two cancelled, with nothing added while covered.
        if (change == Switch::Push)
        {
            EXPECT_EQ(baseLayer->events.size(), 6u);
        }
    }
}

TEST_F(DirectorTest, TouchesFollowTheFingerAndKeepTheirLastPoint)
{
    RecordingLayer* layer = nullptr;
    JournalScene* scene = MakeScene("s", &layer);
    director().RunWithScene(scene);
    scene->Release();

    engine::Touch* held = nullptr;
    layer->onBegan = [&](const engine::TouchSet& touches)
    {
        held = touches.front();
        // Keeps the touch object readable after the finger has lifted and the director has let go
        // of it.
        held->Retain();
    };
    director().InjectTouchBegan(1, Point(100, 20));
    director().MainLoop(0.0f);
    ASSERT_NE(held, nullptr);
    // The hook would otherwise retain the touches pressed later in this test, with nothing to
    // release them.
    layer->onBegan = nullptr;
    // The view counts y down from the top of a frame 320 high: 320 - 20 = 300.
    EXPECT_EQ(held->Location(), Point(100, 300)); // GL: y up from the bottom

    director().InjectTouchMoved(1, Point(110, 40));
    director().MainLoop(0.0f);
    director().InjectTouchMoved(1, Point(120, 60));
    director().MainLoop(0.0f);
    EXPECT_EQ(held->LocationInView(), Point(120, 60));
    EXPECT_EQ(held->Location(), Point(120, 260));
    // One step behind: the second move to (120, 60) leaves the first move's point, (110, 40), as
    // the previous one.
    EXPECT_EQ(held->PreviousLocationInView(), Point(110, 40));

    director().InjectTouchEnded(1, Point(125, 65));
    director().MainLoop(0.0f);
    EXPECT_EQ(director().ActiveTouch(1), nullptr);
    EXPECT_EQ(held->LocationInView(), Point(125, 65));
    // The test's own reference is the only one left, so the director dropped the touch when it
    // ended.
    EXPECT_EQ(held->RefCount(), 1);
    held->Release();

    // A move or end of a finger that is not down is ignored; a press on an id that is still
    // down cancels the old touch first.
    director().InjectTouchMoved(9, Point(1, 1));
    director().InjectTouchBegan(2, Point(1, 1));
    director().InjectTouchBegan(2, Point(2, 2));
    director().InjectTouchCancelled(2, Point(3, 3));
    director().MainLoop(0.0f);
    // Finger 9 leaves no entry. The second press on id 2 shows up as "cancelled 2" followed by
    // "began 2", and the last entry is the injected cancel.
    EXPECT_EQ(layer->events,
              (std::vector<std::string>{"began 1", "moved 1", "moved 1", "ended 1", "began 2",
                                        "cancelled 2", "began 2", "cancelled 2"}));
}

TEST_F(DirectorTest, PauseStopsTicksButNotInputOrDrawing)
{
    RecordingLayer* layer = nullptr;
    JournalScene* scene = MakeScene("s", &layer);
    director().RunWithScene(scene);
    scene->Release();
    int ticks = 0;
    layer->ScheduleUpdate([&](float) { ++ticks; });

    director().Pause();
    director().InjectTouchBegan(0, Point(5, 5));
    director().MainLoop(1.0f / 60);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(layer->events.size(), 1u);
    // A paused frame still counts as a frame.
    EXPECT_EQ(director().FrameCount(), 1u);

    director().Resume();
    director().MainLoop(1.0f / 60);
    EXPECT_EQ(ticks, 1);

    // Removal with cleanup stops the updates of the removed subtree.
    layer->Retain();
    layer->RemoveFromParent(true);
    EXPECT_FALSE(layer->IsUpdateScheduled());
    layer->Release();
}

TEST_F(DirectorTest, NodeRemovedByAnEarlierTickIsNotTicked)
{
    JournalScene* scene = MakeScene("s");
    director().RunWithScene(scene);
    scene->Release();
    engine::Node* victim = engine::Node::Create();
    int victimTicks = 0;
    victim->ScheduleUpdate([&](float) { ++victimTicks; });
    // The scene ticks before its child. By then the scene holds the reference that keeps the
    // victim alive, so the removal can end it in the middle of the frame, and the ticking must not
    // go on to it.
    scene->ScheduleUpdate([&](float) { victim->RemoveFromParent(false); });
    scene->AddChild(victim);
    victim->Release();

    director().MainLoop(0.1f);
    EXPECT_EQ(victimTicks, 0);
}

class KeyRecorder : public engine::KeypadDelegate
{
public:
    // Not owned, and must be set before a key arrives. Sharing one list between recorders shows
    // the order across delegates.
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::function<void()> onBack;
    void KeyBackClicked() override
    {
        log->push_back(name + " back");
        if (onBack)
        {
            onBack();
        }
    }
    void KeyMenuClicked() override { log->push_back(name + " menu"); }
};

TEST_F(DirectorTest, KeysReachDelegatesAndARemovedDelegateIsSkipped)
{
    std::vector<std::string> keys;
    KeyRecorder a;
    KeyRecorder b;
    a.log = &keys;
    a.name = "a";
    b.log = &keys;
    b.name = "b";
    // Removes a delegate that the same key press has not reached yet.
    a.onBack = [&] { director().Keypad().RemoveDelegate(&b); };
    director().Keypad().AddDelegate(&a);
    director().Keypad().AddDelegate(&b);
    director().Keypad().AddDelegate(&a);

    director().InjectKey(engine::KeypadDispatcher::Key::Menu);
    director().InjectKey(engine::KeypadDispatcher::Key::Back);
    director().InjectKey(engine::KeypadDispatcher::Key::Menu);
    director().MainLoop(0.0f);
    // Adding a twice does not make it hear a key twice. The first Menu reaches a and b; on Back, a
    // removes b before its turn, so b hears neither that Back nor the second Menu.
    EXPECT_EQ(keys, (std::vector<std::string>{"a menu", "b menu", "a back", "a menu"}));
}

TEST_F(DirectorTest, LastPopLeavesNothingRunningAndBadFrameTimesCountAsZero)
{
    JournalScene* scene = MakeScene("only");
    director().RunWithScene(scene);
    scene->Release();
    std::vector<float> seen;
    scene->ScheduleUpdate([&](float dt) { seen.push_back(dt); });
    director().MainLoop(-1.0f);
    director().MainLoop(std::numeric_limits<float>::quiet_NaN());
    // A negative time and a NaN both arrive as 0; the tick itself still takes place, hence two
    // entries.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.0f}));

    director().PopScene();
    EXPECT_EQ(director().RunningScene(), nullptr);
    // Popping with no scene left, and running a frame after that, must both do nothing.
    director().PopScene();
    director().MainLoop(0.1f);
    EXPECT_EQ(journal.back(), "only destroyed");
}

} // namespace

// Requests made within one frame are judged by their outcome: if the same scene is on top
// afterwards, it has not been left and is not entered again.
TEST_F(DirectorTest, PushAndPopInOneFrameLeavingTheSameTopDoNotEnterItAgain)
{
    JournalScene* base = MakeScene("base");
    director().RunWithScene(base);
    base->Release();
    base->ScheduleUpdate(
        [&](float)
        {
            JournalScene* passing = MakeScene("passing");
            director().PushScene(passing);
            passing->Release();
            director().PopScene();
        });
    journal.clear();

    director().MainLoop(0.0f);
    // The passing scene never became the running one, so it is destroyed without having entered,
    // and base has no second "entered".
    EXPECT_EQ(journal, (std::vector<std::string>{"passing destroyed"}));
    EXPECT_EQ(director().RunningScene(), base);
    EXPECT_EQ(director().SceneCount(), 1u);
}

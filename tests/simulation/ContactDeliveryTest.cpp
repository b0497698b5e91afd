/*
 * Steps small Box2D worlds through Simulation::Update and checks which contact events reach
 * objects and listeners, in what order and with what data. Objects and listeners write their
 * begins and ends as text into one shared journal, so the order across receivers can be compared
 * as a single list; impulses are counted or collected apart from it. The fixture builds a floor
 * and a ball but leaves them out of the world until AddBoth, which gives a test time to set flags,
 * handlers and listeners. After that, RunUntil stops at the first frame with a wanted entry, while
 * fixed loops let contacts begin, last and end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "RecordingObject.h"
#include "Simulation/World/ContactListener.h"
#include "Simulation/World/Simulation.h"
#include "Simulation/World/SimulationContacter.h"

using Orvane::Logic::ContactListener;
using Orvane::Logic::Simulation;
using Orvane::Logic::SimulationObject;

namespace
{

constexpr float Frame = 1.0f / 60.0f;

class RecordingListener : public ContactListener
{
public:
    // The journal is borrowed and has to outlive the listener.
    RecordingListener(std::string name, std::vector<std::string>* journal)
        : name(std::move(name)), journal(journal)
    {
    }

    void BeginContact(SimulationObject* a, SimulationObject* b) override
    {
        // Written before the hook runs, so the entry is there even when the hook removes this or
        // another listener.
        Note("begin", a, b);
        if (onBegin)
        {
            onBegin();
        }
    }
    void EndContact(SimulationObject* a, SimulationObject* b) override { Note("end", a, b); }
    void ImpulseContact(SimulationObject*, SimulationObject*, float, const b2Vec2&) override
    {
        // Only counted, since a resting contact reports impulses again and again and would swamp
        // the exact journal comparisons.
        ++impulseCalls;
    }

    std::string name;
    std::vector<std::string>* journal = nullptr;
    int impulseCalls = 0;
    std::function<void()> onBegin;

private:
    // Builds entries such as "L1 begin ground ball"; the leading name keeps them apart from those
    // of the objects, which start with the event.
    void Note(const char* what, SimulationObject* a, SimulationObject* b)
    {
        journal->push_back(name + " " + what + " " + RecordingObject::NameOf(a) + " " +
                           RecordingObject::NameOf(b));
    }
};

// A wide static floor with its top at y = 0 and a ball of radius 0.5 above it.
class ContactDeliveryTest : public testing::Test
{
protected:
    // The ball's lowest point starts at 0.7 - 0.5 = 0.2 above the floor, so the contact begins
    // some frames into the run and not when the objects are added.
    ContactDeliveryTest()
        : ground("ground", &journal, b2_staticBody, b2Vec2(0.0f, -0.5f),
                 RecordingObject::Shape::Box, b2Vec2(10.0f, 0.5f)),
          ball("ball", &journal, b2_dynamicBody, b2Vec2(0.0f, 0.7f))
    {
    }

    void AddBoth()
    {
        simulation.AddObject(&ground);
        simulation.AddObject(&ball);
        // Box2D does not move a sleeping body, so without this the ball might never fall.
        ball.SetAwake(true);
    }

    // Runs frames until the journal has an entry starting with the prefix; false after
    // two seconds without one.
    bool RunUntil(const std::string& prefix)
    {
        for (int frame = 0; frame < 120; ++frame)
        {
            simulation.Update(Frame);
            // Looked at only after a complete Update, so the journal also holds whatever else was
            // delivered in that frame.
            if (Has(prefix))
            {
                return true;
            }
        }
        return false;
    }

    // rfind with position 0 can match only at the start, so "begin" finds "begin ground ball" but
    // not "L1 begin ground ball".
    bool Has(const std::string& prefix) const
    {
        return std::any_of(journal.begin(), journal.end(),
                           [&](const std::string& entry) { return entry.rfind(prefix, 0) == 0; });
    }

    // Declared first, so that it exists before the objects that take its address and is destroyed
    // after them.
    std::vector<std::string> journal;
    Simulation simulation;
    RecordingObject ground;
    RecordingObject ball;
};

TEST_F(ContactDeliveryTest, BeginGoesToBothObjectsThenEveryListenerInOrder)
{
    RecordingListener first("L1", &journal);
    RecordingListener second("L2", &journal);
    simulation.GetContacter()->AddListener(&first);
    simulation.GetContacter()->AddListener(&second);
    AddBoth();

    ASSERT_TRUE(RunUntil("begin"));
    // Box2D puts the polygon first in a polygon-circle contact.
    const std::vector<std::string> expected = {"begin ground ball", "begin ball ground",
                                               "L1 begin ground ball", "L2 begin ground ball"};
    // Each object finds itself named first in its own entry, while listeners get the pair once, in
    // the contact's own order.
    EXPECT_EQ(journal, expected);
    // RunUntil stopped at the frame of the begin, so the impulses of a new contact must arrive
    // within that same Update.
    EXPECT_GT(first.impulseCalls, 0);
    EXPECT_EQ(first.impulseCalls, second.impulseCalls);
}

TEST_F(ContactDeliveryTest, ImpulsesCarryTheNormalFromFirstObjectTowardsSecond)
{
    AddBoth();
    // Half a second is enough for the ball to cross the gap of 0.2 and press on the floor.
    for (int frame = 0; frame < 30; ++frame)
    {
        simulation.Update(Frame);
    }
    ASSERT_FALSE(ball.impulses.empty());
    // An impulse is delivered to both objects of the contact, so the two lists grow together.
    EXPECT_EQ(ball.impulses.size(), ground.impulses.size());
    EXPECT_GT(*std::max_element(ball.impulses.begin(), ball.impulses.end()), 0.0f);
    for (const b2Vec2& normal : ball.normals)
    {
        // The ground is the first object and the ball lies straight above it, hence the normal (0,
        // 1), also as the ball receives it.
        EXPECT_NEAR(normal.x, 0.0f, 1e-5f);
        EXPECT_NEAR(normal.y, 1.0f, 1e-5f);
    }
}

TEST(ContactDeliveryCirclesTest, TwoCirclesDeliverAZeroNormal)
{
    std::vector<std::string> journal;
    Simulation simulation;
    // Both objects use the same default circle of radius 0.5, so centres 1.2 apart leave a gap of
    // 0.2 to fall through.
    RecordingObject post("post", &journal, b2_staticBody, b2Vec2(0.0f, 0.0f));
    RecordingObject ball("ball", &journal, b2_dynamicBody, b2Vec2(0.0f, 1.2f));
    simulation.AddObject(&post);
    simulation.AddObject(&ball);
    ball.SetAwake(true);
    for (int frame = 0; frame < 30; ++frame)
    {
        simulation.Update(Frame);
    }
    ASSERT_FALSE(ball.normals.empty());
    for (const b2Vec2& normal : ball.normals)
    {
        // Compared exactly: nothing of the real upward direction between the circles may show in
        // the delivered normal.
        EXPECT_EQ(normal.x, 0.0f);
        EXPECT_EQ(normal.y, 0.0f);
    }
}

TEST_F(ContactDeliveryTest, PhysicsDisabledPassesThroughWithBeginAndEndButNoImpulse)
{
    ball.SetPhysicsDisabled(true);
    AddBoth();
    for (int frame = 0; frame < 90; ++frame)
    {
        simulation.Update(Frame);
    }
    // The floor reaches down to y = -1 and the ball's radius is 0.5, so the ball is clear of it
    // once its centre is below -1.5. The bound of -2 leaves a margin, and by then the end must
    // have been delivered.
    EXPECT_LT(ball.GetPosition().y, -2.0f);
    EXPECT_TRUE(Has("begin ball ground"));
    EXPECT_TRUE(Has("end ball ground"));
    EXPECT_TRUE(ball.impulses.empty());
    EXPECT_TRUE(ground.impulses.empty());
}

TEST_F(ContactDeliveryTest, SwitchedOffResponseReportsTheImpulseTheObjectWrote)
{
    // Unlike an object with physics disabled, this one still has impulses reported while it falls
    // through the floor.
    ball.passThrough = true;
    ball.reportedImpulse = 42.0f;
    AddBoth();
    for (int frame = 0; frame < 90; ++frame)
    {
        simulation.Update(Frame);
    }
    EXPECT_LT(ball.GetPosition().y, -2.0f);
    ASSERT_FALSE(ball.impulses.empty());
    for (float impulse : ball.impulses)
    {
        // The written value must arrive unchanged in every report, with nothing from the solver
        // mixed in.
        EXPECT_EQ(impulse, 42.0f);
    }
    EXPECT_EQ(ground.impulses, ball.impulses);
}

TEST_F(ContactDeliveryTest, ObjectRemovingItselfOnBeginGetsItsEndInTheSameFrame)
{
    ball.onBegin = [&](SimulationObject*) { simulation.RemoveObject(&ball); };
    AddBoth();
    ASSERT_TRUE(RunUntil("begin"));
    // Both begins are finished before the ends follow, and the ball gets its end although its body
    // went during its own begin.
    const std::vector<std::string> expected = {"begin ground ball", "begin ball ground",
                                               "end ground ball", "end ball ground"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(ball.Body(), nullptr);
    EXPECT_EQ(ball.destroyCalls, 1);
}

TEST_F(ContactDeliveryTest, RecordsStillReachAnObjectWhoseBodyIsGone)
{
    // The first object's handler removes the second before the second gets its begin.
    ground.onBegin = [&](SimulationObject*) { simulation.RemoveObject(&ball); };
    RecordingListener listener("L", &journal);
    simulation.GetContacter()->AddListener(&listener);
    AddBoth();
    ASSERT_TRUE(RunUntil("begin"));
    // The removal does not cut the begin short: the ball and the listener still get theirs, and
    // the end waits until that record has gone to everyone.
    const std::vector<std::string> expected = {"begin ground ball",   "begin ball ground",
                                               "L begin ground ball", "end ground ball",
                                               "end ball ground",     "L end ground ball"};
    EXPECT_EQ(journal, expected);
}

TEST_F(ContactDeliveryTest, RemovalDuringImpulsesEndsTheContactInTheNextFrame)
{
    ball.onImpulse = [&](SimulationObject*)
    {
        // Further impulses may still reach the ball after its removal; the check keeps it from
        // being removed twice.
        if (ball.Body())
        {
            simulation.RemoveObject(&ball);
        }
    };
    AddBoth();
    // Stops right after the frame of the removal, so the journal can be examined before another
    // Update runs.
    for (int frame = 0; frame < 120 && ball.Body(); ++frame)
    {
        simulation.Update(Frame);
    }
    ASSERT_EQ(ball.Body(), nullptr);
    // Ends are not delivered after the impulses of the same frame, so this one stays queued until
    // the next Update.
    EXPECT_FALSE(Has("end"));
    simulation.Update(Frame);
    EXPECT_TRUE(Has("end ball ground"));
    EXPECT_TRUE(Has("end ground ball"));
}

TEST_F(ContactDeliveryTest, EndsCausedDuringTheEndPassAreDeliveredInThatPass)
{
    RecordingObject sensor("sensor", &journal, b2_staticBody, b2Vec2(0.0f, 0.5f),
                           RecordingObject::Shape::Box, b2Vec2(1.0f, 1.0f));
    // As a sensor it reports contacts without pushing. It spans y from -0.5 to 1.5 and so encloses
    // the ball.
    sensor.sensor = true;
    // At 0.5 the ball already touches the floor, so both contacts exist before the removals start.
    ball.SetPosition(b2Vec2(0.0f, 0.5f));
    AddBoth();
    simulation.AddObject(&sensor);
    for (int frame = 0; frame < 10; ++frame)
    {
        simulation.Update(Frame);
    }
    ASSERT_TRUE(Has("begin ball sensor"));
    ASSERT_TRUE(Has("begin ball ground"));

    // Set only after both contacts have begun. Removing the ground from inside an end handler adds
    // new ends while the pass is still running.
    ball.onEnd = [&](SimulationObject* other)
    {
        if (other == &sensor)
        {
            simulation.RemoveObject(&ground);
        }
    };
    simulation.RemoveObject(&sensor);
    // Clearing after the removal leaves only what the next Update delivers, so the queued end of
    // the sensor has to appear there.
    journal.clear();
    simulation.Update(Frame);
    EXPECT_TRUE(Has("end ball sensor"));
    EXPECT_TRUE(Has("end ball ground"));
    EXPECT_TRUE(Has("end ground ball"));
}

TEST_F(ContactDeliveryTest, ListenersRemovedDuringDeliveryAreSkippedWithoutSkippingOthers)
{
    RecordingListener first("L1", &journal);
    RecordingListener second("L2", &journal);
    RecordingListener third("L3", &journal);
    SimulationContacter* contacter = simulation.GetContacter();
    contacter->AddListener(&first);
    contacter->AddListener(&second);
    contacter->AddListener(&third);
    // The first removes itself, the second removes the third.
    first.onBegin = [&] { contacter->RemoveListener(&first); };
    // Covers both dangers of changing the list while it is walked: the first listener's removal
    // must not make the walk skip the second, and the third must not be called once it is gone.
    second.onBegin = [&] { contacter->RemoveListener(&third); };
    AddBoth();
    ASSERT_TRUE(RunUntil("begin"));
    const std::vector<std::string> expected = {"begin ground ball", "begin ball ground",
                                               "L1 begin ground ball", "L2 begin ground ball"};
    EXPECT_EQ(journal, expected);
    // The removal already counts for the impulses delivered later in the same frame.
    EXPECT_EQ(first.impulseCalls, 0);
    EXPECT_GT(second.impulseCalls, 0);
    EXPECT_EQ(third.impulseCalls, 0);
}

TEST_F(ContactDeliveryTest, DuplicateListenerIsCalledTwiceAndRemovedOnceAtATime)
{
    RecordingListener listener("L", &journal);
    RecordingListener unregistered("U", &journal);
    SimulationContacter* contacter = simulation.GetContacter();
    contacter->AddListener(&listener);
    contacter->AddListener(&listener);
    // Removing a listener that was never added must leave the others alone. The count runs 2,
    // still 2, then 3 after the next add and 2 after the last removal.
    contacter->RemoveListener(&unregistered);
    contacter->AddListener(&listener);
    contacter->RemoveListener(&listener);
    AddBoth();
    ASSERT_TRUE(RunUntil("begin"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "L begin ground ball"), 2);
}

TEST_F(ContactDeliveryTest, BodiesWithoutAnObjectCollideButAreNotDelivered)
{
    // A second floor of the world's own, with no object, below the ball.
    b2BodyDef floorDefinition;
    floorDefinition.position = b2Vec2(0.0f, -0.5f);
    // Made directly in the Box2D world, which owns the body; nothing links it to a simulation
    // object.
    b2Body* floor = simulation.GetWorld()->CreateBody(&floorDefinition);
    b2PolygonShape floorShape;
    floorShape.SetAsBox(10.0f, 0.5f);
    floor->CreateFixture(&floorShape, 0.0f);

    // Three units to the side, so the two balls never touch and the floor is the only thing either
    // can meet.
    RecordingObject disabled("disabled", &journal, b2_dynamicBody, b2Vec2(3.0f, 0.7f));
    disabled.SetPhysicsDisabled(true);
    simulation.AddObject(&ball);
    simulation.AddObject(&disabled);
    ball.SetAwake(true);
    disabled.SetAwake(true);
    for (int frame = 0; frame < 90; ++frame)
    {
        simulation.Update(Frame);
    }
    // The ball rests with its centre one radius above the floor; the tolerance allows for the
    // slight overlap Box2D permits.
    EXPECT_NEAR(ball.GetPosition().y, 0.5f, 0.05f);
    EXPECT_LT(disabled.GetPosition().y, -2.0f);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(ball.impulses.empty());
}

TEST_F(ContactDeliveryTest, ResetDropsTheQueuedRecords)
{
    AddBoth();
    ASSERT_TRUE(RunUntil("begin"));
    // The ball's removal queues its end; the reset drops it before delivery.
    simulation.RemoveObject(&ball);
    simulation.Reset();
    // Drops the begins recorded earlier, so that any entry found below must come from a record
    // that outlived the reset.
    journal.clear();
    simulation.Update(Frame);
    EXPECT_TRUE(journal.empty());
}

} // namespace

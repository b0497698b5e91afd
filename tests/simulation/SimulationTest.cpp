#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RecordingObject.h"
#include "Simulation/World/PhysicsSystem.h"
#include "Simulation/World/Simulation.h"

using Orvane::Logic::Simulation;

namespace
{

constexpr float Frame = 1.0f / 60.0f;

struct SleepCounter
{
    void OnAllBodiesFeltAsleep(Simulation* simulation)
    {
        ++count;
        last = simulation;
    }
    int count = 0;
    Simulation* last = nullptr;
};

// A scene without gravity, so bodies keep the speed they are given.
class SimulationTest : public testing::Test
{
protected:
    SimulationTest() : ball("ball", nullptr, b2_dynamicBody, b2Vec2(0.0f, 0.0f))
    {
        simulation.SetGravity(b2Vec2(0.0f, 0.0f));
        simulation.AllBodiesFeltAsleep.Hook(&counter, &SleepCounter::OnAllBodiesFeltAsleep);
    }

    void Roll(RecordingObject& object, float speed)
    {
        object.Body()->SetLinearVelocity(b2Vec2(speed, 0.0f));
        simulation.Update(Frame);
    }

    Simulation simulation;
    SleepCounter counter;
    RecordingObject ball;
};

TEST_F(SimulationTest, SpeedAboveTwoTenthsCountsAsMoving)
{
    struct Case
    {
        float speed;
        bool resting;
    };
    const Case cases[] = {
        {0.0f, true}, {0.19f, true}, {0.21f, false}, {-0.21f, false}, {5.0f, false}};
    simulation.AddObject(&ball);
    for (const Case& c : cases)
    {
        Roll(ball, c.speed);
        EXPECT_EQ(simulation.IsAllBodiesAsleep(), c.resting) << "speed " << c.speed;
    }
}

TEST_F(SimulationTest, FallingAsleepIsRaisedOncePerStopAndNeverForAStillScene)
{
    simulation.AddObject(&ball);
    EXPECT_TRUE(simulation.IsAllBodiesAsleep());
    for (int frame = 0; frame < 5; ++frame)
    {
        Roll(ball, 0.0f);
    }
    EXPECT_EQ(counter.count, 0);

    Roll(ball, 1.0f);
    Roll(ball, 1.0f);
    EXPECT_EQ(counter.count, 0);
    Roll(ball, 0.1f);
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(counter.last, &simulation);
    Roll(ball, 0.0f);
    Roll(ball, 0.0f);
    EXPECT_EQ(counter.count, 1);

    Roll(ball, 1.0f);
    Roll(ball, 0.0f);
    EXPECT_EQ(counter.count, 2);
}

TEST_F(SimulationTest, ObjectsOutOfTheMovementTestDoNotKeepTheSceneMoving)
{
    RecordingObject swimmer("swimmer", nullptr, b2_dynamicBody, b2Vec2(5.0f, 0.0f));
    swimmer.testForMoving = false;
    simulation.AddObject(&ball);
    simulation.AddObject(&swimmer);
    Roll(ball, 1.0f);
    ASSERT_FALSE(simulation.IsAllBodiesAsleep());
    swimmer.Body()->SetLinearVelocity(b2Vec2(3.0f, 0.0f));
    Roll(ball, 0.0f);
    EXPECT_TRUE(simulation.IsAllBodiesAsleep());
    EXPECT_EQ(counter.count, 1);
}

TEST_F(SimulationTest, AddMakesASleepingLinkedBodyFromTheDefinition)
{
    RecordingObject box("box", nullptr, b2_dynamicBody, b2Vec2(2.0f, 3.0f),
                        RecordingObject::Shape::Box);
    box.SetRotation(std::nanf(""));
    simulation.AddObject(&box);

    b2Body* body = box.Body();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(Orvane::Logic::SimulationObject::FromBody(body), &box);
    EXPECT_FALSE(body->IsAwake());
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_EQ(body->GetAngle(), 0.0f);
    EXPECT_EQ(body->GetPosition(), b2Vec2(2.0f, 3.0f));
    EXPECT_EQ(box.initCalls, 1);
    EXPECT_NE(body->GetFixtureList(), nullptr);
    EXPECT_TRUE(simulation.IsRegistered(&box));
}

TEST_F(SimulationTest, AngleWithoutAFiniteValueBecomesZero)
{
    // sin and cos of an infinite angle are not numbers either, and would spread into the
    // body's transform and from there into every contact.
    for (const float angle : {std::nanf(""), HUGE_VALF, -HUGE_VALF})
    {
        RecordingObject box("box", nullptr, b2_dynamicBody, b2Vec2(2.0f, 3.0f),
                            RecordingObject::Shape::Box);
        box.SetRotation(angle);
        simulation.AddObject(&box);
        EXPECT_EQ(box.Body()->GetAngle(), 0.0f) << angle;
        EXPECT_EQ(box.GetWorldPosition(b2Vec2(1.0f, 0.0f)), b2Vec2(3.0f, 3.0f)) << angle;
        simulation.RemoveObject(&box);
    }
}

TEST_F(SimulationTest, SecondRegistrationIsRefused)
{
    simulation.AddObject(&ball);
    b2Body* body = ball.Body();
    simulation.AddObject(&ball);
    EXPECT_EQ(ball.Body(), body);
    EXPECT_EQ(ball.initCalls, 1);
    EXPECT_EQ(simulation.GetWorld()->GetBodyCount(), 1);
    EXPECT_EQ(simulation.GetObjects().size(), 1u);
}

TEST_F(SimulationTest, RemovalsKeepTheOthersInTheOrderTheyWereAdded)
{
    std::vector<std::unique_ptr<RecordingObject>> owned;
    for (int i = 0; i < 8; ++i)
    {
        owned.push_back(std::make_unique<RecordingObject>(
            "box", nullptr, b2_dynamicBody, b2Vec2(3.0f * static_cast<float>(i), 0.0f)));
        simulation.AddObject(owned.back().get());
    }
    // The objects still registered, in the order the list must hold them.
    std::vector<Orvane::Logic::SimulationObject*> expected;
    for (const auto& object : owned)
    {
        expected.push_back(object.get());
    }
    auto remove = [&](int i)
    {
        simulation.RemoveObject(owned[i].get());
        expected.erase(std::find(expected.begin(), expected.end(), owned[i].get()));
    };

    // One removal, then enough for more than half the list, then a step in between.
    remove(1);
    EXPECT_EQ(simulation.GetObjects(), expected);
    for (int i : {0, 5, 6, 3})
    {
        remove(i);
    }
    EXPECT_EQ(simulation.GetObjects(), expected);
    simulation.Update(Frame);
    remove(7);
    simulation.Update(Frame);
    EXPECT_EQ(simulation.GetObjects(), expected);

    // A removed object comes back at the end; the ones left can still be found and removed.
    simulation.AddObject(owned[1].get());
    expected.push_back(owned[1].get());
    remove(4);
    EXPECT_EQ(simulation.GetObjects(), expected);
    for (int i = 0; i < 8; ++i)
    {
        const bool registered =
            std::find(expected.begin(), expected.end(), owned[i].get()) != expected.end();
        EXPECT_EQ(simulation.IsRegistered(owned[i].get()), registered) << i;
        EXPECT_EQ(owned[i]->Body() != nullptr, registered) << i;
    }
    EXPECT_EQ(simulation.GetWorld()->GetBodyCount(), static_cast<int>(expected.size()));
    for (Orvane::Logic::SimulationObject* object :
         std::vector<Orvane::Logic::SimulationObject*>(expected))
    {
        simulation.RemoveObject(object);
    }
    EXPECT_TRUE(simulation.GetObjects().empty());
    EXPECT_EQ(simulation.GetWorld()->GetBodyCount(), 0);
}

TEST_F(SimulationTest, RemoveKeepsThePositionAndTheDefinitionsAngle)
{
    ball.SetRotation(0.25f);
    simulation.AddObject(&ball);
    ball.SetPosition(b2Vec2(3.0f, 4.0f));
    ball.SetRotation(1.0f);
    simulation.RemoveObject(&ball);

    EXPECT_EQ(ball.Body(), nullptr);
    EXPECT_EQ(ball.destroyCalls, 1);
    EXPECT_EQ(simulation.GetWorld()->GetBodyCount(), 0);
    EXPECT_FALSE(simulation.IsRegistered(&ball));
    EXPECT_EQ(ball.GetPosition(), b2Vec2(3.0f, 4.0f));
    EXPECT_FLOAT_EQ(ball.GetRotation(), 0.25f);

    // Removing again, or something never added, changes nothing.
    RecordingObject stranger("stranger", nullptr, b2_staticBody, b2Vec2(1.0f, 1.0f));
    simulation.RemoveObject(&ball);
    simulation.RemoveObject(&stranger);
    simulation.RemoveObject(nullptr);
    EXPECT_EQ(ball.destroyCalls, 1);
    EXPECT_EQ(stranger.destroyCalls, 0);

    // Added again, it comes back where it was.
    simulation.AddObject(&ball);
    EXPECT_EQ(ball.Body()->GetPosition(), b2Vec2(3.0f, 4.0f));
}

TEST_F(SimulationTest, RemovingAllLeavesAFreshWorldWithTheSameGravityAndListener)
{
    // A level's objects touching each other, with contacts queued, all leave at once: each as
    // by RemoveObject, the world they leave going with their bodies. Objects added afterwards
    // meet the same gravity and their contacts are delivered again.
    std::vector<std::string> journal;
    simulation.SetGravity(b2Vec2(0.0f, -10.0f));
    RecordingObject ground("ground", &journal, b2_staticBody, b2Vec2(0.0f, -1.0f),
                           RecordingObject::Shape::Box, b2Vec2(10.0f, 0.5f));
    RecordingObject box("box", &journal, b2_dynamicBody, b2Vec2(0.0f, -0.1f));
    ball.SetPosition(b2Vec2(2.0f, 3.0f));
    simulation.AddObject(&ground);
    simulation.AddObject(&box);
    simulation.AddObject(&ball);
    box.SetAwake(true);
    simulation.GetPhysics()->singleStep_(Frame);
    ASSERT_GT(simulation.GetWorld()->GetContactCount(), 0);
    const b2World* old = simulation.GetWorld();
    const b2Vec2 boxAt = box.GetPosition();
    simulation.CalcInView(b2Vec2(-5.0f, -5.0f), b2Vec2(5.0f, 5.0f));

    simulation.RemoveAllObjects();
    for (RecordingObject* object : {&ground, &box, &ball})
    {
        SCOPED_TRACE(object->name);
        EXPECT_EQ(object->Body(), nullptr);
        EXPECT_EQ(object->destroyCalls, 1);
        EXPECT_FALSE(simulation.IsRegistered(object));
    }
    EXPECT_EQ(box.GetPosition(), boxAt);
    EXPECT_EQ(ball.GetPosition(), b2Vec2(2.0f, 3.0f));
    EXPECT_TRUE(simulation.GetObjects().empty());
    EXPECT_NE(simulation.GetWorld(), old);
    EXPECT_EQ(simulation.GetWorld()->GetBodyCount(), 0);
    // The begin contacts queued in the old world are dropped, never delivered.
    simulation.Update(Frame);
    EXPECT_TRUE(journal.empty());

    simulation.AddObject(&ground);
    simulation.AddObject(&box);
    box.SetAwake(true);
    EXPECT_EQ(simulation.GetWorld()->GetGravity(), b2Vec2(0.0f, -10.0f));
    for (int frame = 0; frame < 30; ++frame)
    {
        simulation.Update(Frame);
    }
    EXPECT_NE(std::find(journal.begin(), journal.end(), "begin box ground"), journal.end());
    simulation.RemoveObject(&box);
    simulation.RemoveObject(&ground);
}

TEST_F(SimulationTest, InViewMarksFollowTheLastQuery)
{
    RecordingObject far("far", nullptr, b2_staticBody, b2Vec2(100.0f, 0.0f));
    RecordingObject unregistered("unregistered", nullptr, b2_staticBody, b2Vec2(0.0f, 0.0f));
    simulation.AddObject(&ball);
    simulation.AddObject(&far);

    simulation.CalcInView(b2Vec2(-5.0f, -5.0f), b2Vec2(5.0f, 5.0f));
    EXPECT_TRUE(ball.inView);
    EXPECT_FALSE(far.inView);
    EXPECT_FALSE(unregistered.inView);

    simulation.CalcInView(b2Vec2(-10.0f, -10.0f), b2Vec2(110.0f, 10.0f));
    EXPECT_TRUE(ball.inView);
    EXPECT_TRUE(far.inView);

    // A removed object keeps its mark until the next query clears it.
    simulation.RemoveObject(&far);
    EXPECT_TRUE(far.inView);
    simulation.CalcInView(b2Vec2(500.0f, 500.0f), b2Vec2(510.0f, 510.0f));
    EXPECT_FALSE(ball.inView);
    EXPECT_FALSE(far.inView);
}

// The marks are the objects the world's own area query reports for the box: by the fat boxes
// of their proxies (so a little beyond the fixture itself), for every proxy of every fixture,
// never for a body without an object, and only for bodies still in the world.
TEST_F(SimulationTest, InViewMarksAreWhatTheWorldsAreaQueryReports)
{
    RecordingObject nearEdge("nearEdge", nullptr, b2_staticBody, b2Vec2(5.55f, 0.0f),
                             RecordingObject::Shape::Box);
    RecordingObject chained("chained", nullptr, b2_staticBody, b2Vec2(-20.0f, 0.0f));
    RecordingObject leaving("leaving", nullptr, b2_dynamicBody, b2Vec2(0.0f, 3.0f));
    RecordingObject disabled("disabled", nullptr, b2_staticBody, b2Vec2(1.0f, -3.0f));
    for (RecordingObject* object : {&ball, &nearEdge, &chained, &leaving, &disabled})
    {
        simulation.AddObject(object);
    }
    // A second fixture of several children far from the first one.
    const b2Vec2 links[] = {b2Vec2(0.0f, 10.0f), b2Vec2(4.0f, 10.0f), b2Vec2(8.0f, 12.0f)};
    b2ChainShape chain;
    chain.CreateChain(links, 3, links[0], links[2]);
    chained.Body()->CreateFixture(&chain, 0.0f);
    disabled.Body()->SetEnabled(false);
    b2BodyDef stray;
    stray.position = b2Vec2(0.0f, -1.0f);
    b2PolygonShape square;
    square.SetAsBox(0.5f, 0.5f);
    simulation.GetWorld()->CreateBody(&stray)->CreateFixture(&square, 0.0f);

    ball.Body()->SetLinearVelocity(b2Vec2(3.0f, 0.0f));
    leaving.Body()->SetLinearVelocity(b2Vec2(0.0f, 40.0f));
    const b2AABB boxes[] = {{b2Vec2(-5.0f, -5.0f), b2Vec2(5.0f, 5.0f)},
                            {b2Vec2(-5.0f, -5.0f), b2Vec2(4.99f, 5.0f)},
                            {b2Vec2(-30.0f, 9.5f), b2Vec2(-15.0f, 9.95f)},
                            {b2Vec2(-30.0f, -30.0f), b2Vec2(30.0f, 30.0f)},
                            {b2Vec2(500.0f, 500.0f), b2Vec2(510.0f, 510.0f)}};
    for (int frame = 0; frame < 40; ++frame)
    {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        if (frame == 20)
        {
            simulation.RemoveObject(&leaving);
        }
        simulation.Update(Frame);
        for (const b2AABB& box : boxes)
        {
            SCOPED_TRACE(testing::Message()
                         << "box " << box.lowerBound.x << "," << box.lowerBound.y);
            std::vector<Orvane::Logic::SimulationObject*> reported;
            Simulation::CallBack query(&reported);
            simulation.GetWorld()->QueryAABB(&query, box);
            simulation.CalcInView(box.lowerBound, box.upperBound);
            for (RecordingObject* object : {&ball, &nearEdge, &chained, &leaving, &disabled})
            {
                const bool expected =
                    std::find(reported.begin(), reported.end(), object) != reported.end();
                EXPECT_EQ(object->inView, expected) << object->name;
            }
        }
    }
    // The fat box reaches past the fixture: the box beside the wall at 5.05 still sees it.
    simulation.CalcInView(b2Vec2(-5.0f, -5.0f), b2Vec2(5.0f, 5.0f));
    EXPECT_TRUE(nearEdge.inView);
    EXPECT_FALSE(disabled.inView);
    EXPECT_FALSE(leaving.inView);
    simulation.CalcInView(b2Vec2(-30.0f, 9.5f), b2Vec2(-15.0f, 9.95f));
    EXPECT_TRUE(chained.inView);
    EXPECT_FALSE(ball.inView);
}

TEST_F(SimulationTest, ResetForgetsTheViewOfTheObjectsAboutToBeDeleted)
{
    // A level's objects are removed, the scene is reset and then the objects are deleted; the
    // next view query must not clear the mark of one of them (the address sanitizer reports
    // the write).
    auto block = std::make_unique<RecordingObject>("block", nullptr, b2_staticBody,
                                                   b2Vec2(1.0f, 0.0f), RecordingObject::Shape::Box);
    simulation.AddObject(block.get());
    simulation.AddObject(&ball);
    simulation.CalcInView(b2Vec2(-5.0f, -5.0f), b2Vec2(5.0f, 5.0f));
    ASSERT_TRUE(block->inView);
    simulation.RemoveObject(block.get());
    simulation.Reset();
    block.reset();

    simulation.CalcInView(b2Vec2(-5.0f, -5.0f), b2Vec2(5.0f, 5.0f));
    EXPECT_TRUE(ball.inView);
}

TEST(SimulationTeardownTest, ObjectsDeletedBeforeTheSimulationAreNotTouched)
{
    auto simulation = std::make_unique<Simulation>();
    auto fish =
        std::make_unique<RecordingObject>("fish", nullptr, b2_dynamicBody, b2Vec2(0.0f, 0.0f));
    simulation->AddObject(fish.get());
    simulation->Update(Frame);
    ASSERT_EQ(simulation->GetWorld()->GetBodyCount(), 1);
    // The game deletes the fish first; the address sanitizer reports any later access.
    fish.reset();
    simulation.reset();
}

// Each simulation knows only its own objects, also one made where a deleted one stood: an
// object left behind by a deleted simulation can join the next.
TEST(SimulationRegistrationTest, AnObjectBelongsOnlyToTheSimulationThatAddedIt)
{
    RecordingObject box("box", nullptr, b2_dynamicBody, b2Vec2(0.0f, 0.0f));
    Simulation other;
    std::optional<Simulation> simulation;
    simulation.emplace();
    simulation->AddObject(&box);
    EXPECT_TRUE(simulation->IsRegistered(&box));
    EXPECT_FALSE(other.IsRegistered(&box));
    other.RemoveObject(&box);
    EXPECT_EQ(simulation->GetWorld()->GetBodyCount(), 1);

    const Simulation* place = &*simulation;
    simulation.reset();
    box.SetBody(nullptr);
    simulation.emplace();
    ASSERT_EQ(&*simulation, place);
    EXPECT_FALSE(simulation->IsRegistered(&box));
    simulation->AddObject(&box);
    EXPECT_TRUE(simulation->IsRegistered(&box));
    EXPECT_EQ(simulation->GetObjects().size(), 1u);
    EXPECT_EQ(simulation->GetWorld()->GetBodyCount(), 1);
    simulation->RemoveObject(&box);
    EXPECT_EQ(simulation->GetWorld()->GetBodyCount(), 0);
}

} // namespace

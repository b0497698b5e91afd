/*
 * Checks that a simulation object answers from its body definition until it has a body and from
 * the body afterwards, and that scoring can be switched off without silencing its event. The
 * object tests use RecordingObject, first alone and then added to a simulation. ScoredThing and
 * ScoreWatcher serve the scoring test alone.
 */
#include <gtest/gtest.h>

#include "RecordingObject.h"
#include "Simulation/Objects/Scorable.h"
#include "Simulation/World/Simulation.h"

namespace
{

constexpr float HalfPi = 1.5707964f;

// Turning by a quarter leaves tiny remainders from sine and cosine, so the coordinates are
// compared with a tolerance.
void ExpectNear(const b2Vec2& actual, const b2Vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(SimulationObjectTest, AccessorsWithoutABodyUseTheDefinition)
{
    RecordingObject object("object", nullptr, b2_dynamicBody, b2Vec2(1.0f, 2.0f));
    object.SetRotation(HalfPi);
    EXPECT_EQ(object.GetPosition(), b2Vec2(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(object.GetRotation(), HalfPi);
    EXPECT_EQ(object.GetVelocity(), b2Vec2(0.0f, 0.0f));
    // No rotation without a body.
    ExpectNear(object.GetWorldPosition(b2Vec2(1.0f, 0.0f)), b2Vec2(2.0f, 2.0f));
    object.SetAwake(true);
    EXPECT_EQ(object.Body(), nullptr);
    // Without fixtures to enclose, the box shrinks to the object's position.
    const b2AABB box = object.GetBoundingBox();
    EXPECT_EQ(box.lowerBound, b2Vec2(1.0f, 2.0f));
    EXPECT_EQ(box.upperBound, b2Vec2(1.0f, 2.0f));
}

TEST(SimulationObjectTest, AccessorsWithABodyUseTheBody)
{
    Orvane::Logic::Simulation simulation;
    RecordingObject object("object", nullptr, b2_dynamicBody, b2Vec2(1.0f, 2.0f));
    object.SetRotation(HalfPi);
    simulation.AddObject(&object);

    // Now the body's quarter turn applies: (1, 0) becomes (0, 1), giving (1, 3).
    ExpectNear(object.GetWorldPosition(b2Vec2(1.0f, 0.0f)), b2Vec2(1.0f, 3.0f));
    // Box2D sets position and angle together, so each setter has to pass on the other value
    // unchanged.
    object.SetPosition(b2Vec2(5.0f, 6.0f));
    EXPECT_FLOAT_EQ(object.GetRotation(), HalfPi);
    object.SetRotation(0.5f);
    EXPECT_EQ(object.GetPosition(), b2Vec2(5.0f, 6.0f));
    EXPECT_FLOAT_EQ(object.Body()->GetAngle(), 0.5f);
    // The definition is left as it was.
    EXPECT_EQ(object.BodyDefinition().position, b2Vec2(1.0f, 2.0f));

    object.SetAwake(true);
    EXPECT_TRUE(object.Body()->IsAwake());
    object.Body()->SetLinearVelocity(b2Vec2(3.0f, -1.0f));
    EXPECT_EQ(object.GetVelocity(), b2Vec2(3.0f, -1.0f));
    // Comes after the velocity check because Box2D clears the speed of a body put to sleep.
    object.SetAwake(false);
    EXPECT_FALSE(object.Body()->IsAwake());
}

class ScoredThing : public Orvane::Scorable
{
public:
    b2Vec2 GeometricalPosition() const override { return b2Vec2(0.0f, 0.0f); }
    b2Vec2 GeometricalArea() const override { return b2Vec2(1.0f, 1.0f); }
    float GeometricalRotation() const override { return 0.0f; }
};

struct ScoreWatcher
{
    void OnScored(Orvane::Scorable* scored) { seen.push_back(scored); }
    std::vector<Orvane::Scorable*> seen;
};

TEST(ScorableTest, DisabledScoringReadsZeroButStillRaisesScored)
{
    ScoredThing thing;
    ScoreWatcher watcher;
    thing.Scored.Hook(&watcher, &ScoreWatcher::OnScored);
    thing.SetScore(50, 1);
    EXPECT_EQ(thing.GetBaseScore(), 50);
    EXPECT_EQ(thing.GetMultiplierAddition(), 1);

    thing.SetScoreEnabled(false);
    EXPECT_EQ(thing.GetBaseScore(), 0);
    EXPECT_EQ(thing.GetMultiplierAddition(), 0);
    // Raised once although both values read 0, so a listener has to expect a Scorable that adds
    // nothing.
    thing.InvokeScore();
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0], &thing);
}

} // namespace

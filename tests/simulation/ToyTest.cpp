/*
 * Checks how a toy loses life, scores, dies and burns, and how its body behaves in a running
 * Simulation. Named events arrive through the EventManager under "Doll" and typed ones through
 * Scene, and both go into one journal, so the tests compare exact sequences. Some tests call the
 * toy's methods directly with no simulation; others add toys and a Fish to a Simulation and step
 * it. In the fish tests the scene takes a dead toy out of the simulation from within its Died
 * event.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Core/EventHandler.h"
#include "Core/EventManager.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/World/Simulation.h"

using Orvane::Scorable;
using Orvane::Toy;
using Orvane::Logic::Simulation;
using Orvane::Logic::SimulationObject;

namespace
{

using Journal = std::vector<std::string>;

// Writes every named event of type "Doll" into a journal.
class ToyEvents : public Orvane::Utils::EventHandler<Toy>
{
public:
    explicit ToyEvents(Journal* journal) : journal(journal) {}

    void Invoked(Toy* /*toy*/, const std::string& eventName, void* /*data*/) override
    {
        journal->push_back(eventName);
    }

private:
    Journal* journal = nullptr;
};

// Stands where the game scene stands: notes scores and deaths, and takes a dead toy out of
// the simulation.
class Scene
{
public:
    explicit Scene(Journal* journal) : journal(journal) {}

    // Hooks one toy to this scene. Several toys may share it, and the journal does not tell them
    // apart.
    void Watch(Toy* toy)
    {
        toy->Scored.Hook(this, &Scene::OnScored);
        toy->Died.Hook(this, &Scene::OnDied);
    }

    void OnScored(Scorable* scorable)
    {
        journal->push_back("Scored " + std::to_string(scorable->GetBaseScore()));
    }

    void OnDied(Toy* toy)
    {
        journal->push_back("Died");
        if (simulation != nullptr)
        {
            simulation->RemoveObject(toy);
        }
    }

    // Borrowed, and null in tests that run without a simulation, where a death is merely noted.
    Simulation* simulation = nullptr;

private:
    Journal* journal = nullptr;
};

// A bare object whose only trait is the fish flag, enough to choose the branch in ImpulseContact
// without a real Fish.
class Other : public SimulationObject
{
public:
    explicit Other(bool fish) { isFish = fish; }
};

class ToyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Orvane::Utils::EventManager::Instance()->AddEventHandler("Doll", new ToyEvents(&journal));
    }

    // The handler writes into this fixture's journal, so it must be gone from the lasting manager
    // before the next test.
    void TearDown() override { Orvane::Utils::EventManager::Instance()->DeleteAll(); }

    Journal journal;
    Scene scene{&journal};
};

// The default height of 5 keeps the toy clear of the death below zero that a later test triggers
// at y = -0.5.
Toy MakeToy(bool isStatic, const b2Vec2& position = {0, 5},
            Orvane::ORVToyType type = Orvane::ToyDuck)
{
    return Toy(position, b2Vec2(2.0f, 2.0f), 0.0f, isStatic, type);
}

} // namespace

TEST_F(ToyTest, FishTouchCollectsInOneContact)
{
    Toy toy = MakeToy(false);
    scene.Watch(&toy);
    Other fish(true);
    // An impulse of 0 is enough, because the fish's touch does not depend on force. It raises
    // Damaged once, where a deadly blow from another object raises it three times.
    toy.ImpulseContact(&fish, 0.0f, b2Vec2(0.0f, 0.0f));
    EXPECT_EQ(journal, (Journal{"Damaged", "Scored 1000", "Died", "Collected"}));
    EXPECT_TRUE(toy.IsDead());
    EXPECT_EQ(toy.GetMultiplierAddition(), 1);

    // A second record of the same delivery finds the toy dead.
    journal.clear();
    // An impulse of 50 would kill a fresh toy, so the empty journal shows that a dead toy ignores
    // further contacts, including one with a null object.
    toy.ImpulseContact(&fish, 50.0f, b2Vec2(0.0f, 0.0f));
    toy.ImpulseContact(nullptr, 50.0f, b2Vec2(0.0f, 0.0f));
    EXPECT_TRUE(journal.empty());
}

TEST_F(ToyTest, OtherImpulsesCostRoundedLifePoints)
{
    struct Case
    {
        float impulse;
        int life;
        Journal events;
    };
    // The figures fit one life point per 15 of impulse with halves rounded up: 7.4 gives 0, 7.5
    // gives 1, 22.5 gives 2 and 45 takes all three. Damaged is raised once per point lost. The
    // last impulse is far beyond the int range and must end exactly like 45.
    const Case cases[] = {
        {7.4f, 3, {}},
        {7.5f, 2, {"Damaged"}},
        {22.5f, 1, {"Damaged", "Damaged"}},
        {45.0f, 0, {"Damaged", "Damaged", "Damaged", "Scored 1000", "Died", "Destroyed"}},
        {1.0e30f, 0, {"Damaged", "Damaged", "Damaged", "Scored 1000", "Died", "Destroyed"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.impulse);
        journal.clear();
        Toy toy = MakeToy(false);
        scene.Watch(&toy);
        Other block(false);
        toy.ImpulseContact(&block, c.impulse, b2Vec2(1.0f, 0.0f));
        EXPECT_EQ(toy.GetLife(), c.life);
        EXPECT_EQ(journal, c.events);
    }
}

TEST_F(ToyTest, DeathsWithoutCollectedOrDestroyed)
{
    // Below y = 0 an update kills the toy without touching its life points, so no Damaged is
    // raised.
    Toy falling = MakeToy(false, b2Vec2(1.0f, -0.5f));
    scene.Watch(&falling);
    EXPECT_TRUE(falling.Update(0.016f));
    EXPECT_EQ(journal, (Journal{"Scored 1000", "Died"}));

    journal.clear();
    Toy poked = MakeToy(false);
    scene.Watch(&poked);
    EXPECT_TRUE(poked.CanBePoked());
    // A poke takes all three life points at once, yet ends without the Destroyed that follows a
    // deadly impulse.
    EXPECT_TRUE(poked.Poke());
    EXPECT_EQ(journal, (Journal{"Damaged", "Damaged", "Damaged", "Scored 1000", "Died"}));

    // A blast kills a static toy and leaves a dynamic one to its impulse.
    journal.clear();
    Toy pinned = MakeToy(true);
    scene.Watch(&pinned);
    pinned.ApplyForce(10.0f);
    EXPECT_EQ(journal, (Journal{"Scored 1000", "Died"}));
    Toy loose = MakeToy(false);
    loose.ApplyForce(10.0f);
    EXPECT_FALSE(loose.IsDead());
    EXPECT_TRUE(pinned.ConsideredStatic() && pinned.Peggified());
    EXPECT_FALSE(loose.ConsideredStatic() || loose.Peggified());
}

TEST_F(ToyTest, BurningSpreadsAfterHalfASecondAndBurnsOut)
{
    Toy toy = MakeToy(false);
    scene.Watch(&toy);
    // The argument is the total burn time so far, not a step: the progress at the end is 2.51, not
    // the sum of the four calls. Both limits are exclusive, so exactly 0.5 does not spread yet and
    // exactly 2.5 does not burn out.
    EXPECT_FALSE(toy.Burn(0.5f));
    EXPECT_FALSE(toy.CanFireSpread());
    EXPECT_FALSE(toy.Burn(0.51f));
    EXPECT_TRUE(toy.CanFireSpread());
    EXPECT_FALSE(toy.Burn(2.5f));
    // Three calls have raised Ignited just once.
    EXPECT_EQ(journal, (Journal{"Ignited"}));
    EXPECT_TRUE(toy.Burn(2.51f));
    EXPECT_EQ(journal, (Journal{"Ignited", "BurnedOut", "Scored 1000", "Died"}));
    EXPECT_FLOAT_EQ(toy.GetBurnProgress(), 2.51f);
}

TEST_F(ToyTest, BodyByType)
{
    struct Case
    {
        Orvane::ORVToyType type;
        b2Shape::Type shape;
        float friction;
    };
    const Case cases[] = {{Orvane::ToyBall, b2Shape::e_circle, 0.5f},
                          {Orvane::ToyCar, b2Shape::e_polygon, 0.0f},
                          {Orvane::ToyTeddy, b2Shape::e_polygon, 0.5f}};
    Simulation simulation;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        // Width and height differ so that the ball's radius shows its source: 1 is half the width,
        // while half the height would be 1.5.
        Toy toy(b2Vec2(0.0f, 5.0f), b2Vec2(2.0f, 3.0f), 0.0f, false, c.type);
        simulation.AddObject(&toy);
        const b2Fixture* fixture = toy.Body()->GetFixtureList();
        ASSERT_NE(fixture, nullptr);
        EXPECT_EQ(fixture->GetType(), c.shape);
        EXPECT_FLOAT_EQ(fixture->GetFriction(), c.friction);
        EXPECT_FLOAT_EQ(fixture->GetDensity(), 1.0f);
        if (c.shape == b2Shape::e_circle)
        {
            EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius, 1.0f);
        }
        // The multiplier follows the body's mass. For the ball, radius 1 at density 1 has a mass
        // of about 3.14, so the multiplier is about 1.57.
        EXPECT_FLOAT_EQ(toy.ForceMultiplier(), toy.Body()->GetMass() * 0.5f);
        // The toy ends with this pass while the simulation lives on, so it has to be taken out
        // first.
        simulation.RemoveObject(&toy);
    }
}

TEST_F(ToyTest, ToysMeetTheFishsInnerCircle)
{
    // The fish's outer circle overlaps the toy at 2.2, its inner circle only at 1.9.
    struct Case
    {
        float distance;
        bool touched;
    };
    // The ball has radius 1 and the fish is built with 1.3, so their outlines overlap up to 2.3. A
    // hit at 1.9 and a miss at 2.2 put the inner circle's radius between 0.9 and 1.2.
    for (const Case& c : {Case{2.2f, false}, Case{1.9f, true}})
    {
        SCOPED_TRACE(c.distance);
        journal.clear();
        Simulation simulation;
        // Without gravity the fish stays at its distance, so the overlap alone decides the
        // outcome.
        simulation.SetGravity(b2Vec2(0.0f, 0.0f));
        scene.simulation = &simulation;
        Toy toy(b2Vec2(0.0f, 5.0f), b2Vec2(2.0f, 2.0f), 0.0f, true, Orvane::ToyBall);
        scene.Watch(&toy);
        Orvane::Fish fish(b2Vec2(c.distance, 5.0f), 1.3f);
        simulation.AddObject(&toy);
        simulation.AddObject(&fish);
        // Box2D does not update a contact between a static body and a sleeping one, so the fish
        // must be awake.
        fish.SetAwake(true);
        simulation.Update(1.0f / 60.0f);
        simulation.Update(1.0f / 60.0f);
        EXPECT_EQ(toy.IsDead(), c.touched);
        simulation.RemoveObject(&fish);
        // In the touching case the scene has already removed the toy, so this call must also work
        // for an object that is no longer there.
        simulation.RemoveObject(&toy);
        // The scene outlives this pass's simulation, so its pointer is cleared before the
        // simulation is destroyed.
        scene.simulation = nullptr;
    }
}

TEST_F(ToyTest, FishFliesThroughAStaticToyAndCollectsIt)
{
    Simulation simulation;
    simulation.SetGravity(b2Vec2(0.0f, 0.0f));
    scene.simulation = &simulation;
    Toy toy(b2Vec2(6.0f, 5.0f), b2Vec2(2.0f, 2.0f), 0.0f, true, Orvane::ToySheep);
    scene.Watch(&toy);
    Orvane::Fish fish(b2Vec2(0.0f, 5.0f), 1.3f);
    simulation.AddObject(&toy);
    simulation.AddObject(&fish);
    fish.Body()->SetLinearVelocity(b2Vec2(20.0f, 0.0f));
    // Sixty frames at speed 20 carry the fish about 20 units, well past the toy at 6. The
    // unchanged speed shows that the contact does not push back.
    for (int frame = 0; frame < 60; ++frame)
    {
        simulation.Update(1.0f / 60.0f);
    }
    EXPECT_GT(fish.GetPosition().x, 12.0f);
    EXPECT_NEAR(fish.GetVelocity().x, 20.0f, 0.01f);
    // The fish overlaps the toy for several frames, yet the toy is collected once.
    EXPECT_EQ(journal, (Journal{"Damaged", "Scored 1000", "Died", "Collected"}));
    // Only the fish is left to remove, as the scene took the toy out when it died.
    simulation.RemoveObject(&fish);
}

TEST_F(ToyTest, HelpArrowBobsAboveTheToy)
{
    Toy toy = MakeToy(false, b2Vec2(3.0f, 4.0f));
    struct Case
    {
        float phase;
        float lift;
    };
    // The lifts fit 2.5 + 0.5 * sin(2 * pi * phase): a quarter phase gives the top at 3 and three
    // quarters the bottom at 2.
    for (const Case& c : {Case{0.0f, 2.5f}, Case{0.25f, 3.0f}, Case{0.75f, 2.0f}})
    {
        float rotation = 0.0f;
        std::string image = "kept";
        const b2Vec2 point = toy.PointHere(c.phase, "any", &rotation, &image);
        EXPECT_FLOAT_EQ(point.x, 3.0f);
        EXPECT_NEAR(point.y, 4.0f + c.lift, 1e-5f);
        // The rotation is always written, here minus a quarter turn, while the image string is
        // left as the caller set it.
        EXPECT_FLOAT_EQ(rotation, -1.5707964f);
        EXPECT_EQ(image, "kept");
    }
}

/*
 * Checks the fish bowl: the region that counts as inside, the glass as Box2D fixtures, the events
 * for a splash and an entering fish, the help arrow and the bounding box. Points for the inside
 * test are given as fractions of the bowl's picture and turned into world points by PictureSpot,
 * so the table does not depend on the bowl's place or size. Physical behaviour is tested by
 * dropping one ball through the opening and another beside it. Events are written to a single
 * journal, by a named-event handler and by a watcher hooked to the bowl, to show their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Core/EventHandler.h"
#include "Core/EventManager.h"
#include "RecordingObject.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/World/Simulation.h"

using Orvane::FishBowl;
using Orvane::Logic::Simulation;

namespace
{

constexpr float Frame = 1.0f / 60.0f;
// The bowl picture at the level file's scale of 15 pixels per unit.
const b2Vec2 LevelBowlSize(538.0f / 15.0f, 333.0f / 15.0f);

// The world point at (u, v) of the bowl's picture, 0..1 from its lower-left corner.
b2Vec2 PictureSpot(const FishBowl& bowl, float u, float v)
{
    const b2Vec2 size = bowl.GetSize();
    return bowl.GetPosition() + b2Vec2((u - 0.5f) * size.x, (v - 0.5f) * size.y);
}

TEST(FishBowlTest, InsideIsWithinTheGlassAndBelowSevenTenths)
{
    struct Case
    {
        float u;
        float v;
        bool inside;
        const char* where;
    };
    const Case cases[] = {
        {0.5f, 0.5f, true, "centre"},
        {0.5f, 0.69f, true, "below seven tenths"},
        {0.5f, 0.699f, true, "just below seven tenths"},
        {0.5f, 0.701f, false, "just above seven tenths"},
        {0.5f, 0.8f, false, "near the rim"},
        {0.02f, 0.5f, false, "left of the glass at mid height"},
        {0.05f, 0.5f, true, "inside the left glass at mid height"},
        {0.98f, 0.5f, false, "right of the glass at mid height"},
        {0.5f, -0.1f, false, "below the bowl"},
        {0.5f, 1.1f, false, "above the opening"},
        {1.5f, 0.5f, false, "far to the right"},
    };
    Simulation simulation;
    FishBowl added(b2Vec2(10.0f, 5.0f), LevelBowlSize, true);
    simulation.AddObject(&added);
    // A bowl never added (the title page's) stands where its definition puts it.
    FishBowl alone(b2Vec2(10.0f, 5.0f), LevelBowlSize, true);
    for (const Case& c : cases)
    {
        EXPECT_EQ(added.IsInside(PictureSpot(added, c.u, c.v)), c.inside) << c.where;
        // Without a body the answer has to come from the definition, and it must match the added
        // bowl for each row.
        EXPECT_EQ(alone.IsInside(PictureSpot(alone, c.u, c.v)), c.inside)
            << c.where << ", without a body";
    }
}

TEST(FishBowlTest, GlassIsElevenThinStaticBoxesOfTheDefaultFilter)
{
    Simulation simulation;
    FishBowl bowl(b2Vec2(0.0f, 0.0f), LevelBowlSize, false);
    simulation.AddObject(&bowl);
    b2Body* body = bowl.Body();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_staticBody);
    EXPECT_TRUE(bowl.isFishBowl);
    EXPECT_TRUE(bowl.isPointable);

    int boxes = 0;
    // Box2D keeps a body's fixtures in a linked list in no promised order, so each one is held to
    // the same values and only the total is counted.
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
    {
        ++boxes;
        // Asserted and not merely expected, because the cast below is valid only for a polygon and
        // the three vertices read need to exist.
        ASSERT_EQ(fixture->GetType(), b2Shape::e_polygon);
        const auto* box = static_cast<const b2PolygonShape*>(fixture->GetShape());
        ASSERT_EQ(box->m_count, 4);
        const float side1 = b2Distance(box->m_vertices[0], box->m_vertices[1]);
        const float side2 = b2Distance(box->m_vertices[1], box->m_vertices[2]);
        // Two neighbouring sides give a box's length and thickness; the smaller is taken because
        // either may come first. 1.7933 is a twentieth of the bowl's width, 0.05 x 35.867.
        EXPECT_NEAR(std::min(side1, side2), 1.7933f, 1e-3f);
        EXPECT_EQ(fixture->GetFilterData().categoryBits, 1);
        EXPECT_EQ(fixture->GetFilterData().maskBits, 0xFFFF);
        EXPECT_EQ(fixture->GetFriction(), 0.0f);
        EXPECT_EQ(fixture->GetRestitution(), 0.0f);
        EXPECT_EQ(fixture->GetDensity(), 1.0f);
        EXPECT_FALSE(fixture->IsSensor());
    }
    EXPECT_EQ(boxes, 11);
}

TEST(FishBowlTest, BallDroppedThroughTheOpeningStaysInsideAndOneBesideFallsPast)
{
    Simulation simulation;
    FishBowl bowl(b2Vec2(0.0f, 0.0f), LevelBowlSize, true);
    RecordingObject fish("fish", nullptr, b2_dynamicBody, b2Vec2(0.0f, 14.0f),
                         RecordingObject::Shape::Circle, b2Vec2(1.0f, 1.0f));
    // 25 lies about 7 units outside the bowl's right edge, so this ball cannot touch the glass.
    RecordingObject stray("stray", nullptr, b2_dynamicBody, b2Vec2(25.0f, 14.0f),
                          RecordingObject::Shape::Circle, b2Vec2(1.0f, 1.0f));
    simulation.AddObject(&bowl);
    simulation.AddObject(&fish);
    simulation.AddObject(&stray);
    fish.SetAwake(true);
    stray.SetAwake(true);
    // Four seconds, enough for the stray ball to fall below twice the bowl's half height while the
    // other settles on the glass.
    for (int frame = 0; frame < 240; ++frame)
    {
        simulation.Update(Frame);
    }
    EXPECT_TRUE(bowl.IsInside(fish.GetPosition()));
    EXPECT_GT(fish.GetPosition().y, -LevelBowlSize.y / 2.0f);
    EXPECT_FALSE(bowl.IsInside(stray.GetPosition()));
    EXPECT_LT(stray.GetPosition().y, -LevelBowlSize.y);
}

class BowlHandler : public Orvane::Utils::EventHandler<FishBowl>
{
public:
    explicit BowlHandler(std::vector<std::string>* journal) : journal(journal) {}

    void Invoked(FishBowl* bowl, const std::string& eventName, void* data) override
    {
        // The data is read as a point without a check, so this handler fits only events that send
        // one, as Splash does. The coordinates are cut to whole numbers to keep the journal text
        // simple.
        const b2Vec2* point = static_cast<const b2Vec2*>(data);
        journal->push_back("named " + eventName + (bowl == expectedBowl ? " bowl" : " ?") + " " +
                           std::to_string(static_cast<int>(point->x)) + "," +
                           std::to_string(static_cast<int>(point->y)));
    }

    std::vector<std::string>* journal = nullptr;
    FishBowl* expectedBowl = nullptr;
};

struct BowlWatcher
{
    void OnSplashed(FishBowl*) { journal->push_back("splashed"); }
    void OnFishEntered(FishBowl* bowl)
    {
        // Reads the stars from the bowl, so the entry proves that they were stored before the
        // event was raised.
        journal->push_back("entered " + std::to_string(bowl->GetStars()));
    }
    std::vector<std::string>* journal = nullptr;
};

TEST(FishBowlTest, SplashSendsTheNamedEventThenRaisesSplashed)
{
    std::vector<std::string> journal;
    FishBowl bowl(b2Vec2(0.0f, 0.0f), LevelBowlSize, true);
    auto* handler = new BowlHandler(&journal);
    handler->expectedBowl = &bowl;
    Orvane::Utils::EventManager::Instance()->AddEventHandler("FishBowl", handler);
    BowlWatcher watcher{&journal};
    bowl.Splashed.Hook(&watcher, &BowlWatcher::OnSplashed);
    bowl.FishEntered.Hook(&watcher, &BowlWatcher::OnFishEntered);

    bowl.Splash(b2Vec2(3.0f, 4.0f));
    bowl.EnterFish(3);
    // The handler writes into a local journal and must not stay registered after this function.
    Orvane::Utils::EventManager::Instance()->DeleteAll();

    // EnterFish leaves no "named" line: it raises only the hooked event.
    const std::vector<std::string> expected = {"named Splash bowl 3,4", "splashed", "entered 3"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(bowl.GetStars(), 3);
}

TEST(FishBowlTest, ArrowsPointDownAtTheTopAndBoundingBoxIgnoresRotation)
{
    FishBowl bowl(b2Vec2(10.0f, 5.0f), b2Vec2(30.0f, 20.0f), true);
    float rotation = 0.0f;
    std::string image = "untouched";
    b2Vec2 point = bowl.PointHere(0.0f, "any", &rotation, &image);
    EXPECT_FLOAT_EQ(rotation, -1.5707964f);
    EXPECT_EQ(image, "untouched");
    EXPECT_NEAR(point.x, 10.0f, 1e-5f);
    // The bowl's top is at 5 + 20 / 2 = 15; the arrow stands 0.5 above it at time 0 and 1.0 above
    // it at 0.25.
    EXPECT_NEAR(point.y, 15.5f, 1e-5f);
    point = bowl.PointHere(0.25f, "other", &rotation, &image);
    EXPECT_NEAR(point.y, 16.0f, 1e-5f);

    // A box that followed the turn of 1 radian would change its extents; the corners stay at 10
    // -/+ 15 and 5 -/+ 10.
    bowl.SetRotation(1.0f);
    const b2AABB box = bowl.GetBoundingBox();
    EXPECT_EQ(box.lowerBound, b2Vec2(-5.0f, -5.0f));
    EXPECT_EQ(box.upperBound, b2Vec2(25.0f, 15.0f));
}

TEST(FishBowlTest, BowlWithoutSizeHasNoGlassAndNothingInside)
{
    Simulation simulation;
    FishBowl bowl(b2Vec2(0.0f, 0.0f), b2Vec2(0.0f, 0.0f), true);
    simulation.AddObject(&bowl);
    EXPECT_EQ(bowl.Body()->GetFixtureList(), nullptr);
    // Even the bowl's own centre is outside, though the body itself exists.
    EXPECT_FALSE(bowl.IsInside(b2Vec2(0.0f, 0.0f)));
}

} // namespace

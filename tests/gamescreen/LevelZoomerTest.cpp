#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameScreen/LevelZoomer.h"

#include "gamescreen/TestLevel.h"

using Orvane::LevelZoomer;

namespace
{

// A floor 100 x 10 world units from (0, 0): it fits at zoom 10.24 on the test window.
const char* const Room = R"(<Block position="750,75" size="1500,150" static="true"/>)";
constexpr float Cur = 30.0f;
constexpr float Fit = 10.24f;
const double Pi = 3.141592653589793;

class LevelZoomerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LevelZoomer::ScreenSize = Screen;
        zoomer.Finished.Hook(this, &LevelZoomerTest::Count);
        zoomer.AnalyzeLevel(level.get());
    }
    void TearDown() override { LevelZoomer::ScreenSize = engine::Size(); }

public:
    void Count(LevelZoomer* ignored)
    {
        (void)ignored;
        ++finished;
    }

protected:
    // Steps dt until the zoom finishes or the time runs out; returns the time taken.
    float RunUntilFinished(float dt, float limit)
    {
        float elapsed = 0.0f;
        while (zoomer.IsZooming() && elapsed < limit)
        {
            zoomer.Update(dt);
            elapsed += dt;
        }
        return elapsed;
    }

    TestLevel level{Room};
    LevelZoomer zoomer;
    int finished = 0;
};

float ZoomAt(float progress)
{
    return Cur + (Fit - Cur) * static_cast<float>(std::sin(Pi * progress));
}

TEST_F(LevelZoomerTest, ZoomsOutInHalfItsDurationHoldsAndReturnsAfterRelease)
{
    for (const float dt : {1.0f / 60.0f, 1.0f / 10.0f})
    {
        SCOPED_TRACE(dt);
        finished = 0;
        ASSERT_FALSE(zoomer.IsZooming());
        zoomer.Begin(1.0f, 10000.0f, engine::Point(5.0f, 5.0f));
        EXPECT_TRUE(zoomer.IsZooming());
        EXPECT_NEAR(zoomer.GetZoom(Cur), Cur, 1e-4f);

        float elapsed = 0.0f;
        while (elapsed < 3.0f)
        {
            zoomer.Update(dt);
            elapsed += dt;
        }
        // Held out over the whole level for as long as the button is down.
        EXPECT_TRUE(zoomer.IsStoppedAtCenter());
        EXPECT_FLOAT_EQ(zoomer.GetProgress(), 0.5f);
        EXPECT_NEAR(zoomer.GetZoom(Cur), Fit, 1e-3f);
        EXPECT_EQ(finished, 0);

        zoomer.StopCenter();
        const float back = RunUntilFinished(dt, 5.0f);
        EXPECT_NEAR(back, 0.5f, dt + 1e-3f);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(zoomer.IsZooming());
        EXPECT_FLOAT_EQ(zoomer.GetProgress(), 1.0f);
        EXPECT_NEAR(zoomer.GetZoom(Cur), Cur, 1e-4f);
    }
}

// Released before the view is fully out, the zoom turns round where it is and comes back in
// as long as it went out.
TEST_F(LevelZoomerTest, EarlyReleaseReturnsAlongTheSameCurve)
{
    const float dt = 0.01f;
    zoomer.Begin(1.0f, 10000.0f, engine::Point());
    std::vector<float> out;
    for (int i = 0; i < 20; ++i)
    {
        zoomer.Update(dt);
        out.push_back(zoomer.GetZoom(Cur));
    }
    EXPECT_NEAR(out.back(), ZoomAt(0.2f), 1e-3f);
    zoomer.StopCenter();
    EXPECT_NEAR(zoomer.GetZoom(Cur), ZoomAt(0.2f), 2e-3f);
    std::vector<float> back;
    while (zoomer.IsZooming())
    {
        zoomer.Update(dt);
        back.push_back(zoomer.GetZoom(Cur));
        ASSERT_LT(back.size(), 100u);
    }
    EXPECT_NEAR(static_cast<float>(back.size()) * dt, 0.2f, dt + 1e-4f);
    for (std::size_t i = 0; i + 1 < back.size() && i + 1 < out.size(); ++i)
    {
        // The way in passes the zooms of the way out in reverse.
        EXPECT_NEAR(back[i], out[out.size() - 2 - i], 0.05f);
    }
    EXPECT_EQ(finished, 1);
}

TEST_F(LevelZoomerTest, AHoldLimitEndsTheHoldWithoutARelease)
{
    zoomer.Begin(1.0f, 2.0f, engine::Point());
    const float taken = RunUntilFinished(1.0f / 60.0f, 10.0f);
    EXPECT_NEAR(taken, 3.0f, 3.0f / 60.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(LevelZoomerTest, ASecondBeginWhileZoomingIsIgnored)
{
    zoomer.Begin(1.0f, 10000.0f, engine::Point(1.0f, 2.0f));
    zoomer.Update(0.2f);
    zoomer.Begin(4.0f, 10000.0f, engine::Point(50.0f, 60.0f));
    EXPECT_NEAR(zoomer.GetProgress(), 0.2f, 1e-6f);
    zoomer.Update(0.1f);
    EXPECT_NEAR(zoomer.GetProgress(), 0.3f, 1e-6f);

    zoomer.Finish();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(zoomer.IsZooming());
    // Finishing again, when no zoom runs, raises nothing.
    zoomer.Finish();
    EXPECT_EQ(finished, 1);

    // Once finished a new zoom starts from its own centre.
    zoomer.Begin(1.0f, 10000.0f, engine::Point(50.0f, 60.0f));
    zoomer.GetZoom(Cur);
    const engine::Point p = zoomer.GetPosition(engine::Point(9.0f, 9.0f), Cur);
    EXPECT_FLOAT_EQ(p.x, 50.0f);
    EXPECT_FLOAT_EQ(p.y, 60.0f);
}

// The button can be released (and the fish reach a bowl) when no zoom was ever begun: that
// leaves a later zoom-out unharmed.
TEST_F(LevelZoomerTest, StopBeforeAnyBeginLeavesTheNextZoomIntact)
{
    LevelZoomer fresh;
    fresh.Finished.Hook(this, &LevelZoomerTest::Count);
    fresh.AnalyzeLevel(level.get());
    fresh.StopCenter();
    fresh.Update(1.0f / 60.0f);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(fresh.IsZooming());

    fresh.Begin(1.0f, 10000.0f, engine::Point());
    fresh.Update(0.25f);
    EXPECT_NEAR(fresh.GetProgress(), 0.25f, 1e-6f);
    EXPECT_NEAR(fresh.GetZoom(Cur), ZoomAt(0.25f), 1e-3f);
    EXPECT_EQ(finished, 0);
}

// The view goes from where the player looked towards the level's centre by the share of the
// widened view area, and from there to the fish.
TEST_F(LevelZoomerTest, PositionFromTheViewCentreToTheFish)
{
    const engine::Point viewCentre(20.0f, 4.0f);
    const engine::Point fish(70.0f, 6.0f);
    const b2AABB box = level->GetLevelBoundingBox();
    const engine::Point centre((box.lowerBound.x + box.upperBound.x) * 0.5f,
                               (box.lowerBound.y + box.upperBound.y) * 0.5f);
    auto area = [](float z) { return (Screen.width / z) * (Screen.height / z); };
    ASSERT_NEAR(zoomer.GetMinZoom(), Fit, 1e-3f);

    // Progress 0 and 0.25 on the way out; 0.5 at the hold; 0.75 and 1 on the way back.
    for (const float p : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
    {
        SCOPED_TRACE(p);
        LevelZoomer z;
        z.AnalyzeLevel(level.get());
        z.Begin(1.0f, 10000.0f, viewCentre);
        if (p <= 0.5f)
        {
            z.Update(p);
        }
        else
        {
            z.Update(0.6f);
            z.StopCenter();
            z.Update(p - 0.5f);
        }
        ASSERT_NEAR(z.GetProgress(), p, 1e-5f);
        const float zoom = z.GetZoom(Cur);
        EXPECT_NEAR(zoom, ZoomAt(p), 1e-3f);
        const float share = std::min((area(zoom) - area(Cur)) / (area(Fit) - area(Cur)), 1.0f);
        const engine::Point origin = p <= 0.5f ? viewCentre : fish;
        const engine::Point expected = origin + (centre - origin) * share;
        const engine::Point got = z.GetPosition(fish, Cur);
        EXPECT_NEAR(got.x, expected.x, 1e-3f);
        EXPECT_NEAR(got.y, expected.y, 1e-3f);
    }
}

// An empty level fits at the base zoom, so a zoom-out there shows finite values throughout.
TEST_F(LevelZoomerTest, EmptyLevelGivesFiniteZoomAndPosition)
{
    const TestLevel empty("");
    LevelZoomer z;
    z.AnalyzeLevel(empty.get());
    EXPECT_FLOAT_EQ(z.GetMinZoom(), 30.0f);
    z.Begin(1.0f, 10000.0f, engine::Point(3.0f, 4.0f));
    for (int i = 0; i < 30; ++i)
    {
        z.Update(1.0f / 60.0f);
        const float zoom = z.GetZoom(Cur);
        const engine::Point p = z.GetPosition(engine::Point(1.0f, 1.0f), Cur);
        ASSERT_TRUE(std::isfinite(zoom));
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

} // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameScreen/LevelCameraAnimation.h"
#include "Simulation/Objects/FishBowl.h"

#include "gamescreen/TestLevel.h"

using Orvane::LevelCameraAnimation;

namespace
{

// A floor 100 x 10 world units from (0, 0), the fish starting at (10, 8) and a bowl at
// (80, 20).
const char* const RoomWithBowl = R"(<LevelData startPosition="150,120"/>)"
                                 R"(<Block position="750,75" size="1500,150" static="true"/>)"
                                 R"(<FishBowl position="1200,300" size="150,150"/>)";
const char* const RoomWithoutBowl = R"(<LevelData startPosition="150,120"/>)"
                                    R"(<Block position="750,75" size="1500,150" static="true"/>)";

class LevelCameraAnimationTest : public ::testing::Test
{
protected:
    void SetUp() override { LevelCameraAnimation::ScreenSize = Screen; }
    void TearDown() override { LevelCameraAnimation::ScreenSize = engine::Size(); }

public:
    void Count(LevelCameraAnimation* ignored)
    {
        (void)ignored;
        ++finished;
    }

protected:
    int finished = 0;
};

float Area(float zoom)
{
    return (Screen.width / zoom) * (Screen.height / zoom);
}

// Begins a path of duration seconds and brings it to progress p, stepping over the hold.
void AdvanceTo(LevelCameraAnimation& animation, float duration, float p)
{
    animation.Begin(duration);
    if (p <= 0.5f)
    {
        animation.Update(duration * p);
        return;
    }
    animation.Update(duration * 0.5f);
    animation.Update(1.5f);
    animation.Update(duration * (p - 0.5f));
}

TEST_F(LevelCameraAnimationTest, ReadsTheLevelLengthBowlAndStart)
{
    const TestLevel level(RoomWithBowl);
    LevelCameraAnimation animation;
    animation.AnalyzeLevel(level.get());
    const b2AABB box = level->GetLevelBoundingBox();
    EXPECT_FLOAT_EQ(animation.GetLength(), std::max(box.upperBound.x - box.lowerBound.x,
                                                    box.upperBound.y - box.lowerBound.y));
    EXPECT_NEAR(animation.GetLength(), 100.0f, 1e-3f);

    // At the very start the view is on the bowl; at the end on the fish's start.
    const float cur = 30.0f;
    animation.Begin(animation.GetLength() / 20.0f);
    animation.GetZoom(cur);
    const b2Vec2 bowl = level->GetBowls().front()->GetPosition();
    EXPECT_NEAR(animation.GetPosition(cur).x, bowl.x, 1e-4f);
    EXPECT_NEAR(animation.GetPosition(cur).y, bowl.y, 1e-4f);
    animation.Finish();
    animation.GetZoom(cur);
    EXPECT_NEAR(animation.GetPosition(cur).x, level->GetStartPosition().x, 1e-3f);
    EXPECT_NEAR(animation.GetPosition(cur).y, level->GetStartPosition().y, 1e-3f);

    // Without a bowl the fly-over starts on the fish's start too.
    const TestLevel bare(RoomWithoutBowl);
    LevelCameraAnimation plain;
    plain.AnalyzeLevel(bare.get());
    plain.Begin(plain.GetLength() / 20.0f);
    plain.GetZoom(cur);
    EXPECT_NEAR(plain.GetPosition(cur).x, bare->GetStartPosition().x, 1e-4f);
    EXPECT_NEAR(plain.GetPosition(cur).y, bare->GetStartPosition().y, 1e-4f);
}

// A level 100 units long flies over in 5 s plus the 1 s hold, whatever the frame time, and
// finishes exactly once.
TEST_F(LevelCameraAnimationTest, FliesOverInItsDurationPlusTheHoldAtAnyFrameRate)
{
    const TestLevel level(RoomWithoutBowl);
    for (const float dt : {1.0f / 60.0f, 1.0f / 10.0f})
    {
        SCOPED_TRACE(dt);
        LevelCameraAnimation animation;
        animation.Finished.Hook(this, &LevelCameraAnimationTest::Count);
        finished = 0;
        animation.AnalyzeLevel(level.get());
        animation.Begin(animation.GetLength() / 20.0f);
        EXPECT_FLOAT_EQ(animation.GetProgress(), 0.0f);

        float elapsed = 0.0f;
        bool sawHoldAtMiddle = false;
        while (finished == 0 && elapsed < 20.0f)
        {
            animation.Update(dt);
            elapsed += dt;
            if (elapsed > 3.0f && elapsed < 3.4f)
            {
                sawHoldAtMiddle = animation.IsHolding();
                EXPECT_FLOAT_EQ(animation.GetProgress(), 0.5f);
            }
        }
        EXPECT_TRUE(sawHoldAtMiddle);
        EXPECT_EQ(finished, 1);
        EXPECT_NEAR(elapsed, 6.0f, 2.0f * dt + 1e-3f);
        EXPECT_FLOAT_EQ(animation.GetProgress(), 1.0f);
        EXPECT_FALSE(animation.IsHolding());
    }
}

TEST_F(LevelCameraAnimationTest, FinishingEarlyJumpsToTheEnd)
{
    const TestLevel level(RoomWithoutBowl);
    LevelCameraAnimation animation;
    animation.Finished.Hook(this, &LevelCameraAnimationTest::Count);
    animation.AnalyzeLevel(level.get());
    animation.Begin(5.0f);
    animation.Update(1.0f);
    animation.Finish();
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(animation.GetProgress(), 1.0f);
    EXPECT_NEAR(animation.GetZoom(30.0f), 30.0f, 1e-4f);
}

TEST_F(LevelCameraAnimationTest, FittingZoomByTheDominantSideOfTheBox)
{
    struct Case
    {
        const char* body;
        engine::Size screen;
        float zoom;
    };
    const std::vector<Case> cases = {
        // 100 x 10: wider than the screen's shape, so the width fits: 1024 / 100.
        {R"(<Block position="750,75" size="1500,150" static="true"/>)", Screen, 10.24f},
        // 10 x 100: the height fits: 768 / 100.
        {R"(<Block position="75,750" size="150,1500" static="true"/>)", Screen, 7.68f},
        // 40 x 30 has the screen's shape: the height fits, 768 / 30 = 1024 / 40.
        {R"(<Block position="300,225" size="600,450" static="true"/>)", Screen, 25.6f},
        // 60000 wide.
        {R"(<Block position="450000,75" size="900000,150" static="true"/>)", Screen,
         1024.0f / 60000.0f},
        // No objects: the box has no size and fits at the base zoom of the window.
        {"", Screen, 30.0f},
        {"", engine::Size(480.0f, 320.0f), 14.0625f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        LevelCameraAnimation::ScreenSize = c.screen;
        const TestLevel level(c.body);
        LevelCameraAnimation animation;
        animation.AnalyzeLevel(level.get());
        EXPECT_NEAR(animation.GetMinZoom(), c.zoom, c.zoom * 1e-4f);
    }
}

// The zoom leaves the game's zoom, reaches the fitting zoom where 1.2 sin reaches 1, stays
// there through the middle and returns at the end.
TEST_F(LevelCameraAnimationTest, ZoomCurveOverTheProgress)
{
    const TestLevel level(RoomWithoutBowl);
    LevelCameraAnimation animation;
    animation.AnalyzeLevel(level.get());
    const float cur = 30.0f;
    const float m = animation.GetMinZoom();
    ASSERT_NEAR(m, 10.24f, 1e-3f);
    struct Case
    {
        float progress;
        float zoom;
    };
    const double pi = 3.141592653589793;
    const float atTenth = cur + (m - cur) * 1.2f * static_cast<float>(std::sin(pi * 0.1));
    const std::vector<Case> cases = {{0.0f, cur},  {0.1f, atTenth}, {0.3136f, m}, {0.5f, m},
                                     {0.6864f, m}, {0.9f, atTenth}, {1.0f, cur}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.progress);
        AdvanceTo(animation, 5.0f, c.progress);
        ASSERT_NEAR(animation.GetProgress(), c.progress, 1e-5f);
        EXPECT_NEAR(animation.GetZoom(cur), c.zoom, 2e-3f);
        EXPECT_FALSE(animation.ShouldBeSmooth());
    }
}

// The view travels from the bowl to the box centre by the share of the widened view area,
// then from the centre to the start.
TEST_F(LevelCameraAnimationTest, PositionFollowsTheWideningView)
{
    const TestLevel level(RoomWithBowl);
    LevelCameraAnimation animation;
    animation.AnalyzeLevel(level.get());
    const b2AABB box = level->GetLevelBoundingBox();
    const engine::Point centre((box.lowerBound.x + box.upperBound.x) * 0.5f,
                               (box.lowerBound.y + box.upperBound.y) * 0.5f);
    const b2Vec2 bowlAt = level->GetBowls().front()->GetPosition();
    const engine::Point bowl(bowlAt.x, bowlAt.y);
    const engine::Point start(level->GetStartPosition().x, level->GetStartPosition().y);
    const float cur = 30.0f;
    const float m = animation.GetMinZoom();

    for (const float p : {0.0f, 0.1f, 0.2f, 0.5f, 0.8f, 1.0f})
    {
        SCOPED_TRACE(p);
        AdvanceTo(animation, 5.0f, p);
        const float zoom = animation.GetZoom(cur);
        const float share = std::min((Area(zoom) - Area(cur)) / (Area(m) - Area(cur)), 1.0f);
        const engine::Point origin = p <= 0.5f ? bowl : start;
        const engine::Point expected = origin + (centre - origin) * share;
        const engine::Point got = animation.GetPosition(cur);
        EXPECT_NEAR(got.x, expected.x, 1e-3f);
        EXPECT_NEAR(got.y, expected.y, 1e-3f);
    }
}

// When the game's zoom already is the fitting zoom the area share has no range: the view then
// moves by the progress, out and back like a triangle, and never becomes a non-number.
TEST_F(LevelCameraAnimationTest, PositionAtTheFittingZoomFollowsTheProgress)
{
    const TestLevel level(RoomWithBowl);
    LevelCameraAnimation animation;
    animation.AnalyzeLevel(level.get());
    const b2AABB box = level->GetLevelBoundingBox();
    const engine::Point centre((box.lowerBound.x + box.upperBound.x) * 0.5f,
                               (box.lowerBound.y + box.upperBound.y) * 0.5f);
    const b2Vec2 bowlAt = level->GetBowls().front()->GetPosition();
    const engine::Point bowl(bowlAt.x, bowlAt.y);
    const engine::Point start(level->GetStartPosition().x, level->GetStartPosition().y);
    const float cur = animation.GetMinZoom();

    struct Case
    {
        float progress;
        engine::Point expected;
    };
    const std::vector<Case> cases = {{0.0f, bowl},
                                     {0.25f, bowl + (centre - bowl) * 0.5f},
                                     {0.5f, centre},
                                     {0.75f, start + (centre - start) * 0.5f},
                                     {1.0f, start}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.progress);
        AdvanceTo(animation, 5.0f, c.progress);
        EXPECT_FLOAT_EQ(animation.GetZoom(cur), cur);
        const engine::Point got = animation.GetPosition(cur);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f);
    }
}

// A level without objects has no length: the fly-over finishes on its first update, and
// every zoom and position it gives on the way is a finite number.
TEST_F(LevelCameraAnimationTest, EmptyLevelFinishesAtOnceWithFiniteValues)
{
    const TestLevel level("");
    LevelCameraAnimation animation;
    animation.Finished.Hook(this, &LevelCameraAnimationTest::Count);
    animation.AnalyzeLevel(level.get());
    EXPECT_FLOAT_EQ(animation.GetLength(), 0.0f);
    animation.Begin(animation.GetLength() / 20.0f);
    const float cur = 30.0f;
    EXPECT_TRUE(std::isfinite(animation.GetZoom(cur)));
    EXPECT_TRUE(std::isfinite(animation.GetPosition(cur).x));
    animation.Update(1.0f / 60.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(animation.GetProgress(), 1.0f);
    const float zoom = animation.GetZoom(cur);
    EXPECT_TRUE(std::isfinite(zoom));
    EXPECT_GT(zoom, 0.0f);
    EXPECT_TRUE(std::isfinite(animation.GetPosition(cur).x));
    EXPECT_TRUE(std::isfinite(animation.GetPosition(cur).y));
}

} // namespace

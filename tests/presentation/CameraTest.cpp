/*
 * Checks the camera's limits, smoothing, zoom, shake and finger scrolling by comparing positions
 * worked out by hand. The camera keeps target values, which the setters change, apart from the
 * current values the view is drawn with. Update moves the current values towards the targets, and
 * ResetSmoothness jumps there at once, so a test has to call one of them before a setter shows in
 * the current view. A position is the corner of the view with the smallest coordinates, not its
 * centre.
 */
#include "Presentation/Camera.h"

#include "Core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

using engine::Point;
using engine::Rect;
using Orvane::Rendering::Camera;

namespace
{

// A 20 x 10 view over a level box from (0, 0) to (100, 50).
Camera MakeLevelCamera()
{
    Camera camera(Point(20.0f, 10.0f));
    camera.SetZoomLimits(0.5f, 4.0f);
    camera.SetWorldBounds(Rect(0.0f, 0.0f, 100.0f, 50.0f));
    camera.LimitsEnabled(true);
    return camera;
}

// Smoothing over many small steps gathers rounding errors, so callers can widen the tolerance.
void ExpectPoint(Point actual, Point expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct LimitCase
{
    const char* what;
    bool limits;
    float maxY;
    // Set without an Update, so the target zoom differs from the current zoom of 1 when the limits
    // are computed.
    float targetZoom;
    Point in;
    Point out;
};

TEST(CameraTest, LimitPositionTable)
{
    // At zoom 1 half the view is 10 x 5 and its centre has to stay in the box, so x runs from -10
    // to 90 and y ends at 45, while the bottom edge may go down to -2. With a box top of 0 the
    // upper limit is 0 - 5 = -5, which wins over -2. At a target zoom of 2 half the width is 5, so
    // x may reach 95.
    const LimitCase cases[] = {
        {"limits off", false, 50.0f, 1.0f, {-50.0f, -50.0f}, {-50.0f, -50.0f}},
        {"inside", true, 50.0f, 1.0f, {30.0f, 10.0f}, {30.0f, 10.0f}},
        {"bottom edge below -2", true, 50.0f, 1.0f, {40.0f, -5.0f}, {40.0f, -2.0f}},
        {"centre left of the box", true, 50.0f, 1.0f, {-20.0f, 5.0f}, {-10.0f, 5.0f}},
        {"centre right of the box", true, 50.0f, 1.0f, {95.0f, 5.0f}, {90.0f, 5.0f}},
        {"centre above the top", true, 50.0f, 1.0f, {30.0f, 48.0f}, {30.0f, 45.0f}},
        {"top below -2 + h/2 wins", true, 0.0f, 1.0f, {30.0f, 0.0f}, {30.0f, -5.0f}},
        {"extent of the target zoom", true, 50.0f, 2.0f, {97.0f, 5.0f}, {95.0f, 5.0f}},
    };
    for (const LimitCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        Camera camera(Point(20.0f, 10.0f));
        camera.SetZoomLimits(0.5f, 4.0f);
        camera.SetWorldBounds(Rect(0.0f, 0.0f, 100.0f, c.maxY));
        camera.LimitsEnabled(c.limits);
        camera.SetZoom(c.targetZoom);
        ExpectPoint(camera.LimitPosition(c.in), c.out);
        EXPECT_FLOAT_EQ(camera.GetZoom(), 1.0f); // the current zoom is untouched
    }
}

TEST(CameraTest, TransformsBetweenWorldAndView)
{
    Camera camera = MakeLevelCamera();
    camera.LimitsEnabled(false);
    camera.SetZoom(2.0f);
    camera.SetPosition(Point(3.0f, 4.0f));
    camera.ResetSmoothness();

    // The view point is (world - position) * zoom: (5 - 3) * 2 = 4 and (5 - 4) * 2 = 2.
    ExpectPoint(camera.TransformPoint(Point(5.0f, 5.0f)), Point(4.0f, 2.0f));
    EXPECT_FLOAT_EQ(camera.TransformSize(engine::Size(1.5f, 2.0f)).width, 3.0f);
    ExpectPoint(camera.TransformViewToWorld(Point(4.0f, 2.0f), true), Point(5.0f, 5.0f));

    // The target values answer when current is false.
    camera.SetZoom(4.0f);
    camera.SetPosition(Point(0.0f, 0.0f));
    // With the target zoom 4 and position (0, 0) the result is 4 / 4 = 1 and 2 / 4 = 0.5. No
    // Update has run, so the current values still give the old answer below.
    ExpectPoint(camera.TransformViewToWorld(Point(4.0f, 2.0f), false), Point(1.0f, 0.5f));
    ExpectPoint(camera.TransformViewToWorld(Point(4.0f, 2.0f), true), Point(5.0f, 5.0f));
}

TEST(CameraTest, CenterPutsThePointAtTheViewCentre)
{
    Camera camera = MakeLevelCamera();
    camera.LimitsEnabled(false);
    camera.SetZoom(2.0f);
    // At zoom 2 the view covers 10 x 5 world units, so the position becomes (-7 - 5, 33 - 2.5) =
    // (-12, 30.5).
    camera.Center(Point(-7.0f, 33.0f));
    camera.ResetSmoothness();
    ExpectPoint(camera.TransformPoint(Point(-7.0f, 33.0f)), Point(10.0f, 5.0f));

    // Under the limits the centre stops at the box's right edge.
    camera.LimitsEnabled(true);
    // Takes and returns a centre, unlike LimitPosition, which works on the corner; so the limit
    // here is 100 and not 90.
    ExpectPoint(camera.GetPositionWithLimits(Point(120.0f, 20.0f)), Point(100.0f, 20.0f));
}

TEST(CameraTest, SmoothingIsFrameRateIndependent)
{
    // The arguments are current value, target, share of the distance covered in one second, and
    // elapsed time. No time means no movement, and a share of 1 arrives at once.
    EXPECT_FLOAT_EQ(Camera::smooth(10.0f, 0.0f, 0.5f, 0.0f), 10.0f);
    EXPECT_FLOAT_EQ(Camera::smooth(10.0f, 3.0f, 1.0f, 0.01f), 3.0f);

    Camera once = MakeLevelCamera();
    Camera often = MakeLevelCamera();
    for (Camera* camera : {&once, &often})
    {
        camera->LimitsEnabled(false);
        camera->SetZoom(3.0f);
        camera->SetPosition(Point(10.0f, 20.0f));
    }
    once.Update(1.0f);
    // Each step leaves 0.1 to the power of 1/60 of the distance, and sixty such factors multiply
    // to 0.1 again. A fixed share per frame would make the speed depend on the frame rate.
    for (int i = 0; i < 60; ++i)
    {
        often.Update(1.0f / 60.0f);
    }
    // One second leaves 10 % of the distance for the position and 50 % for the zoom.
    EXPECT_NEAR(once.GetZoom(), 2.0f, 1e-5f);
    EXPECT_NEAR(often.GetZoom(), 2.0f, 1e-4f);
    // From (0, 0) towards (10, 20), 90 % of the way is (9, 18); the zoom goes from 1 halfway to 3.
    ExpectPoint(once.TransformViewToWorld(Point(0.0f, 0.0f), true), Point(9.0f, 18.0f));
    ExpectPoint(often.TransformViewToWorld(Point(0.0f, 0.0f), true), Point(9.0f, 18.0f), 1e-3f);
}

TEST(CameraTest, ZoomStaysWithinItsLimits)
{
    Camera camera(Point(20.0f, 10.0f));
    camera.SetZoomLimits(2.0f, 4.0f);
    camera.SetZoom(0.1f);
    camera.ResetSmoothness();
    EXPECT_FLOAT_EQ(camera.GetZoom(), 2.0f);
    camera.SetZoom(10.0f);
    camera.ResetSmoothness();
    EXPECT_FLOAT_EQ(camera.GetZoom(), 4.0f);

    // The current zoom is clamped after every smoothing step, also from outside the range.
    Camera fresh(Point(20.0f, 10.0f));
    fresh.SetZoomLimits(2.0f, 4.0f);
    fresh.SetZoom(3.0f);
    // The step from 1 towards 3 reaches only about 1.02, which the clamp lifts to the lower limit
    // of 2.
    fresh.Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(fresh.GetZoom(), 2.0f);

    // Limits that would allow a zero zoom are refused; the earlier ones stay.
    fresh.SetZoomLimits(0.0f, 5.0f);
    // Had the limits 0 to 5 been accepted, this request would end at 0; it ends at 2, the lower
    // limit still in force.
    fresh.SetZoom(0.0f);
    fresh.ResetSmoothness();
    EXPECT_FLOAT_EQ(fresh.GetZoom(), 2.0f);
}

TEST(CameraTest, NonFiniteRequestsNeverReachTheView)
{
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    struct
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; NaN and infinity
        // come in as arguments.
        void (*request)(Camera&, float, float);
    } const cases[] = {
        {"zoom not a number", [](Camera& c, float n, float) { c.SetZoom(n); }},
        {"frame time not a number", [](Camera& c, float n, float) { c.Update(n); }},
        {"shake strength not a number", [](Camera& c, float n, float) { c.Shake(n, 1.0f); }},
        {"infinite shake strength", [](Camera& c, float, float i) { c.Shake(i, 1.0f); }},
        {"infinite shake duration", [](Camera& c, float, float i) { c.Shake(2.0f, i); }},
        {"shake duration not a number", [](Camera& c, float n, float) { c.Shake(2.0f, n); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Camera camera = MakeLevelCamera();
        camera.SetZoom(2.0f);
        camera.SetPosition(Point(30.0f, 10.0f));
        camera.ResetSmoothness();
        c.request(camera, nan, inf);
        // Several frames run because a bad value could be stored first and reach the view only in
        // a later step, where NaN would then remain.
        for (int frame = 0; frame < 3; ++frame)
        {
            camera.Update(1.0f / 60.0f);
        }
        EXPECT_FLOAT_EQ(camera.GetZoom(), 2.0f);
        // The position lies inside the limits, so any difference comes from the request. A shake
        // with just one bad argument must add no offset at all.
        ExpectPoint(camera.TransformViewToWorld(Point(0.0f, 0.0f), true), Point(30.0f, 10.0f));
    }
}

TEST(CameraTest, UnconfiguredCameraHasUsableZoomLimits)
{
    Camera camera(Point(20.0f, 10.0f));
    camera.Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(camera.GetZoom(), 1.0f);
}

TEST(CameraTest, ResetKeepsBoundsAndZoomLimits)
{
    Camera camera = MakeLevelCamera();
    camera.SetZoom(3.0f);
    camera.SetAllowedToScroll(true);
    camera.Reset();
    EXPECT_FLOAT_EQ(camera.GetZoom(), 1.0f);
    EXPECT_FALSE(camera.GetAllowedToScroll());
    // Reset switches the limits off, so a point far outside the box comes back unchanged. The box
    // itself is kept, as the last check shows once the limits are on again.
    ExpectPoint(camera.LimitPosition(Point(-50.0f, -50.0f)), Point(-50.0f, -50.0f));

    camera.SetZoom(10.0f);
    camera.ResetSmoothness();
    EXPECT_FLOAT_EQ(camera.GetZoom(), 4.0f);
    // Only the target changes here, which is enough, since the limits use the target zoom: 100 -
    // 10 = 90.
    camera.SetZoom(1.0f);
    camera.LimitsEnabled(true);
    ExpectPoint(camera.LimitPosition(Point(95.0f, 5.0f)), Point(90.0f, 5.0f));
}

// Starts each drag test at zoom 2 and position (10, 10), with current and target values equal and
// scrolling allowed. The limits are not switched on, so nothing but the finger moves the view.
class CameraDragTest : public ::testing::Test
{
protected:
    CameraDragTest() : camera(Point(20.0f, 10.0f))
    {
        camera.SetZoomLimits(0.5f, 4.0f);
        camera.SetZoom(2.0f);
        camera.SetPosition(Point(10.0f, 10.0f));
        camera.ResetSmoothness();
        camera.SetAllowedToScroll(true);
    }

    // The view's own origin maps to the current position, whatever the zoom.
    Point CurrentPosition() const { return camera.TransformViewToWorld(Point(0.0f, 0.0f), true); }

    Camera camera;
};

TEST_F(CameraDragTest, TheViewFollowsTheFinger)
{
    camera.BeginScroll(Point(100.0f, 100.0f), 3);
    EXPECT_TRUE(camera.IsScrolling(false));
    EXPECT_EQ(camera.GetScrollIndex(), 3);
    camera.Scroll(Point(104.0f, 98.0f), 3);
    // The finger moved by (4, -2), which is (2, -1) in the world at zoom 2. The view moves the
    // opposite way, from (10, 10) to (8, 11).
    ExpectPoint(CurrentPosition(), Point(8.0f, 11.0f));
    // The target moves along with the current position; otherwise the next Update would pull the
    // view back.
    ExpectPoint(camera.GetPosition(), Point(8.0f, 11.0f));

    // Another finger neither moves nor ends the drag.
    camera.Scroll(Point(0.0f, 0.0f), 4);
    camera.EndScroll(Point(0.0f, 0.0f), 4);
    EXPECT_TRUE(camera.IsScrolling(false));
    ExpectPoint(CurrentPosition(), Point(8.0f, 11.0f));
}

TEST_F(CameraDragTest, AShortDragIsATap)
{
    camera.BeginScroll(Point(100.0f, 100.0f), 0);
    // A drag of 9 units is still a tap, while the next test's (6, 8), of length 10, counts as a
    // scroll.
    camera.Scroll(Point(109.0f, 100.0f), 0);
    camera.EndScroll(Point(109.0f, 100.0f), 0);
    EXPECT_FALSE(camera.IsScrolling(false));
    EXPECT_FALSE(camera.IsScrolling(true));
    EXPECT_EQ(camera.GetScrollIndex(), -1);
}

TEST_F(CameraDragTest, ALongDragStaysRecentForOneSecond)
{
    camera.BeginScroll(Point(100.0f, 100.0f), 0);
    camera.Scroll(Point(106.0f, 108.0f), 0);
    camera.EndScroll(Point(106.0f, 108.0f), 0);
    EXPECT_FALSE(camera.IsScrolling(false));
    // With true the answer also covers a long drag that has just ended, so a caller can tell its
    // release from a tap. It expires when exactly one second has passed.
    EXPECT_TRUE(camera.IsScrolling(true));
    camera.Update(0.5f);
    EXPECT_TRUE(camera.IsScrolling(true));
    camera.Update(0.5f);
    EXPECT_FALSE(camera.IsScrolling(true));
}

TEST_F(CameraDragTest, RefusedStarts)
{
    camera.BeginScroll(Point(1.0f, 1.0f), 0);
    // The second finger must not take over the drag. Measured from its start at 50 the view would
    // jump; from the first finger it moves (5 - 1) / 2 = 2 units.
    camera.BeginScroll(Point(50.0f, 50.0f), 1);
    EXPECT_EQ(camera.GetScrollIndex(), 0);
    camera.Scroll(Point(5.0f, 1.0f), 0);
    ExpectPoint(CurrentPosition(), Point(8.0f, 10.0f)); // measured from the first finger
    camera.EndScroll(Point(5.0f, 1.0f), 0);

    camera.BeginScroll(Point(1.0f, 1.0f), -1);
    EXPECT_FALSE(camera.IsScrolling(false));
    EXPECT_EQ(camera.GetScrollIndex(), -1);

    camera.SetAllowedToScroll(false);
    camera.BeginScroll(Point(1.0f, 1.0f), 2);
    EXPECT_FALSE(camera.IsScrolling(false));
}

TEST(CameraShakeTest, OffsetFallsLinearlyAndNeverOutlastsTheShake)
{
    Camera camera(Point(20.0f, 10.0f));
    camera.SetSmoothFactors(1.0f, 0.5f); // every update starts again from the target
    camera.Shake(4.0f, 1.0f);

    // The strength is scaled by the time left when the step begins: 1, 0.75, 0.5 and 0.25 of the
    // duration give 4, 3, 2 and 1. A fifth step finds no time left and adds nothing.
    const float amplitudes[] = {4.0f, 3.0f, 2.0f, 1.0f};
    for (float amplitude : amplitudes)
    {
        // Seeding alike before the two draws and before Update lets the test predict the offset.
        // The camera has to draw x first and then y, and 2r - 1 spreads each fraction over -1 to
        // 1.
        srand48(1234);
        const float r1 = Orvane::Utils::Random::Fraction();
        const float r2 = Orvane::Utils::Random::Fraction();
        srand48(1234);
        camera.Update(0.25f);
        const Point offset = camera.TransformViewToWorld(Point(0.0f, 0.0f), true);
        EXPECT_FLOAT_EQ(offset.x, (2.0f * r1 - 1.0f) * amplitude);
        EXPECT_FLOAT_EQ(offset.y, (2.0f * r2 - 1.0f) * amplitude);
    }
    camera.Update(0.25f);
    ExpectPoint(camera.TransformViewToWorld(Point(0.0f, 0.0f), true), Point(0.0f, 0.0f), 0.0f);
}

TEST(CameraShakeTest, AShakeWithoutDurationIsNeverApplied)
{
    Camera camera(Point(20.0f, 10.0f));
    camera.Shake(4.0f, 0.0f);
    srand48(99);
    const long first = lrand48();
    srand48(99);
    camera.Update(0.25f);
    ExpectPoint(camera.TransformViewToWorld(Point(0.0f, 0.0f), true), Point(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(lrand48(), first); // no random number was drawn
}

} // namespace

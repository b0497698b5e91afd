/*
 * Checks what an animation puts on a control at a given time. Position, rotation, size, anchor and
 * image each have their own track of keys; Animate reads them all at one time and writes the
 * results to the control. The first four blend linearly between neighbouring keys, while the image
 * switches at its key. The fixture's tracks start and end at different times, so one sample can
 * find one track held and another blending.
 */
#include "FrontEnd/FishAnimation.h"
#include "Presentation/Gui/Control.h"

#include <gtest/gtest.h>

#include <string>

using engine::Point;
using engine::Size;
using Orvane::FishAnimation;
using Orvane::Gui::Control;

namespace
{

// Position keys from frame 2, rotation and size from 0, images stepping at 0, 5 and 10.
class FishAnimationTest : public ::testing::Test
{
protected:
    FishAnimationTest()
    {
        // The last position key, at 20, is the latest of all the keys set here and so gives the
        // duration.
        animation.AddPosition(2, Point(0, 0));
        animation.AddPosition(12, Point(100, -50));
        animation.AddPosition(20, Point(100, 50));
        animation.AddRotation(0, 0);
        animation.AddRotation(10, 90);
        animation.AddSize(0, Size(100, 40));
        animation.AddSize(8, Size(200, 80));
        animation.AddAnchor(0, Point(0, 0));
        animation.AddAnchor(4, Point(1, 0.5f));
        animation.AddImage(0, "a");
        animation.AddImage(5, "b");
        animation.AddImage(10, "c");
    }

    FishAnimation animation;
    Control fish;
};

TEST_F(FishAnimationTest, TracksBlendBetweenKeysAndHoldOutsideThem)
{
    struct Case
    {
        float t;
        Point position;
        float rotation;
        Size size;
        Point anchor;
        std::string image;
    };
    // At time 1 the rotation is 1/10 of 90 = 9, the size 1/8 of the way from 100 x 40 to 200 x 80
    // = 112.5 x 45, and the anchor 1/4 of the way to (1, 0.5). At 4.99 the position is 2.99/10
    // along its first stretch: (29.9, -14.95).
    const Case cases[] = {
        // Before the first position key: its value is held.
        {0, Point(0, 0), 0, Size(100, 40), Point(0, 0), "a"},
        {1, Point(0, 0), 9, Size(112.5f, 45), Point(0.25f, 0.125f), "a"},
        // On keys.
        {2, Point(0, 0), 18, Size(125, 50), Point(0.5f, 0.25f), "a"},
        {12, Point(100, -50), 90, Size(200, 80), Point(1, 0.5f), "c"},
        // Between keys; the image steps at its key and not a moment before.
        {4.99f, Point(29.9f, -14.95f), 44.91f, Size(162.375f, 64.95f), Point(1, 0.5f), "a"},
        {5, Point(30, -15), 45, Size(162.5f, 65), Point(1, 0.5f), "b"},
        {16, Point(100, 0), 90, Size(200, 80), Point(1, 0.5f), "c"},
        // From the last key on.
        {20, Point(100, 50), 90, Size(200, 80), Point(1, 0.5f), "c"},
        {300, Point(100, 50), 90, Size(200, 80), Point(1, 0.5f), "c"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.t);
        animation.Animate(&fish, c.t);
        // Blended values carry rounding, so they are compared with a tolerance; the image is a
        // plain choice and must match exactly.
        EXPECT_NEAR(fish.GetPosition().x, c.position.x, 1e-3f);
        EXPECT_NEAR(fish.GetPosition().y, c.position.y, 1e-3f);
        EXPECT_NEAR(fish.GetRotation(), c.rotation, 1e-3f);
        EXPECT_NEAR(fish.GetSize().width, c.size.width, 1e-3f);
        EXPECT_NEAR(fish.GetSize().height, c.size.height, 1e-3f);
        EXPECT_NEAR(fish.GetAnchor().x, c.anchor.x, 1e-5f);
        EXPECT_NEAR(fish.GetAnchor().y, c.anchor.y, 1e-5f);
        EXPECT_EQ(fish.GetDesign(), c.image);
    }
}

TEST_F(FishAnimationTest, DurationIsTheLatestKeyOfAnyTrack)
{
    EXPECT_EQ(animation.GetDuration(), 20.0f);
    animation.AddImage(23, "d");
    EXPECT_EQ(animation.GetDuration(), 23.0f);
    animation.AddRotation(1, 5); // an earlier key does not shorten it
    EXPECT_EQ(animation.GetDuration(), 23.0f);
}

TEST(FishAnimationKeys, AKeyAtTheSameTimeReplacesTheOldOne)
{
    FishAnimation animation;
    animation.AddPosition(0, Point(1, 1));
    animation.AddPosition(10, Point(11, 11));
    // Halfway to this key is ((1 + 21) / 2, 1) = (11, 1). Had the old key at 10 stayed in force,
    // time 5 would give (6, 6).
    animation.AddPosition(10, Point(21, 1));
    animation.AddImage(0, "first");
    animation.AddImage(0, "second");
    Control fish;
    animation.Animate(&fish, 5);
    EXPECT_EQ(fish.GetPosition(), Point(11, 1));
    EXPECT_EQ(fish.GetDesign(), "second");
}

TEST(FishAnimationKeys, EmptyTracksGiveTheirDefaultsAndLeaveTheSizeAlone)
{
    FishAnimation animation;
    animation.AddImage(0, "only");
    // Starts with values that differ from the defaults, so a track that writes its default can be
    // told from one that writes nothing. Only the size survives, as an empty size track has no
    // value to offer.
    Control fish(Point(40, 50), Size(30, 20));
    fish.SetRotation(33);
    fish.SetAnchor(Point(0.1f, 0.9f));
    animation.Animate(&fish, 3);
    EXPECT_EQ(fish.GetPosition(), Point(0, 0));
    EXPECT_EQ(fish.GetRotation(), 0.0f);
    EXPECT_EQ(fish.GetAnchor(), Point(0.5f, 0.5f));
    EXPECT_EQ(fish.GetSize(), Size(30, 20));
    EXPECT_EQ(fish.GetDesign(), "only");
}

TEST(FishAnimationKeys, ASingleKeyHoldsForTheWholeAnimation)
{
    FishAnimation animation;
    animation.AddSize(0, Size(213, 164));
    animation.AddPosition(0, Point(0, 20));
    // This image key stretches the duration to 19, so the times tried lie at the start, inside, at
    // the end and beyond it, all with one size and one position key.
    animation.AddImage(19, "last");
    Control fish;
    for (float t : {0.0f, 7.5f, 19.0f, 40.0f})
    {
        SCOPED_TRACE(t);
        animation.Animate(&fish, t);
        EXPECT_EQ(fish.GetSize(), Size(213, 164));
        EXPECT_EQ(fish.GetPosition(), Point(0, 20));
    }
}

} // namespace

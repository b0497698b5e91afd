#include "engine/backend/Letterbox.h"

#include <gtest/gtest.h>

namespace
{

using engine::Letterbox;
using engine::Point;
using engine::Rect;
using engine::Size;

TEST(LetterboxTest, TheFrameIsScaledToFitWithItsAspectAndCentred)
{
    const struct
    {
        Size drawable;
        Rect frame; // from the drawable's bottom-left
        bool fills;
    } cases[] = {
        {{1024, 768}, {0, 0, 1024, 768}, true},      // the size it was laid out for
        {{2048, 1536}, {0, 0, 2048, 1536}, true},    // the same shape, larger
        {{1600, 600}, {400, 0, 800, 600}, false},    // wider: bars left and right
        {{1024, 1000}, {0, 116, 1024, 768}, false},  // taller: bars below and above
        {{1921, 1080}, {240, 0, 1440, 1080}, false}, // odd spare pixels go to the far side
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.drawable.width << " x " << c.drawable.height);
        const Letterbox box(Size(1024, 768), c.drawable);
        EXPECT_EQ(box.Frame(), c.frame);
        EXPECT_EQ(box.Fills(), c.fills);
    }
}

TEST(LetterboxTest, DrawablePointsMapBackThroughTheSameScaling)
{
    // 1024 x 768 shown at 800 x 600 from x = 400 in a 1600 x 600 drawable.
    const Letterbox wide(Size(1024, 768), Size(1600, 600));
    EXPECT_EQ(wide.ToSurface(Point(400, 0)), Point(0, 0));
    EXPECT_EQ(wide.ToSurface(Point(1200, 600)), Point(1024, 768));
    EXPECT_EQ(wide.ToSurface(Point(800, 300)), Point(512, 384));
    // A point on a bar falls outside the surface.
    EXPECT_LT(wide.ToSurface(Point(100, 300)).x, 0.0f);
    // Bars above and below: the frame's top edge is 116 pixels down.
    const Letterbox tall(Size(1024, 768), Size(1024, 1000));
    EXPECT_EQ(tall.ToSurface(Point(10, 116)), Point(10, 0));
    EXPECT_EQ(tall.ToSurface(Point(10, 884)), Point(10, 768));
    // The same size, or no surface yet: points stay as they are.
    EXPECT_EQ(Letterbox(Size(640, 480), Size(640, 480)).ToSurface(Point(3, 4)), Point(3, 4));
    EXPECT_EQ(Letterbox(Size(), Size(640, 480)).ToSurface(Point(3, 4)), Point(3, 4));
    EXPECT_EQ(Letterbox(Size(), Size(640, 480)).Frame(), Rect(0, 0, 640, 480));
}

} // namespace

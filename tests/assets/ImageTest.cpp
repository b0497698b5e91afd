// The separate pictures: present, of the size the game draws them at, opaque where their
// texture format has no alpha, and seamless where the game repeats them.

#include "AssetFiles.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

// Says which edges must join: AcrossOnly compares the left and right edges, Both also the top and
// bottom, None neither.
enum Repeat
{
    None,
    AcrossOnly,
    Both
};

// One picture and what is demanded of it. The height is checked only when the width is not 0, so a
// size has to be given as a pair. When `opaque` is false, alpha is permitted but not required.
struct ImageCase
{
    const char* file;
    int width;  // 0: any
    int height; // 0: any
    bool opaque;
    Repeat repeat;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ImageCase. It makes a failing case show its file name instead of its raw bytes.
void PrintTo(const ImageCase& c, std::ostream* os)
{
    *os << c.file;
}

// Mean difference of two pixel lines (a column when `vertical`), over every channel.
double LineDifference(const SDL_Surface* image, int a, int b, bool vertical)
{
    // The number of pixels along the line: a column is as long as the picture is high, a row as
    // long as it is wide.
    int n = vertical ? image->h : image->w;
    double sum = 0;
    for (int i = 0; i < n; ++i)
    {
        auto p = vertical ? AssetFiles::Pixel(image, a, i) : AssetFiles::Pixel(image, i, a);
        auto q = vertical ? AssetFiles::Pixel(image, b, i) : AssetFiles::Pixel(image, i, b);
        for (int ch = 0; ch < 4; ++ch)
        {
            sum += std::abs(p[ch] - q[ch]);
        }
    }
    // Averages over pixels times four channels. If two lines of 2 pixels differ by 8 in a single
    // channel of one pixel, the result is 8 / 8 = 1.
    return sum / (n * 4);
}

// The seam between the last and the first line is no rougher than the picture itself.
void ExpectSeamless(const SDL_Surface* image, bool vertical, const char* file)
{
    // Here n counts the lines, not the pixels in one: columns run across the width, rows down the
    // height. This is the reverse of the choice in LineDifference.
    int n = vertical ? image->w : image->h;
    double inside = 0;
    for (int i = 0; i + 1 < n; ++i)
    {
        // Keeps the roughest step between neighbouring lines as the measure, so a picture with
        // strong inner edges, such as tile joints, may have an equally strong one at its seam.
        inside = std::max(inside, LineDifference(image, i, i + 1, vertical));
    }
    double seam = LineDifference(image, n - 1, 0, vertical);
    // The extra 1 leaves room for slight noise. In a picture of one flat colour `inside` is 0, and
    // a seam of up to 1 still passes.
    EXPECT_LE(seam, inside + 1) << file
                                << (vertical ? " left and right edges" : " top and bottom edges")
                                << " do not join";
}

// Adds nothing of its own; TEST_P needs a fixture class that carries the parameter type.
class ImageTest : public ::testing::TestWithParam<ImageCase>
{
};

TEST_P(ImageTest, LoadsWithTheSizeAndEdgesTheGameNeeds)
{
    const ImageCase& c = GetParam();
    bool hasAlpha = false;
    auto image = AssetFiles::LoadRgba(AssetFiles::Generated(c.file), &hasAlpha);
    ASSERT_NE(image, nullptr) << c.file << " does not load";
    if (c.width > 0)
    {
        EXPECT_EQ(image->w, c.width);
        EXPECT_EQ(image->h, c.height);
    }
    if (c.opaque)
    {
        EXPECT_FALSE(hasAlpha) << c.file << " goes to a texture format without alpha";
    }
    // The left and right edges are compared for both AcrossOnly and Both, the top and bottom only
    // for Both.
    if (c.repeat != None)
    {
        ExpectSeamless(image.get(), true, c.file);
    }
    if (c.repeat == Both)
    {
        ExpectSeamless(image.get(), false, c.file);
    }
}

// The braces fill ImageCase in the order of its fields: file, width, height, opaque, repeat. Two
// zeros accept whatever size the picture has.
INSTANTIATE_TEST_SUITE_P(
    Rooms, ImageTest,
    ::testing::Values(ImageCase{"bricks.png", 0, 0, true, Both},
                      ImageCase{"bg_tiles_playroom.png", 0, 0, true, Both},
                      ImageCase{"bg_tiles.png", 0, 0, true, Both},
                      ImageCase{"bg_tiles_kitchen.png", 0, 0, true, Both},
                      ImageCase{"ceiling.png", 0, 0, true, AcrossOnly},
                      ImageCase{"ceiling_kitchen.png", 0, 0, true, AcrossOnly},
                      ImageCase{"clouds.png", 0, 0, true, None},
                      ImageCase{"clouds_playroom.png", 0, 0, true, None},
                      ImageCase{"floor_tiles.png", 0, 0, true, AcrossOnly},
                      ImageCase{"floor_tiles_kitchen.png", 0, 0, true, AcrossOnly},
                      ImageCase{"foreground.png", 0, 0, false, AcrossOnly},
                      ImageCase{"foreground_livingroom.png", 0, 0, false, AcrossOnly},
                      ImageCase{"foreground_kitchen.png", 0, 0, false, AcrossOnly},
                      ImageCase{"hole_01.png", 128, 128, false, None},
                      ImageCase{"hole_02.png", 128, 128, false, None},
                      ImageCase{"window.png", 512, 512, false, None},
                      ImageCase{"window_kitchen.png", 512, 512, false, None},
                      ImageCase{"holeside_playroom_livingroom.png", 0, 0, false, None},
                      ImageCase{"holeside_kitchen.png", 0, 0, false, None},
                      ImageCase{"floor_top.png", 0, 0, false, AcrossOnly},
                      ImageCase{"floor_top_kitchen.png", 0, 0, false, AcrossOnly},
                      ImageCase{"tiles_kitchen_01.png", 0, 0, false, Both},
                      ImageCase{"tiles_kitchen_02.png", 0, 0, false, Both}));

// A second set of cases for the same test. The prefix, Rooms or Screens, keeps the test names of
// the two sets apart.
INSTANTIATE_TEST_SUITE_P(Screens, ImageTest,
                         ::testing::Values(ImageCase{"vontrel_logo.png", 0, 0, true, None},
                                           ImageCase{"vontrel_logo_1024.png", 0, 0, true, None},
                                           ImageCase{"intro1.png", 0, 0, false, None},
                                           ImageCase{"intro2.png", 0, 0, false, None},
                                           ImageCase{"intro3.png", 0, 0, false, None},
                                           ImageCase{"intro4.png", 0, 0, false, None},
                                           ImageCase{"polaroid_01.png", 598, 412, false, None},
                                           ImageCase{"dialog_quit.png", 536, 374, false, None}));

TEST(WindowImages, PaneLetsTheCloudsShowThrough)
{
    for (const char* file : {"window.png", "window_kitchen.png"})
    {
        auto image = AssetFiles::LoadRgba(AssetFiles::Generated(file));
        ASSERT_NE(image, nullptr);
        // The middle of each of the four panes.
        for (double fx : {0.3, 0.7})
        {
            for (double fy : {0.3, 0.7})
            {
                // The fractions are cut down to whole pixels: at a width of 512, 0.3 gives x = 153
                // and 0.7 gives x = 358. Keeping away from 0.5 avoids the middle of the picture,
                // between the panes.
                auto p = AssetFiles::Pixel(image.get(), static_cast<int>(image->w * fx),
                                           static_cast<int>(image->h * fy));
                // Channel 3 is alpha, and 0 means fully transparent, so even a faint tint in the
                // pane fails.
                EXPECT_EQ(p[3], 0) << file << " pane at " << fx << ", " << fy;
            }
        }
    }
}

TEST(CloudImages, EdgesAreClearSky)
{
    // Beyond the picture's edges the texture repeats its edge colour: a cloud touching an edge
    // would be smeared across the window.
    for (const char* file : {"clouds.png", "clouds_playroom.png"})
    {
        auto image = AssetFiles::LoadRgba(AssetFiles::Generated(file));
        ASSERT_NE(image, nullptr);
        // Counting first gives one failure per picture with the number of bad pixels, rather than
        // one for each pixel.
        int cloudy = 0;
        for (int y = 0; y < image->h; ++y)
        {
            for (int x = 0; x < image->w; ++x)
            {
                // The border is 4 pixels wide on each side. In a picture 512 wide, that is x from
                // 0 to 3 and from 508 to 511.
                bool edge = x < 4 || y < 4 || x >= image->w - 4 || y >= image->h - 4;
                // Only the first channel is read: red is low in blue sky and high in white cloud,
                // so a value above 230 counts as cloud.
                cloudy += edge && AssetFiles::Pixel(image.get(), x, y)[0] > 230 ? 1 : 0;
            }
        }
        EXPECT_EQ(cloudy, 0) << file;
    }
}

} // namespace

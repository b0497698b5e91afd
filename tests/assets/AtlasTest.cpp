// Both atlases: every rectangle the game looks up exists inside its image, none overlap, the
// reduced image is the full one halved, and the pictures the game tints are white.

#include "AssetFiles.h"
#include "AssetNames.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

using engine::Rect;

// One atlas to test: its description file, its full and reduced images, and the names looked up in
// it. The names are held by pointer, so the list must outlive the tests.
struct AtlasCase
{
    const char* description;
    const char* image;
    const char* reduced;
    const std::vector<std::string>* names;
};

// GoogleTest finds this by its name and argument type and prints the description file for a
// failing case instead of raw bytes.
void PrintTo(const AtlasCase& c, std::ostream* os)
{
    *os << c.description;
}

// Runs each TEST_P below once for each atlas listed in the instantiation.
class AtlasTest : public ::testing::TestWithParam<AtlasCase>
{
};

TEST_P(AtlasTest, EveryLookedUpNameLiesInsideTheFullImage)
{
    const AtlasCase& c = GetParam();
    auto regions = AssetFiles::ReadAtlas(AssetFiles::Generated(c.description));
    auto image = AssetFiles::LoadRgba(AssetFiles::Generated(c.image));
    // The asserts end the test here, because the size checks below would read through a null
    // image.
    ASSERT_NE(image, nullptr) << c.image;
    EXPECT_EQ(image->w, 2048);
    EXPECT_EQ(image->h, 2048);
    for (const std::string& name : *c.names)
    {
        auto it = regions.find(name);
        // Has to stop the test rather than just report, since the iterator is dereferenced next.
        ASSERT_NE(it, regions.end()) << name << " missing from " << c.description;
        const Rect& r = it->second;
        EXPECT_GT(r.size.width, 0) << name;
        EXPECT_GT(r.size.height, 0) << name;
        EXPECT_GE(r.origin.x, 0) << name;
        EXPECT_GE(r.origin.y, 0) << name;
        // The far edge is exclusive, so a rectangle may end exactly at the border: x 1948 with
        // width 100 reaches 2048 and passes.
        EXPECT_LE(r.origin.x + r.size.width, image->w) << name;
        EXPECT_LE(r.origin.y + r.size.height, image->h) << name;
    }
}

TEST_P(AtlasTest, NoTwoRectanglesOverlap)
{
    auto regions = AssetFiles::ReadAtlas(AssetFiles::Generated(GetParam().description));
    // With no rectangles the loops below would compare nothing and the test would pass.
    ASSERT_FALSE(regions.empty());
    std::vector<std::pair<std::string, Rect>> list(regions.begin(), regions.end());
    for (size_t i = 0; i < list.size(); ++i)
    {
        // Starting after i takes each pair once and keeps a rectangle from being compared with
        // itself.
        for (size_t j = i + 1; j < list.size(); ++j)
        {
            const Rect& a = list[i].second;
            const Rect& b = list[j].second;
            // Two rectangles are apart when one ends at or before the start of the other on either
            // axis. Touching edges count as apart: one from x 0 with width 10 and another from x
            // 10 do not overlap.
            bool apart = a.origin.x + a.size.width <= b.origin.x ||
                         b.origin.x + b.size.width <= a.origin.x ||
                         a.origin.y + a.size.height <= b.origin.y ||
                         b.origin.y + b.size.height <= a.origin.y;
            EXPECT_TRUE(apart) << list[i].first << " overlaps " << list[j].first;
        }
    }
}

TEST_P(AtlasTest, ReducedImageIsTheFullImageHalved)
{
    const AtlasCase& c = GetParam();
    auto full = AssetFiles::LoadRgba(AssetFiles::Generated(c.image));
    auto half = AssetFiles::LoadRgba(AssetFiles::Generated(c.reduced));
    ASSERT_NE(full, nullptr);
    ASSERT_NE(half, nullptr);
    // Exact halves are required first, so that the 2 x 2 block read for each reduced pixel lies
    // inside the full image.
    ASSERT_EQ(half->w * 2, full->w);
    ASSERT_EQ(half->h * 2, full->h);
    // Compared with colour weighted by coverage, the way the halving averages.
    int worst = 0;
    // Samples every seventh row and every fifth column, which spreads the check over the whole
    // image without visiting each pixel.
    for (int y = 0; y < half->h; y += 7)
    {
        for (int x = 0; x < half->w; x += 5)
        {
            std::array<int, 4> sum = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k)
            {
                // k runs through the 2 x 2 block: 0 is the top left, 1 the top right, 2 the bottom
                // left and 3 the bottom right.
                auto p = AssetFiles::Pixel(full.get(), 2 * x + k % 2, 2 * y + k / 2);
                for (int ch = 0; ch < 3; ++ch)
                {
                    // Weighting by alpha keeps the colour of transparent pixels out of the sum.
                    // Two opaque pixels with red 255 and two transparent ones sum to 510 in both
                    // red and alpha.
                    sum[ch] += p[ch] * p[3] / 255;
                }
                sum[3] += p[3];
            }
            auto h = AssetFiles::Pixel(half.get(), x, y);
            for (int ch = 0; ch < 4; ++ch)
            {
                int expected = sum[ch] / 4;
                // The reduced pixel's colour is weighted in the same way before comparing. In that
                // example the expected red is 510 / 4 = 127, and a reduced pixel with red 255 and
                // alpha 127 gives 255 * 127 / 255 = 127.
                int got = ch == 3 ? h[3] : h[ch] * h[3] / 255;
                worst = std::max(worst, std::abs(expected - got));
            }
        }
    }
    // Leaves room for the integer divisions, which each round down, and for rounding in the stored
    // image.
    EXPECT_LE(worst, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Atlases, AtlasTest,
    ::testing::Values(AtlasCase{"TextureCoords.xml", "Atlas1.png", "Atlas1_1024.png",
                                &AssetNames::GameAtlasNames},
                      AtlasCase{"MenuTextureCoords.xml", "MenuAtlas1.png", "MenuAtlas1_1024.png",
                                &AssetNames::MenuAtlasNames}));

// Labels, faders and the combo wheel tint these pictures: anything but white or grey would
// change the colours the game asks for.
TEST(AtlasColours, TintedPicturesAreWhiteOrGrey)
{
    const std::pair<const char*, std::vector<std::string>> atlases[] = {
        {"Atlas1",
         {"UI/rect", "UI/focus", "UI/Font", "UI/LargeFont", "ComboWheel/triangle",
          "ComboWheel/box"}},
        {"MenuAtlas1", {"rect", "Font"}}};
    for (const auto& [base, names] : atlases)
    {
        std::string description =
            std::string(base) == "Atlas1" ? "TextureCoords.xml" : "MenuTextureCoords.xml";
        auto regions = AssetFiles::ReadAtlas(AssetFiles::Generated(description));
        auto image = AssetFiles::LoadRgba(AssetFiles::Generated(std::string(base) + ".png"));
        ASSERT_NE(image, nullptr);
        for (const std::string& name : names)
        {
            const Rect& r = regions[name];
            // Also guards the counting below against a rectangle with no area.
            ASSERT_GT(r.size.width, 0) << name;
            int coloured = 0;
            int opaque = 0;
            for (int y = static_cast<int>(r.origin.y); y < r.origin.y + r.size.height; ++y)
            {
                for (int x = static_cast<int>(r.origin.x); x < r.origin.x + r.size.width; ++x)
                {
                    auto p = AssetFiles::Pixel(image.get(), x, y);
                    // Nearly transparent pixels are left out, so a tint in a faint edge does not
                    // count.
                    if (p[3] < 64)
                    {
                        continue;
                    }
                    ++opaque;
                    int lo = std::min({p[0], p[1], p[2]});
                    int hi = std::max({p[0], p[1], p[2]});
                    // Grey means that the three channels lie within 6 of each other: 200, 203, 206
                    // passes, while 200, 200, 207 counts as coloured.
                    coloured += hi - lo > 6 ? 1 : 0;
                }
            }
            // Without this a fully transparent picture would pass with no coloured pixels.
            EXPECT_GT(opaque, 0) << name << " is empty";
            EXPECT_EQ(coloured, 0) << name << " has coloured pixels";
        }
    }
}

// Labels tint their glyphs by multiplying: the glyphs' white insides take the label's colour and
// their dark outline stays dark, so a light text reads on light art too.
TEST(AtlasColours, GlyphsAreWhiteInsideADarkOutline)
{
    auto regions = AssetFiles::ReadAtlas(AssetFiles::Generated("TextureCoords.xml"));
    auto image = AssetFiles::LoadRgba(AssetFiles::Generated("Atlas1.png"));
    ASSERT_NE(image, nullptr);
    for (const char* name : {"UI/Font", "UI/LargeFont"})
    {
        const Rect& r = regions[name];
        int opaque = 0;
        int white = 0;
        int dark = 0;
        for (int y = static_cast<int>(r.origin.y); y < r.origin.y + r.size.height; ++y)
        {
            for (int x = static_cast<int>(r.origin.x); x < r.origin.x + r.size.width; ++x)
            {
                auto p = AssetFiles::Pixel(image.get(), x, y);
                // Only practically solid pixels are judged; the soft edges of a glyph blend
                // towards transparent and would blur the two counts.
                if (p[3] < 250)
                {
                    continue;
                }
                ++opaque;
                // Red alone stands for brightness here, because the test above already holds these
                // two pictures to white or grey. Values from 40 to 240 count as neither white nor
                // dark.
                white += p[0] > 240 ? 1 : 0;
                dark += p[0] < 40 ? 1 : 0;
            }
        }
        ASSERT_GT(opaque, 0) << name;
        // Both limits are shares of the solid pixels: of 1000, more than 250 must be white and
        // more than 200 dark.
        EXPECT_GT(white, opaque / 4) << name << " has too little white inside its glyphs";
        EXPECT_GT(dark, opaque / 5) << name << " has too little dark outline";
    }
}

TEST(AtlasColours, BothGlyphSheetsHoldTheSamePicture)
{
    // One font description serves both atlases, so the sheets must match pixel for pixel.
    auto game = AssetFiles::ReadAtlas(AssetFiles::Generated("TextureCoords.xml"))["UI/Font"];
    // The rectangle is copied out of the temporary map, which is gone after this statement.
    auto menu = AssetFiles::ReadAtlas(AssetFiles::Generated("MenuTextureCoords.xml"))["Font"];
    // Equal sizes let one pair of loops cover both sheets.
    ASSERT_EQ(game.size.width, menu.size.width);
    ASSERT_EQ(game.size.height, menu.size.height);
    ASSERT_GT(game.size.width, 0);
    auto gameImage = AssetFiles::LoadRgba(AssetFiles::Generated("Atlas1.png"));
    auto menuImage = AssetFiles::LoadRgba(AssetFiles::Generated("MenuAtlas1.png"));
    ASSERT_NE(gameImage, nullptr);
    ASSERT_NE(menuImage, nullptr);
    int different = 0;
    for (int y = 0; y < game.size.height; ++y)
    {
        // x and y are offsets inside the sheet, added to each atlas's own origin, so the sheet may
        // lie at a different place in each image.
        for (int x = 0; x < game.size.width; ++x)
        {
            different +=
                AssetFiles::Pixel(gameImage.get(), static_cast<int>(game.origin.x) + x,
                                  static_cast<int>(game.origin.y) + y) !=
                        AssetFiles::Pixel(menuImage.get(), static_cast<int>(menu.origin.x) + x,
                                          static_cast<int>(menu.origin.y) + y)
                    ? 1
                    : 0;
        }
    }
    EXPECT_EQ(different, 0);
}

TEST(AtlasArt, BowlGlassFollowsTheBowlsPhysicalOutline)
{
    // The bowl's glass boxes lie along these points of the 538 x 333 glass picture; the drawn
    // glass must run through them or the fish would bounce off thin air.
    const int outline[][2] = {{78, 8},    {111, 30},  {54, 92},   {7, 188},   {42, 252}, {148, 311},
                              {264, 328}, {444, 284}, {533, 193}, {491, 100}, {427, 28}, {449, 8}};
    for (const auto& [base, description] :
         {std::pair<const char*, const char*>{"Atlas1.png", "TextureCoords.xml"},
          std::pair<const char*, const char*>{"MenuAtlas1.png", "MenuTextureCoords.xml"}})
    {
        Rect glass =
            AssetFiles::ReadAtlas(AssetFiles::Generated(description))["Elements/Bowl/glass"];
        // The outline points are pixels of a picture of exactly this size, so another size would
        // make them meaningless.
        ASSERT_EQ(glass.size.width, 538);
        ASSERT_EQ(glass.size.height, 333);
        auto image = AssetFiles::LoadRgba(AssetFiles::Generated(base));
        ASSERT_NE(image, nullptr);
        for (const auto& p : outline)
        {
            int strongest = 0;
            // Searches the 9 x 9 pixels around the point for the highest alpha, so the drawn glass
            // may run up to 4 pixels beside the outline in each direction.
            for (int dy = -4; dy <= 4; ++dy)
            {
                for (int dx = -4; dx <= 4; ++dx)
                {
                    // The clamp keeps the search inside the glass picture, away from its
                    // neighbours in the atlas. The present points just fit: 533 + 4 is 537, the
                    // last column, and 328 + 4 is 332, the last row.
                    int x = std::clamp(p[0] + dx, 0, 537) + static_cast<int>(glass.origin.x);
                    int y = std::clamp(p[1] + dy, 0, 332) + static_cast<int>(glass.origin.y);
                    strongest = std::max(strongest, AssetFiles::Pixel(image.get(), x, y)[3]);
                }
            }
            // One pixel with alpha above 160 is enough, so a thin line passes but a faint haze
            // does not.
            EXPECT_GT(strongest, 160) << base << ": no glass near " << p[0] << ", " << p[1];
        }
    }
}

} // namespace

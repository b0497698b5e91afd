/*
 * Feeds short XML texts to the atlas parser and compares the map from region name to rectangle
 * that comes back. Tables pair each text with its expected result, and a small helper hands the
 * text over as bytes and a length. The last test passes the parse result on to the check that
 * words a problem message.
 */
#include "Presentation/AtlasDescription.h"

#include <gtest/gtest.h>

#include <string>

using engine::Rect;
using Orvane::Rendering::AtlasDescription;

namespace
{

AtlasDescription::Regions Parse(const std::string& text)
{
    return AtlasDescription::Parse(reinterpret_cast<const unsigned char*>(text.data()),
                                   text.size());
}

struct ParseCase
{
    const char* what;
    const char* xml;
    const char* name;
    Rect rect;
};

TEST(AtlasDescriptionTest, ReadsRectanglesByPrefix)
{
    // Tags and attributes match by their beginning, so Image_Big counts as an Image and name_again
    // replaces the name read before it. Empty pieces of a number list are skipped and numbers past
    // the second ignored: ",,1,,2," gives 1 and 2, "3,4,99" gives 3 and 4.
    const ParseCase cases[] = {
        {"plain",
         R"(<TextureAtlas><Image name="Fish/Head_happy1" position="12,340" size="64,32"/></TextureAtlas>)",
         "Fish/Head_happy1", Rect(12, 340, 64, 32)},
        {"nested at any depth",
         R"(<A><B><C><Image name="deep" position="1,2" size="3,4"/></C></B></A>)", "deep",
         Rect(1, 2, 3, 4)},
        {"image inside an image", R"(<Image name="outer"><Image name="inner" size="5,6"/></Image>)",
         "inner", Rect(0, 0, 5, 6)},
        {"no name", R"(<Atlas><Image position="7,8" size="9,10"/></Atlas>)", "", Rect(7, 8, 9, 10)},
        {"later duplicate wins",
         R"(<Atlas><Image name="a" size="1,1"/><Image name="a" size="2,3"/></Atlas>)", "a",
         Rect(0, 0, 2, 3)},
        {"one number", R"(<Atlas><Image name="a" position="5" size="6,7"/></Atlas>)", "a",
         Rect(5, 0, 6, 7)},
        {"empty pieces skipped",
         R"(<Atlas><Image name="a" position=",,1,,2," size="3,4,99"/></Atlas>)", "a",
         Rect(1, 2, 3, 4)},
        {"fractions", R"(<Atlas><Image name="a" position="0.5,1.25" size="2.5,3.75"/></Atlas>)",
         "a", Rect(0.5f, 1.25f, 2.5f, 3.75f)},
        {"attribute prefixes",
         R"(<Atlas><Image names="p" positions="1,2" sizes="3,4" other="9,9"/></Atlas>)", "p",
         Rect(1, 2, 3, 4)},
        {"element prefix", R"(<Atlas><Image_Big name="big" size="512,256"/></Atlas>)", "big",
         Rect(0, 0, 512, 256)},
        {"attributes in document order",
         R"(<Atlas><Image name="first" size="1,2" name_again="second"/></Atlas>)", "second",
         Rect(0, 0, 1, 2)},
    };
    for (const ParseCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const AtlasDescription::Regions regions = Parse(c.xml);
        const auto found = regions.find(c.name);
        // Stops the whole test when the name is missing, because the next line would dereference
        // the end iterator.
        ASSERT_NE(found, regions.end());
        EXPECT_EQ(found->second, c.rect);
    }
}

TEST(AtlasDescriptionTest, OnlyImageElementsDefineRectangles)
{
    const AtlasDescription::Regions regions = Parse(
        R"(<?xml version="1.0" encoding="UTF-8"?>
<TextureAtlas name="atlas" size="1024,1024">
  <!-- a comment -->
  <image name="lower case" size="1,1"/>
  <Imag name="too short" size="1,1"/>
  <Image name="a" position="1,2" size="3,4"/>
  <Image name="b" position="5,6" size="7,8"/>
</TextureAtlas>)");
    // The root has a name and a size too, yet only the two tags that begin with a capitalised
    // Image may count.
    EXPECT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions.count("a"), 1u);
    EXPECT_EQ(regions.count("b"), 1u);
}

TEST(AtlasDescriptionTest, BrokenOrEmptyInputGivesNoRectangles)
{
    // The first image is complete, but the text breaks off inside the second tag, and nothing at
    // all is returned rather than half an atlas.
    EXPECT_TRUE(Parse(R"(<Atlas><Image name="a" size="1,1"/><Image name="b")").empty());
    EXPECT_TRUE(Parse("").empty());
    // The length claims ten bytes, so the null pointer itself has to be caught before anything is
    // read.
    EXPECT_TRUE(AtlasDescription::Parse(nullptr, 10).empty());
}

TEST(AtlasDescriptionTest, ADescriptionWithoutADrawableRectangleIsNamedAsUnusable)
{
    // Region a has no width but b can be drawn, and one drawable rectangle is enough. The text has
    // 71 characters, so its first 35 end right after a, with b gone and Atlas left open.
    const std::string good =
        R"(<Atlas><Image name="a" size="0,4"/><Image name="b" size="2,3"/></Atlas>)";
    const struct
    {
        const char* what;
        std::string text;
        // Handed to Problem beside the regions; it decides between "missing or empty" and "no
        // usable rectangle".
        bool read;
        const char* says; // null: usable
    } cases[] = {
        {"usable", good, true, nullptr},
        {"cut in half", good.substr(0, good.size() / 2), true, "hold no usable rectangle"},
        {"garbage", "\x89PNG\r\n\x1a\n\x01\x02", true, "hold no usable rectangle"},
        {"no images", "<Atlas><Frame name=\"a\" size=\"2,2\"/></Atlas>", true,
         "hold no usable rectangle"},
        {"only empty rectangles", R"(<Atlas><Image name="a" size="0,4"/></Atlas>)", true,
         "hold no usable rectangle"},
        {"nothing read", "", false, "are missing or empty"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string problem =
            AtlasDescription::Problem("/assets/Coords.xml", c.read, Parse(c.text));
        if (c.says == nullptr)
        {
            EXPECT_EQ(problem, "");
        }
        else
        {
            EXPECT_EQ(problem, std::string("the texture coordinates /assets/Coords.xml ") + c.says);
        }
    }
}

} // namespace

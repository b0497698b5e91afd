// The bitmap fonts have a glyph for every character the game shows: its fixed texts and the
// texts of the authored files, lower-cased as the labels show them.

#include "AssetFiles.h"
#include "AuthoredText.h"

#include <gtest/gtest.h>

namespace
{

// Texts the game writes itself.
const std::vector<std::string> FixedTexts = {"out of tails!",
                                             "out of bounds!",
                                             "two shots left!",
                                             "new chapter unlocked!",
                                             "how to orvane",
                                             "do you want to quit?",
                                             "yes",
                                             "no",
                                             " x 0123456789",
                                             "x1",
                                             "to go",
                                             "12. ",
                                             "1/3"};

std::vector<std::string> ShownTexts()
{
    std::vector<std::string> texts = FixedTexts;
    for (const auto& tip : AuthoredText::Tips())
    {
        texts.push_back(AuthoredText::Lower(tip.title));
    }
    AuthoredText::Combos combos = AuthoredText::ReadCombos();
    texts.push_back(AuthoredText::Lower(combos.defaultName));
    texts.push_back(AuthoredText::Lower(combos.twoOfAKind));
    texts.push_back(AuthoredText::Lower(combos.threeOfAKind));
    for (const auto& c : combos.combos)
    {
        texts.push_back(AuthoredText::Lower(c.name));
    }
    for (const std::string& line : AuthoredText::CreditLines())
    {
        texts.push_back(AuthoredText::Lower(line));
    }
    for (const std::string& name : AuthoredText::LevelNames())
    {
        texts.push_back(AuthoredText::Lower(name));
    }
    return texts;
}

void ExpectCovers(const AssetFiles::Font& font, const std::vector<std::string>& texts,
                  const char* file)
{
    ASSERT_GT(font.lineHeight, 0) << file;
    for (const std::string& text : texts)
    {
        for (unsigned char c : text)
        {
            // A space is always a quarter of the font size, whatever the file says.
            if (c != ' ')
            {
                EXPECT_TRUE(font.glyphs.count(c) == 1)
                    << file << " has no '" << c << "' for \"" << text << "\"";
            }
        }
    }
}

TEST(Fonts, FontCoversEveryShownText)
{
    ExpectCovers(AssetFiles::ReadFont(AssetFiles::Generated("Font.xml")), ShownTexts(), "Font.xml");
}

TEST(Fonts, LargeFontCoversTheGameOverTitles)
{
    ExpectCovers(AssetFiles::ReadFont(AssetFiles::Generated("LargeFont.xml")),
                 {"out of tails!", "out of bounds!"}, "LargeFont.xml");
}

TEST(Fonts, GlyphsLieInsideTheirSheets)
{
    const std::pair<const char*, const char*> fonts[] = {{"Font.xml", "UI/Font"},
                                                         {"LargeFont.xml", "UI/LargeFont"}};
    auto regions = AssetFiles::ReadAtlas(AssetFiles::Generated("TextureCoords.xml"));
    for (const auto& [file, sheet] : fonts)
    {
        AssetFiles::Font font = AssetFiles::ReadFont(AssetFiles::Generated(file));
        const AssetFiles::Rect& r = regions[sheet];
        ASSERT_GT(r.w, 0) << sheet;
        for (const auto& [id, g] : font.glyphs)
        {
            EXPECT_GE(g.x, 0) << file << " glyph " << id;
            EXPECT_GE(g.y, 0) << file << " glyph " << id;
            EXPECT_LE(g.x + g.width, r.w) << file << " glyph " << id;
            EXPECT_LE(g.y + g.height, r.h) << file << " glyph " << id;
            EXPECT_GT(g.xadvance, 0) << file << " glyph " << id;
        }
    }
}

TEST(Fonts, CreditLinesFitAcrossTheScreen)
{
    // Credits are single centred lines at 70/768 of the screen height; on a 4:3 screen the
    // line may be 1024/768 of the height wide at most.
    AssetFiles::Font font = AssetFiles::ReadFont(AssetFiles::Generated("Font.xml"));
    ASSERT_GT(font.lineHeight, 0);
    for (const std::string& line : AuthoredText::CreditLines())
    {
        double width = 0;
        for (unsigned char c : AuthoredText::Lower(line))
        {
            width += c == ' ' ? 0.25 * 70 : font.glyphs[c].xadvance * 70.0 / font.lineHeight;
        }
        EXPECT_LE(width, 1024) << "\"" << line << "\"";
    }
}

} // namespace

// The bitmap fonts have a glyph for every character the game shows: its fixed texts and the
// texts of the authored files, lower-cased as the labels show them.

#include "AssetFiles.h"
#include "AuthoredText.h"
#include "Presentation/Gui/GuiFont.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using Orvane::Gui::GuiFont;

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

// Gathers the fixed texts and the authored ones into one list. The authored texts are lower-cased
// here, while FixedTexts is added as written and so must already hold the form that is shown. A
// new source of shown text has to be added here to be covered by the font test.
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

// The font as the game reads it, from the game's asset folders.
std::unique_ptr<GuiFont> ReadFont(const char* file)
{
    auto font = std::make_unique<GuiFont>();
    font->loadFromXML(file);
    return font;
}

// Returns void because the ASSERT macros need that. A failed ASSERT leaves only this helper, not
// the test that called it.
void ExpectCovers(const char* file, const std::vector<std::string>& texts)
{
    const std::unique_ptr<GuiFont> font = ReadFont(file);
    // A line height of 0 would mean that no usable font was read, so one message here replaces a
    // failure for each character.
    ASSERT_GT(font->GetPixelLineHeight(), 0) << file;
    for (const std::string& text : texts)
    {
        // Taking the characters as unsigned char keeps bytes above 127 as glyph ids 128 to 255
        // instead of negative values.
        for (unsigned char c : text)
        {
            // A space is always a quarter of the font size, whatever the file says.
            if (c != ' ')
            {
                EXPECT_NE(font->GetGlyph(c), nullptr)
                    << file << " has no '" << c << "' for \"" << text << "\"";
            }
        }
    }
}

TEST(Fonts, FontCoversEveryShownText)
{
    ExpectCovers("Font.xml", ShownTexts());
}

TEST(Fonts, LargeFontCoversTheGameOverTitles)
{
    // Only the two titles are checked, so the large font may leave out characters that the normal
    // font must have.
    ExpectCovers("LargeFont.xml", {"out of tails!", "out of bounds!"});
}

TEST(Fonts, GlyphsLieInsideTheirSheets)
{
    const std::pair<const char*, const char*> fonts[] = {{"Font.xml", "UI/Font"},
                                                         {"LargeFont.xml", "UI/LargeFont"}};
    auto regions = AssetFiles::ReadAtlas(AssetFiles::Generated("TextureCoords.xml"));
    for (const auto& [file, sheet] : fonts)
    {
        const std::unique_ptr<GuiFont> font = ReadFont(file);
        const engine::Rect& r = regions[sheet];
        // Without a sheet area the bounds below would mean nothing, so the test stops here.
        ASSERT_GT(r.size.width, 0) << sheet;
        int glyphs = 0;
        // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop
        // would never end. Ids without a glyph are skipped, as a font need not fill all 256.
        for (int id = 0; id < 256; ++id)
        {
            const GuiFont::FontCharacter* g = font->GetGlyph(static_cast<unsigned char>(id));
            if (g == nullptr)
            {
                continue;
            }
            ++glyphs;
            EXPECT_GE(g->x, 0) << file << " glyph " << id;
            EXPECT_GE(g->y, 0) << file << " glyph " << id;
            // Glyph positions count from the corner of the sheet's own region, not of the whole
            // atlas. The right edge may touch the border: in a sheet 512 wide, x 500 with width 12
            // passes and width 13 fails.
            EXPECT_LE(g->x + g->width, r.size.width) << file << " glyph " << id;
            EXPECT_LE(g->y + g->height, r.size.height) << file << " glyph " << id;
            // A glyph that did not advance would have the next one drawn on top of it.
            EXPECT_GT(g->xadvance, 0) << file << " glyph " << id;
        }
        // Without this count a font with no glyphs would pass, because the loop would have skipped
        // every id.
        EXPECT_GT(glyphs, 0) << file;
    }
}

TEST(Fonts, CreditLinesFitAcrossTheScreen)
{
    // Credits are single centred lines at 70/768 of the screen height; on a 4:3 screen the
    // line may be 1024/768 of the height wide at most.
    const std::unique_ptr<GuiFont> font = ReadFont("Font.xml");
    // The line height is the divisor in the width sum below, so it must not be 0.
    ASSERT_GT(font->GetPixelLineHeight(), 0);
    for (const std::string& line : AuthoredText::CreditLines())
    {
        double width = 0;
        for (unsigned char c : AuthoredText::Lower(line))
        {
            if (c == ' ')
            {
                // A quarter of the size of 70, so each space adds 17.5.
                width += 0.25 * 70;
                continue;
            }
            const GuiFont::FontCharacter* g = font->GetGlyph(c);
            ASSERT_NE(g, nullptr) << "\"" << line << "\"";
            width += g->xadvance * 70.0 / font->GetPixelLineHeight();
        }
        EXPECT_LE(width, 1024) << "\"" << line << "\"";
    }
}

} // namespace

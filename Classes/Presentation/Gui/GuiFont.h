#pragma once

#include <array>
#include <memory>
#include <string>

namespace tinyxml2
{
class XMLNode;
} // namespace tinyxml2

namespace Orvane
{
namespace Gui
{

// A bitmap font read from a BMFont XML description: up to 256 glyphs by byte value, placed in
// a glyph sheet, and the font's line height. Sizes it answers are in view units for a given
// font size: glyph-sheet pixels divided by the line height, times the size. A font without a
// line height measures every glyph as 0 wide (it lays out as spaces only).
class GuiFont
{
public:
    // One glyph, in glyph-sheet pixels: its top-left corner in the sheet, its size, the offset
    // from the pen to its top-left corner (y downward) and the pen advance.
    struct FontCharacter
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int xoffset = 0;
        int yoffset = 0;
        int xadvance = 0;
    };

    GuiFont() = default;
    GuiFont(const GuiFont&) = delete;
    GuiFont& operator=(const GuiFont&) = delete;

    // Reads the asset; a missing or empty file leaves the font empty (logged). The space is
    // 0.25 of the size afterwards in every case. A font left without a line height or without
    // a glyph to draw is logged as an error naming the file, and Problem says so.
    void loadFromXML(const char* file);
    // Empty, or the line saying what made the last loadFromXML give an unusable font.
    const std::string& Problem() const { return problem; }
    // Walks `node` and every node below it in document order: "common…" elements give the line
    // height, "char" elements glyphs (ids outside 0..255 are dropped, a repeated id replaces).
    void loadXml(const tinyxml2::XMLNode* node);

    float GetTextWidth(const std::string& text, float size) const;
    // The tallest glyph of the text's non-space bytes.
    float GetTextHeight(const std::string& text, float size) const;
    float GetSpace() const { return space; }
    // The tallest glyph's height over the line height (0 without glyphs or line height).
    float GetLineHeight() const { return normalizedLineHeight; }
    void CalcLineHeight();

    // The glyph of a byte, or null.
    const FontCharacter* GetGlyph(unsigned char c) const { return glyphs[c].get(); }
    // The line height in glyph-sheet pixels (0 until read).
    int GetPixelLineHeight() const { return lineHeight; }

private:
    void ReadElement(const tinyxml2::XMLNode* node);

    std::array<std::unique_ptr<FontCharacter>, 256> glyphs;
    int lineHeight = 0;
    float space = 0.0f;
    float normalizedLineHeight = 0.0f;
    std::string problem;
};

} // namespace Gui
} // namespace Orvane

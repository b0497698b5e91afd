// A glyph sheet drawn with FreeType and its description in the BMFont XML form (lineHeight in
// "common"; one "char" per glyph with its place inside the sheet). Each glyph is white inside a
// dark outline: labels tint by multiplying, so the inside takes the label's colour while the
// outline stays dark and the text reads on light art as on dark.
#pragma once

#include "Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace assetgen
{

class FontSheet
{
public:
    // Renders the given characters at `pixelSize` with an outline `outline` pixels wide;
    // throws std::runtime_error when the font cannot be read.
    FontSheet(const char* fontFile, int pixelSize, int outline, int sheetWidth,
              const std::string& characters);

    // Every printable ASCII character, space included.
    static std::string PrintableAscii();

    // A sprite that draws the sheet, under the given atlas name.
    Sprite MakeSprite(const std::string& name) const;

    std::string Description(const std::string& faceName) const;

private:
    struct Glyph
    {
        int id = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int xoffset = 0;
        int yoffset = 0;
        int xadvance = 0;
    };

    // Coverage bytes of the whole sheet, one per pixel, row after row.
    using Plane = std::shared_ptr<std::vector<unsigned char>>;

    int pixelSize = 0;
    int lineHeight = 0;
    int base = 0;
    int width = 0;
    int height = 0;
    std::vector<Glyph> glyphs;
    // The glyphs' insides and their outlined shapes (inside and outline together).
    Plane inside;
    Plane outlined;
    int stride = 0;
};

} // namespace assetgen

/*
 * Turns a font file into one sheet of outlined letters and an XML text that tells where each
 * letter lies and how to place it. The constructor does all the FreeType work: it renders each
 * character, packs the results in rows and copies them into two coverage planes, one for the
 * letters' insides and one for the outlined shapes. MakeSprite paints those planes and Description
 * lists the stored positions; both only read, so they can be called in either order. They belong
 * together, since the text is valid only for the sheet of the same object.
 */
#include "FontSheet.h"

#include <algorithm>
#include <ft2build.h>
#include <sstream>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace assetgen
{

namespace
{

// The outline's grey: dark, and left dark by any tint.
const double OutlineGrey = 0.1;

// A rendered coverage bitmap and where its top-left corner lies from the pen (y up).
struct Coverage
{
    int width = 0;
    int rows = 0;
    int left = 0;
    int top = 0;
    // One byte per pixel, rows packed without padding, so pixel (x, y) is at y * width + x. A
    // default object is an empty picture.
    std::vector<unsigned char> pixels;
};

// Takes over the glyph and releases it on both paths, so the caller must not use it afterwards. A
// successful conversion destroys the old glyph and puts a bitmap glyph in its place, which is why
// the cast below is valid. Failure gives an empty Coverage.
Coverage Render(FT_Glyph glyph)
{
    Coverage c;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0)
    {
        FT_Done_Glyph(glyph);
        return c;
    }
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    c.width = static_cast<int>(bitmap->bitmap.width);
    c.rows = static_cast<int>(bitmap->bitmap.rows);
    c.left = bitmap->left;
    c.top = bitmap->top;
    for (int y = 0; y < c.rows; ++y)
    {
        // FreeType's rows may be longer than the visible width, so each row is copied by its pitch
        // and the padding dropped.
        const unsigned char* row = bitmap->bitmap.buffer + y * bitmap->bitmap.pitch;
        c.pixels.insert(c.pixels.end(), row, row + c.width);
    }
    FT_Done_Glyph(glyph);
    return c;
}

// One character: its inside and its outlined shape on the outlined shape's box.
struct Bitmap
{
    int id = 0;
    int width = 0;
    int rows = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    std::vector<unsigned char> inside;
    std::vector<unsigned char> outlined;
};

// A character that cannot be loaded comes back with its id, no size and no advance, so it still
// takes an entry in the sheet.
Bitmap RenderCharacter(FT_Face face, FT_Stroker stroker, unsigned char c, int outline)
{
    Bitmap b;
    b.id = c;
    FT_Glyph fill = nullptr;
    if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &fill) != 0)
    {
        return b;
    }
    // Half an outline more between letters: an outline never covers the letter before it.
    b.advance = static_cast<int>(face->glyph->advance.x >> 6) + outline / 2;
    FT_Glyph stroke = nullptr;
    // Stroking replaces the glyph it is given, so the outline is made from a copy and the original
    // remains for the inside.
    if (FT_Glyph_Copy(fill, &stroke) != 0)
    {
        FT_Done_Glyph(fill);
        return b;
    }
    Coverage inner = Render(fill);
    Coverage ring = FT_Glyph_Stroke(&stroke, stroker, 1) == 0 ? Render(stroke) : Coverage{};
    // A space has nothing to stroke and its inside is empty as well, so it ends as a 0 x 0 box
    // that still has its advance.
    if (ring.width == 0 || ring.rows == 0)
    {
        ring = inner;
    }
    b.width = ring.width;
    b.rows = ring.rows;
    b.left = ring.left;
    b.top = ring.top;
    b.inside.assign(static_cast<size_t>(b.width * b.rows), 0);
    b.outlined = ring.pixels;
    const int dx = inner.left - ring.left;
    // `top` counts upwards while rows count downwards, hence the reversed subtraction. With
    // ring.top = 30 and inner.top = 26, the inside starts 4 rows down.
    const int dy = ring.top - inner.top;
    for (int y = 0; y < inner.rows; ++y)
    {
        for (int x = 0; x < inner.width; ++x)
        {
            const int tx = x + dx;
            const int ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= b.width || ty >= b.rows)
            {
                continue;
            }
            const unsigned char v = inner.pixels[static_cast<size_t>(y * inner.width + x)];
            const size_t at = static_cast<size_t>(ty * b.width + tx);
            b.inside[at] = v;
            // The stroke alone can be hollow in the middle of thick letters; taking the larger
            // value fills it, so the dark shape lies under the whole letter.
            b.outlined[at] = std::max(b.outlined[at], v);
        }
    }
    return b;
}

} // namespace

FontSheet::FontSheet(const char* fontFile, int pixelSize, int outline, int sheetWidth,
                     const std::string& characters)
    : pixelSize(pixelSize), width(sheetWidth)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0)
    {
        throw std::runtime_error("FreeType does not start");
    }
    if (FT_New_Face(library, fontFile, 0, &face) != 0)
    {
        FT_Done_FreeType(library);
        throw std::runtime_error(std::string("cannot read font ") + fontFile);
    }
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
    {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        throw std::runtime_error("FreeType has no stroker");
    }
    // The radius is in 1/64 pixel, so the outline reaches `outline` pixels out from the letter's
    // edge.
    FT_Stroker_Set(stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    // A line holds the outlined glyphs: the face's line spacing and the outline above and below.
    lineHeight = static_cast<int>(face->size->metrics.height >> 6) + 2 * outline;
    base = static_cast<int>(face->size->metrics.ascender >> 6) + outline;

    std::vector<Bitmap> bitmaps;
    // Each byte is one character code; the unsigned type keeps codes above 127 from turning
    // negative.
    for (unsigned char c : characters)
    {
        bitmaps.push_back(RenderCharacter(face, stroker, c, outline));
    }
    FT_Stroker_Done(stroker);
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    // Rows of glyphs with two pixels of space around each, so that filtering never bleeds.
    const int pad = 2;
    int x = pad;
    int y = pad;
    int rowHeight = 0;
    for (const Bitmap& b : bitmaps)
    {
        // Wraps when the glyph and its right margin do not fit: at x = 236, a 20 pixel glyph needs
        // 258 and leaves a 256 pixel sheet. The sheet must be at least 4 pixels wider than its
        // widest glyph.
        if (x + b.width + pad > width)
        {
            x = pad;
            y += rowHeight + pad * 2;
            rowHeight = 0;
        }
        Glyph g;
        g.id = b.id;
        g.x = x;
        g.y = y;
        g.width = b.width;
        g.height = b.rows;
        // Moves the letter by half of the extra advance from RenderCharacter: an outline of 4 adds
        // 2 to the advance and 1 here.
        g.xoffset = b.left + outline / 4;
        g.yoffset = base - b.top;
        g.xadvance = b.advance;
        glyphs.push_back(g);
        x += b.width + pad * 2;
        rowHeight = std::max(rowHeight, b.rows);
    }
    height = y + rowHeight + pad;
    // Cairo prescribes the row length, which can exceed the width, so the copy below steps by
    // stride in the sheet and by width in the bitmap.
    stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    inside = std::make_shared<std::vector<unsigned char>>(static_cast<size_t>(stride * height), 0);
    outlined =
        std::make_shared<std::vector<unsigned char>>(static_cast<size_t>(stride * height), 0);
    for (size_t i = 0; i < bitmaps.size(); ++i)
    {
        const Bitmap& b = bitmaps[i];
        for (int row = 0; row < b.rows; ++row)
        {
            const size_t to = static_cast<size_t>((glyphs[i].y + row) * stride + glyphs[i].x);
            std::copy_n(b.inside.begin() + row * b.width, b.width, inside->begin() + to);
            std::copy_n(b.outlined.begin() + row * b.width, b.width, outlined->begin() + to);
        }
    }
}

std::string FontSheet::PrintableAscii()
{
    std::string all;
    for (char c = 32; c <= 126; ++c)
    {
        all += c;
    }
    return all;
}

Sprite FontSheet::MakeSprite(const std::string& name) const
{
    // The function shares ownership of the planes, and cairo's surfaces use that memory without
    // copying it. The sprite can therefore still be drawn after the FontSheet is gone.
    Plane in = inside;
    Plane shape = outlined;
    int s = stride;
    int w = width;
    int h = height;
    return {name, width, height,
            [in, shape, s, w, h](cairo_t* cr, double, double)
            {
                cairo_surface_t* outer =
                    cairo_image_surface_create_for_data(shape->data(), CAIRO_FORMAT_A8, w, h, s);
                cairo_surface_t* inner =
                    cairo_image_surface_create_for_data(in->data(), CAIRO_FORMAT_A8, w, h, s);
                // The dark shape goes first and the white inside over it, which leaves only the
                // rim dark.
                cairo_set_source_rgb(cr, OutlineGrey, OutlineGrey, OutlineGrey);
                cairo_mask_surface(cr, outer, 0, 0);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_mask_surface(cr, inner, 0, 0);
                cairo_surface_destroy(inner);
                cairo_surface_destroy(outer);
            }};
}

// The face name is written as it is, so it must not contain quotes, ampersands or angle brackets.
std::string FontSheet::Description(const std::string& faceName) const
{
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
    xml << "  <info face=\"" << faceName << "\" size=\"" << pixelSize
        << "\" bold=\"1\" italic=\"0\" unicode=\"0\" stretchH=\"100\" smooth=\"1\" aa=\"1\" "
           "padding=\"2,2,2,2\" spacing=\"4,4\"/>\n";
    xml << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << base << "\" scaleW=\""
        << width << "\" scaleH=\"" << height << "\" pages=\"1\" packed=\"0\"/>\n";
    xml << "  <chars count=\"" << glyphs.size() << "\">\n";
    for (const Glyph& g : glyphs)
    {
        xml << "    <char id=\"" << g.id << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\""
            << g.width << "\" height=\"" << g.height << "\" xoffset=\"" << g.xoffset
            << "\" yoffset=\"" << g.yoffset << "\" xadvance=\"" << g.xadvance
            << "\" page=\"0\" chnl=\"15\"/>\n";
    }
    xml << "  </chars>\n</font>\n";
    return xml.str();
}

} // namespace assetgen

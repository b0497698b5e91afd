#include "FontSheet.h"

#include <algorithm>
#include <ft2build.h>
#include <sstream>
#include <stdexcept>
#include FT_FREETYPE_H

namespace assetgen
{

namespace
{
struct Bitmap
{
    int id = 0;
    int width = 0;
    int rows = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    std::vector<unsigned char> pixels;
};
} // namespace

FontSheet::FontSheet(const char* fontFile, int pixelSize, int sheetWidth,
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
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    base = static_cast<int>(face->size->metrics.ascender >> 6);

    std::vector<Bitmap> bitmaps;
    for (unsigned char c : characters)
    {
        Bitmap b;
        b.id = c;
        if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) == 0)
        {
            FT_GlyphSlot g = face->glyph;
            b.width = static_cast<int>(g->bitmap.width);
            b.rows = static_cast<int>(g->bitmap.rows);
            b.left = g->bitmap_left;
            b.top = g->bitmap_top;
            b.advance = static_cast<int>(g->advance.x >> 6);
            for (int y = 0; y < b.rows; ++y)
            {
                const unsigned char* row = g->bitmap.buffer + y * g->bitmap.pitch;
                b.pixels.insert(b.pixels.end(), row, row + b.width);
            }
        }
        bitmaps.push_back(std::move(b));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    // Rows of glyphs with two pixels of space around each, so that filtering never bleeds.
    const int pad = 2;
    int x = pad;
    int y = pad;
    int rowHeight = 0;
    for (size_t i = 0; i < bitmaps.size(); ++i)
    {
        const Bitmap& b = bitmaps[i];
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
        g.xoffset = b.left;
        g.yoffset = base - b.top;
        g.xadvance = b.advance;
        glyphs.push_back(g);
        x += b.width + pad * 2;
        rowHeight = std::max(rowHeight, b.rows);
    }
    height = y + rowHeight + pad;
    stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    coverage =
        std::make_shared<std::vector<unsigned char>>(static_cast<size_t>(stride * height), 0);
    for (size_t i = 0; i < bitmaps.size(); ++i)
    {
        const Bitmap& b = bitmaps[i];
        for (int row = 0; row < b.rows; ++row)
        {
            std::copy_n(b.pixels.begin() + row * b.width, b.width,
                        coverage->begin() + (glyphs[i].y + row) * stride + glyphs[i].x);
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
    auto pixels = coverage;
    int s = stride;
    int w = width;
    int h = height;
    return {name, width, height,
            [pixels, s, w, h](cairo_t* cr, double, double)
            {
                cairo_surface_t* mask =
                    cairo_image_surface_create_for_data(pixels->data(), CAIRO_FORMAT_A8, w, h, s);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_mask_surface(cr, mask, 0, 0);
                cairo_surface_destroy(mask);
            }};
}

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

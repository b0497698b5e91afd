/*
 * Runs a sprite's draw callback on a cairo image surface, shrinks such surfaces to half size and
 * stores pixels or text on disk. A surface goes from RenderSprite, optionally through HalveImage,
 * to WritePng; both of the first two return a new surface that the caller must destroy. Pixels are
 * read directly as 32-bit words, so HalveImage expects one of the two formats RenderSprite makes.
 */
#include "ImageIo.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace assetgen
{

cairo_surface_t* RenderSprite(const Sprite& sprite, bool opaque)
{
    cairo_surface_t* s = cairo_image_surface_create(
        opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, sprite.width, sprite.height);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    if (sprite.draw)
    {
        sprite.draw(cr, sprite.width, sprite.height);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

cairo_surface_t* HalveImage(cairo_surface_t* full)
{
    cairo_surface_flush(full);
    int w = cairo_image_surface_get_width(full);
    int h = cairo_image_surface_get_height(full);
    cairo_format_t format = cairo_image_surface_get_format(full);
    // Integer division drops the last row or column of an odd size: 5 x 5 becomes 2 x 2.
    cairo_surface_t* half = cairo_image_surface_create(format, w / 2, h / 2);
    const unsigned char* src = cairo_image_surface_get_data(full);
    int srcStride = cairo_image_surface_get_stride(full);
    unsigned char* dst = cairo_image_surface_get_data(half);
    int dstStride = cairo_image_surface_get_stride(half);
    for (int y = 0; y < h / 2; ++y)
    {
        const auto* row0 = reinterpret_cast<const uint32_t*>(src + (2 * y) * srcStride);
        const auto* row1 = reinterpret_cast<const uint32_t*>(src + (2 * y + 1) * srcStride);
        auto* out = reinterpret_cast<uint32_t*>(dst + y * dstStride);
        for (int x = 0; x < w / 2; ++x)
        {
            uint32_t p[4] = {row0[2 * x], row0[2 * x + 1], row1[2 * x], row1[2 * x + 1]};
            uint32_t result = 0;
            for (int shift = 0; shift < 32; shift += 8)
            {
                // Starting at 2 rounds to nearest: 1, 2, 2, 2 gives 9 / 4 = 2, not 1. ARGB32 is
                // premultiplied, so plain channel means blend transparent edges correctly.
                uint32_t sum = 2;
                for (uint32_t v : p)
                {
                    sum += (v >> shift) & 0xff;
                }
                result |= ((sum / 4) & 0xff) << shift;
            }
            // RGB24 leaves the top byte unused, so it is set to a fixed value.
            if (format == CAIRO_FORMAT_RGB24)
            {
                result |= 0xff000000u;
            }
            out[x] = result;
        }
    }
    cairo_surface_mark_dirty(half);
    return half;
}

void WritePng(cairo_surface_t* surface, const std::string& path)
{
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
    {
        throw std::runtime_error("cannot write " + path);
    }
}

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out)
    {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace assetgen

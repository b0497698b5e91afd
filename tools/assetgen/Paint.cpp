/*
 * Draws onto a Cairo context in two stages: shape functions add to the current path, and fill or
 * stroke functions paint that path and clear it. Colour, line width and joins set on the way stay
 * set on the context, except in functions that save and restore it. Text goes through one font
 * face shared by the whole program, loaded before drawing and released after it, with a system
 * sans-serif in its place while none is loaded.
 */
#include "Paint.h"

#include <algorithm>
#include <cairo-ft.h>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace assetgen
{

namespace
{
// These three depend on each other: `textFace` wraps `face`, and `face` belongs to `library`. They
// have to be released in the order textFace, then library.
FT_Library library = nullptr;
FT_Face face = nullptr;
cairo_font_face_t* textFace = nullptr;

// Fills the current path with a vertical gradient from `top` (at y0) to `bottom` (at y1); the
// path is kept when `keepPath` is set.
void GradientFill(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, bool keepPath)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    if (keepPath)
    {
        cairo_fill_preserve(cr);
    }
    else
    {
        cairo_fill(cr);
    }
    // The context holds its own reference to the pattern, so this drops only the local one.
    cairo_pattern_destroy(p);
}
} // namespace

// Moves each channel the fraction `k` of the way to 1: 0.4 with k = 0.5 becomes 0.7. Alpha is
// kept.
Rgb Rgb::Lighter(double k) const
{
    return {r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k, a};
}

Rgb Rgb::Darker(double k) const
{
    return {r * (1 - k), g * (1 - k), b * (1 - k), a};
}

Rgb Rgb::WithAlpha(double alpha) const
{
    return {r, g, b, alpha};
}

// Splits the number into bytes and scales each to 0..1, fully opaque: 0xff8000 gives 1, 0.502, 0.
Rgb Hex(uint32_t rgb)
{
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, 1};
}

Rgb OutlineColour()
{
    return Hex(0x2b1d16);
}

// 4.5% of the short side within limits: 100 pixels give 4.5, while anything below about 33 gets
// 1.5 and anything above about 111 gets 5.
double OutlineWidth(double shortSide)
{
    return std::clamp(shortSide * 0.045, 1.5, 5.0);
}

void SetColour(cairo_t* cr, Rgb c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void Stroke(cairo_t* cr, double width, Rgb c)
{
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void StrokeRimmed(cairo_t* cr, double outer, double inner, Rgb c)
{
    SetColour(cr, OutlineColour());
    cairo_set_line_width(cr, outer);
    // Keeps the path for the second stroke. The rim left visible on each side is half the
    // difference: 12 and 8 leave 2.
    cairo_stroke_preserve(cr);
    SetColour(cr, c);
    cairo_set_line_width(cr, inner);
    cairo_stroke(cr);
}

void FillGradient(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1)
{
    GradientFill(cr, top, bottom, y0, y1, false);
}

// The stroke is centred on the path, so half of `line` lies outside the shape, and callers must
// leave room for it. It is drawn after the fill so that its inner half is not covered.
void FillOutlined(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double line)
{
    GradientFill(cr, top, bottom, y0, y1, true);
    SetColour(cr, OutlineColour());
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // A radius over half the shorter side would make the corner arcs overlap; capped, it gives a
    // pill shape.
    r = std::min({r, w / 2, h / 2});
    // Starts a separate sub-path; otherwise the arc would be joined by a line to any earlier
    // current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A scale of zero cannot be inverted and would put the context into an error state, hence the
    // tiny minimum.
    cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore but the scaling does not, so a later stroke has even width all
    // round.
    cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turnDegrees)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i)
    {
        // Corners alternate between the two radii, half a point apart: 5 points make 10 corners in
        // steps of 36 degrees. As y grows downwards, a turn of -90 puts the first tip at the top.
        double a = turnDegrees * M_PI / 180 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void RaisedPanel(cairo_t* cr, double w, double h, double line, double radius, double drop,
                 double lift, Rgb shadow, Rgb top, Rgb bottom)
{
    // With h = 100, line = 4 and drop = lift = 6, the shadow spans y 10 to 96 and the face 4 to
    // 90, so a strip of shadow shows below the face.
    RoundedRect(cr, line, line + drop, w - 2 * line, h - 2 * line - drop, radius);
    SetColour(cr, shadow);
    cairo_fill(cr);
    RoundedRect(cr, line, line, w - 2 * line, h - 2 * line - lift, radius);
    FillOutlined(cr, top, bottom, 0, h, line);
}

void PaintRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                 std::initializer_list<std::pair<double, Rgb>> stops)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    for (const auto& [offset, c] : stops)
    {
        cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
    }
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void Gloss(cairo_t* cr, double x, double y, double w, double h, double alpha)
{
    Ellipse(cr, x + w * 0.38, y + h * 0.3, w * 0.28, h * 0.16);
    SetColour(cr, Rgb{1, 1, 1, alpha});
    cairo_fill(cr);
}

void UseTextFace(cairo_t* cr)
{
    if (textFace != nullptr)
    {
        cairo_set_font_face(cr, textFace);
    }
    else
    {
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    }
}

cairo_text_extents_t MeasureText(cairo_t* cr, const std::string& text, double size)
{
    UseTextFace(cr);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e;
}

void CentredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill,
                 double rim)
{
    cairo_save(cr);
    cairo_text_extents_t e = MeasureText(cr, text, size);
    // Text is placed by its origin, not its ink, so the bearings are taken off. With width 40, x
    // bearing 2 and cx 100 the origin is 78 and the ink spans 80 to 120.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    if (rim > 0)
    {
        SetColour(cr, OutlineColour());
        cairo_set_line_width(cr, rim);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The rim goes under the fill, which covers its inner half, so about half of `rim` shows
        // around the letters.
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

double FitTextSize(cairo_t* cr, const std::string& text, double size, double maxWidth)
{
    cairo_save(cr);
    cairo_text_extents_t e = MeasureText(cr, text, size);
    cairo_restore(cr);
    // Text width grows about in proportion to size: 200 wide at size 40 with 150 allowed gives 30.
    // Text that already fits is never enlarged.
    return e.width > maxWidth ? size * maxWidth / e.width : size;
}

bool LoadTextFace(const char* fontFile)
{
    if (FT_Init_FreeType(&library) != 0)
    {
        return false;
    }
    // On failure `textFace` stays null, so drawing falls back to the system font; the library
    // stays open until ReleaseTextFace.
    if (FT_New_Face(library, fontFile, 0, &face) != 0)
    {
        return false;
    }
    textFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    return true;
}

void ReleaseTextFace()
{
    if (textFace != nullptr)
    {
        cairo_font_face_destroy(textFace);
        textFace = nullptr;
    }
    // Cairo's caches may still hold the face; empty them before FreeType frees it.
    cairo_debug_reset_static_data();
    if (library != nullptr)
    {
        // This also frees every face opened from the library, so `face` is only reset.
        FT_Done_FreeType(library);
        library = nullptr;
        face = nullptr;
    }
}

double Hash01(int x, int y, int seed)
{
    // The casts make negative coordinates wrap in a defined way instead of overflowing.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits divided by 2^24, so the result stays below 1.
    return (h & 0xffffff) / 16777216.0;
}

} // namespace assetgen

// Drawing helpers shared by every art family: one palette, one outline style, soft vertical
// gradients and a bold text face, so that all pictures look as if drawn by the same hand.
#pragma once

#include <cairo.h>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace assetgen
{

struct Rgb
{
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    Rgb Lighter(double k) const;
    Rgb Darker(double k) const;
    Rgb WithAlpha(double alpha) const;
};

// 0xRRGGBB.
Rgb Hex(uint32_t rgb);

// The dark outline every shape gets, and its width for a picture of the given short side.
Rgb OutlineColour();
double OutlineWidth(double shortSide);

void SetColour(cairo_t* cr, Rgb c);

// Strokes the current path in `c` with round caps and joins, and clears the path.
void Stroke(cairo_t* cr, double width, Rgb c = OutlineColour());
// Strokes the current path `outer` wide in the outline colour and then `inner` wide in `c` on
// top, as for wire or a metal ring, and clears the path. Caps and joins are left as they are.
void StrokeRimmed(cairo_t* cr, double outer, double inner, Rgb c);

// Fills the current path with a vertical gradient from `top` (at y0) to `bottom` (at y1),
// strokes it with the outline colour and clears the path.
void FillOutlined(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double line);
// The same without the outline.
void FillGradient(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turnDegrees = -90);

// Paints everything inside the clip with a radial gradient from the circle (x0, y0, r0) to the
// circle (x1, y1, r1) through `stops`, each an offset in [0, 1] and its colour.
void PaintRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                 std::initializer_list<std::pair<double, Rgb>> stops);

// A rounded panel `line` in from the picture's edges, `lift` pixels shorter than that, standing
// over a flat `shadow` copy `drop` pixels lower; the face goes from `top` to `bottom` and is
// outlined `line` wide. The raised look of tiles, buttons and dialogs.
void RaisedPanel(cairo_t* cr, double w, double h, double line, double radius, double drop,
                 double lift, Rgb shadow, Rgb top, Rgb bottom);

// A soft white highlight in the upper left of the box.
void Gloss(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.35);

// Selects the bold face at `size` and measures `text` with it; the face stays selected.
cairo_text_extents_t MeasureText(cairo_t* cr, const std::string& text, double size);
// Bold text centred on (cx, cy) with a dark rim.
void CentredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill,
                 double rim);
// Largest text size <= `size` for which `text` fits in `maxWidth`.
double FitTextSize(cairo_t* cr, const std::string& text, double size, double maxWidth);

// The bold face used for every text drawn into pictures (DejaVu Sans Bold through FreeType).
void UseTextFace(cairo_t* cr);
// Loads the face once; must be called before drawing starts. Returns false when the font is
// missing.
bool LoadTextFace(const char* fontFile);
void ReleaseTextFace();

// Simple deterministic noise for grain and speckles: a value in [0, 1) for integer inputs.
double Hash01(int x, int y, int seed);

} // namespace assetgen

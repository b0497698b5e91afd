// Toys in three damage frames, and the hook, rope and firecracker items.

#include "Families.h"
#include "Paint.h"

#include <cmath>
#include <string>

namespace assetgen
{

namespace
{

void Dot(cairo_t* cr, double x, double y, double r, Rgb c)
{
    Ellipse(cr, x, y, r, r);
    SetColour(cr, c);
    cairo_fill(cr);
}

// Adds a closed triangle to the current path.
void Triangle(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_close_path(cr);
}

// The white glint sits up and to the right and stays inside the pupil: it reaches 0.35 * 1.41 +
// 0.35 = 0.85 of r from the centre.
void ToyEye(cairo_t* cr, double x, double y, double r)
{
    Dot(cr, x, y, r, Hex(0x1d1410));
    Dot(cr, x + r * 0.35, y - r * 0.35, r * 0.35, Hex(0xffffff));
}

// Scratches, a crack and, on the last frame, a sticking plaster.
void Damage(cairo_t* cr, double w, double h, int damage, int seed)
{
    if (damage < 2)
    {
        return;
    }
    double s = std::min(w, h);
    // Frame 2 gets one crack and frame 3 two. Hash01 is given k and the seed but not the damage,
    // so frame 3 asks for its first crack with the same arguments as frame 2.
    for (int k = 0; k < damage - 1; ++k)
    {
        double x = w * (0.3 + 0.4 * Hash01(k, seed, 1));
        double y = h * (0.25 + 0.3 * Hash01(k, seed, 2));
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + s * 0.08, y + s * 0.1);
        cairo_line_to(cr, x + s * 0.02, y + s * 0.18);
        cairo_line_to(cr, x + s * 0.12, y + s * 0.28);
        Stroke(cr, 2, Hex(0x3b2418));
    }
    if (damage == 3)
    {
        cairo_save(cr);
        // Moving the origin to the plaster's middle before turning makes it rotate about itself;
        // with y downwards, -0.6 radians tilts it about 34 degrees anticlockwise. The restore
        // below undoes both.
        cairo_translate(cr, w * 0.62, h * 0.62);
        cairo_rotate(cr, -0.6);
        RoundedRect(cr, -s * 0.2, -s * 0.07, s * 0.4, s * 0.14, s * 0.05);
        FillOutlined(cr, Hex(0xffe0b8), Hex(0xf0c08a), -s * 0.07, s * 0.07, 1.5);
        cairo_rectangle(cr, -s * 0.06, -s * 0.07, s * 0.12, s * 0.14);
        SetColour(cr, Hex(0xffffff).WithAlpha(0.7));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Ball(cairo_t* cr, double w, double h)
{
    // Two pixels of margin leave room for the outline, so the 70 x 71 ball gets a radius of 33.
    double r = std::min(w, h) / 2 - 2;
    double cx = w / 2;
    double cy = h / 2;
    const uint32_t colours[] = {0xff4f4f, 0xffffff, 0x3d8bff, 0xffd23f, 0xffffff, 0x3ccf6e};
    cairo_save(cr);
    Ellipse(cr, cx, cy, r, r);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i)
    {
        double a0 = -M_PI / 2 + i * M_PI / 3;
        cairo_move_to(cr, cx, cy - r * 0.9);
        cairo_curve_to(cr, cx + r * 1.4 * std::cos(a0), cy + r * 1.4 * std::sin(a0) * 0.3 + r * 0.2,
                       cx + r * 1.4 * std::cos(a0 + M_PI / 3),
                       cy + r * 1.4 * std::sin(a0 + M_PI / 3) * 0.3 + r * 0.2, cx, cy + r * 1.1);
        cairo_close_path(cr);
    }
    cairo_restore(cr);
    cairo_save(cr);
    Ellipse(cr, cx, cy, r, r);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i)
    {
        // Every stripe runs from pole to pole and only its bulge moves, by r / 3 at the control
        // points. Stripes are wider than that step, so each later one covers part of its
        // neighbour, and the colour order is also the paint order.
        double x0 = cx - r + i * r / 3;
        cairo_move_to(cr, cx, cy - r);
        cairo_curve_to(cr, x0 - r * 0.2, cy - r * 0.4, x0 - r * 0.2, cy + r * 0.4, cx, cy + r);
        cairo_curve_to(cr, x0 + r * 0.5, cy + r * 0.4, x0 + r * 0.5, cy - r * 0.4, cx, cy - r);
        SetColour(cr, Hex(colours[i]));
        cairo_fill(cr);
    }
    PaintRadial(cr, cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r,
                {{0, {1, 1, 1, 0.5}}, {0.6, {1, 1, 1, 0}}, {1, {0, 0, 0.2, 0.3}}});
    cairo_restore(cr);
    Ellipse(cr, cx, cy - r * 0.9, r * 0.12, r * 0.08);
    SetColour(cr, Hex(0xffffff));
    cairo_fill(cr);
    Ellipse(cr, cx, cy, r, r);
    Stroke(cr, OutlineWidth(w));
}

void Wheel(cairo_t* cr, double x, double y, double r)
{
    Ellipse(cr, x, y, r, r);
    FillOutlined(cr, Hex(0x4a4f5a), Hex(0x1e2127), y - r, y + r, 2);
    Ellipse(cr, x, y, r * 0.45, r * 0.45);
    FillOutlined(cr, Hex(0xf1f4f8), Hex(0x9aa3ad), y - r, y + r, 1.5);
}

void Car(cairo_t* cr, double w, double h)
{
    double line = OutlineWidth(h);
    cairo_move_to(cr, w * 0.05, h * 0.72);
    cairo_line_to(cr, w * 0.05, h * 0.48);
    cairo_curve_to(cr, w * 0.05, h * 0.4, w * 0.12, h * 0.38, w * 0.22, h * 0.37);
    cairo_line_to(cr, w * 0.32, h * 0.1);
    cairo_line_to(cr, w * 0.68, h * 0.1);
    cairo_line_to(cr, w * 0.8, h * 0.37);
    cairo_curve_to(cr, w * 0.92, h * 0.38, w * 0.96, h * 0.45, w * 0.96, h * 0.55);
    cairo_line_to(cr, w * 0.96, h * 0.72);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xff5a4a), Hex(0xc52a22), 0, h, line);
    cairo_move_to(cr, w * 0.35, h * 0.17);
    cairo_line_to(cr, w * 0.48, h * 0.17);
    cairo_line_to(cr, w * 0.48, h * 0.36);
    cairo_line_to(cr, w * 0.28, h * 0.36);
    cairo_close_path(cr);
    cairo_move_to(cr, w * 0.53, h * 0.17);
    cairo_line_to(cr, w * 0.65, h * 0.17);
    cairo_line_to(cr, w * 0.74, h * 0.36);
    cairo_line_to(cr, w * 0.53, h * 0.36);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xd7f3ff), Hex(0x8fcbe8), 0, h * 0.4, line * 0.7);
    Dot(cr, w * 0.92, h * 0.5, h * 0.05, Hex(0xfff3a0));
    Gloss(cr, w * 0.1, h * 0.35, w * 0.8, h * 0.3, 0.3);
    // Wheels come last to overlap the body, whose lower edge is at 0.72 h while they span 0.56 h
    // to 0.96 h. Their radius uses h alone, which keeps them round.
    Wheel(cr, w * 0.25, h * 0.76, h * 0.2);
    Wheel(cr, w * 0.75, h * 0.76, h * 0.2);
}

void Doll(cairo_t* cr, double w, double h)
{
    double line = OutlineWidth(w);
    // Dress.
    cairo_move_to(cr, w * 0.3, h * 0.62);
    cairo_line_to(cr, w * 0.7, h * 0.62);
    cairo_line_to(cr, w * 0.84, h * 0.97);
    cairo_line_to(cr, w * 0.16, h * 0.97);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xff8fc8), Hex(0xd9529a), h * 0.6, h, line);
    // Gives four dots, at 0.3, 0.44, 0.58 and 0.72; the next, 0.86, is well past the limit, so
    // rounding cannot change the count.
    for (double x = 0.3; x < 0.8; x += 0.14)
    {
        Dot(cr, w * x, h * 0.86, w * 0.03, Hex(0xffffff));
    }
    // Hair behind, face, fringe.
    Ellipse(cr, w * 0.5, h * 0.36, w * 0.36, h * 0.32);
    FillOutlined(cr, Hex(0xffd86a), Hex(0xe0a52a), 0, h * 0.7, line);
    Ellipse(cr, w * 0.5, h * 0.4, w * 0.26, h * 0.25);
    FillOutlined(cr, Hex(0xffe8d6), Hex(0xf5c8a8), h * 0.15, h * 0.65, line);
    cairo_move_to(cr, w * 0.24, h * 0.33);
    cairo_curve_to(cr, w * 0.3, h * 0.1, w * 0.7, h * 0.1, w * 0.76, h * 0.33);
    cairo_curve_to(cr, w * 0.6, h * 0.22, w * 0.4, h * 0.22, w * 0.24, h * 0.33);
    FillOutlined(cr, Hex(0xffd86a), Hex(0xe0a52a), 0, h * 0.4, line * 0.8);
    ToyEye(cr, w * 0.41, h * 0.42, w * 0.04);
    ToyEye(cr, w * 0.59, h * 0.42, w * 0.04);
    Dot(cr, w * 0.35, h * 0.5, w * 0.04, Hex(0xff8a9a).WithAlpha(0.7));
    Dot(cr, w * 0.65, h * 0.5, w * 0.04, Hex(0xff8a9a).WithAlpha(0.7));
    // With y downwards this arc runs through the bottom of the circle, which makes a smile. The
    // fill in Dot has emptied the path, so no line joins the cheek to the mouth.
    cairo_arc(cr, w * 0.5, h * 0.5, w * 0.06, 0.2, M_PI - 0.2);
    Stroke(cr, 1.5);
    // Bow.
    Triangle(cr, w * 0.72, h * 0.14, w * 0.86, h * 0.06, w * 0.86, h * 0.24);
    Triangle(cr, w * 0.72, h * 0.14, w * 0.6, h * 0.04, w * 0.62, h * 0.22);
    FillOutlined(cr, Hex(0xff5a8a), Hex(0xd92a62), 0, h * 0.25, 1.5);
}

void Duck(cairo_t* cr, double w, double h)
{
    double line = OutlineWidth(w);
    // Tail, head and breast form one closed path, so no outline crosses the neck. Beak, eye and
    // wing are laid on top afterwards.
    cairo_move_to(cr, w * 0.06, h * 0.55);
    cairo_curve_to(cr, w * 0.1, h * 0.45, w * 0.2, h * 0.5, w * 0.32, h * 0.55);
    cairo_curve_to(cr, w * 0.3, h * 0.45, w * 0.3, h * 0.1, w * 0.55, h * 0.08);
    cairo_curve_to(cr, w * 0.78, h * 0.06, w * 0.82, h * 0.36, w * 0.7, h * 0.5);
    cairo_curve_to(cr, w * 0.95, h * 0.55, w * 0.97, h * 0.92, w * 0.6, h * 0.94);
    cairo_line_to(cr, w * 0.3, h * 0.94);
    cairo_curve_to(cr, w * 0.08, h * 0.92, w * 0.03, h * 0.7, w * 0.06, h * 0.55);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xffe35a), Hex(0xf2b21c), 0, h, line);
    cairo_move_to(cr, w * 0.74, h * 0.28);
    cairo_curve_to(cr, w * 0.88, h * 0.26, w * 0.98, h * 0.3, w * 0.96, h * 0.36);
    cairo_curve_to(cr, w * 0.9, h * 0.42, w * 0.8, h * 0.4, w * 0.72, h * 0.38);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xff9a3c), Hex(0xe0651a), 0, h * 0.4, line * 0.8);
    ToyEye(cr, w * 0.6, h * 0.24, w * 0.05);
    // Wing.
    cairo_move_to(cr, w * 0.35, h * 0.62);
    cairo_curve_to(cr, w * 0.45, h * 0.52, w * 0.66, h * 0.56, w * 0.68, h * 0.66);
    cairo_curve_to(cr, w * 0.58, h * 0.78, w * 0.42, h * 0.76, w * 0.35, h * 0.62);
    FillOutlined(cr, Hex(0xffd23f), Hex(0xe8a516), 0, h, line * 0.7);
    Gloss(cr, w * 0.3, h * 0.05, w * 0.5, h * 0.4, 0.35);
}

void Horse(cairo_t* cr, double w, double h)
{
    double line = OutlineWidth(h);
    // Rocker.
    cairo_move_to(cr, w * 0.04, h * 0.78);
    // Two curves share their end points but differ in depth, 1.0 h against 0.92 h at the control
    // points, so the rocker tapers to its tips and is about 0.06 h, or 6 pixels, thick in the
    // middle.
    cairo_curve_to(cr, w * 0.3, h * 1.0, w * 0.7, h * 1.0, w * 0.96, h * 0.78);
    cairo_curve_to(cr, w * 0.7, h * 0.92, w * 0.3, h * 0.92, w * 0.04, h * 0.78);
    FillOutlined(cr, Hex(0xff5a4a), Hex(0xc52a22), h * 0.78, h, line);
    // Legs.
    for (double x : {0.25, 0.36, 0.62, 0.73})
    {
        // The legs' tops disappear under the body drawn next, and their feet reach down to the
        // rocker at 0.88 h.
        cairo_rectangle(cr, w * x, h * 0.55, w * 0.07, h * 0.33);
        FillOutlined(cr, Hex(0xc98a52), Hex(0x9a5c2c), h * 0.55, h * 0.9, line * 0.8);
    }
    // Body, neck and head.
    Ellipse(cr, w * 0.5, h * 0.5, w * 0.32, h * 0.16);
    FillOutlined(cr, Hex(0xdfa068), Hex(0xaa6a36), h * 0.3, h * 0.7, line);
    cairo_move_to(cr, w * 0.66, h * 0.45);
    cairo_line_to(cr, w * 0.7, h * 0.12);
    cairo_curve_to(cr, w * 0.76, h * 0.04, w * 0.86, h * 0.06, w * 0.95, h * 0.24);
    cairo_line_to(cr, w * 0.93, h * 0.32);
    cairo_line_to(cr, w * 0.82, h * 0.28);
    cairo_line_to(cr, w * 0.8, h * 0.48);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xdfa068), Hex(0xaa6a36), 0, h * 0.5, line);
    // Mane and tail.
    cairo_move_to(cr, w * 0.7, h * 0.1);
    cairo_curve_to(cr, w * 0.6, h * 0.18, w * 0.62, h * 0.32, w * 0.66, h * 0.44);
    Stroke(cr, line * 2.2, Hex(0x6b3a1a));
    cairo_move_to(cr, w * 0.2, h * 0.44);
    cairo_curve_to(cr, w * 0.1, h * 0.4, w * 0.06, h * 0.52, w * 0.1, h * 0.66);
    Stroke(cr, line * 2.2, Hex(0x6b3a1a));
    ToyEye(cr, w * 0.8, h * 0.15, h * 0.035);
    // Saddle.
    RoundedRect(cr, w * 0.4, h * 0.33, w * 0.18, h * 0.1, 4);
    FillOutlined(cr, Hex(0x4f8dff), Hex(0x2a5fc8), h * 0.33, h * 0.43, line * 0.7);
}

void Sheep(cairo_t* cr, double w, double h)
{
    double line = OutlineWidth(w);
    for (double x : {0.3, 0.42, 0.6, 0.72})
    {
        cairo_rectangle(cr, w * x, h * 0.62, w * 0.07, h * 0.32);
        FillOutlined(cr, Hex(0x4a4044), Hex(0x2a2426), 0, h, line * 0.7);
    }
    // Fluffy fleece of overlapping puffs.
    cairo_new_path(cr);
    // Nine puffs, 40 degrees apart, are gathered in one path. They leave a gap in the middle,
    // which the larger ellipse after the loop closes.
    for (int i = 0; i < 9; ++i)
    {
        double a = i * 2 * M_PI / 9;
        Ellipse(cr, w * 0.5 + std::cos(a) * w * 0.27, h * 0.45 + std::sin(a) * h * 0.18, w * 0.14,
                h * 0.14);
    }
    Ellipse(cr, w * 0.5, h * 0.45, w * 0.3, h * 0.2);
    // Overlapping puffs must count as inside; the even-odd rule would punch holes where two cross.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_save(cr);
    // Stroke first, fill second: the fill hides the inner half of the double-width stroke and the
    // puff edges inside the fleece, which leaves an outline of width line around the silhouette.
    // Preserving the path lets both use it.
    SetColour(cr, OutlineColour());
    cairo_set_line_width(cr, line * 2);
    cairo_stroke_preserve(cr);
    FillGradient(cr, Hex(0xffffff), Hex(0xd8d4dc), h * 0.2, h * 0.7);
    cairo_restore(cr);
    // Face.
    Ellipse(cr, w * 0.84, h * 0.36, w * 0.13, h * 0.16);
    FillOutlined(cr, Hex(0x5a5054), Hex(0x2e2729), 0, h * 0.5, line);
    Ellipse(cr, w * 0.72, h * 0.26, w * 0.07, h * 0.04);
    FillOutlined(cr, Hex(0x5a5054), Hex(0x2e2729), 0, h * 0.5, line * 0.7);
    // ToyEye's dark pupil would barely show on this dark face, so a white dot goes under a small
    // pupil.
    Dot(cr, w * 0.87, h * 0.32, w * 0.03, Hex(0xffffff));
    Dot(cr, w * 0.875, h * 0.32, w * 0.016, Hex(0x1d1410));
}

void Teddy(cairo_t* cr, double w, double h)
{
    double line = OutlineWidth(w);
    const Rgb fur = Hex(0xc98a52);
    const Rgb furDark = Hex(0x94582a);
    // Legs, arms, body.
    for (double x : {0.3, 0.7})
    {
        // Parts are painted from back to front: the body will cover the inner ends of legs and
        // arms, and the head the top of the body.
        Ellipse(cr, w * x, h * 0.86, w * 0.16, h * 0.1);
        FillOutlined(cr, fur, furDark, h * 0.76, h * 0.96, line);
    }
    for (double x : {0.14, 0.86})
    {
        Ellipse(cr, w * x, h * 0.6, w * 0.11, h * 0.12);
        FillOutlined(cr, fur, furDark, h * 0.5, h * 0.72, line);
    }
    Ellipse(cr, w * 0.5, h * 0.66, w * 0.32, h * 0.24);
    FillOutlined(cr, fur, furDark, h * 0.42, h * 0.9, line);
    Ellipse(cr, w * 0.5, h * 0.7, w * 0.18, h * 0.14);
    SetColour(cr, Hex(0xf1cc9a));
    cairo_fill(cr);
    // Head and ears.
    for (double x : {0.24, 0.76})
    {
        Ellipse(cr, w * x, h * 0.12, w * 0.12, h * 0.1);
        FillOutlined(cr, fur, furDark, 0, h * 0.22, line);
        Dot(cr, w * x, h * 0.12, w * 0.06, Hex(0xf1cc9a));
    }
    Ellipse(cr, w * 0.5, h * 0.3, w * 0.32, h * 0.22);
    FillOutlined(cr, fur, furDark, h * 0.08, h * 0.52, line);
    Ellipse(cr, w * 0.5, h * 0.37, w * 0.13, h * 0.09);
    FillOutlined(cr, Hex(0xf6dcb4), Hex(0xeac18e), 0, h, line * 0.6);
    Ellipse(cr, w * 0.5, h * 0.33, w * 0.05, h * 0.03);
    SetColour(cr, Hex(0x2a1a10));
    cairo_fill(cr);
    ToyEye(cr, w * 0.38, h * 0.25, w * 0.04);
    ToyEye(cr, w * 0.62, h * 0.25, w * 0.04);
    // Bow tie.
    Triangle(cr, w * 0.5, h * 0.5, w * 0.36, h * 0.44, w * 0.36, h * 0.56);
    // Drawn last so that it lies over the seam between head and body; both triangles touch at 0.5
    // w, 0.5 h.
    Triangle(cr, w * 0.5, h * 0.5, w * 0.64, h * 0.44, w * 0.64, h * 0.56);
    FillOutlined(cr, Hex(0x4f8dff), Hex(0x2a5fc8), h * 0.44, h * 0.56, 1.5);
}

void Hook(cairo_t* cr, double w, double h)
{
    double line = OutlineWidth(w);
    // Ring at the top, shank, and the curved hook at the bottom.
    Ellipse(cr, w * 0.4, h * 0.07, w * 0.16, h * 0.05);
    StrokeRimmed(cr, w * 0.16, w * 0.08, Hex(0xc9d3e0));
    cairo_move_to(cr, w * 0.4, h * 0.12);
    cairo_line_to(cr, w * 0.4, h * 0.72);
    cairo_curve_to(cr, w * 0.4, h * 0.98, w * 0.9, h * 0.98, w * 0.88, h * 0.72);
    cairo_line_to(cr, w * 0.8, h * 0.66);
    SetColour(cr, OutlineColour());
    // The same path is stroked three times, each narrower: at w = 60, a 12 pixel dark line, the
    // metal with line left free on both sides, and a 2.4 pixel glint. The preserving calls keep
    // the path for the next stroke, and the last one clears it.
    cairo_set_line_width(cr, w * 0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xb7c2d0));
    cairo_set_line_width(cr, w * 0.2 - line * 2);
    cairo_stroke_preserve(cr);
    SetColour(cr, Rgb{1, 1, 1, 0.6});
    cairo_set_line_width(cr, w * 0.04);
    cairo_stroke(cr);
}

void Rope(cairo_t* cr, double w, double h)
{
    cairo_rectangle(cr, w * 0.15, 0, w * 0.7, h);
    FillGradient(cr, Hex(0xe8c58a), Hex(0xc49a5a), 0, h);
    // Strands start above the top and run on past the bottom so that both ends are crossed. For
    // the 16 x 48 tile the step is 9.6 pixels and 48 / 9.6 = 5 exactly, so strands meet when tiles
    // are stacked; a new size must keep h a multiple of 0.6 w.
    for (double y = -w; y < h + w; y += w * 0.6)
    {
        cairo_move_to(cr, w * 0.15, y);
        cairo_line_to(cr, w * 0.85, y + w * 0.5);
    }
    SetColour(cr, Hex(0x8a6232));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Just the two long sides are outlined, as a line across the ends would show at every join
    // between tiles.
    cairo_move_to(cr, w * 0.15, 0);
    cairo_line_to(cr, w * 0.15, h);
    cairo_move_to(cr, w * 0.85, 0);
    cairo_line_to(cr, w * 0.85, h);
    SetColour(cr, OutlineColour());
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Firecracker(cairo_t* cr, double w, double h)
{
    double line = OutlineWidth(w);
    cairo_move_to(cr, w * 0.5, h * 0.14);
    cairo_curve_to(cr, w * 0.6, h * 0.08, w * 0.4, h * 0.05, w * 0.55, h * 0.01);
    SetColour(cr, Hex(0x4a3a2a));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundedRect(cr, w * 0.12, h * 0.13, w * 0.76, h * 0.84, w * 0.2);
    cairo_save(cr);
    // The bands below are rectangles of full width, and this clip trims them to the rounded body.
    // Preserving the path lets the gradient fill the same shape.
    cairo_clip_preserve(cr);
    FillGradient(cr, Hex(0xff5a4a), Hex(0xc01f1f), 0, h);
    for (double y = h * 0.25; y < h; y += h * 0.2)
    {
        cairo_rectangle(cr, 0, y, w, h * 0.06);
        SetColour(cr, Hex(0xffd23f));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The fills have used up the path, so it is built again, and stroked without the clip to keep
    // the outline's full width.
    RoundedRect(cr, w * 0.12, h * 0.13, w * 0.76, h * 0.84, w * 0.2);
    SetColour(cr, OutlineColour());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    Gloss(cr, w * 0.1, h * 0.1, w * 0.5, h * 0.8, 0.3);
}

// One row of the toy table. The name is the key DrawToy looks up and also part of the sprite name,
// and w and h are the size in pixels handed to draw.
struct Toy
{
    const char* name;
    int w;
    int h;
    void (*draw)(cairo_t*, double, double);
};

// A toy's position here becomes its seed in ToySprites, so inserting or reordering rows changes
// the seeds, and with them the cracks, of other toys. Append new ones at the end.
const Toy Toys[] = {{"ball", 70, 71, Ball},  {"car", 106, 62, Car},      {"doll", 76, 75, Doll},
                    {"duck", 68, 68, Duck},  {"horse", 121, 103, Horse}, {"sheep", 74, 70, Sheep},
                    {"teddy", 70, 84, Teddy}};

} // namespace

// Draws the undamaged toy centred on x, y; an unknown type draws nothing.
void DrawToy(cairo_t* cr, const std::string& type, double x, double y, double scale, double angle)
{
    for (const Toy& t : Toys)
    {
        if (type == t.name)
        {
            cairo_save(cr);
            // Cairo applies the last transform first: the toy's middle moves to the origin, then
            // it is scaled, turned and placed. The ball's top-left corner goes to (-35, -35.5),
            // and at scale 2 to (-70, -71), before turning.
            cairo_translate(cr, x, y);
            cairo_rotate(cr, angle);
            cairo_scale(cr, scale, scale);
            cairo_translate(cr, -t.w / 2.0, -t.h / 2.0);
            t.draw(cr, t.w, t.h);
            cairo_restore(cr);
        }
    }
}

SpriteList ToySprites()
{
    SpriteList list;
    int seed = 0;
    for (const Toy& t : Toys)
    {
        // Raised once per toy, so the three frames share a seed.
        ++seed;
        for (int damage = 1; damage <= 3; ++damage)
        {
            auto draw = t.draw;
            // The ball yields Toys/ball_01 to Toys/ball_03. Everything is captured by value
            // because the function runs after this loop has ended, when references to damage and
            // seed would dangle.
            list.push_back({std::string("Toys/") + t.name + "_0" + std::to_string(damage), t.w, t.h,
                            [draw, damage, seed](cairo_t* cr, double w, double h)
                            {
                                draw(cr, w, h);
                                // Marks go on after the toy, or it would paint over them.
                                Damage(cr, w, h, damage, seed);
                            }});
        }
    }
    list.push_back({"Items/hook", 60, 160, Hook});
    list.push_back({"Items/rope_tile", 16, 48, Rope});
    list.push_back({"Items/small_bomb", 32, 96, Firecracker});
    return list;
}

} // namespace assetgen

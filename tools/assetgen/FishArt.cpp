// The player's fish. Pictures are drawn in fish units (the head quad is 1.754 x 2 units) so
// that head, body, tail and fin meet where the game places their quads.

#include "FishArt.h"

#include "Families.h"

#include <cmath>
#include <string>

namespace assetgen
{

namespace
{

const double HeadWidth = 1.7540984;
// The head sprite's size follows from this scale: 1.754 x 2 units become 109 x 124 pixels. The
// body and tail routines take their line width from this constant, not from the picture size, so a
// drawing at another scale must scale the cairo context by unit / Unit to keep the outline in
// proportion.
const double Unit = 62;    // pixels per fish unit in the part pictures
const double Line = 0.055; // outline width in fish units

// cairo_fill clears the current path, so a shape that still needs its outline is filled with
// cairo_fill_preserve or built a second time.
void Fill(cairo_t* cr, Rgb c)
{
    SetColour(cr, c);
    cairo_fill(cr);
}

// Runs from the upper neck corner round the snout to the lower one, with y pointing up. Both ends
// lie on x = 0, where the body joins. The closed form serves filling and clipping; the open form
// serves the stroke, so that no line crosses the neck.
void HeadOutline(cairo_t* cr, bool closed)
{
    cairo_move_to(cr, 0, 0.6);
    cairo_curve_to(cr, 0.3, 0.98, 1.15, 1.02, 1.52, 0.6);
    cairo_curve_to(cr, 1.74, 0.3, 1.76, -0.35, 1.5, -0.7);
    cairo_curve_to(cr, 1.2, -1.0, 0.35, -0.98, 0, -0.8);
    if (closed)
    {
        cairo_close_path(cr);
    }
}

// Draws one eye and its brow around (x, y), with y pointing up. `front` marks the eye nearer the
// snout and mirrors the parts that differ between the two eyes. The palette is used only for the
// half-closed lid, so white and pupil look the same on every fish.
void Eye(cairo_t* cr, double x, double y, double r, const Face& f, bool front, const FishColours& c)
{
    switch (f.eyes)
    {
    case Eyes::Open:
    case Eyes::Wide:
    case Eyes::Half:
    {
        double rr = f.eyes == Eyes::Wide ? r * 1.15 : r;
        Ellipse(cr, x, y, rr, rr * 1.08);
        SetColour(cr, Hex(0xffffff));
        cairo_fill_preserve(cr);
        Stroke(cr, Line);
        double pr = f.eyes == Eyes::Wide ? rr * 0.3 : rr * 0.48;
        // The pupil may travel 80% of the gap between its rim and the rim of the white, so a look
        // of 1 along one axis still leaves it inside. With rr = 0.26 and pr = 0.125, the largest
        // shift is 0.108.
        double px = x + f.lookX * (rr - pr) * 0.8;
        double py = y + f.lookY * (rr - pr) * 0.8;
        Ellipse(cr, px, py, pr, pr);
        Fill(cr, Hex(0x1d1410));
        Ellipse(cr, px + pr * 0.35, py + pr * 0.4, pr * 0.35, pr * 0.35);
        Fill(cr, Hex(0xffffff));
        if (f.eyes == Eyes::Half)
        {
            // Lid over the upper half.
            cairo_save(cr);
            // The lid is a plain rectangle, so the eye's own ellipse has to clip it. It starts
            // slightly below the centre and reaches past the top of the eye, because y points up
            // here.
            Ellipse(cr, x, y, rr, rr * 1.08);
            cairo_clip(cr);
            cairo_rectangle(cr, x - rr, y - rr * 0.05, 2 * rr, 2 * rr);
            Fill(cr, c.top.Darker(0.05));
            cairo_restore(cr);
            cairo_move_to(cr, x - rr, y - rr * 0.05);
            cairo_line_to(cr, x + rr, y - rr * 0.05);
            Stroke(cr, Line);
            // The lid's fill has covered the inner half of the eye's outline, so the outline is
            // stroked again.
            Ellipse(cr, x, y, rr, rr * 1.08);
            Stroke(cr, Line);
        }
        break;
    }
    case Eyes::Closed:
        cairo_move_to(cr, x - r * 0.8, y);
        cairo_curve_to(cr, x - r * 0.3, y - r * 0.6, x + r * 0.3, y - r * 0.6, x + r * 0.8, y);
        Stroke(cr, Line * 1.3);
        break;
    case Eyes::Happy:
        cairo_move_to(cr, x - r * 0.8, y - r * 0.2);
        cairo_curve_to(cr, x - r * 0.4, y + r * 0.6, x + r * 0.4, y + r * 0.6, x + r * 0.8,
                       y - r * 0.2);
        Stroke(cr, Line * 1.4);
        break;
    case Eyes::Squeeze:
    {
        // The sign puts the tip of each mark towards the other eye: the rear eye gets ">" and the
        // front eye "<".
        double d = front ? -1 : 1;
        cairo_move_to(cr, x - d * r * 0.7, y + r * 0.6);
        cairo_line_to(cr, x + d * r * 0.6, y);
        cairo_line_to(cr, x - d * r * 0.7, y - r * 0.6);
        Stroke(cr, Line * 1.4);
        break;
    }
    case Eyes::Crossed:
        cairo_move_to(cr, x - r * 0.6, y - r * 0.6);
        cairo_line_to(cr, x + r * 0.6, y + r * 0.6);
        cairo_move_to(cr, x - r * 0.6, y + r * 0.6);
        cairo_line_to(cr, x + r * 0.6, y - r * 0.6);
        Stroke(cr, Line * 1.4);
        break;
    case Eyes::Dizzy:
        Ellipse(cr, x, y, r, r);
        SetColour(cr, Hex(0xffffff));
        cairo_fill_preserve(cr);
        Stroke(cr, Line);
        // Two full turns in short straight segments, the radius growing evenly from 0 to 0.8 r.
        // The exact test for a == 0 below holds only on the first pass, which has to start the
        // path.
        for (double a = 0; a < 4 * M_PI; a += 0.2)
        {
            double rr = r * 0.8 * a / (4 * M_PI);
            double px = x + rr * std::cos(a);
            double py = y + rr * std::sin(a);
            if (a == 0)
            {
                cairo_move_to(cr, px, py);
            }
            else
            {
                cairo_line_to(cr, px, py);
            }
        }
        Stroke(cr, Line * 0.8);
        break;
    }
    if (f.brows != 0)
    {
        // Inner end (towards the other eye) lower when angry, higher when sad.
        double inner = front ? x - r * 0.8 : x + r * 0.8;
        // The inner end moves more than twice as far as the outer one, which is what makes the
        // mood readable. With brows = 1 and r = 0.29, the outer end rises by 0.058 and the inner
        // end drops by 0.13. A value of 0 draws no brow.
        double outer = front ? x + r * 0.8 : x - r * 0.8;
        double top = y + r * 1.35;
        cairo_move_to(cr, outer, top + f.brows * r * 0.2);
        cairo_line_to(cr, inner, top - f.brows * r * 0.45);
        Stroke(cr, Line * 1.6);
    }
}

// Draws the mouth around a fixed point below the front eye, in head units with y up; a caller that
// wants it elsewhere moves the cairo origin first. mouthSize affects only Open, Grin, Laugh and
// Scream, and the other shapes ignore it.
void MouthShape(cairo_t* cr, const Face& f)
{
    const double x = 1.26;
    const double y = -0.38;
    const double s = f.mouthSize;
    const Rgb inside = Hex(0x7a1f1f);
    const Rgb tongue = Hex(0xff7a8a);
    switch (f.mouth)
    {
    case Mouth::Smile:
        cairo_move_to(cr, x - 0.28, y + 0.05);
        cairo_curve_to(cr, x - 0.15, y - 0.16, x + 0.12, y - 0.16, x + 0.24, y + 0.06);
        Stroke(cr, Line * 1.2);
        break;
    case Mouth::Flat:
        cairo_move_to(cr, x - 0.22, y - 0.02);
        cairo_line_to(cr, x + 0.2, y - 0.02);
        Stroke(cr, Line * 1.2);
        break;
    case Mouth::Frown:
        cairo_move_to(cr, x - 0.26, y - 0.1);
        cairo_curve_to(cr, x - 0.12, y + 0.08, x + 0.1, y + 0.08, x + 0.22, y - 0.1);
        Stroke(cr, Line * 1.2);
        break;
    case Mouth::Open:
        // The constant part keeps the mouth visible at size 0, where it is a small round hole of
        // radius 0.08. At size 0.5 the radii are 0.15 and 0.17.
        Ellipse(cr, x, y, 0.08 + 0.14 * s, 0.08 + 0.18 * s);
        SetColour(cr, inside);
        cairo_fill_preserve(cr);
        Stroke(cr, Line);
        break;
    case Mouth::Grin:
    case Mouth::Laugh:
    {
        double wdt = 0.32 + 0.08 * s;
        // This is the depth of the curve's control points, not of the mouth itself: with 0.42 the
        // lower lip reaches only about 0.28 below y.
        double dep = f.mouth == Mouth::Laugh ? 0.42 : 0.28;
        cairo_move_to(cr, x - wdt, y + 0.12);
        cairo_line_to(cr, x + wdt * 0.8, y + 0.14);
        cairo_curve_to(cr, x + wdt * 0.7, y - dep, x - wdt * 0.6, y - dep, x - wdt, y + 0.12);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        SetColour(cr, inside);
        cairo_fill_preserve(cr);
        if (f.mouth == Mouth::Grin)
        {
            cairo_rectangle(cr, x - wdt, y - 0.02, 2 * wdt, 0.2);
            Fill(cr, Hex(0xffffff));
            cairo_move_to(cr, x - wdt, y - 0.02);
            cairo_line_to(cr, x + wdt, y - 0.02);
            Stroke(cr, Line * 0.6);
        }
        else
        {
            Ellipse(cr, x - 0.02, y - dep + 0.08, wdt * 0.55, 0.14);
            Fill(cr, tongue);
        }
        cairo_restore(cr);
        Stroke(cr, Line);
        break;
    }
    case Mouth::Clench:
        RoundedRect(cr, x - 0.3, y - 0.14, 0.56, 0.26, 0.08);
        SetColour(cr, Hex(0xffffff));
        cairo_fill_preserve(cr);
        Stroke(cr, Line);
        cairo_move_to(cr, x - 0.3, y - 0.01);
        cairo_line_to(cr, x + 0.26, y - 0.01);
        // Gives three upright lines, at x - 0.16, x - 0.02 and x + 0.12. Together with the sides
        // of the box they make four teeth of equal width, 0.14 each. A change to the box's width
        // needs a new start and step here.
        for (double tx = x - 0.16; tx < x + 0.22; tx += 0.14)
        {
            cairo_move_to(cr, tx, y - 0.14);
            cairo_line_to(cr, tx, y + 0.12);
        }
        Stroke(cr, Line * 0.6);
        break;
    case Mouth::Scream:
        Ellipse(cr, x - 0.02, y - 0.08, 0.16 + 0.08 * s, 0.26 + 0.12 * s);
        SetColour(cr, inside);
        cairo_fill_preserve(cr);
        Stroke(cr, Line);
        Ellipse(cr, x - 0.02, y - 0.2 - 0.08 * s, 0.1 + 0.04 * s, 0.08);
        Fill(cr, tongue);
        break;
    case Mouth::Wail:
        cairo_move_to(cr, x - 0.26, y - 0.2);
        cairo_curve_to(cr, x - 0.2, y + 0.16, x + 0.16, y + 0.16, x + 0.22, y - 0.2);
        cairo_close_path(cr);
        SetColour(cr, inside);
        cairo_fill_preserve(cr);
        Stroke(cr, Line);
        break;
    }
}

// A drop with its point at y + s and its round end at y - 0.7 s. It needs a space with y up; with
// y down it would hang upside down.
void Drop(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x, y + s);
    cairo_curve_to(cr, x + s * 0.7, y, x + s * 0.6, y - s * 0.7, x, y - s * 0.7);
    cairo_curve_to(cr, x - s * 0.6, y - s * 0.7, x - s * 0.7, y, x, y + s);
    SetColour(cr, Hex(0x8fd3ff));
    cairo_fill_preserve(cr);
    Stroke(cr, Line * 0.6, Hex(0x2d6fa8));
}

// Paints from back to front: shading clipped to the head, then the outline, then the face and the
// drops. The face comes after the clip is lifted, so brows, tears and sweat may cross the outline.
// The caller must already have set up fish units with y up.
void HeadInLocalUnits(cairo_t* cr, const Face& f, const FishColours& c)
{
    HeadOutline(cr, true);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    FillGradient(cr, c.top, c.bottom, 1, -1);
    Ellipse(cr, 1.05, -0.82, 0.85, 0.42);
    Fill(cr, c.belly);
    // Gill line.
    cairo_move_to(cr, 0.32, 0.55);
    cairo_curve_to(cr, 0.5, 0.2, 0.5, -0.4, 0.3, -0.75);
    Stroke(cr, Line * 0.8, c.bottom.Darker(0.3));
    Ellipse(cr, 0.85, 0.72, 0.45, 0.14);
    Fill(cr, Rgb{1, 1, 1, 0.35});
    cairo_restore(cr);
    HeadOutline(cr, false);
    Stroke(cr, Line);

    if (f.blush)
    {
        Ellipse(cr, 1.05, -0.2, 0.16, 0.08);
        Fill(cr, Hex(0xff5a6e).WithAlpha(0.55));
    }
    Eye(cr, 0.8, 0.36, 0.26, f, false, c);
    Eye(cr, 1.24, 0.32, 0.29, f, true, c);
    MouthShape(cr, f);
    for (int i = 0; i < f.tears; ++i)
    {
        // Each further tear sits lower, a little further back, and is larger: the centres are at y
        // = 0, -0.28 and -0.56, with sizes 0.11, 0.13 and 0.15.
        Drop(cr, 1.2 - 0.05 * i, 0.0 - 0.28 * i, 0.11 + 0.02 * i);
    }
    if (f.sweat)
    {
        Drop(cr, 0.35, 0.72, 0.12);
    }
}

// Maps fish units (y up) onto a picture of w x h showing x in [x0, x1] and y in [y0, y1].
void UseUnits(cairo_t* cr, double w, double h, double x0, double x1, double y0, double y1)
{
    // The negative factor turns y upwards. For a 109 x 124 head, the unit point (0, 1) lands on
    // pixel (0, 0) and (0, -1) on (0, 124). The change stays in the context, so the caller has to
    // save and restore around it.
    cairo_scale(cr, w / (x1 - x0), -h / (y1 - y0));
    cairo_translate(cr, -x0, -y1);
}

// The body's trunk between x0 and x1 (pixels), its band filling the height h.
void BodyBand(cairo_t* cr, double x0, double x1, double h, const FishColours& c, int stripes)
{
    // Half a line width is kept free above and below, so that the outline's outer edge just
    // touches the picture's edges. The two ends at x0 and x1 get no outline, because other parts
    // continue there.
    double line = Line * Unit;
    cairo_rectangle(cr, x0, line / 2, x1 - x0, h - line);
    FillGradient(cr, c.top, c.bottom, 0, h);
    cairo_rectangle(cr, x0, h * 0.68, x1 - x0, h * 0.32 - line / 2);
    FillGradient(cr, c.belly.WithAlpha(0.0), c.belly, h * 0.6, h * 0.85);
    for (int i = 0; i < stripes; ++i)
    {
        // Each stripe sits in the middle of its own equal share of the trunk. With 0 stripes the
        // loop does not run, so nothing is divided by zero.
        double x = x0 + (x1 - x0) * (i + 0.5) / stripes;
        // The cap keeps stripes equally wide on different bodies. At h = 83 it is 11.6 pixels,
        // while 35% of a share gives 15.4 for the 44 pixel body and 14.6 for the 250 pixel one, so
        // both use 11.6.
        double sw = std::min((x1 - x0) / stripes * 0.35, h * 0.14);
        cairo_rectangle(cr, x - sw / 2, line, sw, h * 0.62);
        SetColour(cr, c.pattern.WithAlpha(0.55));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x0, h * 0.16, x1 - x0, h * 0.1);
    SetColour(cr, Rgb{1, 1, 1, 0.25});
    cairo_fill(cr);
    cairo_move_to(cr, x0, line / 2);
    cairo_line_to(cr, x1, line / 2);
    cairo_move_to(cr, x0, h - line / 2);
    cairo_line_to(cr, x1, h - line / 2);
    Stroke(cr, line);
}

// Traces the tail from the upper root corner round both lobes to the lower root corner, leaving
// the root at u = 1 open. As in HeadOutline, the caller closes the path for filling and leaves it
// open for the stroke.
void TailPath(cairo_t* cr, double w, double h, double droop)
{
    auto p = [&](double u, double v, double& x, double& y)
    {
        x = u * w;
        // Droop pushes a point down in proportion to its distance from the root, and the division
        // then squeezes everything back into the height h. With droop 1, a point at u = 0, v = 1
        // stays at h, while the lower root corner at v = 0.8 moves up to 0.59 h.
        y = (v + droop * (1 - u) * 0.35) / (1 + droop * 0.35) * h;
    };
    const double pts[][2] = {{1, 0.14},   {0.6, 0.1},   {0.25, -0.02}, {0.03, 0.04}, {0.16, 0.3},
                             {0.3, 0.42}, {0.46, 0.5},  {0.3, 0.6},    {0.12, 0.8},  {0.04, 0.97},
                             {0.3, 0.96}, {0.65, 0.86}, {1, 0.8}};
    double x = 0;
    double y = 0;
    p(pts[0][0], pts[0][1], x, y);
    cairo_move_to(cr, x, y);
    // The table holds a start point and then three points for each Bezier curve, so i takes 1, 4,
    // 7 and 10. The literal 13 is the table's length and has to change with it.
    for (int i = 1; i + 2 < 13; i += 3)
    {
        double ax, ay, bx, by, cx, cy;
        p(pts[i][0], pts[i][1], ax, ay);
        p(pts[i + 1][0], pts[i + 1][1], bx, by);
        p(pts[i + 2][0], pts[i + 2][1], cx, cy);
        cairo_curve_to(cr, ax, ay, bx, by, cx, cy);
    }
}

} // namespace

// Sets only these four fields. lookY, brows, tears, blush and sweat keep the defaults from Face,
// and callers assign them afterwards where a mood needs them.
Face MakeFace(Eyes e, Mouth m, double look, double size)
{
    Face f;
    f.eyes = e;
    f.mouth = m;
    f.lookX = look;
    f.mouthSize = size;
    return f;
}

FishColours NormalFish()
{
    return {};
}

FishColours IceFish()
{
    // The values are matched by position to top, bottom, belly, fin and pattern, so reordering the
    // members of FishColours would silently swap colours here and in BurntFish.
    return {Hex(0xd8f3ff), Hex(0x8cc8ec), Hex(0xf2fbff), Hex(0xbfe6fb), Hex(0x74b4dc)};
}

FishColours BurntFish()
{
    return {Hex(0x5a524e), Hex(0x2a2523), Hex(0x6e6660), Hex(0x4a4340), Hex(0x1a1615)};
}

void DrawHead(cairo_t* cr, double w, double h, const Face& face, const FishColours& c)
{
    cairo_save(cr);
    // The window's left edge is x = 0, the neck, so the head's open side lies exactly on the
    // picture's edge and meets the body there.
    UseUnits(cr, w, h, 0, HeadWidth, -1, 1);
    HeadInLocalUnits(cr, face, c);
    cairo_restore(cr);
}

void DrawBody(cairo_t* cr, double w, double h, const FishColours& c, int stripes)
{
    BodyBand(cr, 0, w, h, c, stripes);
}

void DrawTail(cairo_t* cr, double w, double h, const FishColours& c, double droop)
{
    double line = Line * Unit;
    cairo_save(cr);
    cairo_translate(cr, line / 2, line / 2);
    // Shrinks the shape by one line width, after the shift by half of one, so that the outline
    // stays inside the picture. With w = 81 and a 3.4 pixel line, the path covers 1.7 to 79.3.
    cairo_scale(cr, (w - line) / w, (h - line) / h);
    TailPath(cr, w, h, droop);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    FillGradient(cr, c.fin, c.bottom, 0, h);
    for (int i = 0; i < 5; ++i)
    {
        // The five rays fan out evenly around the straight backward direction, from 0.78 pi to
        // 1.22 pi. They overshoot the tail on purpose of the clip, which trims them to its shape.
        double a = M_PI * (0.78 + 0.11 * i);
        double ry = h * 0.47 + droop * h * 0.1;
        cairo_move_to(cr, w, ry);
        cairo_line_to(cr, w + std::cos(a) * w, ry - std::sin(a) * h * 0.9);
    }
    Stroke(cr, line * 0.6, c.pattern.WithAlpha(0.6));
    cairo_restore(cr);
    // The path is built again, this time without closing it, so that the root keeps no line where
    // the body joins.
    TailPath(cr, w, h, droop);
    // Restoring before the stroke matters: cairo keeps the path already placed by the shrinking
    // scale, but the pen then has its full, even width.
    cairo_restore(cr);
    Stroke(cr, line);
}

void DrawFin(cairo_t* cr, double w, double h, const FishColours& c)
{
    // A fan hinged at the bottom right corner (the sprite's anchor), spreading back and up.
    cairo_move_to(cr, w * 0.94, h * 0.94);
    cairo_curve_to(cr, w * 0.8, h * 0.3, w * 0.45, h * 0.04, w * 0.06, h * 0.08);
    cairo_curve_to(cr, w * 0.02, h * 0.4, w * 0.2, h * 0.62, w * 0.38, h * 0.62);
    cairo_curve_to(cr, w * 0.3, h * 0.78, w * 0.6, h * 0.92, w * 0.94, h * 0.94);
    cairo_close_path(cr);
    // The outline and the rays below use fixed pixel widths suited to the 40 x 30 sprite, so
    // DrawWholeFish scales the context instead of passing a larger size.
    FillOutlined(cr, c.fin.Lighter(0.25), c.fin.Darker(0.1), 0, h, 2);
    for (int i = 0; i < 3; ++i)
    {
        cairo_move_to(cr, w * 0.88, h * 0.88);
        cairo_line_to(cr, w * (0.15 + 0.15 * i), h * (0.22 + 0.15 * i));
    }
    Stroke(cr, 1.2, c.pattern.WithAlpha(0.6));
}

// Paints tail, trunk, head and fin in that order, each hiding the joint of the one before. Lengths
// are multiplied by `unit` and y points down here, unlike in the head's own drawing code.
void DrawWholeFish(cairo_t* cr, const Face& face, double bodyLength, double tailBend, double unit,
                   const FishColours& c)
{
    const double L = bodyLength;
    const double line = Line * unit;
    // Tail, turned about its root, behind the body.
    cairo_save(cr);
    // The last transformation applies first: the tail is scaled, the middle of its root is moved
    // to the origin, it is turned there, and then the root is carried to the end of the body.
    // Swapping these calls would turn the tail about another point.
    cairo_translate(cr, -L * unit, 0.2 * unit);
    cairo_rotate(cr, -tailBend);
    cairo_translate(cr, -1.3114754 * unit, -0.6639344 * unit);
    cairo_scale(cr, unit / Unit, unit / Unit);
    DrawTail(cr, 1.3114754 * Unit, 1.328 * Unit, c, 0);
    cairo_restore(cr);
    // One rounded body from under the head, tapering to the tail's root.
    const double x0 = 0.45 * unit;
    // The trunk reaches 0.45 units under the head and 0.06 units over the tail's root, so no gap
    // shows at either joint. At the resting length of 0.672 it runs from 0.45 to -0.732.
    const double x1 = -(L + 0.06) * unit;
    // Clipping uses up the path and the stripes replace it, so the same shape is built afresh for
    // the fill, the clip and the outline.
    auto bodyPath = [&]
    {
        cairo_move_to(cr, x0, -0.66 * unit);
        cairo_curve_to(cr, x0 - 0.5 * (x0 - x1), -0.78 * unit, x1 + 0.2 * (x0 - x1), -0.42 * unit,
                       x1, -0.14 * unit);
        cairo_line_to(cr, x1, 0.54 * unit);
        cairo_curve_to(cr, x1 + 0.2 * (x0 - x1), 0.86 * unit, x0 - 0.5 * (x0 - x1), 0.98 * unit, x0,
                       0.84 * unit);
        cairo_close_path(cr);
    };
    bodyPath();
    FillGradient(cr, c.top, c.bottom, -0.8 * unit, 0.9 * unit);
    cairo_save(cr);
    bodyPath();
    cairo_clip(cr);
    cairo_rectangle(cr, x1, 0.35 * unit, x0 - x1, 0.7 * unit);
    FillGradient(cr, c.belly.WithAlpha(0.0), c.belly, 0.3 * unit, 0.85 * unit);
    // The product is cut to a whole number: a length of 0.672 gives 1.68 and so one stripe, a
    // length of 2 gives five. The minimum of one also keeps the division below valid for very
    // short bodies.
    const int stripes = std::max(1, static_cast<int>(L * 2.5));
    for (int i = 0; i < stripes; ++i)
    {
        // Leaving out the front 0.5 units ends the striped stretch at -0.05, just behind the head.
        // The single stripe of a resting fish has its x at about -0.32 units.
        const double x = x1 + (x0 - x1 - 0.5 * unit) * (i + 0.6) / stripes;
        cairo_move_to(cr, x + 0.12 * unit, -0.9 * unit);
        cairo_curve_to(cr, x - 0.05 * unit, -0.3 * unit, x - 0.05 * unit, 0.1 * unit,
                       x + 0.05 * unit, 0.45 * unit);
        Stroke(cr, 0.16 * unit, c.pattern.WithAlpha(0.55));
    }
    cairo_move_to(cr, x1, -0.3 * unit);
    cairo_curve_to(cr, x1 + 0.3 * (x0 - x1), -0.55 * unit, x0 - 0.4 * (x0 - x1), -0.6 * unit, x0,
                   -0.5 * unit);
    Stroke(cr, 0.12 * unit, Rgb{1, 1, 1, 0.3});
    cairo_restore(cr);
    bodyPath();
    Stroke(cr, line);
    // Head.
    cairo_save(cr);
    cairo_translate(cr, 0, -unit);
    DrawHead(cr, HeadWidth * unit, 2 * unit, face, c);
    cairo_restore(cr);
    // Fin, its anchor (bottom right) at the body's middle.
    cairo_save(cr);
    // The fin's hinge lies at 0.94 of its width and height, so this offset puts it at about
    // (-0.26, 0) units, on the trunk just behind the head.
    cairo_translate(cr, -0.26 * unit - 0.63 * unit, -0.47 * unit);
    cairo_scale(cr, unit / Unit, unit / Unit);
    DrawFin(cr, 0.667 * Unit, 0.5 * Unit, c);
    cairo_restore(cr);
}

namespace
{

Sprite HeadSprite(const std::string& name, Face f, FishColours c = NormalFish())
{
    // The face and colours are captured by value, because the picture is drawn after this call has
    // returned. A caller may therefore change its Face and reuse it for the next sprite.
    return {name, 109, 124, [f, c](cairo_t* cr, double w, double h) { DrawHead(cr, w, h, f, c); }};
}

// The body seen while it flaps during a poke: the trunk, with the tail curled up or down.
void Flap(cairo_t* cr, double w, double h, bool up)
{
    FishColours c = NormalFish();
    double band = 1.344 * Unit;
    // The trunk is about 83 pixels high and the rest of the picture is room for the tail. In the
    // 151 pixel picture the trunk starts at 67.7 and the tail goes above it; in the 122 pixel one
    // it starts at 0 and the tail hangs below.
    double top = up ? h - band : 0;
    cairo_save(cr);
    cairo_translate(cr, 0, top);
    BodyBand(cr, w * 0.25, w, band, c, 2);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.3, top + band * 0.5);
    cairo_rotate(cr, up ? M_PI * 0.42 : -M_PI * 0.42);
    cairo_translate(cr, -1.3114754 * Unit, -0.66 * Unit);
    DrawTail(cr, 1.3114754 * Unit * 0.95, 1.328 * Unit * 0.95, c, 0);
    cairo_restore(cr);
}

// The fish turning in the bowl: side views squeezed towards the middle frame, which shows the
// fish facing the viewer.
void TurnFrame(cairo_t* cr, double w, double h, int frame)
{
    const double unit = h / 2.0;
    if (frame == 2)
    {
        FishColours c = NormalFish();
        double cx = w / 2;
        double cy = h / 2;
        // Tail peeking out behind.
        cairo_save(cr);
        cairo_translate(cr, cx + unit * 0.2, cy - unit * 0.2);
        cairo_rotate(cr, 0.3);
        cairo_translate(cr, 0, -unit * 0.5);
        DrawTail(cr, unit * 0.9, unit * 0.9, c, 0);
        cairo_restore(cr);
        Ellipse(cr, cx, cy, unit * 0.78, unit * 0.95);
        FillOutlined(cr, c.top, c.bottom, cy - unit, cy + unit, Line * unit);
        Ellipse(cr, cx, cy + unit * 0.55, unit * 0.5, unit * 0.3);
        Fill(cr, c.belly);
        Face f = MakeFace(Eyes::Open, Mouth::Open, 0, 0.2);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, unit, -unit);
        // Moves the point midway between the eyes, x = 1, to the middle of the face, so the eyes
        // end up 0.28 units to either side.
        cairo_translate(cr, -1.0, 0);
        Eye(cr, 0.72, 0.3, 0.27, f, false, c);
        Eye(cr, 1.28, 0.3, 0.27, f, true, c);
        cairo_translate(cr, -0.42, 0.1);
        MouthShape(cr, f);
        cairo_restore(cr);
        return;
    }
    // Negative factors mirror the fish, so the last two frames face the other way. The 0 is only a
    // placeholder: frame 2 has returned above, and scaling by 0 would give cairo a matrix it
    // cannot invert.
    const double squeeze[] = {1, 0.62, 0, -0.62, -1};
    double s = squeeze[frame];
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, s, 1);
    // The fish reaches 1.754 units ahead of its origin and 1.983 behind it, about 234 pixels in a
    // 125 pixel high picture. Moving it by half the difference centres it. This happens inside the
    // squeeze, so mirrored frames stay centred too.
    cairo_translate(cr, (1.983 - 1.754) / 2 * unit, 0);
    DrawWholeFish(cr, MakeFace(Eyes::Open, Mouth::Smile, 0.5), 0.6721311, 0, unit, NormalFish());
    cairo_restore(cr);
}

} // namespace

// Only collects recipes: each entry has a name, a size and a function that paints later, so
// everything those functions need is captured by value.
SpriteList FishSprites()
{
    SpriteList list;
    for (int i = 0; i < 6; ++i)
    {
        // The strain grows in pairs: open eyes, then half-closed, then squeezed shut. For example,
        // i = 3 gives Head_pull4 with half-closed eyes, clenched teeth and angry brows; sweat
        // starts at i = 4 and the blush comes only at i = 5.
        Face f = MakeFace(i < 2   ? Eyes::Open
                          : i < 4 ? Eyes::Half
                                  : Eyes::Squeeze,
                          i == 0 ? Mouth::Smile : Mouth::Clench, 0.6);
        f.brows = i >= 2 ? 0.6 : 0;
        f.sweat = i >= 4;
        f.blush = i == 5;
        list.push_back(HeadSprite("Fish/Head_pull" + std::to_string(i + 1), f));
    }
    list.push_back(HeadSprite("Fish/Head_happy2", MakeFace(Eyes::Open, Mouth::Laugh, 0.5, 0.7)));
    list.push_back(HeadSprite("Fish/Head_hit1", MakeFace(Eyes::Squeeze, Mouth::Scream, 0, 0.2)));
    list.push_back(HeadSprite("Fish/Head_hit2", MakeFace(Eyes::Dizzy, Mouth::Wail)));
    list.push_back(HeadSprite("Fish/Head_hit3", MakeFace(Eyes::Crossed, Mouth::Open, 0, 0.6)));
    list.push_back(HeadSprite("Fish/Head_blink", MakeFace(Eyes::Closed, Mouth::Smile)));
    for (int i = 0; i < 3; ++i)
    {
        Face f = MakeFace(i == 2 ? Eyes::Squeeze : Eyes::Half, i == 2 ? Mouth::Wail : Mouth::Frown);
        f.brows = -0.8;
        // Tears match the number in the name, one to three, and the third face also changes to
        // shut eyes and a wail.
        f.tears = i + 1;
        list.push_back(HeadSprite("Fish/cry" + std::to_string(i + 1), f));
    }
    Face up = MakeFace(Eyes::Open, Mouth::Smile, 0.2);
    up.lookY = 0.8;
    list.push_back(HeadSprite("Fish/fish_head_018", up));
    list.push_back(HeadSprite("Fish/fish_head_019", MakeFace(Eyes::Closed, Mouth::Smile)));
    Face bored = MakeFace(Eyes::Half, Mouth::Flat, 0);
    bored.brows = -0.3;
    list.push_back(HeadSprite("Fish/fish_head_020", bored));
    Face whistle = MakeFace(Eyes::Open, Mouth::Open, -0.8, 0);
    whistle.lookY = 0.3;
    list.push_back(HeadSprite("Fish/fish_head_021", whistle));
    list.push_back(HeadSprite("Fish/fish_head_024", MakeFace(Eyes::Half, Mouth::Smile, 0.3)));
    list.push_back(HeadSprite("Fish/fish_head_025", MakeFace(Eyes::Open, Mouth::Smile, 0.3)));
    Face grin = MakeFace(Eyes::Happy, Mouth::Grin, 0.3, 0.6);
    grin.blush = true;
    list.push_back(HeadSprite("Fish/fish_head_031", grin));
    grin.eyes = Eyes::Open;
    grin.lookX = 0.7;
    list.push_back(HeadSprite("Fish/fish_head_032", grin));
    list.push_back(HeadSprite("Fish/fish_head_033", MakeFace(Eyes::Closed, Mouth::Open, 0, 0.1)));
    list.push_back(HeadSprite("Fish/fish_head_034", MakeFace(Eyes::Closed, Mouth::Open, 0, 0.5)));
    list.push_back(HeadSprite("Fish/fish_head_036", MakeFace(Eyes::Wide, Mouth::Scream, 0.2, 0.5)));
    list.push_back(
        HeadSprite("Fish/fish_head_037", MakeFace(Eyes::Wide, Mouth::Scream, -0.2, 1.0)));
    list.push_back(HeadSprite("Fish/fish_head_038", MakeFace(Eyes::Wide, Mouth::Scream, 0.5, 0.8)));
    Face jump = MakeFace(Eyes::Happy, Mouth::Laugh, 0.3, 1.0);
    jump.blush = true;
    list.push_back(HeadSprite("Fish/fish_head_039", jump));
    Face angry = MakeFace(Eyes::Open, Mouth::Clench, 0.5);
    angry.brows = 1;
    list.push_back(HeadSprite("Fish/fish_head_040", angry));
    angry.eyes = Eyes::Half;
    angry.blush = true;
    list.push_back(HeadSprite("Fish/fish_head_041", angry));

    FishColours n = NormalFish();
    // The stripe count grows with the width, giving one stripe for roughly every 42 to 47 pixels
    // on all three bodies.
    list.push_back({"Fish/Body_short", 44, 83,
                    [n](cairo_t* cr, double w, double h) { DrawBody(cr, w, h, n, 1); }});
    list.push_back({"Fish/Body_long", 250, 83,
                    [n](cairo_t* cr, double w, double h) { DrawBody(cr, w, h, n, 6); }});
    list.push_back({"Fish/Body_long_stretched", 140, 83,
                    [n](cairo_t* cr, double w, double h) { DrawBody(cr, w, h, n, 3); }});
    list.push_back(
        {"Fish/Tail", 81, 81, [n](cairo_t* cr, double w, double h) { DrawTail(cr, w, h, n, 0); }});
    list.push_back(
        {"Fish/Tail4", 81, 81, [n](cairo_t* cr, double w, double h) { DrawTail(cr, w, h, n, 1); }});
    list.push_back({"Fish/body_flap1", 93, 151,
                    [](cairo_t* cr, double w, double h) { Flap(cr, w, h, true); }});
    list.push_back({"Fish/body_flap2", 113, 122,
                    [](cairo_t* cr, double w, double h) { Flap(cr, w, h, false); }});
    list.push_back(
        {"Fish/Fin", 40, 30, [n](cairo_t* cr, double w, double h) { DrawFin(cr, w, h, n); }});
    // Names count from 01 while TurnFrame counts from 0, so fish_turn_03 is frame 2, the front
    // view.
    for (int i = 0; i < 5; ++i)
    {
        list.push_back({"Fish/fish_turn_0" + std::to_string(i + 1), 234, 125,
                        [i](cairo_t* cr, double w, double h) { TurnFrame(cr, w, h, i); }});
    }

    FishColours ice = IceFish();
    list.push_back({"Powerups/Ice/body", 44, 83,
                    [ice](cairo_t* cr, double w, double h) { DrawBody(cr, w, h, ice, 1); }});
    list.push_back({"Powerups/Ice/body_long", 250, 83,
                    [ice](cairo_t* cr, double w, double h) { DrawBody(cr, w, h, ice, 6); }});
    Face frozen = MakeFace(Eyes::Wide, Mouth::Clench, 0);
    frozen.brows = -0.5;
    list.push_back(HeadSprite("Powerups/Ice/head", frozen, ice));

    FishColours burnt = BurntFish();
    list.push_back(HeadSprite("Powerups/Dynamite/black_head",
                              MakeFace(Eyes::Dizzy, Mouth::Open, 0, 0.4), burnt));
    list.push_back({"Powerups/Dynamite/black_body", 44, 83,
                    [burnt](cairo_t* cr, double w, double h) { DrawBody(cr, w, h, burnt, 1); }});
    return list;
}

} // namespace assetgen

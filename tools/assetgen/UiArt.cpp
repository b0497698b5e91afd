// The in-game interface: buttons, panels, bulbs, stars, ribbons and the combo wheel.

#include "Families.h"
#include "Paint.h"

#include <cmath>
#include <functional>
#include <string>

namespace assetgen
{

namespace
{

// White symbol with a dark rim: the path is built by `path`, then stroked dark and filled white.
void Symbol(cairo_t* cr, double line, const std::function<void()>& path, bool filled = true)
{
    // The callback only builds a path, since painting happens here. Symbol runs it at once and
    // does not keep it, so callers can capture their locals and loop variables by reference.
    path();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (filled)
    {
        SetColour(cr, OutlineColour());
        cairo_set_line_width(cr, line * 2.2);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0xffffff));
        cairo_fill(cr);
    }
    else
    {
        // An open path such as a line or an arc has no inside worth filling, so the symbol is made
        // of strokes alone. A closed path drawn this way, like the lens of UI/lup, stays a ring
        // with the button showing through.
        StrokeRimmed(cr, line * 2.2, line, Hex(0xffffff));
    }
}

// A glossy button: round when `round`, else a rounded square, with a darker rim below.
void ButtonBase(cairo_t* cr, double w, double h, Rgb colour, bool round)
{
    double line = OutlineWidth(std::min(w, h));
    // Outlines are centred on their path, so without a margin the outer half would be cut off at
    // the picture's edge.
    double m = line;
    // Builds the same outline for all three layers: dy moves it down, shrink pulls in every side.
    // Both forms are 4 px less high than the margins allow, which makes room for the rim. Moved
    // down by 3, the rounded square ends at h - m - 1 and the ellipse at h - m + 1.
    auto shape = [&](double dy, double shrink)
    {
        if (round)
        {
            Ellipse(cr, w / 2, h / 2 + dy, w / 2 - m - shrink, h / 2 - m - shrink - 2);
        }
        else
        {
            RoundedRect(cr, m + shrink, m + shrink + dy, w - 2 * (m + shrink),
                        h - 2 * (m + shrink) - 4, std::min(w, h) * 0.22);
        }
    };
    // The dark copy goes first and 3 px lower. The face drawn next covers all but its lower edge,
    // which remains as the rim.
    shape(3, 0);
    SetColour(cr, colour.Darker(0.45));
    cairo_fill_preserve(cr);
    Stroke(cr, line);
    shape(0, 0);
    FillOutlined(cr, colour.Lighter(0.3), colour, 0, h, line);
    // A thin light line just inside the outline. Its centre lies 1.2 * line in from the edge and
    // it is 0.8 * line wide, so it starts 0.8 * line in, clear of the outline's inner half, which
    // ends at 0.5 * line.
    shape(0, line * 1.2);
    SetColour(cr, Rgb{1, 1, 1, 0.25});
    cairo_set_line_width(cr, line * 0.8);
    cairo_stroke(cr);
    Gloss(cr, w * 0.05, h * 0.02, w * 0.9, h * 0.7, 0.3);
}

// Draws the ring and the head as two symbols because the ring is an open stroke and the head a
// filled shape. The head comes second, so it lies over the end of the ring.
void CircularArrow(cairo_t* cr, double cx, double cy, double r, double line)
{
    Symbol(
        cr, line,
        [&]
        {
            // cairo_arc joins a line from the current point to the start of the arc if there is
            // one, so the path has to be empty here. The arc then runs clockwise on screen from
            // -72 to 243 degrees, 315 in all, leaving a gap of 45 near the top.
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r, -M_PI * 0.4, M_PI * 1.35);
        },
        false);
    Symbol(cr, line,
           [&]
           {
               // This must stay the start angle of the arc above, or the head comes loose from the
               // ring.
               double a = -M_PI * 0.4;
               double tx = cx + std::cos(a) * r;
               double ty = cy + std::sin(a) * r;
               cairo_move_to(cr, tx + r * 0.45, ty - r * 0.05);
               cairo_line_to(cr, tx - r * 0.2, ty - r * 0.4);
               cairo_line_to(cr, tx - r * 0.1, ty + r * 0.35);
               cairo_close_path(cr);
           });
}

// Only adds to the path; the caller paints it, usually through Symbol. A dir of 1 points right and
// -1 left. The tip lies 0.6 * s from cx and the base 0.4 * s behind it, so the triangle is s wide
// and 1.1 * s high.
void Triangle(cairo_t* cr, double cx, double cy, double s, double dir)
{
    cairo_move_to(cr, cx + dir * s * 0.6, cy);
    cairo_line_to(cr, cx - dir * s * 0.4, cy - s * 0.55);
    cairo_line_to(cr, cx - dir * s * 0.4, cy + s * 0.55);
    cairo_close_path(cr);
}

void StarShape(cairo_t* cr, double w, double h, bool filled)
{
    // Half the shorter side less 4 px for the outline. For the 129 x 126 stars that gives 63 - 4 =
    // 59, and the centre below is lowered by 0.08 * 59, about 4.7 px.
    double r = std::min(w, h) / 2 - 4;
    StarPath(cr, w / 2, h / 2 + r * 0.08, r, r * 0.5, 5);
    if (filled)
    {
        FillOutlined(cr, Hex(0xfff06a), Hex(0xffa41a), 0, h, OutlineWidth(w));
        // The light patch is centred on the picture, not on the lowered star, so it sits slightly
        // above the star's own middle.
        StarPath(cr, w / 2, h / 2, r * 0.55, r * 0.28, 5);
        SetColour(cr, Rgb{1, 1, 1, 0.35});
        cairo_fill(cr);
    }
    else
    {
        // Uses the same path as the filled star, and both sprites have the same size, so one can
        // take the place of the other without a shift.
        FillOutlined(cr, Hex(0x6a6f80).WithAlpha(0.8), Hex(0x3a3e4a).WithAlpha(0.8), 0, h,
                     OutlineWidth(w));
    }
}

void Ribbon(cairo_t* cr, double w, double h, Rgb colour)
{
    double line = OutlineWidth(h);
    double tail = h * 0.6;
    // Folded ends behind.
    for (int side = 0; side < 2; ++side)
    {
        // x0 is the outer edge and d points inwards, so one set of points serves both ends. Each
        // end runs 1.4 * tail inwards, while the band starts at x = tail and hides the rest. With
        // h = 90, tail is 54, the end reaches x = 77.6 and its last 23.6 px lie behind the band.
        double x0 = side == 0 ? 2 : w - 2;
        double d = side == 0 ? 1 : -1;
        cairo_move_to(cr, x0, h * 0.3);
        cairo_line_to(cr, x0 + d * tail * 1.4, h * 0.3);
        cairo_line_to(cr, x0 + d * tail * 1.4, h - 3);
        cairo_line_to(cr, x0, h - 3);
        cairo_line_to(cr, x0 + d * tail * 0.5, h * 0.65);
        cairo_close_path(cr);
        FillOutlined(cr, colour.Darker(0.3), colour.Darker(0.45), 0, h, line);
    }
    // The band is as high as the picture: the targets' rows stand on it from edge to edge.
    cairo_rectangle(cr, tail, line / 2, w - 2 * tail, h - line);
    // The rectangle is inset by half the outline at top and bottom, so the outline's outer edge
    // falls exactly on y = 0 and y = h and is not cut.
    FillOutlined(cr, colour.Lighter(0.2), colour, 0, h, line);
    cairo_move_to(cr, tail, h * 0.5);
    cairo_line_to(cr, w - tail, h * 0.5);
    Stroke(cr, line * 0.6, colour.Darker(0.25));
}

void Bulb(cairo_t* cr, double w, double h, Rgb colour, bool lit)
{
    if (lit)
    {
        // The glow is painted before the bulb so that it shows only around it. It fades to nothing
        // at w / 2, so the picture's sides show no hard edge.
        PaintRadial(cr, w / 2, h / 2, 0, w / 2, h / 2, w / 2,
                    {{0, colour.WithAlpha(0.8)}, {1, colour.WithAlpha(0)}});
    }
    Ellipse(cr, w / 2, h / 2, w * 0.3, h * 0.3);
    // An unlit bulb uses fixed greys: `colour` has no effect when `lit` is false.
    FillOutlined(cr, lit ? colour.Lighter(0.6) : Hex(0x9aa0aa), lit ? colour : Hex(0x5a606a),
                 h * 0.2, h * 0.8, 3);
    Ellipse(cr, w * 0.42, h * 0.4, w * 0.09, h * 0.07);
    SetColour(cr, Rgb{1, 1, 1, 0.8});
    cairo_fill(cr);
}

void Panel(cairo_t* cr, double w, double h, Rgb colour)
{
    double line = OutlineWidth(std::min(w, h));
    RaisedPanel(cr, w, h, line, std::min(w, h) * 0.15, 3, 4, colour.Darker(0.5),
                colour.Lighter(0.25), colour);
}

void ComboPanel(cairo_t* cr, double w, double h)
{
    Panel(cr, w, h, Hex(0xe8473b));
    for (int i = 0; i < 3; ++i)
    {
        double cw = w * 0.27;
        // Three windows of 0.27 * w with gaps of 0.035 * w start at 0.06, 0.365 and 0.67 of the
        // width. The last one ends at 0.94, so both side margins are 0.06. Changing the width or
        // the gap alone breaks that balance.
        double x = w * 0.06 + i * (cw + w * 0.035);
        RoundedRect(cr, x, h * 0.15, cw, h * 0.62, 10);
        FillOutlined(cr, Hex(0xfffbea), Hex(0xe8dcc0), h * 0.15, h * 0.77, 3);
    }
    for (int i = 0; i < 7; ++i)
    {
        // Seven lamps run from 0.1 to about 0.9 of the width, on the strip below the windows,
        // which end at 0.77 * h.
        Ellipse(cr, w * (0.1 + i * 0.133), h * 0.88, 4, 4);
        SetColour(cr, Hex(0xffd23f));
        cairo_fill(cr);
    }
}

void ScorePanel(cairo_t* cr, double w, double h)
{
    Panel(cr, w, h, Hex(0x3d7fe0));
    RoundedRect(cr, w * 0.03, h * 0.045, w * 0.94, h * 0.91, 16);
    FillOutlined(cr, Hex(0xfffbea).WithAlpha(0.95), Hex(0xeadfc4).WithAlpha(0.95), 0, h, 3);
    // The menu writes the 2-star target on the upper row and the 3-star target on the lower
    // one, right-aligned; the stars at the left say which is which.
    const double rows[2] = {h * 0.48, h * 0.18};
    for (int row = 0; row < 2; ++row)
    {
        double r = h * 0.1;
        // The row heights are measured from the bottom, while cairo's y grows downwards. Row 0
        // therefore lands at 0.52 * h and row 1 at 0.82 * h, which puts the two stars above the
        // three.
        double cy = h - rows[row];
        for (int i = 0; i < row + 2; ++i)
        {
            StarPath(cr, w * 0.09 + i * r * 1.7, cy, r, r * 0.5, 5);
            FillOutlined(cr, Hex(0xfff06a), Hex(0xffa41a), cy - r, cy + r, 2.5);
        }
    }
    // The dividing line at 0.66 * h lies between the rows at 0.52 and 0.82. It has to move with
    // them.
    cairo_move_to(cr, w * 0.06, h * 0.66);
    cairo_line_to(cr, w * 0.94, h * 0.66);
    Stroke(cr, 2, Hex(0xd8ccae));
}

// The outer radius of 0.72 * w is just beyond the corner distance of 0.707 * w, so the corners
// come out almost solid. At 64 x 64 the corner lies 45.3 px out, where the alpha is about 0.97,
// while the middle of a side at 32 px has about 0.58.
void Focus(cairo_t* cr, double w, double h)
{
    // White at the edges, clear in the middle: tinted black it darkens around the menus.
    PaintRadial(cr, w / 2, h / 2, w * 0.2, w / 2, h / 2, w * 0.72,
                {{0, {1, 1, 1, 0}}, {1, {1, 1, 1, 1}}});
}

void Wheel(cairo_t* cr, double w, double h)
{
    double cx = w / 2;
    double cy = h * 0.78;
    double r = w * 0.47;
    cairo_move_to(cr, cx - r, cy);
    // With y growing downwards, the angles from pi to 2 * pi pass over the top, giving the upper
    // half of a circle. The two lines after it add a straight base down to h - 6.
    cairo_arc(cr, cx, cy, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + r, h - 6);
    cairo_line_to(cr, cx - r, h - 6);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xffd84a), Hex(0xf29a1a), 0, h, 6);
    cairo_arc(cr, cx, cy, r * 0.86, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0x4a3a6a), Hex(0x2a1e40), 0, h, 3);
    // Six spokes bound five sectors of pi / 5, or 36 degrees, counting the two that lie along the
    // base. WheelSegment has the same angle, so a change in the number of sectors has to be made
    // in both.
    for (int i = 0; i <= 5; ++i)
    {
        double a = M_PI + i * M_PI / 5;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.3);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.86, cy + std::sin(a) * r * 0.86);
    }
    Stroke(cr, 3, Hex(0xffd84a).WithAlpha(0.7));
    // The hub is drawn last. Its radius of 0.22 * r ends before the spokes begin at 0.3 * r, so a
    // dark ring stays visible between them.
    Ellipse(cr, cx, cy, r * 0.22, r * 0.22);
    FillOutlined(cr, Hex(0xff6b5a), Hex(0xc42a22), cy - r * 0.22, cy + r * 0.22, 4);
}

void WheelSegment(cairo_t* cr, double w, double h)
{
    // One fifth of the dial, white so the multiplier colour tints it.
    double cx = w / 2;
    // The point of the wedge is at the bottom and the arc at the top. For h = 117 the radius is
    // 111 and the arc peaks at y = 4; the wedge is about 69 px wide there, well within the 136 px
    // picture.
    double cy = h - 2;
    double r = h - 6;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, -M_PI / 2 - M_PI / 10, -M_PI / 2 + M_PI / 10);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xffffff));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xb0b0b0));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void ComboText(cairo_t* cr, double w, double h)
{
    // Measured once and used for both layers, so that the shadow and the letters have the same
    // size.
    double size = FitTextSize(cr, "COMBO!", h * 0.55, w * 0.92);
    cairo_save(cr);
    // Moving the origin to the centre before rotating makes the text turn about the middle of the
    // picture. The angle of -0.08 radians, about 4.6 degrees, lifts the right end. The text is
    // then placed relative to (0, 0), the dark layer first and offset by (3, 5).
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.08);
    CentredText(cr, "COMBO!", 3, 5, size, Hex(0x2b1d16), size * 0.18);
    CentredText(cr, "COMBO!", 0, 0, size, Hex(0xffe045), size * 0.16);
    cairo_restore(cr);
}

void Box(cairo_t* cr, double w, double h)
{
    // A 4 px inset with a 4 px border leaves 2 px clear on every side. BoxHighlight's inset of 3
    // with a border of 5 leaves half a pixel.
    RoundedRect(cr, 4, 4, w - 8, h - 8, 18);
    SetColour(cr, Hex(0xffffff));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xa8a8a8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void BoxHighlight(cairo_t* cr, double w, double h)
{
    RoundedRect(cr, 3, 3, w - 6, h - 6, 16);
    // A weak fill under a nearly solid border lets whatever lies beneath the highlight show
    // through.
    SetColour(cr, Rgb{1, 1, 1, 0.35});
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb{1, 1, 1, 0.95});
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Gloss(cr, 0, 0, w, h * 0.8, 0.5);
}

// `kind` picks the symbol: 0 is a drop with its point up, 1 a fan of three lines, and any other
// value three lines crossing in the centre.
void Indicator(cairo_t* cr, double w, double h, Rgb colour, int kind)
{
    RoundedRect(cr, 3, 3, w - 6, h - 6, std::min(w, h) * 0.3);
    FillOutlined(cr, colour.Lighter(0.35), colour, 0, h, 3);
    double cx = w / 2;
    double cy = h / 2;
    double s = std::min(w, h) * 0.32;
    if (kind == 0)
    {
        Symbol(cr, 2,
               [&]
               {
                   cairo_move_to(cr, cx, cy - s * 1.2);
                   cairo_curve_to(cr, cx + s, cy - s * 0.2, cx + s, cy + s, cx, cy + s);
                   cairo_curve_to(cr, cx - s, cy + s, cx - s, cy - s * 0.2, cx, cy - s * 1.2);
               });
    }
    else if (kind == 1)
    {
        for (int i = 0; i < 3; ++i)
        {
            // The lines share a foot at (cx, cy + s) and lean by -0.5, 0 and 0.5 radians. The
            // upward reach is stretched to 2 * s, so the middle one ends at cy - s and the outer
            // ones a little lower.
            double a = -M_PI / 2 + (i - 1) * 0.5;
            Symbol(
                cr, 2,
                [&]
                {
                    cairo_move_to(cr, cx, cy + s);
                    cairo_line_to(cr, cx + std::cos(a) * s * 1.3, cy + s + std::sin(a) * s * 2);
                },
                false);
        }
    }
    else
    {
        for (int i = 0; i < 3; ++i)
        {
            // Lines at 0, 60 and 120 degrees, each drawn through the centre to both sides, make
            // six arms.
            double a = i * M_PI / 3;
            Symbol(
                cr, 3,
                [&]
                {
                    cairo_move_to(cr, cx - std::cos(a) * s, cy - std::sin(a) * s);
                    cairo_line_to(cr, cx + std::cos(a) * s, cy + std::sin(a) * s);
                },
                false);
        }
    }
}

SpriteList Buttons()
{
    SpriteList list;
    // The drawing functions are stored in the list and run after this function has returned, so
    // they copy their colour. Capturing these locals by reference would leave them dangling.
    const Rgb blue = Hex(0x3d8bff);
    const Rgb green = Hex(0x4cc24a);
    const Rgb orange = Hex(0xff9a2a);
    const Rgb red = Hex(0xf0483a);
    list.push_back({"UI/pause", 176, 175,
                    [blue](cairo_t* cr, double w, double h)
                    {
                        ButtonBase(cr, w, h, blue, true);
                        for (double x : {0.36, 0.56})
                        {
                            Symbol(cr, 3,
                                   [&] { RoundedRect(cr, w * x, h * 0.3, w * 0.1, h * 0.38, 5); });
                        }
                    }});
    list.push_back({"UI/lup", 88, 105,
                    [blue](cairo_t* cr, double w, double h)
                    {
                        ButtonBase(cr, w, h, blue, false);
                        Symbol(
                            cr, 3,
                            [&]
                            {
                                cairo_new_path(cr);
                                // The handle begins on the edge of the lens: at 88 x 105 its start
                                // is 17.6 px from the lens centre, which is also the lens radius.
                                // A new sprite size needs this point worked out again.
                                cairo_move_to(cr, w * 0.56, h * 0.56);
                                cairo_line_to(cr, w * 0.75, h * 0.76);
                            },
                            false);
                        // Both radii come from w, which keeps the lens round on a button that is
                        // not square.
                        Symbol(
                            cr, 3, [&] { Ellipse(cr, w * 0.45, h * 0.42, w * 0.2, w * 0.2); },
                            false);
                    }});
    list.push_back({"UI/btn_mulligan", 92, 89,
                    [orange](cairo_t* cr, double w, double h)
                    {
                        ButtonBase(cr, w, h, orange, true);
                        CircularArrow(cr, w / 2, h / 2, w * 0.22, 3);
                    }});
    list.push_back({"UI/btn_resume", 117, 135,
                    [green](cairo_t* cr, double w, double h)
                    {
                        ButtonBase(cr, w, h, green, false);
                        // On the rounded square buttons the symbols sit slightly above h / 2,
                        // because the face of ButtonBase stops short at the bottom to show the
                        // rim.
                        Symbol(cr, 3, [&] { Triangle(cr, w * 0.52, h * 0.47, w * 0.5, 1); });
                    }});
    list.push_back({"UI/btn_tips", 91, 109,
                    [orange](cairo_t* cr, double w, double h)
                    {
                        ButtonBase(cr, w, h, orange, false);
                        CentredText(cr, "?", w / 2, h * 0.46, h * 0.55, Hex(0xffffff), 5);
                    }});
    list.push_back({"UI/btn_levelselect", 188, 152,
                    [blue](cairo_t* cr, double w, double h)
                    {
                        ButtonBase(cr, w, h, blue, false);
                        for (int r = 0; r < 2; ++r)
                        {
                            for (int c = 0; c < 3; ++c)
                            {
                                Symbol(cr, 3,
                                       [&] {
                                           // The columns start at 0.24, 0.43 and 0.62 of the width
                                           // and the last ends at 0.76, so the grid is centred
                                           // across the button.
                                           RoundedRect(cr, w * (0.24 + c * 0.19),
                                                       h * (0.24 + r * 0.24), w * 0.14, h * 0.17,
                                                       5);
                                       });
                            }
                        }
                    }});
    list.push_back({"UI/btn_retry", 182, 204,
                    [orange](cairo_t* cr, double w, double h)
                    {
                        ButtonBase(cr, w, h, orange, false);
                        CircularArrow(cr, w / 2, h * 0.47, w * 0.24, 6);
                    }});
    list.push_back({"UI/btn_nextlevel", 242, 193,
                    [green](cairo_t* cr, double w, double h)
                    {
                        ButtonBase(cr, w, h, green, false);
                        // The arrows overlap: at 242 x 193 the first has its tip near x = 150
                        // while the second begins near x = 118. The second is drawn later and lies
                        // in front.
                        Symbol(cr, 5, [&] { Triangle(cr, w * 0.42, h * 0.47, h * 0.42, 1); });
                        Symbol(cr, 5, [&] { Triangle(cr, w * 0.62, h * 0.47, h * 0.42, 1); });
                    }});
    for (int side = 0; side < 2; ++side)
    {
        list.push_back(
            {side == 0 ? "UI/btn_left" : "UI/btn_right", 90, 127,
             [blue, side](cairo_t* cr, double w, double h)
             {
                 ButtonBase(cr, w, h, blue, false);
                 Symbol(cr, 3,
                        [&] { Triangle(cr, w * 0.5, h * 0.47, w * 0.5, side == 0 ? -1 : 1); });
             }});
    }
    list.push_back({"UI/btn_close", 127, 115,
                    [red](cairo_t* cr, double w, double h)
                    {
                        ButtonBase(cr, w, h, red, true);
                        Symbol(
                            cr, 7,
                            [&]
                            {
                                // Both bars belong to one path, so they are rimmed together as a
                                // single cross instead of one bar's rim cutting across the other.
                                cairo_new_path(cr);
                                cairo_move_to(cr, w * 0.36, h * 0.32);
                                cairo_line_to(cr, w * 0.64, h * 0.62);
                                cairo_move_to(cr, w * 0.64, h * 0.32);
                                cairo_line_to(cr, w * 0.36, h * 0.62);
                            },
                            false);
                    }});
    return list;
}

} // namespace

// Each entry holds a name, a size in pixels and a function that draws it later. The drawings
// mostly scale with w and h, but margins, corner radii and many line widths are fixed pixels, so
// look at the result after changing a size.
SpriteList UiSprites()
{
    SpriteList list = Buttons();
    list.push_back({"UI/tail", 60, 48,
                    [](cairo_t* cr, double w, double h)
                    {
                        // The outline mirrors itself about h / 2: 0.4 pairs with 0.6, 0.35 with
                        // 0.65 and 0.08 with 0.92. The narrow end is at the right and the notched,
                        // flared end at the left. Change the points in pairs to keep it even.
                        cairo_move_to(cr, w * 0.95, h * 0.4);
                        cairo_curve_to(cr, w * 0.6, h * 0.35, w * 0.3, h * 0.0, w * 0.05, h * 0.08);
                        cairo_curve_to(cr, w * 0.22, h * 0.35, w * 0.22, h * 0.65, w * 0.05,
                                       h * 0.92);
                        cairo_curve_to(cr, w * 0.3, h * 1.0, w * 0.6, h * 0.65, w * 0.95, h * 0.6);
                        cairo_close_path(cr);
                        FillOutlined(cr, Hex(0xffc44d), Hex(0xf0621c), 0, h, 3);
                    }});
    list.push_back({"UI/trajectory_square", 16, 16,
                    [](cairo_t* cr, double w, double h)
                    {
                        Ellipse(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2);
                        SetColour(cr, Hex(0xffffff));
                        cairo_fill_preserve(cr);
                        Stroke(cr, 2, OutlineColour().WithAlpha(0.7));
                    }});
    list.push_back({"UI/focus", 64, 64, Focus});
    list.push_back({"UI/powerup_indicator_fire", 61, 82, [](cairo_t* cr, double w, double h) {
                        Indicator(cr, w, h, Hex(0xff7a2a), 0);
                    }});
    list.push_back({"UI/powerup_indicator_pins", 77, 80, [](cairo_t* cr, double w, double h) {
                        Indicator(cr, w, h, Hex(0x9a7ae0), 1);
                    }});
    list.push_back({"UI/powerup_indicator_ice", 65, 64, [](cairo_t* cr, double w, double h) {
                        Indicator(cr, w, h, Hex(0x4ab8f0), 2);
                    }});
    list.push_back({"UI/combo_bg", 321, 118, ComboPanel});
    list.push_back({"UI/combo_tittle_bg", 466, 90,
                    [](cairo_t* cr, double w, double h) { Ribbon(cr, w, h, Hex(0x3d8bff)); }});
    const std::pair<const char*, uint32_t> bulbs[] = {
        {"UI/bulb_blue", 0x4fb0ff}, {"UI/bulb_red", 0xff4a3a}, {"UI/bulb_yellow", 0xffd23f}};
    list.push_back({"UI/bulb_off", 72, 73,
                    [](cairo_t* cr, double w, double h) { Bulb(cr, w, h, Hex(0x888888), false); }});
    for (auto [name, colour] : bulbs)
    {
        // Copied into the drawing function, since the table of bulbs is local. All bulbs share the
        // size 72 x 73, so a lit one fits exactly over the unlit one.
        Rgb c = Hex(colour);
        list.push_back(
            {name, 72, 73, [c](cairo_t* cr, double w, double h) { Bulb(cr, w, h, c, true); }});
    }
    list.push_back({"UI/score_bg", 439, 235, ScorePanel});
    list.push_back(
        {"UI/star", 129, 126, [](cairo_t* cr, double w, double h) { StarShape(cr, w, h, false); }});
    list.push_back({"UI/star_filled", 129, 126,
                    [](cairo_t* cr, double w, double h) { StarShape(cr, w, h, true); }});
    list.push_back({"UI/point_ribbon_bg", 750, 119,
                    [](cairo_t* cr, double w, double h) { Ribbon(cr, w, h, Hex(0xe8473b)); }});
    list.push_back({"ComboWheel/wheel", 438, 378, Wheel});
    list.push_back({"ComboWheel/triangle", 136, 117, WheelSegment});
    list.push_back({"ComboWheel/text", 248, 172, ComboText});
    list.push_back({"ComboWheel/box", 124, 131, Box});
    list.push_back({"ComboWheel/box_highlight", 101, 97, BoxHighlight});
    return list;
}

// Kept apart from UiSprites because main.cpp adds these buttons to both the game atlas and the
// menu atlas.
SpriteList DialogSprites()
{
    SpriteList list;
    list.push_back({"UI/dialog_btn_01", 269, 99, [](cairo_t* cr, double w, double h) {
                        ButtonBase(cr, w, h, Hex(0x3d8bff), false);
                    }});
    list.push_back({"UI/dialog_btn_02", 269, 99, [](cairo_t* cr, double w, double h) {
                        ButtonBase(cr, w, h, Hex(0xff9a2a), false);
                    }});
    return list;
}

SpriteList WhiteRectSprite(const char* name)
{
    // Faders stretch it over the whole screen: a large square keeps the filtered edge thin.
    return {{name, 128, 128,
             [](cairo_t* cr, double, double)
             {
                 // Painting the whole surface without a path leaves no margin or soft edge, so
                 // every pixel is solid white.
                 cairo_set_source_rgb(cr, 1, 1, 1);
                 cairo_paint(cr);
             }}};
}

} // namespace assetgen

// The fish bowl, in layers: water and gravel behind, the water's surface, a swaying plant,
// the glass, its rim, splashes and the glow of a three-star finish. Every layer is drawn in
// the glass picture's pixels (538 x 333) so that the layers line up when placed on the bowl.

#include "Families.h"
#include "Paint.h"

#include <cmath>
#include <string>

namespace assetgen
{

namespace
{

const double GlassW = 538;
const double GlassH = 333;

// The bowl's outline in glass pixels, the same points the physics uses, closed along the rim.
const double Outline[][2] = {{78, 8},    {111, 30},  {54, 92},   {7, 188},   {42, 252}, {148, 311},
                             {264, 328}, {444, 284}, {533, 193}, {491, 100}, {427, 28}, {449, 8}};

// The glass from one end of the rim round to the other; `closed` adds the opening.
void BowlPath(cairo_t* cr, bool closed = true)
{
    // A smooth curve through the outline points (Catmull-Rom turned into Bezier segments).
    const int n = 12;
    // n must match the number of rows in Outline. The curve passes through the points, and at both
    // ends the missing neighbour is replaced by the end point itself. The first segment, from (78,
    // 8) to (111, 30), gets the control points (83.5, 11.67) and (115, 16).
    cairo_move_to(cr, Outline[0][0], Outline[0][1]);
    for (int i = 0; i < n - 1; ++i)
    {
        const double* p0 = Outline[i == 0 ? 0 : i - 1];
        const double* p1 = Outline[i];
        const double* p2 = Outline[i + 1];
        const double* p3 = Outline[i + 2 < n ? i + 2 : n - 1];
        cairo_curve_to(cr, p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6,
                       p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6, p2[0], p2[1]);
    }
    // Closing adds the straight line across the opening. Cairo closes a path by itself when
    // filling or clipping, so the flag makes a difference for strokes.
    if (closed)
    {
        cairo_close_path(cr);
    }
}

// Glass pixels -> picture pixels for a layer whose picture covers glass x in [gx, gx + gw]
// and glass y in [gy, gy + gh].
void Map(cairo_t* cr, double w, double h, double gx, double gy, double gw, double gh)
{
    // Cairo applies the later call to a point first, so points are shifted and then scaled. For
    // the background, 269 x 111 pixels covering 538 x 222, the scale is 0.5: glass y 100 becomes 0
    // and 322 becomes 111. Line widths are scaled too.
    cairo_scale(cr, w / gw, h / gh);
    cairo_translate(cr, -gx, -gy);
}

// Background and Water both start their pictures at this height, which makes them meet. The 130 in
// Water is this value plus its picture's height of 30, so the two change together.
const double WaterLine = 100;

void Background(cairo_t* cr, double w, double h)
{
    // Covers glass y from 100 (the water line) to 322; drawn at twice the glass scale.
    Map(cr, w, h, 0, WaterLine, GlassW, 222);
    // The shadow comes before the clip because it is wider than the foot of the bowl and would
    // otherwise be cut off.
    Ellipse(cr, 270, 322, 200, 14);
    SetColour(cr, Rgb{0, 0, 0, 0.25});
    cairo_fill(cr);
    cairo_save(cr);
    BowlPath(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, WaterLine, GlassW, GlassH);
    FillGradient(cr, Hex(0x8fdcff).WithAlpha(0.85), Hex(0x2f8fd0).WithAlpha(0.95), WaterLine, 330);
    // Gravel.
    for (int i = 0; i < 140; ++i)
    {
        // The stones cover x from 40 to 500 and y from 285 to 330, more than the floor of the
        // bowl; the clip removes what falls outside the glass.
        double x = 40 + Hash01(i, 1, 5) * 460;
        double y = 285 + Hash01(i, 2, 5) * 45;
        const uint32_t colours[] = {0xf2c94c, 0xeb6f4f, 0x7bd389, 0xf7f1e3, 0xa58bd8};
        Ellipse(cr, x, y, 9, 6);
        SetColour(cr, Hex(colours[i % 5]));
        cairo_fill_preserve(cr);
        SetColour(cr, OutlineColour().WithAlpha(0.6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // A little castle.
    cairo_rectangle(cr, 150, 230, 60, 60);
    cairo_rectangle(cr, 140, 215, 22, 75);
    cairo_rectangle(cr, 198, 215, 22, 75);
    FillOutlined(cr, Hex(0xd9c8a9), Hex(0xa8936e), 215, 290, 3);
    RoundedRect(cr, 168, 255, 24, 35, 12);
    SetColour(cr, Hex(0x3b2c22));
    cairo_fill(cr);
    cairo_restore(cr);
}

void Water(cairo_t* cr, double w, double h, int frame)
{
    // Glass y 100..130: the rippling surface.
    Map(cr, w, h, 0, WaterLine, GlassW, 30);
    cairo_save(cr);
    BowlPath(cr);
    cairo_clip(cr);
    // Each frame moves the wave on by a quarter turn, so after four frames it is back at the
    // start. The surface lies at 106 and swings 4 either way, between 102 and 110.
    double phase = frame * M_PI / 2;
    cairo_move_to(cr, 0, 130);
    for (double x = 0; x <= GlassW; x += 6)
    {
        cairo_line_to(cr, x, WaterLine + 6 + 4 * std::sin(x / 40 + phase));
    }
    cairo_line_to(cr, GlassW, 130);
    cairo_close_path(cr);
    // The fill fades to nothing at 130, so no edge shows at the bottom of this layer.
    FillGradient(cr, Hex(0xc9f0ff).WithAlpha(0.9), Hex(0x8fdcff).WithAlpha(0.0), WaterLine, 130);
    // The same curve again without sides and bottom, so that the white line follows the surface
    // alone. Both loops must keep the same formula, or the line leaves the water.
    cairo_move_to(cr, 0, WaterLine + 6 + 4 * std::sin(phase));
    for (double x = 0; x <= GlassW; x += 6)
    {
        cairo_line_to(cr, x, WaterLine + 6 + 4 * std::sin(x / 40 + phase));
    }
    SetColour(cr, Hex(0xffffff).WithAlpha(0.9));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Plant(cairo_t* cr, double w, double h, int frame)
{
    // Eight frames of 45 degrees make one full sway, so the last leads back to the first. The lean
    // peaks at 0.12 in frame 2.
    double sway = std::sin(frame * M_PI / 4) * 0.12;
    for (int i = 0; i < 3; ++i)
    {
        double bx = w * (0.3 + 0.2 * i);
        double len = h * (0.95 - 0.18 * std::abs(i - 1));
        // The outer blades sway 70% as far and lean apart by a fixed 0.12. The roots stay in place
        // while the tip moves by lean * len: in frame 2 the middle blade, 161.5 long in a picture
        // 170 high, has its tip 19.4 to the right.
        double lean = sway * (i == 1 ? 1 : 0.7) + (i - 1) * 0.12;
        cairo_move_to(cr, bx - 6, h);
        cairo_curve_to(cr, bx - 8 + lean * len * 0.3, h - len * 0.4, bx + lean * len * 0.9 - 6,
                       h - len * 0.7, bx + lean * len, h - len);
        cairo_curve_to(cr, bx + lean * len * 0.9 + 6, h - len * 0.7, bx + 8 + lean * len * 0.3,
                       h - len * 0.4, bx + 6, h);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0x8be07a), Hex(0x2f9a4a), 0, h, 2.5);
    }
}

// The size is ignored because this picture is the glass itself at 538 x 333; any other size would
// need a call to Map.
void Glass(cairo_t* cr, double, double)
{
    BowlPath(cr);
    SetColour(cr, Hex(0xdff6ff).WithAlpha(0.18));
    cairo_fill(cr);
    // The opening between the rim's ends stays without a line.
    BowlPath(cr, false);
    SetColour(cr, Hex(0x35607a));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Highlights.
    cairo_move_to(cr, 70, 150);
    cairo_curve_to(cr, 70, 110, 95, 80, 120, 65);
    cairo_move_to(cr, 430, 255);
    cairo_curve_to(cr, 470, 235, 490, 210, 500, 185);
    SetColour(cr, Rgb{1, 1, 1, 0.75});
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Ellipse(cr, 88, 190, 6, 14);
    SetColour(cr, Rgb{1, 1, 1, 0.6});
    cairo_fill(cr);
}

void Top(cairo_t* cr, double w, double h)
{
    Ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
    SetColour(cr, Hex(0xe8f8ff).WithAlpha(0.65));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x35607a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Ellipse(cr, w / 2, h / 2 + 2, w / 2 - 22, h / 2 - 8);
    SetColour(cr, Hex(0x35607a).WithAlpha(0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Splash(cairo_t* cr, double w, double h, int frame)
{
    // t runs from 1/6 to 1 over the six frames. The drops stay opaque up to frame 3, then fade to
    // 0.65 and 0.3.
    double t = (frame + 1) / 6.0;
    double fade = frame < 4 ? 1 : 1 - (frame - 3) * 0.35;
    for (int i = 0; i < 11; ++i)
    {
        double a = M_PI * (0.12 + 0.76 * i / 10.0);
        double dist = (0.25 + 0.75 * t) * (0.6 + 0.4 * Hash01(i, 3, 3));
        double x = w / 2 + std::cos(a) * dist * w * 0.45;
        // The drop flies outward along its angle while the t * t term pulls it back down, as
        // gravity would. Straight up at t = 1 and dist = 1, y is h * (1 - 0.9 + 0.35), or 45 in a
        // picture 100 high.
        double y = h - std::sin(a) * dist * h * 0.9 + t * t * h * 0.35 * std::sin(a);
        double r = w * (0.05 - 0.02 * t) * (0.7 + 0.6 * Hash01(i, 4, 3));
        // The limit keeps drops near the bottom from sinking out of the picture.
        Ellipse(cr, x, std::min(y, h - r), r, r * 1.2);
        SetColour(cr, Hex(0xbfeaff).WithAlpha(0.9 * fade));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x2f7fb8).WithAlpha(fade));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    if (frame < 3)
    {
        cairo_move_to(cr, w * 0.3, h);
        // A hump of water rises in the first three frames. Its control points are t * h above the
        // bottom and the curve reaches three quarters of that: 12.5, 25 and 37.5 at a height of
        // 100.
        cairo_curve_to(cr, w * 0.38, h * (1 - 0.5 * t * 2), w * 0.62, h * (1 - 0.5 * t * 2),
                       w * 0.7, h);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0xdff6ff).WithAlpha(0.9), Hex(0x8fdcff).WithAlpha(0.8), 0, h, 1.5);
    }
}

void Glow(cairo_t* cr, double w, double h)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.3, 0);
    for (int i = 0; i < 12; ++i)
    {
        // Rays of 15 degrees alternate with gaps of 15 degrees. They form one path, filled once
        // with the gradient that fades out at the rim.
        double a0 = i * M_PI / 6;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_arc(cr, w / 2, h / 2, w / 2, a0, a0 + M_PI / 12);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

} // namespace

// The sizes belong to the drawing code: background and water must keep the proportions of the area
// they pass to Map, or they are stretched against the glass. Names count from 1, frames from 0.
SpriteList BowlSprites()
{
    SpriteList list;
    list.push_back({"Elements/Bowl/background", 269, 111, Background});
    list.push_back({"Elements/Bowl/top", 400, 24, Top});
    for (int i = 0; i < 8; ++i)
    {
        list.push_back({"Elements/Bowl/plant" + std::to_string(i + 1), 90, 170,
                        [i](cairo_t* cr, double w, double h) { Plant(cr, w, h, i); }});
    }
    for (int i = 0; i < 4; ++i)
    {
        list.push_back({"Elements/Bowl/water" + std::to_string(i + 1), 538, 30,
                        [i](cairo_t* cr, double w, double h) { Water(cr, w, h, i); }});
    }
    list.push_back({"Elements/Bowl/glass", 538, 333, Glass});
    for (int i = 0; i < 6; ++i)
    {
        list.push_back({"Elements/Bowl/splash" + std::to_string(i + 1), 150, 100,
                        [i](cairo_t* cr, double w, double h) { Splash(cr, w, h, i); }});
    }
    list.push_back({"Elements/Bowl/glow", 40, 40, Glow});
    return list;
}

} // namespace assetgen

// Power-ups worn by the fish (fire, ice, pins, dynamite), the floating pick-ups, and the
// tutorial's hand, arrow and tap ring.

#include "Families.h"
#include "Paint.h"

#include <cmath>
#include <string>

namespace assetgen
{

namespace
{

// A tongue of flame standing on (cx, base), `height` tall; `phase` makes it flicker.
void FlamePath(cairo_t* cr, double cx, double base, double width, double height, double phase)
{
    // Only the tip and the upper control points follow the sway; the foot stays where it is. The
    // tip moves by 1.6 * 0.18, so it leans at most about 0.29 of the width to either side.
    double sway = std::sin(phase) * width * 0.18;
    cairo_move_to(cr, cx - width / 2, base - height * 0.2);
    // The foot is rounded yet stays above base: with its ends 0.2 of the height above it and both
    // control points 0.02 below it, the curve's lowest point is 0.035 of the height above base.
    cairo_curve_to(cr, cx - width / 2, base + height * 0.02, cx + width / 2, base + height * 0.02,
                   cx + width / 2, base - height * 0.2);
    cairo_curve_to(cr, cx + width / 2, base - height * 0.5, cx + width * 0.1 + sway,
                   base - height * 0.6, cx + sway * 1.6, base - height);
    cairo_curve_to(cr, cx - width * 0.25 + sway, base - height * 0.7, cx - width / 2,
                   base - height * 0.5, cx - width / 2, base - height * 0.2);
    cairo_close_path(cr);
}

// Builds one flame from three tongues, painted from the outside in: orange, yellow, then pale.
// Each inner tongue is narrower, shorter and lifted a little, so it sits inside the one before.
// The added phases 1.3 and 2.1 make the layers sway out of step; with equal phases the flame would
// lean as one stiff piece.
void Flames(cairo_t* cr, double cx, double base, double width, double height, double phase,
            bool outline)
{
    FlamePath(cr, cx, base, width, height, phase);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, base - height, 0, base);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.35, 0.1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.55, 0.1, 0.95);
    cairo_set_source(cr, p);
    if (outline)
    {
        // The path has to survive the fill here because the outline runs along the same shape. The
        // other branch uses plain cairo_fill, which clears the path before the next tongue is
        // added.
        cairo_fill_preserve(cr);
        // Small flames keep a visible edge: a 33 pixel wide tongue would get a line of about 1, so
        // 1.5 is used, while a 77 pixel one gets about 2.3.
        Stroke(cr, std::max(1.5, width * 0.03), Hex(0x9a2a0a));
    }
    else
    {
        cairo_fill(cr);
    }
    // cairo_set_source took its own reference to the gradient, so this gives back only the one
    // from its creation.
    cairo_pattern_destroy(p);
    FlamePath(cr, cx, base - height * 0.04, width * 0.68, height * 0.72, phase + 1.3);
    SetColour(cr, Hex(0xffc23a).WithAlpha(0.95));
    cairo_fill(cr);
    FlamePath(cr, cx, base - height * 0.06, width * 0.36, height * 0.42, phase + 2.1);
    SetColour(cr, Hex(0xfff4b0));
    cairo_fill(cr);
}

// Draws one frame of a loop of eight. The phase advances by an eighth of a turn per frame, so
// frame 8 would equal frame 0 and the last picture runs on into the first. The multiples of the
// phase used for the heights keep to that loop as well; a factor that is not whole would make it
// jump.
void FishFire(cairo_t* cr, double w, double h, int frame)
{
    double phase = frame * M_PI / 4;
    // Side tongues, then the big flame.
    Flames(cr, w * 0.26, h * 0.9, w * 0.34, h * 0.5 * (0.9 + 0.1 * std::sin(phase * 2)), phase + 2,
           true);
    Flames(cr, w * 0.74, h * 0.9, w * 0.34, h * 0.55 * (0.9 + 0.1 * std::cos(phase * 2)), phase + 4,
           true);
    // The large flame comes last and covers the inner halves of the side tongues, which sway 2 and
    // 4 radians ahead of it.
    Flames(cr, w * 0.5, h * 0.97, w * 0.8, h * (0.93 + 0.05 * std::sin(phase)), phase, true);
}

// Draws both eyes in one of two ways. With hit set, each eye is a bent line and open and anger
// have no effect. Otherwise open scales the height of the eye and pupil, and anger lowers the
// inner end of the brow; a negative anger raises it.
void FireEyes(cairo_t* cr, double w, double h, double open, double anger, bool hit)
{
    for (int i = 0; i < 2; ++i)
    {
        double cx = w * (0.32 + 0.36 * i);
        double cy = h * 0.55;
        double r = w * 0.16;
        if (hit)
        {
            // The sign mirrors the right eye, so the two bent lines point at each other like ">
            // <".
            double d = i == 0 ? 1 : -1;
            cairo_move_to(cr, cx - d * r, cy - r);
            cairo_line_to(cr, cx + d * r * 0.6, cy);
            cairo_line_to(cr, cx - d * r, cy + r);
            Stroke(cr, w * 0.06, Hex(0x3a0a00));
            continue;
        }
        // The extra 0.5 keeps a nearly shut eye from collapsing to a line: at open 0.08 and a
        // width of 78 the half height is about 1.2 + 0.5 = 1.7 pixels.
        Ellipse(cr, cx, cy, r, r * 1.2 * open + 0.5);
        SetColour(cr, Hex(0xfffbe0));
        cairo_fill_preserve(cr);
        Stroke(cr, w * 0.035, Hex(0x7a1a00));
        // Below this opening there is no room for a pupil. The blink at 0.08 goes without one,
        // while the narrowest pull frame at 0.28 still has it.
        if (open > 0.2)
        {
            Ellipse(cr, cx + r * 0.2, cy + r * 0.1, r * 0.45, r * 0.5 * open);
            SetColour(cr, Hex(0xd93a00));
            cairo_fill(cr);
        }
        // Inner means towards the middle of the face, which is the right side of the left eye and
        // the left side of the right eye.
        double inner = i == 0 ? cx + r : cx - r;
        double outer = i == 0 ? cx - r : cx + r;
        cairo_move_to(cr, outer, cy - r * 1.3);
        // With anger 0 the brow is level at 1.3 r above the eye's centre; with 0.5 its inner end
        // drops to 0.8 r, giving a frown.
        cairo_line_to(cr, inner, cy - r * (1.3 - anger));
        Stroke(cr, w * 0.07, Hex(0x3a0a00));
    }
}

// A pick-up: a shiny soap bubble around its symbol.
void Bubble(cairo_t* cr, double w, double h, Rgb tint)
{
    // The margin of 2 leaves room for the rim, whose line of width 2 reaches 1 pixel outside the
    // circle. BubbleShine repeats this formula, so both have to change together.
    double r = std::min(w, h) / 2 - 2;
    // The small inner circle sits up and to the left of the centre, which moves the bright spot
    // there and makes the disc look round.
    cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.4, h * 0.35, r * 0.1, w / 2, h / 2, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 0.8, tint.r, tint.g, tint.b, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 1, tint.r, tint.g, tint.b, 0.7);
    Ellipse(cr, w / 2, h / 2, r, r);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Stroke(cr, 2, tint.Darker(0.4));
}

// Has to be called after the symbol is drawn, so the glint lies over it and the symbol seems to be
// inside the bubble. The path must be empty at the call, since cairo_arc joins its start to any
// current point with a line.
void BubbleShine(cairo_t* cr, double w, double h)
{
    double r = std::min(w, h) / 2 - 2;
    // With y pointing down, 1.1 to 1.45 pi is the upper left part of the circle, the same side as
    // the bright spot of Bubble.
    cairo_arc(cr, w / 2, h / 2, r * 0.78, M_PI * 1.1, M_PI * 1.45);
    Stroke(cr, r * 0.12, Rgb{1, 1, 1, 0.8});
}

// Adds six arms, 60 degrees apart, to a single path and strokes it once. That way a half
// transparent colour does not grow denser in the middle, where all the arms meet.
void Snowflake(cairo_t* cr, double cx, double cy, double r, Rgb c, double width)
{
    for (int i = 0; i < 6; ++i)
    {
        double a = i * M_PI / 3;
        double ex = cx + std::cos(a) * r;
        double ey = cy + std::sin(a) * r;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, ex, ey);
        // Two pairs of twigs leave the arm at about 46 degrees. The outer pair ends at 0.8 + 0.25
        // * cos(0.8), about 0.97 of the arm's length, so the arm's tip stays the farthest point.
        for (double f : {0.55, 0.8})
        {
            double bx = cx + std::cos(a) * r * f;
            double by = cy + std::sin(a) * r * f;
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + std::cos(a + 0.8) * r * 0.25, by + std::sin(a + 0.8) * r * 0.25);
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + std::cos(a - 0.8) * r * 0.25, by + std::sin(a - 0.8) * r * 0.25);
        }
    }
    Stroke(cr, width, c);
}

// Paints one of two pictures that enclose the fish, one behind and one in front. Both use the same
// inset and corner radius, so their edges line up when laid over each other.
void IceCube(cairo_t* cr, double w, double h, bool front)
{
    double m = w * 0.06;
    if (!front)
    {
        // The back faces: the cube's inside, seen through the fish.
        RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, w * 0.12);
        FillGradient(cr, Hex(0xbfeaff).WithAlpha(0.55), Hex(0x6fb8e8).WithAlpha(0.6), 0, h);
        cairo_move_to(cr, m, m + h * 0.2);
        cairo_line_to(cr, w * 0.3, m);
        cairo_move_to(cr, w - m, h - m - h * 0.2);
        cairo_line_to(cr, w * 0.7, h - m);
        Stroke(cr, 2, Hex(0xffffff).WithAlpha(0.6));
        return;
    }
    // The front face is filled at only a quarter opacity so that what lies behind stays visible;
    // the strong outline and the highlights carry the shape.
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, w * 0.12);
    SetColour(cr, Hex(0xdff6ff).WithAlpha(0.25));
    cairo_fill_preserve(cr);
    Stroke(cr, 3, Hex(0x3a86c0));
    cairo_move_to(cr, m * 2.5, h * 0.5);
    cairo_line_to(cr, m * 2.5, m * 2.5);
    cairo_line_to(cr, w * 0.5, m * 2.5);
    Stroke(cr, w * 0.05, Rgb{1, 1, 1, 0.85});
    cairo_move_to(cr, w * 0.62, h * 0.8);
    cairo_line_to(cr, w * 0.8, h * 0.62);
    Stroke(cr, w * 0.03, Rgb{1, 1, 1, 0.6});
}

void Frost(cairo_t* cr, double w, double h)
{
    cairo_rectangle(cr, 0, 0, w, h);
    SetColour(cr, Hex(0xe6f7ff).WithAlpha(0.55));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i)
    {
        // The differing second argument gives x, y and size separate values for one flake. Flakes
        // near a border may be cut off by the picture's edge.
        Snowflake(cr, w * Hash01(i, 1, 8), h * Hash01(i, 2, 8), w * (0.12 + 0.1 * Hash01(i, 3, 8)),
                  Hex(0xffffff).WithAlpha(0.9), 1.5);
    }
    // A line of width 2 centred 1 pixel in covers exactly the outer two pixels; on the border
    // itself half of it would be lost.
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    Stroke(cr, 2, Hex(0xffffff).WithAlpha(0.8));
}

// Here (x, y) is the middle of the spike's foot and angle its direction, clockwise from the right
// because y points down. The foot's corners lie at right angles to that direction, 0.18 of the
// length to each side.
void Spike(cairo_t* cr, double x, double y, double angle, double length)
{
    double bw = length * 0.18;
    double dx = std::cos(angle);
    double dy = std::sin(angle);
    cairo_move_to(cr, x - dy * bw, y + dx * bw);
    cairo_line_to(cr, x + dx * length, y + dy * length);
    cairo_line_to(cr, x + dy * bw, y - dx * bw);
    cairo_close_path(cr);
    // The gradient runs from foot to tip along the spike itself, so the tip is the bright end at
    // any angle.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + dx * length, y + dy * length);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.6, 0.68);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.97, 1.0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Stroke(cr, 1.5);
}

void SpikesBack(cairo_t* cr, double w, double h)
{
    for (int i = 0; i < 13; ++i)
    {
        // Thirteen spikes at 15 degree steps cover the upper half turn with both ends included.
        // The middle one, i = 6, starts at 0.62 h - 0.3 h and is 0.32 h long, so its tip just
        // reaches the top of the picture.
        double a = M_PI + i * M_PI / 12;
        Spike(cr, w / 2 + std::cos(a) * w * 0.22, h * 0.62 + std::sin(a) * h * 0.3, a, h * 0.32);
    }
    for (int i = 0; i < 5; ++i)
    {
        // The lower five fan out from 36 to 144 degrees, pointing down, with their feet on a much
        // flatter curve.
        double a = M_PI * (0.2 + 0.15 * i);
        Spike(cr, w / 2 + std::cos(a) * w * 0.25, h * 0.62 + std::sin(a) * h * 0.1, a, h * 0.3);
    }
}

void SpikesFront(cairo_t* cr, double w, double h, int variant)
{
    for (int i = 0; i < 6; ++i)
    {
        double y = h * (0.1 + 0.16 * i);
        // Neighbouring rows tilt in opposite directions, and the variant swaps which rows tilt up.
        // Variant 0 gives -0.25 and 0.25; variant 1 gives 0.35 and -0.15, so the two pictures
        // differ clearly when shown in turn.
        double a = (i % 2 == variant ? -0.25 : 0.25) + (variant == 1 ? 0.1 : 0);
        Spike(cr, w * 0.25, y, a, w * 0.7);
    }
}

void PinCushionIcon(cairo_t* cr, double w, double h)
{
    Bubble(cr, w, h, Hex(0xff6b8a));
    for (int i = 0; i < 5; ++i)
    {
        // The pins spread from 27 to 153 degrees above the horizontal; the minus sign turns them
        // upwards.
        double a = -M_PI * (0.15 + 0.175 * i);
        double x = w / 2 + std::cos(a) * w * 0.12;
        double y = h * 0.55 + std::sin(a) * h * 0.08;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * w * 0.22, y + std::sin(a) * h * 0.22);
        Stroke(cr, 1.5, Hex(0x8a95a5));
        Ellipse(cr, x + std::cos(a) * w * 0.24, y + std::sin(a) * h * 0.24, w * 0.045, w * 0.045);
        SetColour(cr, i % 2 == 0 ? Hex(0xffd23f) : Hex(0x4f8dff));
        cairo_fill(cr);
    }
    // The cushion is painted after the pins and hides their lower ends, which makes them look
    // stuck in.
    Ellipse(cr, w / 2, h * 0.6, w * 0.26, h * 0.16);
    FillOutlined(cr, Hex(0xff6b6b), Hex(0xc42a2a), h * 0.45, h * 0.75, 1.5);
    BubbleShine(cr, w, h);
}

// The box may be taller than wide or the reverse: the icon passes an upright one and Mouth a wide
// one. Bands and shading are laid out by height in both cases, while corners and outline follow
// the width.
void DynamiteStick(cairo_t* cr, double x, double y, double w, double h)
{
    RoundedRect(cr, x, y, w, h, w * 0.25);
    FillOutlined(cr, Hex(0xff4a3a), Hex(0xb81e14), y, y + h, std::max(1.5, w * 0.08));
    cairo_rectangle(cr, x, y + h * 0.25, w, h * 0.1);
    cairo_rectangle(cr, x, y + h * 0.65, w, h * 0.1);
    SetColour(cr, Hex(0x2b1d16).WithAlpha(0.7));
    cairo_fill(cr);
    RoundedRect(cr, x + w * 0.15, y + h * 0.05, w * 0.2, h * 0.9, w * 0.1);
    SetColour(cr, Rgb{1, 1, 1, 0.3});
    cairo_fill(cr);
}

void Spark(cairo_t* cr, double cx, double cy, double r)
{
    StarPath(cr, cx, cy, r, r * 0.4, 8, 0);
    SetColour(cr, Hex(0xffe066));
    cairo_fill_preserve(cr);
    Stroke(cr, 1, Hex(0xff7a1a));
    Ellipse(cr, cx, cy, r * 0.3, r * 0.3);
    SetColour(cr, Hex(0xffffff));
    cairo_fill(cr);
}

void Mouth(cairo_t* cr, double w, double h, int frame)
{
    // A stick held crosswise; the fuse burns down frame by frame.
    DynamiteStick(cr, w * 0.05, h * 0.4, w * 0.75, h * 0.45);
    // The fuse gets shorter by 0.09 h per frame: 0.35, 0.26, 0.17. In a picture 40 high the spark
    // thus moves down from y = 4 to 7.6 and 11.2.
    double fuse = 0.35 - frame * 0.09;
    cairo_move_to(cr, w * 0.8, h * 0.55);
    // The last control point moves together with the end, so the fuse keeps its slant at the tip
    // while it shortens.
    cairo_curve_to(cr, w * 0.9, h * 0.5, w * 0.85, h * (0.5 - fuse), w * 0.92, h * (0.45 - fuse));
    Stroke(cr, 2, Hex(0x4a3a2a));
    Spark(cr, w * 0.92, h * (0.45 - fuse), h * 0.18);
}

void DynamiteIcon(cairo_t* cr, double w, double h)
{
    DynamiteStick(cr, w * 0.18, h * 0.2, w * 0.64, h * 0.78);
    cairo_move_to(cr, w * 0.5, h * 0.2);
    cairo_curve_to(cr, w * 0.5, h * 0.1, w * 0.7, h * 0.1, w * 0.65, h * 0.03);
    Stroke(cr, 2, Hex(0x4a3a2a));
}

void Flash(cairo_t* cr, double w, double h)
{
    // The opacity falls to 0 at half the width, so the glow fades out before the corners and shows
    // no square edge.
    PaintRadial(cr, w / 2, h / 2, 0, w / 2, h / 2, w / 2,
                {{0, {1, 1, 1, 1}}, {0.4, {1, 0.95, 0.6, 0.8}}, {1, {1, 0.7, 0.2, 0}}});
}

void TailIcon(cairo_t* cr, double w, double h)
{
    Bubble(cr, w, h, Hex(0xffb347));
    cairo_move_to(cr, w * 0.72, h * 0.42);
    cairo_curve_to(cr, w * 0.5, h * 0.4, w * 0.35, h * 0.2, w * 0.25, h * 0.25);
    // The control points pull the tail's rear edge inwards to about 0.3 w, making the notch
    // between its two tips.
    cairo_curve_to(cr, w * 0.32, h * 0.4, w * 0.32, h * 0.6, w * 0.25, h * 0.75);
    cairo_curve_to(cr, w * 0.35, h * 0.8, w * 0.5, h * 0.6, w * 0.72, h * 0.58);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xffc44d), Hex(0xf0621c), h * 0.25, h * 0.75, 2);
    BubbleShine(cr, w, h);
}

void Hand(cairo_t* cr, double w, double h, bool closed)
{
    // The top 27 % is the sleeve, the same on every row, so it can be stretched upwards.
    double cut = h * 0.27184466;
    cairo_rectangle(cr, w * 0.3, 0, w * 0.4, cut + 2);
    // Both gradient colours are equal and the outline width is 0: shading or a line across the
    // sleeve would break the rule that all its rows look the same. The two sides are stroked on
    // their own below.
    FillOutlined(cr, Hex(0x5aa0ff), Hex(0x5aa0ff), 0, cut, 0);
    cairo_move_to(cr, w * 0.3, 0);
    cairo_line_to(cr, w * 0.3, cut);
    cairo_move_to(cr, w * 0.7, 0);
    cairo_line_to(cr, w * 0.7, cut);
    Stroke(cr, 4);
    // The cuff starts 4 pixels above the cut and covers the sleeve's lower end, which runs 2
    // pixels past it.
    RoundedRect(cr, w * 0.27, cut - 4, w * 0.46, h * 0.1, 8);
    FillOutlined(cr, Hex(0xffffff), Hex(0xdde6f2), cut, cut + h * 0.1, 4);
    // Palm and fingers, pointing down.
    double top = cut + h * 0.08;
    Rgb skin = Hex(0xffd9b8);
    Rgb skinDark = Hex(0xf0b48a);
    RoundedRect(cr, w * 0.3, top, w * 0.4, h * 0.32, 18);
    FillOutlined(cr, skin, skinDark, top, top + h * 0.32, 4);
    for (int i = 0; i < 4; ++i)
    {
        // Fingers are 0.09 w wide at steps of 0.1 w, leaving a narrow gap; the last one ends at
        // 0.7 w, level with the palm's right side.
        double x = w * (0.31 + i * 0.1);
        // On the open hand the middle fingers are longer: 0.225 h for i = 1 and 2 against 0.195 h
        // for the outer two. Closed, all are 0.12 h, of which only 0.06 h shows below the palm.
        double len = closed ? h * 0.12 : h * (0.24 - std::abs(i - 1.5) * 0.03);
        RoundedRect(cr, x, top + h * 0.26, w * 0.09, len, w * 0.045);
        FillOutlined(cr, skin, skinDark, top, top + h * 0.6, 3.5);
    }
    // Thumb.
    cairo_save(cr);
    // Moving the origin to the thumb's root makes it turn about that point. It swings out to the
    // lower left, by about 52 degrees open and 29 closed, and the saved state keeps this turn away
    // from later drawing.
    cairo_translate(cr, w * 0.3, top + h * 0.14);
    cairo_rotate(cr, closed ? 0.5 : 0.9);
    RoundedRect(cr, -w * 0.05, 0, w * 0.1, h * 0.2, w * 0.05);
    FillOutlined(cr, skin, skinDark, 0, h * 0.2, 3.5);
    cairo_restore(cr);
}

void Arrow(cairo_t* cr, double w, double h)
{
    // Points right, its tip at the right middle.
    cairo_move_to(cr, w - 3, h / 2);
    cairo_line_to(cr, w * 0.5, 4);
    cairo_line_to(cr, w * 0.5, h * 0.3);
    cairo_line_to(cr, 4, h * 0.3);
    cairo_line_to(cr, 4, h * 0.7);
    cairo_line_to(cr, w * 0.5, h * 0.7);
    cairo_line_to(cr, w * 0.5, h - 4);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xffe45a), Hex(0xff9a1a), 0, h, 5);
    cairo_move_to(cr, 12, h * 0.38);
    cairo_line_to(cr, w * 0.55, h * 0.38);
    Stroke(cr, 5, Rgb{1, 1, 1, 0.6});
}

void Ring(cairo_t* cr, double w, double h)
{
    // The inset of 6 holds the white line, which reaches 4.5 outwards. The yellow line of width 4
    // on the same ellipse then leaves 2.5 pixels of white on either side.
    Ellipse(cr, w / 2, h / 2, w / 2 - 6, h / 2 - 6);
    Stroke(cr, 9, Hex(0xffffff).WithAlpha(0.95));
    Ellipse(cr, w / 2, h / 2, w / 2 - 6, h / 2 - 6);
    Stroke(cr, 4, Hex(0xffd23f));
}

} // namespace

// Builds the list of names, sizes and painters without drawing anything itself. The painters are
// stored and outlive the loops, so each captures its loop values by copy; a reference would
// dangle. Names count from 1 while the painters get an index from 0.
SpriteList PowerUpSprites()
{
    SpriteList list;
    for (int i = 0; i < 8; ++i)
    {
        list.push_back({"Powerups/Fire/fish_fire_0" + std::to_string(i + 1), 96, 148,
                        [i](cairo_t* cr, double w, double h) { FishFire(cr, w, h, i); }});
    }
    for (int i = 0; i < 5; ++i)
    {
        // The eyes close step by step, 1, 0.82, 0.64, 0.46, 0.28, while the frown deepens from 0.4
        // to 0.8.
        double open = 1 - i * 0.18;
        list.push_back({"Powerups/Fire/eyes_pull" + std::to_string(i + 1), 78, 92,
                        [open, i](cairo_t* cr, double w, double h)
                        { FireEyes(cr, w, h, open, 0.4 + i * 0.1, false); }});
    }
    list.push_back({"Powerups/Fire/eyes_idle", 78, 92,
                    [](cairo_t* cr, double w, double h) { FireEyes(cr, w, h, 1, 0.5, false); }});
    list.push_back({"Powerups/Fire/eyes_blink", 78, 92,
                    [](cairo_t* cr, double w, double h) { FireEyes(cr, w, h, 0.08, 0.5, false); }});
    list.push_back({"Powerups/Fire/eyes_hit1", 78, 92,
                    [](cairo_t* cr, double w, double h) { FireEyes(cr, w, h, 1, 0, true); }});
    // A negative anger lifts the inner brow ends to 1.6 r and 1.3 opens the eyes beyond normal,
    // for a startled look.
    list.push_back({"Powerups/Fire/eyes_hit2", 78, 92,
                    [](cairo_t* cr, double w, double h) { FireEyes(cr, w, h, 1.3, -0.3, false); }});
    for (int i = 0; i < 4; ++i)
    {
        list.push_back(
            {"Powerups/Fire/fire_element" + std::to_string(i + 1), 66, 99,
             [i](cairo_t* cr, double w, double h)
             { Flames(cr, w / 2, h * 0.96, w * 0.9, h * (0.9 + 0.05 * (i % 2)), i * 1.6, true); }});
    }
    for (int i = 0; i < 4; ++i)
    {
        list.push_back({"Powerups/Fire/icon" + std::to_string(i + 1), 64, 64,
                        [i](cairo_t* cr, double w, double h)
                        {
                            Bubble(cr, w, h, Hex(0xff8a3c));
                            Flames(cr, w / 2, h * 0.8, w * 0.5, h * 0.6, i * M_PI / 2, true);
                            BubbleShine(cr, w, h);
                        }});
    }
    list.push_back({"Powerups/Ice/icecube_behind", 120, 120,
                    [](cairo_t* cr, double w, double h) { IceCube(cr, w, h, false); }});
    list.push_back({"Powerups/Ice/icecube_front", 120, 120,
                    [](cairo_t* cr, double w, double h) { IceCube(cr, w, h, true); }});
    list.push_back({"Powerups/Ice/frost", 64, 64, Frost});
    list.push_back({"Powerups/Ice/icon", 64, 64,
                    [](cairo_t* cr, double w, double h)
                    {
                        Bubble(cr, w, h, Hex(0x6fc8ff));
                        // The thick dark flake goes first; the thinner light one on top leaves
                        // about 1.25 pixels of it showing as an outline.
                        Snowflake(cr, w / 2, h / 2, w * 0.3, OutlineColour(), 5);
                        Snowflake(cr, w / 2, h / 2, w * 0.3, Hex(0xe6f7ff), 2.5);
                        BubbleShine(cr, w, h);
                    }});
    list.push_back({"Powerups/PinCushion/spikes_back", 200, 160, SpikesBack});
    list.push_back({"Powerups/PinCushion/spikes_front1", 120, 170,
                    [](cairo_t* cr, double w, double h) { SpikesFront(cr, w, h, 0); }});
    list.push_back({"Powerups/PinCushion/spikes_front2", 120, 170,
                    [](cairo_t* cr, double w, double h) { SpikesFront(cr, w, h, 1); }});
    list.push_back({"Powerups/PinCushion/icon", 64, 64, PinCushionIcon});
    for (int i = 0; i < 3; ++i)
    {
        list.push_back({"Powerups/Dynamite/mouth" + std::to_string(i + 1), 52, 40,
                        [i](cairo_t* cr, double w, double h) { Mouth(cr, w, h, i); }});
    }
    list.push_back({"Powerups/Dynamite/flash", 64, 64, Flash});
    list.push_back({"Powerups/Dynamite/icon", 48, 113, DynamiteIcon});
    for (int i = 0; i < 3; ++i)
    {
        list.push_back({"Powerups/Dynamite/flame" + std::to_string(i + 1), 32, 48,
                        [i](cairo_t* cr, double w, double h)
                        {
                            // Anchored at its bottom middle, on the fuse's end.
                            Flames(cr, w / 2, h, w * 0.8, h * (0.8 + 0.1 * i), i * 2.1, false);
                        }});
    }
    list.push_back({"Powerups/Tail/icon", 64, 64, TailIcon});
    list.push_back(
        {"Hand/hand_01", 160, 160, [](cairo_t* cr, double w, double h) { Hand(cr, w, h, false); }});
    list.push_back(
        {"Hand/hand_02", 160, 160, [](cairo_t* cr, double w, double h) { Hand(cr, w, h, true); }});
    list.push_back({"Help/arrow", 127, 101, Arrow});
    list.push_back({"Help/ring", 64, 64, Ring});
    return list;
}

} // namespace assetgen

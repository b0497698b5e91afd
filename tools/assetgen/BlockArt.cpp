// Blocks of paper, wood and metal in three damage frames, letter cubes, table boards,
// pegs, screws and kitchen furniture.

#include "Families.h"
#include "Paint.h"

#include <cmath>
#include <string>

namespace assetgen
{

namespace
{

// The block's outline; the most damaged frame has a corner knocked off.
void BlockPath(cairo_t* cr, double w, double h, double inset, int damage, int seed)
{
    // `inset` keeps the path that far inside the picture, so a stroke twice as wide just reaches
    // the picture's edge. Size, damage and seed alone decide the shape, which lets the fill and
    // the later outline follow the same path.
    double x0 = inset;
    double y0 = inset;
    double x1 = w - inset;
    double y1 = h - inset;
    double r = std::min(w, h) * 0.08;
    if (damage < 3)
    {
        RoundedRect(cr, x0, y0, x1 - x0, y1 - y0, r);
        return;
    }
    // The missing corner takes 32% of the shorter side along both edges, 12.8 pixels on a 40 x 40
    // block. An even seed removes the top left corner and an odd one the bottom right. The other
    // three corners become straight cuts instead of curves.
    double c = std::min(w, h) * 0.32;
    bool left = seed % 2 == 0;
    cairo_new_sub_path(cr);
    if (left)
    {
        cairo_move_to(cr, x0 + c, y0);
        cairo_line_to(cr, x1 - r, y0);
        cairo_line_to(cr, x1, y0 + r);
        cairo_line_to(cr, x1, y1 - r);
        cairo_line_to(cr, x1 - r, y1);
        cairo_line_to(cr, x0 + r, y1);
        cairo_line_to(cr, x0, y1 - r);
        cairo_line_to(cr, x0, y0 + c);
        // Two points inside the corner make the break jagged. With c = 12.8 they lie 5.76 right
        // and 8.96 down, then 7.68 right and 3.84 down from the missing corner; closing the path
        // adds the last edge.
        cairo_line_to(cr, x0 + c * 0.45, y0 + c * 0.7);
        cairo_line_to(cr, x0 + c * 0.6, y0 + c * 0.3);
    }
    else
    {
        cairo_move_to(cr, x0 + r, y0);
        cairo_line_to(cr, x1 - r, y0);
        cairo_line_to(cr, x1, y0 + r);
        cairo_line_to(cr, x1, y1 - c);
        cairo_line_to(cr, x1 - c * 0.35, y1 - c * 0.55);
        cairo_line_to(cr, x1 - c * 0.7, y1 - c * 0.4);
        cairo_line_to(cr, x1 - c, y1);
        cairo_line_to(cr, x0 + r, y1);
        cairo_line_to(cr, x0, y1 - r);
        cairo_line_to(cr, x0, y0 + r);
    }
    cairo_close_path(cr);
}

// Clips to the block's outline and fills it with a gradient from `top` to `bottom`; the caller
// draws the material's marks inside and restores the clip.
void FillBlock(cairo_t* cr, double w, double h, int damage, int seed, Rgb top, Rgb bottom)
{
    // The caller must call cairo_save first, because the clip stays until cairo_restore drops it.
    // The clip runs along the middle of the later outline, which then covers the clipped edge.
    BlockPath(cr, w, h, OutlineWidth(std::min(w, h)) / 2, damage, seed);
    cairo_clip_preserve(cr);
    FillGradient(cr, top, bottom, 0, h);
}

// The dark outline drawn last around a block.
void OutlineBlock(cairo_t* cr, double w, double h, int damage, int seed)
{
    // Call this after the clip is restored: the stroke is centred on the path, so the clip would
    // cut away its outer half. Size, damage and seed must be those given to FillBlock, or the line
    // leaves the filled edge.
    double line = OutlineWidth(std::min(w, h));
    BlockPath(cr, w, h, line / 2, damage, seed);
    SetColour(cr, OutlineColour());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// Zig-zag cracks from the edges inward; more and longer with more damage.
void Cracks(cairo_t* cr, double w, double h, int damage, int seed, Rgb colour, double line)
{
    if (damage < 2)
    {
        return;
    }
    int count = damage == 2 ? 2 : 4;
    for (int k = 0; k < count; ++k)
    {
        // Damage takes no part in the hash, so the first two cracks of frame 3 start where those
        // of frame 2 do and reach further in.
        double t = Hash01(k, seed, 7);
        // Edge 0 is left, 1 right, 2 top and 3 bottom, and successive cracks take successive
        // edges. Seed 1 gives right and top at damage 2, and adds bottom and left at damage 3.
        int edge = (k + seed) % 4;
        double x = edge == 0 ? 0 : edge == 1 ? w : t * w;
        double y = edge == 2 ? 0 : edge == 3 ? h : t * h;
        double dx = (w / 2 - x);
        double dy = (h / 2 - y);
        double len = (damage == 2 ? 0.45 : 0.75);
        cairo_move_to(cr, x, y);
        int steps = 5;
        for (int i = 1; i <= steps; ++i)
        {
            // A crack heads for the centre and stops at 45% or 75% of the way. Its joints are
            // pushed off that line by up to an eighth of the shorter side, 5 pixels at 40; x and y
            // get the same push, so it is diagonal.
            double f = len * i / steps;
            double jitter = (Hash01(i, k, seed) - 0.5) * std::min(w, h) * 0.25;
            cairo_line_to(cr, x + dx * f + jitter * (dy != 0 ? 1 : 0),
                          y + dy * f + jitter * (dx != 0 ? 1 : 0));
        }
        SetColour(cr, colour);
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr);
    }
}

// Fill, ruling, crumples and cracks are drawn inside the clip, the fold and the outline after it
// is gone. The seed places the crumples and cracks, so the frames of one size must share it to
// look like the same sheet.
void Paper(cairo_t* cr, double w, double h, int damage, int seed)
{
    double line = OutlineWidth(std::min(w, h));
    cairo_save(cr);
    FillBlock(cr, w, h, damage, seed, Hex(0xfffbea), Hex(0xf1e6c4));
    // Ruled lines and a margin, like a page of an exercise book.
    cairo_set_line_width(cr, 1);
    SetColour(cr, Hex(0x8fb8e8));
    for (double y = 9; y < h - 3; y += 9)
    {
        // The half pixel centres a line of width 1 on a pixel row, where it stays sharp instead of
        // spreading over two. With a height of 40, y takes the values 9, 18, 27 and 36.
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, w, y + 0.5);
    }
    cairo_stroke(cr);
    SetColour(cr, Hex(0xe88a8a));
    // The margin sits at 22% of the width but no further in than 12 pixels: 8.8 on a block 40
    // wide, 12 on one 80 wide, where 22% would be 17.6.
    cairo_move_to(cr, std::min(w * 0.22, 12.0) + 0.5, 0);
    cairo_line_to(cr, std::min(w * 0.22, 12.0) + 0.5, h);
    cairo_stroke(cr);
    // Crumples.
    for (int k = 0; k < damage * 3 - 3; ++k)
    {
        // Damage 1, 2 and 3 give 0, 3 and 6 creases. One near the edge may run past the block,
        // where the clip cuts it.
        double x = Hash01(k, seed, 3) * w;
        double y = Hash01(k, seed, 4) * h;
        double s = std::min(w, h) * 0.3;
        cairo_move_to(cr, x - s / 2, y);
        cairo_line_to(cr, x, y - s / 3);
        cairo_line_to(cr, x + s / 2, y + s / 4);
        SetColour(cr, Hex(0xc9b98f));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    Cracks(cr, w, h, damage, seed, Hex(0x9c8a60), 1.6);
    cairo_restore(cr);
    // Folded corner.
    double f = std::min(w, h) * 0.28;
    // The fold uses the top right corner, which BlockPath leaves in place for even and odd seeds
    // alike, so it does not collide with the broken corner.
    cairo_move_to(cr, w - line / 2 - f, line / 2);
    cairo_line_to(cr, w - line / 2, line / 2 + f);
    cairo_line_to(cr, w - line / 2 - f, line / 2 + f);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xe6d7ad), Hex(0xd4c291), 0, f, line * 0.6);
    OutlineBlock(cr, w, h, damage, seed);
}

// Serves the wood blocks and, in other colours, the body of the letter cubes. Grain and knot
// depend on size and seed but not on damage, so they stay put while cracks are added from frame to
// frame.
void Wood(cairo_t* cr, double w, double h, int damage, int seed, Rgb light, Rgb dark)
{
    double line = OutlineWidth(std::min(w, h));
    cairo_save(cr);
    FillBlock(cr, w, h, damage, seed, light, dark);
    // A square block counts as horizontal. The grain is worked out as a distance along the long
    // side and one across it, then turned into x and y, so one loop serves both directions.
    bool vertical = h > w;
    double along = vertical ? h : w;
    double across = vertical ? w : h;
    // Wavy grain running along the long side.
    SetColour(cr, dark.Darker(0.25).WithAlpha(0.55));
    cairo_set_line_width(cr, 1.3);
    for (double c = across * 0.18; c < across; c += across * 0.22)
    {
        double phase = Hash01(static_cast<int>(c), seed, 1) * 6;
        for (double a = 0; a <= along; a += 4)
        {
            // One and a half waves fit the length whatever it is, so a longer block has stretched
            // waves, not more of them. The swing is 5% of the short side, 2 pixels at 40, and the
            // hashed phase keeps the strands from running in step.
            double off = std::sin(a / along * 6.28 * 1.5 + phase) * across * 0.05;
            double x = vertical ? c + off : a;
            double y = vertical ? a : c + off;
            if (a == 0)
            {
                cairo_move_to(cr, x, y);
            }
            else
            {
                cairo_line_to(cr, x, y);
            }
        }
        cairo_stroke(cr);
    }
    // A knot.
    double kx = vertical ? w * 0.6 : w * (0.3 + 0.4 * Hash01(seed, 2, 2));
    double ky = vertical ? h * (0.3 + 0.4 * Hash01(seed, 3, 2)) : h * 0.55;
    Ellipse(cr, kx, ky, across * 0.12, across * 0.08);
    SetColour(cr, dark.Darker(0.3));
    cairo_fill(cr);
    // Bevel.
    RoundedRect(cr, line * 1.5, line * 1.5, w - line * 3, h - line * 3, std::min(w, h) * 0.06);
    SetColour(cr, light.Lighter(0.35).WithAlpha(0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Cracks(cr, w, h, damage, seed, dark.Darker(0.55), 2.0);
    cairo_restore(cr);
    OutlineBlock(cr, w, h, damage, seed);
}

// The gradient spans the rivet's own height rather than the block's, so rivets at the top and
// bottom are shaded alike.
void Rivet(cairo_t* cr, double x, double y, double r)
{
    Ellipse(cr, x, y, r, r);
    FillOutlined(cr, Hex(0xf2f5fa), Hex(0x8a95a8), y - r, y + r, 1);
}

// The rivets, dents and cracks are drawn inside the clip, so the frame with a missing corner loses
// the rivet there as well. Gloss and outline follow once the clip is gone.
void Metal(cairo_t* cr, double w, double h, int damage, int seed)
{
    cairo_save(cr);
    FillBlock(cr, w, h, damage, seed, Hex(0xc9d3e0), Hex(0x7d8aa0));
    // Brushed stripes and an inner plate.
    bool vertical = h > w;
    SetColour(cr, Rgb{1, 1, 1, 0.12});
    cairo_set_line_width(cr, 1);
    for (double c = 2; c < (vertical ? w : h); c += 3)
    {
        if (vertical)
        {
            cairo_move_to(cr, c + 0.5, 0);
            cairo_line_to(cr, c + 0.5, h);
        }
        else
        {
            cairo_move_to(cr, 0, c + 0.5);
            cairo_line_to(cr, w, c + 0.5);
        }
    }
    cairo_stroke(cr);
    // With a shorter side of 40, m is 8.8: the plate is set in by that much and the rivets sit at
    // 4.4, halfway across the frame around it. The floor of 2 keeps rivets visible on sides below
    // about 29 pixels.
    double m = std::min(w, h) * 0.22;
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, m * 0.4);
    SetColour(cr, Hex(0x5f6b80).WithAlpha(0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    double rr = std::max(2.0, std::min(w, h) * 0.07);
    double ri = m * 0.5;
    Rivet(cr, ri, ri, rr);
    Rivet(cr, w - ri, ri, rr);
    Rivet(cr, ri, h - ri, rr);
    Rivet(cr, w - ri, h - ri, rr);
    // Dents.
    for (int k = 0; k < (damage - 1) * 2; ++k)
    {
        // Damage 1, 2 and 3 give 0, 2 and 4 dents, with centres kept to the middle 60% of the
        // width and height.
        double x = (0.2 + 0.6 * Hash01(k, seed, 5)) * w;
        double y = (0.2 + 0.6 * Hash01(k, seed, 6)) * h;
        double r = std::min(w, h) * 0.16;
        Ellipse(cr, x, y, r, r * 0.7);
        SetColour(cr, Hex(0x4c566a).WithAlpha(0.45));
        cairo_fill(cr);
        Ellipse(cr, x - r * 0.2, y - r * 0.2, r * 0.5, r * 0.3);
        SetColour(cr, Rgb{1, 1, 1, 0.35});
        cairo_fill(cr);
    }
    Cracks(cr, w, h, damage, seed, Hex(0x3a4152), 1.6);
    cairo_restore(cr);
    Gloss(cr, 0, 0, w, h * 0.7, 0.2);
    OutlineBlock(cr, w, h, damage, seed);
}

// Specks are placed by seed and not by damage, so they keep their places in the three frames while
// the cracks grow. The clip trims those that reach over the edge.
void Stone(cairo_t* cr, double w, double h, int damage, int seed)
{
    cairo_save(cr);
    FillBlock(cr, w, h, damage, seed, Hex(0xb7b2aa), Hex(0x847e76));
    for (int k = 0; k < 14; ++k)
    {
        Ellipse(cr, Hash01(k, 1, seed) * w, Hash01(k, 2, seed) * h, 2, 1.5);
        SetColour(cr, Hex(0x5e5952).WithAlpha(0.6));
        cairo_fill(cr);
    }
    Cracks(cr, w, h, damage, seed, Hex(0x3e3a35), 1.6);
    cairo_restore(cr);
    Gloss(cr, 0, 0, w, h, 0.18);
    OutlineBlock(cr, w, h, damage, seed);
}

// The wood is drawn at damage 1, so the cube has neither cracks nor a broken corner; CrackOverlay
// draws its damage as separate pictures of the same size. The margin comes from the width for both
// directions, which expects a square picture.
void LetterCube(cairo_t* cr, double w, double h, const char* letter, Rgb colour)
{
    Wood(cr, w, h, 1, 3, Hex(0xf3c27a), Hex(0xd08e45));
    double m = w * 0.16;
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, w * 0.1);
    FillOutlined(cr, colour.Lighter(0.25), colour.Darker(0.15), m, h - m, 2);
    CentredText(cr, letter, w / 2, h / 2 + 1, h * 0.5, Hex(0xfff8e8), 3);
}

void CrackOverlay(cairo_t* cr, double w, double h, int damage)
{
    Cracks(cr, w, h, damage, 11, Hex(0x4a2a12), 3);
    Cracks(cr, w, h, damage, 11, Hex(0xf8d9a8).WithAlpha(0.6), 1);
}

// A table board, drawn horizontally; vertical boards are the same picture turned.
void Board(cairo_t* cr, double w, double h, int style)
{
    double line = OutlineWidth(h);
    RoundedRect(cr, line / 2, line / 2, w - line, h - line, h * 0.25);
    if (style == 0)
    {
        // Playroom: painted in stripes of bright colours.
        cairo_save(cr);
        cairo_clip_preserve(cr);
        FillGradient(cr, Hex(0xff8a5c), Hex(0xe0562e), 0, h);
        const uint32_t colours[] = {0x5cc8ff, 0xffd54a, 0x7ddc6a};
        for (int i = 0; i < 6; ++i)
        {
            // Six stripes start at 8%, 24% and so on up to 88% of the length. On a 240 pixel board
            // the first runs from 19.2 to 31.2.
            double x = w * (0.08 + i * 0.16);
            cairo_rectangle(cr, x, 0, w * 0.05, h);
            SetColour(cr, Hex(colours[i % 3]).WithAlpha(0.85));
            cairo_fill(cr);
        }
        cairo_restore(cr);
        Gloss(cr, 0, 0, w, h, 0.3);
    }
    else if (style == 1)
    {
        cairo_save(cr);
        cairo_clip_preserve(cr);
        FillGradient(cr, Hex(0xa0643a), Hex(0x6a3c1e), 0, h);
        SetColour(cr, Hex(0x4a2610).WithAlpha(0.5));
        cairo_set_line_width(cr, 1.2);
        for (double y = h * 0.25; y < h; y += h * 0.25)
        {
            cairo_move_to(cr, 0, y);
            cairo_curve_to(cr, w * 0.3, y - 3, w * 0.6, y + 3, w, y);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        Gloss(cr, 0, 0, w, h, 0.25);
    }
    else
    {
        // Kitchen: a white worktop with a steel edge.
        cairo_save(cr);
        cairo_clip_preserve(cr);
        FillGradient(cr, Hex(0xf7f7f2), Hex(0xd5d8d6), 0, h);
        // The steel edge is painted over the lower 38% of the white fill, with a gradient of its
        // own that starts at the seam.
        cairo_rectangle(cr, 0, h * 0.62, w, h * 0.38);
        FillGradient(cr, Hex(0xc3ccd6), Hex(0x8894a3), h * 0.62, h);
        cairo_restore(cr);
    }
    // cairo_save does not keep the path, and the drawing above has used it up, so the outline is
    // built again. It is stroked without the clip, which would cut off its outer half.
    RoundedRect(cr, line / 2, line / 2, w - line, h - line, h * 0.25);
    SetColour(cr, OutlineColour());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// w and h are the size of the upright picture, so Board gets them swapped. The turn maps (x, y) to
// (-y, x), left of the picture, and the shift by the width brings it back: at 40 x 240 the board's
// (0, 0) lands on (40, 0) and (240, 40) on (0, 240). The board's top edge ends up on the right.
Sprite Turned(const std::string& name, int w, int h, int style)
{
    return {name, w, h,
            [style](cairo_t* cr, double sw, double sh)
            {
                cairo_translate(cr, sw, 0);
                cairo_rotate(cr, M_PI / 2);
                Board(cr, sh, sw, style);
            }};
}

void Peg(cairo_t* cr, double w, double h)
{
    // A push pin: round head up left, needle ending at the anchor point.
    double tipX = w * 0.68;
    double tipY = h * 0.77;
    cairo_move_to(cr, w * 0.36, h * 0.42);
    cairo_line_to(cr, tipX, tipY);
    SetColour(cr, Hex(0x9aa3ad));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The head is drawn after the needle so that it hides the needle's upper end.
    Ellipse(cr, w * 0.34, h * 0.38, w * 0.28, h * 0.32);
    FillOutlined(cr, Hex(0xff6b6b), Hex(0xc42a2a), 0, h * 0.7, 2);
    Ellipse(cr, w * 0.27, h * 0.26, w * 0.09, h * 0.08);
    SetColour(cr, Rgb{1, 1, 1, 0.7});
    cairo_fill(cr);
}

// The head is 1.5 pixels smaller than the picture on each side, which leaves room for its outline.
// With `cross` the second bar joins the same path and one stroke draws both.
void Screw(cairo_t* cr, double w, double h, bool cross)
{
    Ellipse(cr, w / 2, h / 2, w / 2 - 1.5, h / 2 - 1.5);
    FillOutlined(cr, Hex(0xe8edf3), Hex(0x8995a5), 0, h, 1.5);
    SetColour(cr, Hex(0x3d4452));
    cairo_set_line_width(cr, w * 0.12);
    cairo_move_to(cr, w * 0.28, h * 0.5);
    cairo_line_to(cr, w * 0.72, h * 0.5);
    if (cross)
    {
        cairo_move_to(cr, w * 0.5, h * 0.28);
        cairo_line_to(cr, w * 0.5, h * 0.72);
    }
    cairo_stroke(cr);
}

void Cupboard(cairo_t* cr, double w, double h)
{
    double line = OutlineWidth(std::min(w, h));
    RoundedRect(cr, line / 2, line / 2, w - line, h - line, 6);
    FillOutlined(cr, Hex(0x9fd3c7), Hex(0x6fae9f), 0, h, line);
    double m = w * 0.06;
    // Three margins, left, middle and right, leave the rest to two doors. At 192 wide m is 11.52
    // and a door 78.72, so the doors start at 11.52 and 101.76.
    double dw = (w - 3 * m) / 2;
    for (int i = 0; i < 2; ++i)
    {
        RoundedRect(cr, m + i * (dw + m), m, dw, h - 2 * m, 5);
        FillOutlined(cr, Hex(0xb9e4da), Hex(0x86c2b3), m, h - m, 2);
        RoundedRect(cr, m + i * (dw + m) + dw * 0.15, m + h * 0.1, dw * 0.7, h - 2 * m - h * 0.2,
                    4);
        SetColour(cr, Hex(0x5e9a8c).WithAlpha(0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void Handle(cairo_t* cr, double w, double h)
{
    RoundedRect(cr, 1, 1, w - 2, h - 2, h / 2);
    FillOutlined(cr, Hex(0xf1f4f8), Hex(0x8b96a6), 0, h, 1.5);
}

void Stove(cairo_t* cr, double w, double h)
{
    double line = OutlineWidth(w);
    RoundedRect(cr, line / 2, h * 0.08, w - line, h * 0.92 - line / 2, 8);
    FillOutlined(cr, Hex(0xfdfdfb), Hex(0xd7dbe0), 0, h, line);
    // Hob and knobs.
    cairo_rectangle(cr, line / 2, h * 0.02, w - line, h * 0.09);
    FillOutlined(cr, Hex(0x4a4f5a), Hex(0x2c3038), 0, h * 0.1, line * 0.7);
    for (int i = 0; i < 4; ++i)
    {
        // Both radii come from the width, so the knobs stay round even if the picture is not
        // square.
        Ellipse(cr, w * (0.2 + i * 0.2), h * 0.2, w * 0.045, w * 0.045);
        FillOutlined(cr, Hex(0xff9b5c), Hex(0xd8612a), 0, h * 0.25, 1.5);
    }
    // Oven window.
    RoundedRect(cr, w * 0.12, h * 0.32, w * 0.76, h * 0.56, 10);
    FillOutlined(cr, Hex(0x5a6270), Hex(0x272b33), h * 0.32, h * 0.88, line * 0.8);
    RoundedRect(cr, w * 0.2, h * 0.38, w * 0.25, h * 0.12, 5);
    SetColour(cr, Rgb{1, 1, 1, 0.25});
    cairo_fill(cr);
    cairo_rectangle(cr, w * 0.25, h * 0.27, w * 0.5, h * 0.025);
    SetColour(cr, Hex(0x9aa3ad));
    cairo_fill(cr);
}

void Fridge(cairo_t* cr, double w, double h)
{
    double line = OutlineWidth(w);
    RoundedRect(cr, line / 2, line / 2, w - line, h - line, w * 0.12);
    FillOutlined(cr, Hex(0xf4fbff), Hex(0xc6d6e2), 0, h, line);
    cairo_move_to(cr, line, h * 0.36);
    cairo_line_to(cr, w - line, h * 0.36);
    SetColour(cr, OutlineColour());
    cairo_set_line_width(cr, line * 0.8);
    cairo_stroke(cr);
    for (double y : {h * 0.12, h * 0.44})
    {
        // One handle lies on either side of the door line. At 240 high they run from 28.8 to 67.2
        // and from 105.6 to 144, with the line at 86.4.
        RoundedRect(cr, w * 0.78, y, w * 0.08, h * 0.16, 3);
        FillOutlined(cr, Hex(0xe5eaf0), Hex(0x8b96a6), y, y + h * 0.16, 1.5);
    }
    // A magnet and a note.
    cairo_rectangle(cr, w * 0.2, h * 0.5, w * 0.34, w * 0.4);
    FillOutlined(cr, Hex(0xfff6a8), Hex(0xf2e07a), 0, h, 1.5);
    Ellipse(cr, w * 0.37, h * 0.5, w * 0.05, w * 0.05);
    FillOutlined(cr, Hex(0xff6b6b), Hex(0xc42a2a), 0, h, 1.2);
    Gloss(cr, 0, 0, w, h * 0.5, 0.3);
}

} // namespace

// Nothing is drawn here: the list holds names, sizes and drawing functions that run when a sprite
// is rendered. By then the loop variables are gone, which is why the lambdas capture by value.
SpriteList BlockSprites()
{
    SpriteList list;
    const std::pair<int, int> shapes[] = {{40, 40},  {40, 80}, {40, 160},
                                          {40, 320}, {80, 80}, {80, 160}};
    for (int damage = 1; damage <= 3; ++damage)
    {
        std::string frame = "_0" + std::to_string(damage);
        // The seed starts over for each damage frame, so a size keeps its seed, 1 to 6, and its
        // three frames show one block getting worse. Inserting a size in the middle of `shapes`
        // changes the look of those after it.
        int seed = 0;
        for (auto [w, h] : shapes)
        {
            std::string size = std::to_string(w) + "x" + std::to_string(h);
            ++seed;
            list.push_back({"Blocks/paper_" + size + frame, w, h,
                            [damage, seed](cairo_t* cr, double sw, double sh)
                            { Paper(cr, sw, sh, damage, seed); }});
            list.push_back({"Blocks/metal_" + size + frame, w, h,
                            [damage, seed](cairo_t* cr, double sw, double sh)
                            { Metal(cr, sw, sh, damage, seed); }});
            list.push_back({"Blocks/wood_" + size + frame, w, h,
                            [damage, seed](cairo_t* cr, double sw, double sh)
                            { Wood(cr, sw, sh, damage, seed, Hex(0xf0b56a), Hex(0xc07a3a)); }});
        }
        list.push_back({"Blocks/stone_40x40" + frame, 40, 40,
                        [damage](cairo_t* cr, double sw, double sh)
                        { Stone(cr, sw, sh, damage, 9); }});
    }
    const std::pair<const char*, uint32_t> letters[] = {
        {"F", 0xe8473b}, {"I", 0x3b8de8}, {"S", 0x4cbf4a}, {"H", 0xf2b61f}};
    for (auto [letter, colour] : letters)
    {
        // The lambda keeps its own std::string, so c_str() is valid when the cube is drawn later.
        // The copies also matter because a C++17 lambda cannot capture structured bindings.
        std::string l = letter;
        Rgb c = Hex(colour);
        list.push_back({"Blocks/block_" + l + "_80x80_01", 80, 80,
                        [l, c](cairo_t* cr, double w, double h)
                        { LetterCube(cr, w, h, l.c_str(), c); }});
    }
    // State 01 uses damage 2 and state 02 damage 3, since damage 1 would give an empty picture.
    list.push_back({"Blocks/block_state01_80x80", 80, 80,
                    [](cairo_t* cr, double w, double h) { CrackOverlay(cr, w, h, 2); }});
    list.push_back({"Blocks/block_state02_80x80", 80, 80,
                    [](cairo_t* cr, double w, double h) { CrackOverlay(cr, w, h, 3); }});
    list.push_back({"Blocks/stick_horisontal_kidsroom_240x40", 240, 40,
                    [](cairo_t* cr, double w, double h) { Board(cr, w, h, 0); }});
    list.push_back(Turned("Blocks/stick_vertical_kidsroom_40x240", 40, 240, 0));
    list.push_back({"Blocks/stick_horisontal_240x40", 240, 40,
                    [](cairo_t* cr, double w, double h) { Board(cr, w, h, 1); }});
    list.push_back(Turned("Blocks/stick_vertical_40x240", 40, 240, 1));
    list.push_back({"Blocks/stick_horisontal_kitchen", 240, 40,
                    [](cairo_t* cr, double w, double h) { Board(cr, w, h, 2); }});
    list.push_back(Turned("Blocks/stick_vertical_kitchen", 40, 240, 2));

    list.push_back({"Elements/peg", 47, 30, Peg});
    list.push_back({"Elements/screw_01", 24, 24,
                    [](cairo_t* cr, double w, double h) { Screw(cr, w, h, false); }});
    list.push_back({"Elements/screw_02", 24, 24,
                    [](cairo_t* cr, double w, double h) { Screw(cr, w, h, true); }});
    list.push_back({"Elements/Kitchen/cupboard_kitchen", 192, 144, Cupboard});
    list.push_back({"Elements/Kitchen/cubboard_handle_kitchen", 64, 16, Handle});
    list.push_back({"Elements/Kitchen/stove_kitchen", 160, 160, Stove});
    list.push_back({"Elements/Kitchen/fridge_kitchen", 120, 240, Fridge});
    return list;
}

} // namespace assetgen

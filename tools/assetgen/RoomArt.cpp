// The room textures of the three chapters: wallpapers and bricks that tile seamlessly, the
// ceiling and floor strips, clouds behind the window, holes, floor edges and kitchen tiles.

#include "Families.h"
#include "Paint.h"

#include <cmath>
#include <functional>
#include <string>

namespace assetgen
{

namespace
{

// Draws `motif` at (x, y) and at its copies one picture away, so repeating pictures join.
void Wrapped(double w, double h, double x, double y,
             const std::function<void(double, double)>& motif)
{
    // Nine copies are drawn, and the picture's edges cut off what falls outside. A star centred at
    // x = 0 shows its right half there, and its copy at x = w supplies the left half at the other
    // side.
    for (int dx = -1; dx <= 1; ++dx)
    {
        for (int dy = -1; dy <= 1; ++dy)
        {
            motif(x + dx * w, y + dy * h);
        }
    }
}

// Lays 16 rows of 8 bricks, each 64 by 32 pixels in a 512 picture. The even number of rows lets
// the half-brick offset carry on correctly when the picture repeats downwards.
void Bricks(cairo_t* cr, double w, double h)
{
    SetColour(cr, Hex(0xd9cbb8));
    cairo_paint(cr);
    const int rows = 16;
    const int columns = 8;
    double bh = h / rows;
    double bw = w / columns;
    for (int r = 0; r < rows; ++r)
    {
        // One brick more than the columns is drawn because odd rows start half a brick to the
        // left; without it they would end in a gap.
        for (int c = 0; c <= columns; ++c)
        {
            double x = c * bw - (r % 2) * bw / 2;
            // The extra brick takes the shade of column 0. In odd rows these two are halves of the
            // same brick across the seam, so a different shade would show there.
            double shade = Hash01(r, c % columns, 4) * 0.15;
            RoundedRect(cr, x + 2, r * bh + 2, bw - 4, bh - 4, 4);
            FillGradient(cr, Hex(0xd9704e).Darker(shade), Hex(0xb8503a).Darker(shade), r * bh,
                         (r + 1) * bh);
        }
    }
}

void Wallpaper(cairo_t* cr, double w, double h, int style)
{
    if (style == 0)
    {
        // Playroom: pink with stars and dots.
        SetColour(cr, Hex(0xffd6e4));
        cairo_paint(cr);
        for (int i = 0; i < 4; ++i)
        {
            for (int j = 0; j < 4; ++j)
            {
                // Odd rows are shifted by half a step, 64 of 128 pixels at a width of 512. Four
                // rows keep this stagger intact across the seam.
                double x = (i + 0.5 * (j % 2)) * w / 4;
                double y = j * h / 4 + h / 8;
                // Needed because some stars and dots sit right on the border, such as the star at
                // x = 0 or the dots of the last row at y = h.
                Wrapped(w, h, x, y,
                        [&](double px, double py)
                        {
                            StarPath(cr, px, py, 22, 10, 5);
                            SetColour(cr, Hex(0xffeef4));
                            cairo_fill(cr);
                            Ellipse(cr, px + w / 8, py + h / 8, 7, 7);
                            SetColour(cr, Hex(0xffb8cf));
                            cairo_fill(cr);
                        });
            }
        }
    }
    else if (style == 1)
    {
        // Living room: warm stripes with a small diamond pattern.
        SetColour(cr, Hex(0xfbe7b0));
        cairo_paint(cr);
        for (int i = 0; i < 8; ++i)
        {
            cairo_rectangle(cr, i * w / 8, 0, w / 16, h);
            SetColour(cr, Hex(0xf5d88e));
            cairo_fill(cr);
            for (int j = 0; j < 8; ++j)
            {
                // The diamond is centred on its stripe, 16 pixels into one 32 wide. It stays
                // inside the picture, so this pattern needs no wrapped copies.
                double x = i * w / 8 + w / 32;
                double y = j * h / 8 + h / 16;
                cairo_move_to(cr, x, y - 8);
                cairo_line_to(cr, x + 6, y);
                cairo_line_to(cr, x, y + 8);
                cairo_line_to(cr, x - 6, y);
                cairo_close_path(cr);
                SetColour(cr, Hex(0xe8b860));
                cairo_fill(cr);
            }
        }
    }
    else
    {
        // Kitchen: soft green wall with little checks.
        SetColour(cr, Hex(0xd4f0e4));
        cairo_paint(cr);
        for (int i = 0; i < 8; ++i)
        {
            for (int j = 0; j < 8; ++j)
            {
                // With eight fields in each direction, the first and last differ in colour and the
                // checks continue across the seam.
                if ((i + j) % 2 == 0)
                {
                    cairo_rectangle(cr, i * w / 8, j * h / 8, w / 8, h / 8);
                    SetColour(cr, Hex(0xc4e8d8));
                    cairo_fill(cr);
                }
            }
        }
    }
}

void KitchenTiles(cairo_t* cr, double w, double h)
{
    SetColour(cr, Hex(0xb8c8d0));
    cairo_paint(cr);
    const int n = 8;
    for (int i = 0; i < n; ++i)
    {
        for (int j = 0; j < n; ++j)
        {
            // Each tile keeps 2 pixels clear on all sides, giving joints of 4 between tiles and
            // also where two copies of the picture meet.
            RoundedRect(cr, i * w / n + 2, j * h / n + 2, w / n - 4, h / n - 4, 6);
            FillGradient(cr, Hex(0xffffff), Hex(0xe6f0f4), j * h / n, (j + 1) * h / n);
        }
    }
}

void KitchenDecor(cairo_t* cr, double w, double h)
{
    KitchenTiles(cr, w, h);
    // Has to equal the count in KitchenTiles, which has painted the tiles underneath; otherwise
    // the ornaments would miss the tile centres.
    const int n = 8;
    for (int i = 0; i < n; ++i)
    {
        for (int j = 0; j < n; ++j)
        {
            if ((i + j) % 2 == 0)
            {
                double cx = (i + 0.5) * w / n;
                double cy = (j + 0.5) * h / n;
                Ellipse(cr, cx, cy, w / n * 0.22, w / n * 0.22);
                SetColour(cr, Hex(0x4a9be8));
                cairo_fill(cr);
                StarPath(cr, cx, cy, w / n * 0.36, w / n * 0.12, 4, 45);
                SetColour(cr, Hex(0x4a9be8).WithAlpha(0.5));
                cairo_fill(cr);
            }
        }
    }
}

// The upper 60 % is the ceiling in the given colour, the rest a light moulding with a row of
// ovals. Both parts together cover the whole picture.
void Ceiling(cairo_t* cr, double w, double h, Rgb colour)
{
    cairo_rectangle(cr, 0, 0, w, h);
    FillGradient(cr, colour.Darker(0.25), colour, 0, h * 0.6);
    cairo_rectangle(cr, 0, h * 0.6, w, h * 0.4);
    FillGradient(cr, Hex(0xffffff), Hex(0xd8d4cc), h * 0.6, h);
    // Each oval stays inside its own 64 pixel step, so none is cut at the seam as long as the
    // width is a multiple of 64; 1024 gives 16 of them.
    for (double x = 0; x < w; x += 64)
    {
        Ellipse(cr, x + 32, h * 0.8, 18, 10);
        SetColour(cr, Hex(0xc8c2b8));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 0, h * 0.6);
    cairo_line_to(cr, w, h * 0.6);
    // Centred 2 pixels above the lower edge, the line of width 4 is fully visible.
    cairo_move_to(cr, 0, h - 2);
    cairo_line_to(cr, w, h - 2);
    Stroke(cr, 4);
}

void Clouds(cairo_t* cr, double w, double h, Rgb sky)
{
    cairo_rectangle(cr, 0, 0, w, h);
    FillGradient(cr, sky.Darker(0.1), sky.Lighter(0.45), 0, h);
    // Clouds keep clear of the edges: the sky is shown through a moving window whose
    // coordinates may run past the picture, where only the edge colour repeats.
    for (int i = 0; i < 5; ++i)
    {
        // At a width of 512 the centres run from 133 to 379. A cloud reaches 71 pixels to each
        // side, so all stay between about 62 and 450.
        double cx = w * (0.26 + 0.12 * i);
        double cy = h * (0.28 + 0.44 * Hash01(i, 1, 2));
        cairo_new_path(cr);
        for (int k = 0; k < 4; ++k)
        {
            // Four overlapping puffs, the odd ones 14 pixels higher, form one path that is filled
            // once, so the overlaps do not turn out denser than the rest.
            Ellipse(cr, cx + (k - 1.5) * 26, cy - (k % 2) * 14, 32, 24);
        }
        SetColour(cr, Hex(0xffffff).WithAlpha(0.95));
        cairo_fill(cr);
    }
}

// Draws either a chequered tile floor or wooden boards. Both have even counts of rows and columns,
// so colours and offset joints carry on when the picture repeats.
void FloorBody(cairo_t* cr, double w, double h, bool kitchen)
{
    if (kitchen)
    {
        SetColour(cr, Hex(0x5a6270));
        cairo_paint(cr);
        for (int i = 0; i < 8; ++i)
        {
            for (int j = 0; j < 2; ++j)
            {
                // The gap of 2 on each side lets the dark ground show through as joints.
                cairo_rectangle(cr, i * w / 8 + 2, j * h / 2 + 2, w / 8 - 4, h / 2 - 4);
                SetColour(cr, (i + j) % 2 == 0 ? Hex(0xf4f4f0) : Hex(0x3a3f4a));
                cairo_fill(cr);
            }
        }
        return;
    }
    cairo_rectangle(cr, 0, 0, w, h);
    FillGradient(cr, Hex(0xc98a52), Hex(0x8a5228), 0, h);
    for (int r = 0; r < 4; ++r)
    {
        double y = r * h / 4;
        // Shifted down by 1 so that the line of width 2 on the first board is not half cut off by
        // the top edge.
        cairo_move_to(cr, 0, y + 1);
        cairo_line_to(cr, w, y + 1);
        for (int c = 0; c < 4; ++c)
        {
            // Joints are a quarter of the width apart and shifted by an eighth in odd rows, so
            // they do not line up from one board to the next.
            double x = c * w / 4 + (r % 2) * w / 8;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + h / 4);
        }
    }
    Stroke(cr, 2, Hex(0x5a3218));
}

// The style picks the colour and has to be 0, 1 or 2, as it indexes the array directly. The top of
// the picture stays transparent, apart from the small peaks of styles 0 and 1.
void Foreground(cairo_t* cr, double w, double h, int style)
{
    // Floor strip in front: the floor's front edge with a rug or a tiled front.
    const Rgb colours[] = {Hex(0x6ac06a), Hex(0xc84a4a), Hex(0x7a8aa0)};
    Rgb c = colours[style];
    cairo_rectangle(cr, 0, h * 0.3, w, h * 0.7);
    FillGradient(cr, c.Lighter(0.1), c.Darker(0.35), h * 0.3, h);
    if (style < 2)
    {
        // Peaks 16 wide stand at steps of 32 and rise from 0.3 h to 0.24 h. The step divides the
        // width of 1024, so the row continues in the next copy.
        for (double x = 0; x < w; x += 32)
        {
            cairo_move_to(cr, x, h * 0.3);
            cairo_line_to(cr, x + 8, h * 0.24);
            cairo_line_to(cr, x + 16, h * 0.3);
        }
        Stroke(cr, 3, c.Darker(0.2));
        for (double x = 16; x < w; x += 64)
        {
            Ellipse(cr, x, h * 0.62, 14, 8);
            SetColour(cr, Hex(0xffe07a).WithAlpha(0.7));
            cairo_fill(cr);
        }
    }
    else
    {
        for (double x = 0; x < w; x += 64)
        {
            cairo_move_to(cr, x, h * 0.3);
            cairo_line_to(cr, x, h);
        }
        Stroke(cr, 2, Hex(0x4a5260));
    }
    // Drawn last, so this edge line covers the feet of the peaks and the upper ends of the tile
    // joints.
    cairo_move_to(cr, 0, h * 0.3);
    cairo_line_to(cr, w, h * 0.3);
    Stroke(cr, 5);
}

// Sets a jagged outline as the current path without drawing it. The same variant gives the same
// points each time, which Hole relies on when it builds the path three times.
void HolePath(cairo_t* cr, double w, double h, int variant)
{
    cairo_new_path(cr);
    const int n = 14;
    for (int i = 0; i < n; ++i)
    {
        double a = i * 2 * M_PI / n;
        // Even points lie farther out than odd ones, which gives the spikes; the hash then changes
        // each radius a little so the tear looks irregular. At a width of 128 the base radii are
        // 51.2 and 38.4.
        double r = w * (i % 2 == 0 ? 0.4 : 0.3) * (0.85 + 0.15 * Hash01(i, variant, 6));
        // After cairo_new_path there is no current point, so the first cairo_line_to acts as a
        // move.
        cairo_line_to(cr, w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r);
    }
    cairo_close_path(cr);
}

// A hole knocked into the wallpaper: torn paper round the edge, bricks behind.
void Hole(cairo_t* cr, double w, double h, int variant)
{
    HolePath(cr, w, h, variant);
    cairo_save(cr);
    // Keeps the bricks and the shadow inside the hole. Clipping also uses up the path, which is
    // why it is built again for the edges.
    cairo_clip(cr);
    SetColour(cr, Hex(0x5a3428));
    cairo_paint(cr);
    const double bw = 34;
    const double bh = 18;
    for (int r = 0; r < 8; ++r)
    {
        // Starts one column early and ends past the right side, so the bricks fill the hole in
        // shifted rows too. The hash gets c + 1, which keeps its argument from going negative.
        for (int c = -1; c < 5; ++c)
        {
            RoundedRect(cr, c * bw + (r % 2) * bw / 2 + 2, r * bh + 2, bw - 4, bh - 4, 3);
            SetColour(cr, Hex(0xb8503a).Darker(0.1 * Hash01(r, c + 1, variant)));
            cairo_fill(cr);
        }
    }
    // Shadow under the top edge of the hole.
    cairo_rectangle(cr, 0, 0, w, h);
    FillGradient(cr, Rgb{0, 0, 0, 0.45}, Rgb{0, 0, 0, 0}, h * 0.1, h * 0.55);
    // The clip has to be gone before the edge is stroked, or only the inner half of each line
    // would appear.
    cairo_restore(cr);
    HolePath(cr, w, h, variant);
    SetColour(cr, Hex(0xfff4e0));
    cairo_set_line_width(cr, 8);
    // Pointed joins keep the torn corners sharp. The setting also applies to the dark line below,
    // which is 3 wide and leaves 2.5 pixels of paper colour on either side.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
    HolePath(cr, w, h, variant);
    SetColour(cr, OutlineColour());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void Window(cairo_t* cr, double w, double h, Rgb frame)
{
    // The pane stays transparent: the clouds show through.
    double m = w * 0.08;
    cairo_rectangle(cr, m, m, w - 2 * m, h - 2 * m);
    cairo_rectangle(cr, m + 24, m + 24, w - 2 * m - 48, h - 2 * m - 48);
    // With this rule the inner rectangle cuts a hole into the outer one, leaving a frame 24 pixels
    // thick in a single fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillOutlined(cr, frame.Lighter(0.3), frame, 0, h, 5);
    // Has to be set back before the bars: they cross in one path, and the even-odd rule would
    // leave a hole where they overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, w / 2 - 8, m + 24, 16, h - 2 * m - 48);
    cairo_rectangle(cr, m + 24, h / 2 - 8, w - 2 * m - 48, 16);
    FillOutlined(cr, frame.Lighter(0.3), frame, 0, h, 4);
    // Sill and curtains.
    RoundedRect(cr, m - 20, h - m - 6, w - 2 * m + 40, 30, 8);
    FillOutlined(cr, frame.Lighter(0.4), frame.Darker(0.1), h - m, h - m + 30, 5);
    for (int side = 0; side < 2; ++side)
    {
        double x0 = side == 0 ? m - 10 : w - m + 10;
        // Mirrors the right curtain, so one set of offsets serves both sides.
        double d = side == 0 ? 1 : -1;
        cairo_move_to(cr, x0, m - 10);
        cairo_line_to(cr, x0 + d * 90, m - 10);
        // The curtain narrows from 90 pixels at the top to 30 at the bottom, swinging in and out
        // on the way.
        cairo_curve_to(cr, x0 + d * 50, h * 0.4, x0 + d * 80, h * 0.7, x0 + d * 30, h - m - 10);
        cairo_line_to(cr, x0, h - m - 10);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0xff8fb0), Hex(0xd9527a), 0, h, 5);
    }
    // The rod comes last and hides the curtains' upper edge, which lies at m - 10 within its span
    // from m - 24 to m - 6.
    RoundedRect(cr, m - 30, m - 24, w - 2 * m + 60, 18, 9);
    FillOutlined(cr, Hex(0xc98a52), Hex(0x8a5228), 0, h, 4);
}

void FloorSide(cairo_t* cr, double w, double h, bool kitchen)
{
    // The right end of a floor block: a rounded edge, dark below.
    cairo_move_to(cr, 0, h * 0.0);
    // The curve bulges out to the right and meets the side at a quarter of the height; from there
    // the edge slopes inwards to 0.7 w at the bottom. The left side stays straight to join the
    // block.
    cairo_curve_to(cr, w * 0.8, 0, w * 0.95, h * 0.1, w * 0.9, h * 0.25);
    cairo_line_to(cr, w * 0.7, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    if (kitchen)
    {
        FillOutlined(cr, Hex(0x9aa3b0), Hex(0x3a3f4a), 0, h, 4);
    }
    else
    {
        FillOutlined(cr, Hex(0xc98a52), Hex(0x5a3218), 0, h, 4);
    }
}

// Nothing changes from left to right, so a picture 8 pixels wide can be stretched to any length.
// Above 0.55 h it is transparent except for half of the edge line.
void FloorTop(cairo_t* cr, double w, double h, bool kitchen)
{
    cairo_rectangle(cr, 0, h * 0.55, w, h * 0.45);
    if (kitchen)
    {
        FillGradient(cr, Hex(0xf4f4f0), Hex(0xc8ccd2), h * 0.55, h);
    }
    else
    {
        FillGradient(cr, Hex(0x8ad86a), Hex(0x4aa040), h * 0.55, h);
    }
    cairo_move_to(cr, 0, h * 0.55);
    cairo_line_to(cr, w, h * 0.55);
    Stroke(cr, 3);
}

} // namespace

// Pairs each file name with its size and painter; painters that need a style, colour or variant
// are wrapped in a lambda that fixes it. The entries with true all come from painters that fill
// the whole picture, while foregrounds, holes, windows and floor edges leave parts unpainted and
// pass false.
std::vector<ImageFile> RoomImages()
{
    std::vector<ImageFile> list;
    list.push_back(Image("bricks.png", 512, 512, true, Bricks));
    list.push_back(Image("bg_tiles_playroom.png", 512, 512, true,
                         [](cairo_t* cr, double w, double h) { Wallpaper(cr, w, h, 0); }));
    list.push_back(Image("bg_tiles.png", 512, 512, true,
                         [](cairo_t* cr, double w, double h) { Wallpaper(cr, w, h, 1); }));
    list.push_back(Image("bg_tiles_kitchen.png", 512, 512, true,
                         [](cairo_t* cr, double w, double h) { Wallpaper(cr, w, h, 2); }));
    // The ceiling colours are the ground colours of the playroom and kitchen wallpapers, so a
    // change to one needs the same change in the other.
    list.push_back(Image("ceiling.png", 1024, 256, true,
                         [](cairo_t* cr, double w, double h)
                         { Ceiling(cr, w, h, Hex(0xffd6e4)); }));
    list.push_back(Image("ceiling_kitchen.png", 1024, 256, true,
                         [](cairo_t* cr, double w, double h)
                         { Ceiling(cr, w, h, Hex(0xd4f0e4)); }));
    list.push_back(Image("clouds.png", 512, 512, true,
                         [](cairo_t* cr, double w, double h) { Clouds(cr, w, h, Hex(0x5ab4f0)); }));
    list.push_back(Image("clouds_playroom.png", 512, 512, true,
                         [](cairo_t* cr, double w, double h) { Clouds(cr, w, h, Hex(0x7ac8ff)); }));
    list.push_back(Image("floor_tiles.png", 512, 128, true,
                         [](cairo_t* cr, double w, double h) { FloorBody(cr, w, h, false); }));
    list.push_back(Image("floor_tiles_kitchen.png", 512, 128, true,
                         [](cairo_t* cr, double w, double h) { FloorBody(cr, w, h, true); }));
    list.push_back(Image("foreground.png", 1024, 256, false,
                         [](cairo_t* cr, double w, double h) { Foreground(cr, w, h, 0); }));
    list.push_back(Image("foreground_livingroom.png", 1024, 256, false,
                         [](cairo_t* cr, double w, double h) { Foreground(cr, w, h, 1); }));
    list.push_back(Image("foreground_kitchen.png", 1024, 256, false,
                         [](cairo_t* cr, double w, double h) { Foreground(cr, w, h, 2); }));
    // The number only varies the tear and the brick shades; size and layout are the same for both
    // holes.
    list.push_back(Image("hole_01.png", 128, 128, false,
                         [](cairo_t* cr, double w, double h) { Hole(cr, w, h, 1); }));
    list.push_back(Image("hole_02.png", 128, 128, false,
                         [](cairo_t* cr, double w, double h) { Hole(cr, w, h, 2); }));
    list.push_back(Image("window.png", 512, 512, false,
                         [](cairo_t* cr, double w, double h) { Window(cr, w, h, Hex(0xf7f2e8)); }));
    list.push_back(Image("window_kitchen.png", 512, 512, false,
                         [](cairo_t* cr, double w, double h) { Window(cr, w, h, Hex(0x9fd3c7)); }));
    list.push_back(Image("holeside_playroom_livingroom.png", 64, 512, false,
                         [](cairo_t* cr, double w, double h) { FloorSide(cr, w, h, false); }));
    list.push_back(Image("holeside_kitchen.png", 64, 512, false,
                         [](cairo_t* cr, double w, double h) { FloorSide(cr, w, h, true); }));
    list.push_back(Image("floor_top.png", 8, 128, false,
                         [](cairo_t* cr, double w, double h) { FloorTop(cr, w, h, false); }));
    list.push_back(Image("floor_top_kitchen.png", 8, 128, false,
                         [](cairo_t* cr, double w, double h) { FloorTop(cr, w, h, true); }));
    list.push_back(Image("tiles_kitchen_01.png", 512, 512, false, KitchenTiles));
    list.push_back(Image("tiles_kitchen_02.png", 512, 512, false, KitchenDecor));
    return list;
}

} // namespace assetgen

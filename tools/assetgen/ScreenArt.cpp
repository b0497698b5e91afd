// Full-screen pictures: the studio logo, the four intro pictures, the tip viewer's frame, the
// quit dialog (its question is part of the picture) and one picture per tip.

#include "Families.h"
#include "FishArt.h"
#include "Paint.h"

#include <cmath>
#include <functional>
#include <string>

namespace assetgen
{

namespace
{

// Paints whole pictures with cairo and lists them as ImageFile entries, each tying a file name and
// size to a drawing function. ScreenImages builds that list; the functions it names fill the
// background first and then lay blocks, toys, fish and marks over it, so a later call covers an
// earlier one. The shape helpers share one context, and code that moves, turns, clips or changes
// the fill rule puts that back before it returns. TipNames supplies both the tip file names and
// the keys by which TipPicture picks a scene.
void Fish(cairo_t* cr, double x, double y, double unit, const Face& f, double angle = 0,
          double body = 0.6721311)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    DrawWholeFish(cr, f, body, 0, unit, NormalFish());
    cairo_restore(cr);
}

void Room(cairo_t* cr, double w, double h, Rgb wall)
{
    // The floor starts at 0.78 of the height, or 321.36 in a picture 412 high. TipPicture and
    // Intro compute the same value as `floor`, so the three must change together.
    cairo_rectangle(cr, 0, 0, w, h);
    FillGradient(cr, wall.Lighter(0.3), wall, 0, h);
    cairo_rectangle(cr, 0, h * 0.78, w, h * 0.22);
    FillGradient(cr, Hex(0xd8955a), Hex(0x9a5a28), h * 0.78, h);
    cairo_move_to(cr, 0, h * 0.78);
    cairo_line_to(cr, w, h * 0.78);
    Stroke(cr, 4);
}

// A round glass bowl with water, standing on (cx, bottom).
void Bowl(cairo_t* cr, double cx, double bottom, double r)
{
    double cy = bottom - r;
    cairo_save(cr);
    // The clip holds the water inside the glass: the rectangle starts at the water line, 0.45 * r
    // above the centre, and runs to 1.55 * r below it, past the round bottom.
    Ellipse(cr, cx, cy, r, r);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - r, cy - r * 0.45, 2 * r, 2 * r);
    FillGradient(cr, Hex(0x8fdcff).WithAlpha(0.9), Hex(0x2f8fd0), cy - r * 0.45, cy + r);
    cairo_restore(cr);
    // The clip used up the first circle, so it is drawn again, now unclipped; otherwise the outer
    // half of the outline would be cut off.
    Ellipse(cr, cx, cy, r, r);
    SetColour(cr, Hex(0xdff6ff).WithAlpha(0.2));
    cairo_fill_preserve(cr);
    Stroke(cr, r * 0.04, Hex(0x35607a));
    Ellipse(cr, cx, cy - r * 0.85, r * 0.55, r * 0.12);
    Stroke(cr, r * 0.035, Hex(0x35607a));
    cairo_arc(cr, cx, cy, r * 0.8, M_PI * 1.1, M_PI * 1.4);
    Stroke(cr, r * 0.08, Rgb{1, 1, 1, 0.7});
}

void Block(cairo_t* cr, double x, double y, double w, double h, Rgb c)
{
    // x and y are the top left corner, so callers subtract the height from the floor to stand a
    // block on it.
    RoundedRect(cr, x, y, w, h, std::min(w, h) * 0.1);
    FillOutlined(cr, c.Lighter(0.2), c.Darker(0.1), y, y + h, 3);
}

void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    // The shaft stops 20 short of the tip. The head reaches back about 35 (40 * cos 0.5), so it
    // hides the shaft's end.
    double a = std::atan2(y1 - y0, x1 - x0);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1 - std::cos(a) * 20, y1 - std::sin(a) * 20);
    Stroke(cr, 16);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1 - std::cos(a) * 20, y1 - std::sin(a) * 20);
    Stroke(cr, 9, Hex(0xffe45a));
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x1 - std::cos(a - 0.5) * 40, y1 - std::sin(a - 0.5) * 40);
    cairo_line_to(cr, x1 - std::cos(a + 0.5) * 40, y1 - std::sin(a + 0.5) * 40);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xffe45a), Hex(0xff9a1a), y1 - 40, y1 + 40, 4);
}

void Dashes(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1)
{
    // The dots follow a quadratic curve that bends towards (cx, cy) without reaching it: halfway,
    // a point is a quarter start, half control and a quarter end, so heights of 261, 40 and 181
    // give about 131. The `<=` makes eleven dots, with one on each end.
    for (int i = 0; i <= 10; ++i)
    {
        double t = i / 10.0;
        double x = (1 - t) * (1 - t) * x0 + 2 * (1 - t) * t * cx + t * t * x1;
        double y = (1 - t) * (1 - t) * y0 + 2 * (1 - t) * t * cy + t * t * y1;
        Ellipse(cr, x, y, 7, 7);
        FillOutlined(cr, Hex(0xffffff), Hex(0xe0e0e0), y - 7, y + 7, 2);
    }
}

void Flame(cairo_t* cr, double cx, double base, double s)
{
    // The tip leans right by 0.1 * s and stands 1.3 * s above `base`. The bottom curve is only
    // pulled towards `base` and turns 0.075 * s above it.
    cairo_move_to(cr, cx - s * 0.5, base - s * 0.3);
    cairo_curve_to(cr, cx - s * 0.5, base, cx + s * 0.5, base, cx + s * 0.5, base - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.5, base - s * 0.7, cx, base - s * 0.8, cx + s * 0.1,
                   base - s * 1.3);
    cairo_curve_to(cr, cx - s * 0.4, base - s * 0.9, cx - s * 0.5, base - s * 0.7, cx - s * 0.5,
                   base - s * 0.3);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xffd23f), Hex(0xff5a1a), base - s * 1.3, base, 3);
}

void Snowflake(cairo_t* cr, double cx, double cy, double r)
{
    // All dark arms go down before the light ones. Arm by arm, each dark edge would cross the
    // light arms already meeting in the middle.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (int i = 0; i < 6; ++i)
        {
            double a = i * M_PI / 3;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        }
        Stroke(cr, pass == 0 ? r * 0.25 : r * 0.12, pass == 0 ? OutlineColour() : Hex(0xdff6ff));
    }
}

void Dynamite(cairo_t* cr, double x, double y, double s)
{
    // Only the stick lies between y and y + s. The fuse and spark rise up to 0.46 * s above it,
    // about 60 for a stick of 130.
    RoundedRect(cr, x, y, s * 0.4, s, s * 0.1);
    FillOutlined(cr, Hex(0xff4a3a), Hex(0xb81e14), y, y + s, 3);
    cairo_move_to(cr, x + s * 0.2, y);
    cairo_curve_to(cr, x + s * 0.2, y - s * 0.2, x + s * 0.4, y - s * 0.2, x + s * 0.35,
                   y - s * 0.3);
    Stroke(cr, 3);
    StarPath(cr, x + s * 0.35, y - s * 0.32, s * 0.14, s * 0.06, 8, 0);
    SetColour(cr, Hex(0xffe066));
    cairo_fill(cr);
}

void Pins(cairo_t* cr, double cx, double cy, double r)
{
    for (int i = 0; i < 10; ++i)
    {
        double a = i * M_PI / 5;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6);
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    Stroke(cr, 5, Hex(0x8a95a5));
}

void Hook(cairo_t* cr, double x, double top, double length)
{
    // The rope hangs from the picture's upper edge, not from `top`; only the sum top + length
    // counts, as the height where the hook begins.
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, top + length);
    Stroke(cr, 8, Hex(0xc49a5a));
    cairo_move_to(cr, x, top + length);
    cairo_curve_to(cr, x, top + length + 40, x + 40, top + length + 40, x + 38, top + length + 10);
    Stroke(cr, 12);
    cairo_move_to(cr, x, top + length);
    cairo_curve_to(cr, x, top + length + 40, x + 40, top + length + 40, x + 38, top + length + 10);
    Stroke(cr, 6, Hex(0xc9d3e0));
}

void Tap(cairo_t* cr, double x, double y)
{
    for (double r : {18.0, 34.0})
    {
        Ellipse(cr, x, y, r, r);
        Stroke(cr, 6, Hex(0xffffff));
    }
}

// Each tip's picture: a room corner with the move the tip explains.
void TipPicture(cairo_t* cr, double w, double h, const std::string& tip)
{
    Room(cr, w, h, Hex(0xffd6e4));
    const double floor = h * 0.78;
    const Face happy = MakeFace(Eyes::Open, Mouth::Smile, 0.5);
    const Face fly = MakeFace(Eyes::Happy, Mouth::Laugh, 0.5, 1);
    if (tip == "fling" || tip == "pullzoom")
    {
        // The whole stretched fish, tail included, stands inside the picture.
        const double body = tip == "fling" ? 2.2 : 3.0;
        // The head moves right as the body grows, to keep the tail inside the left edge: a body of
        // 2.2 puts it at 198.4, one of 3.0 at 233.6. Arrow and dots are placed from `head` and
        // follow it.
        const double head = 40 + (body + 1.4) * 44;
        Fish(cr, head, floor - 40, 44, MakeFace(Eyes::Squeeze, Mouth::Clench), 0, body);
        Arrow(cr, head - 20, floor - 60, head - 130, floor - 10);
        Dashes(cr, head + 90, floor - 60, head + 180, 40, w - 40, floor - 140);
        if (tip == "pullzoom")
        {
            cairo_rectangle(cr, 30, 30, w - 60, h - 120);
            Stroke(cr, 5, Hex(0xffffff));
        }
    }
    else if (tip == "bowl")
    {
        Bowl(cr, 400, floor, 110);
        Fish(cr, 230, 120, 44, fly, 0.4);
        Dashes(cr, 60, floor - 60, 200, 0, 360, floor - 200);
    }
    else if (tip == "zoom")
    {
        Ellipse(cr, w / 2 - 20, h / 2 - 30, 100, 100);
        SetColour(cr, Hex(0xdff6ff).WithAlpha(0.5));
        cairo_fill_preserve(cr);
        Stroke(cr, 16);
        // The handle starts 75 right of and 75 below the lens centre, a distance of 106, just
        // outside the radius of 100.
        cairo_move_to(cr, w / 2 + 55, h / 2 + 45);
        cairo_line_to(cr, w / 2 + 130, h / 2 + 120);
        Stroke(cr, 30);
        Fish(cr, w / 2 - 10, h / 2 - 30, 38, happy);
    }
    else if (tip == "toys" || tip == "threeofakind" || tip == "stars")
    {
        const char* toys[] = {"duck", "ball", "teddy"};
        for (int i = 0; i < 3; ++i)
        {
            std::string toy = tip == "threeofakind" ? "duck" : toys[i];
            DrawToy(cr, toy, 150 + i * 130, floor - 50, 1.4, 0);
        }
        if (tip == "stars")
        {
            for (int i = 0; i < 3; ++i)
            {
                StarPath(cr, 150 + i * 130, 90, 50, 24, 5);
                FillOutlined(cr, Hex(0xfff06a), Hex(0xffa41a), 40, 140, 4);
            }
        }
        else
        {
            Fish(cr, 120, 110, 38, fly, 0.3);
        }
    }
    else if (tip == "mulligan")
    {
        Fish(cr, 200, floor - 40, 44, MakeFace(Eyes::Half, Mouth::Frown));
        // The arc runs 306 degrees clockwise, from -72 to 234, and leaves its gap near the top.
        // The second, thinner stroke leaves an edge of 5 on both sides.
        cairo_arc(cr, 400, 150, 70, -M_PI * 0.4, M_PI * 1.3);
        Stroke(cr, 22);
        cairo_arc(cr, 400, 150, 70, -M_PI * 0.4, M_PI * 1.3);
        Stroke(cr, 12, Hex(0xffa41a));
    }
    else if (tip == "poke")
    {
        Fish(cr, 260, floor - 40, 49, MakeFace(Eyes::Dizzy, Mouth::Wail));
        Block(cr, 370, floor - 120, 60, 120, Hex(0xf0b56a));
        Tap(cr, 280, floor - 50);
    }
    else if (tip == "multiplier")
    {
        for (int i = 0; i < 5; ++i)
        {
            // Odd blocks float 30 above the floor, since only their top moves and the height stays
            // 80.
            Block(cr, 120 + i * 70, floor - 80 - (i % 2) * 30, 50, 80,
                  i % 2 ? Hex(0xfffbea) : Hex(0xf0b56a));
        }
        CentredText(cr, "x3", w / 2, 100, 110, Hex(0xffd23f), 12);
    }
    else if (tip == "fire")
    {
        Flame(cr, 150, 230, 190);
        Fish(cr, 170, 170, 44, MakeFace(Eyes::Open, Mouth::Grin), 0.2);
        Block(cr, 360, floor - 160, 70, 160, Hex(0xf0b56a));
        Flame(cr, 395, floor - 160, 60);
    }
    else if (tip == "dynamite" || tip == "firecracker")
    {
        Dynamite(cr, 240, floor - 130, 130);
        StarPath(cr, 420, 180, 110, 50, 12);
        FillOutlined(cr, Hex(0xfff06a), Hex(0xff7a1a), 70, 290, 5);
        Fish(cr, 130, 120, 35, fly, -0.3);
    }
    else if (tip == "pincushion")
    {
        cairo_rectangle(cr, w - 60, 0, 60, floor);
        FillOutlined(cr, Hex(0xd9704e), Hex(0xb8503a), 0, floor, 4);
        // With a radius of 80 around w - 140, the pin at angle 0 ends exactly at w - 60, the face
        // of the wall.
        Pins(cr, w - 140, 180, 80);
        Fish(cr, w - 140, 180, 41, MakeFace(Eyes::Squeeze, Mouth::Clench), 0);
    }
    else if (tip == "ice")
    {
        Block(cr, 330, floor - 150, 90, 150, Hex(0xc9d3e0));
        Snowflake(cr, 375, floor - 75, 50);
        RoundedRect(cr, 90, 60, 190, 170, 20);
        SetColour(cr, Hex(0xbfeaff).WithAlpha(0.6));
        cairo_fill_preserve(cr);
        Stroke(cr, 5, Hex(0x3a86c0));
        Fish(cr, 195, 145, 38, MakeFace(Eyes::Wide, Mouth::Clench));
    }
    else if (tip == "combine")
    {
        Flame(cr, 170, 230, 120);
        CentredText(cr, "+", w / 2, 180, 120, Hex(0xffffff), 10);
        Snowflake(cr, 390, 170, 70);
    }
    else if (tip == "rope")
    {
        Hook(cr, 300, 0, 160);
        Fish(cr, 220, 230, 41, fly, -0.6);
        Dashes(cr, 60, floor - 40, 120, 120, 230, 230);
    }
    else if (tip == "pegs")
    {
        Block(cr, 250, 80, 60, 160, Hex(0xfffbea));
        Ellipse(cr, 280, 100, 14, 14);
        FillOutlined(cr, Hex(0xff6b6b), Hex(0xc42a2a), 86, 114, 3);
        Fish(cr, 420, 170, 38, fly);
    }
    else if (tip == "tails")
    {
        for (int i = 0; i < 3; ++i)
        {
            Fish(cr, 150 + i * 140, floor - 45, 32, happy);
        }
    }
    else
    {
        // Names without a branch land here; in TipNames that is only "kitchen". A new name without
        // a branch gets this scene with no error.
        RoundedRect(cr, 180, floor - 220, 200, 220, 10);
        FillOutlined(cr, Hex(0xffffff), Hex(0xd7dbe0), floor - 220, floor, 4);
        Fish(cr, 450, 140, 38, happy);
    }
}

// Places everything by fractions of w and h, because the same function fills an 800 by 480 and a
// 1024 by 768 picture. The second word takes its size from the fitted first, so they keep their
// proportion.
void Logo(cairo_t* cr, double w, double h)
{
    cairo_rectangle(cr, 0, 0, w, h);
    FillGradient(cr, Hex(0x2a3a6a), Hex(0x101830), 0, h);
    double r = h * 0.16;
    Ellipse(cr, w / 2, h * 0.4, r, r);
    FillOutlined(cr, Hex(0xffd84a), Hex(0xff7a1a), h * 0.4 - r, h * 0.4 + r, r * 0.08);
    StarPath(cr, w / 2, h * 0.4, r * 0.7, r * 0.3, 5);
    SetColour(cr, Hex(0xffffff));
    cairo_fill(cr);
    double size = FitTextSize(cr, "vontrel", h * 0.16, w * 0.7);
    CentredText(cr, "vontrel", w / 2, h * 0.72, size, Hex(0xffffff), size * 0.08);
    CentredText(cr, "games", w / 2, h * 0.84, size * 0.4, Hex(0x9ab8ff), 0);
}

// `picture` must be 0 to 3: it indexes `walls` unchecked before the switch, so the default case
// cannot catch a larger number.
void Intro(cairo_t* cr, double w, double h, int picture)
{
    const Rgb walls[] = {Hex(0xffd6e4), Hex(0xffd6e4), Hex(0xd6ecff), Hex(0xfff0b8)};
    Room(cr, w, h, walls[picture]);
    const double floor = h * 0.78;
    switch (picture)
    {
    case 0:
        // At home in the bowl, toys all around.
        Block(cr, w * 0.3, floor - 150, w * 0.4, 150, Hex(0xc98a52));
        // The bowl stands on the block. Its water line is at floor - 367.5, so the fish at floor -
        // 330 is in the water.
        Bowl(cr, w / 2, floor - 150, 150);
        Fish(cr, w / 2, floor - 330, 40, MakeFace(Eyes::Open, Mouth::Smile, 0.3));
        DrawToy(cr, "teddy", w * 0.15, floor - 60, 2.0, 0);
        DrawToy(cr, "duck", w * 0.85, floor - 50, 1.8, 0);
        break;
    case 1:
        // The fish looks out at the toys and wants to play.
        Block(cr, w * 0.05, floor - 150, w * 0.4, 150, Hex(0xc98a52));
        Bowl(cr, w * 0.25, floor - 150, 150);
        Fish(cr, w * 0.27, floor - 320, 40, MakeFace(Eyes::Wide, Mouth::Open, 1, 0.3));
        DrawToy(cr, "horse", w * 0.62, floor - 90, 2.2, 0);
        DrawToy(cr, "ball", w * 0.85, floor - 60, 1.8, 0);
        DrawToy(cr, "car", w * 0.72, floor - 30, 1.3, 0);
        break;
    case 2:
        // Out it jumps.
        Fish(cr, w / 2, h * 0.42, 110, MakeFace(Eyes::Happy, Mouth::Laugh, 0.5, 1), -0.2, 1.4);
        for (int i = 0; i < 8; ++i)
        {
            double a = i * M_PI / 4;
            Ellipse(cr, w / 2 + std::cos(a) * 380, h * 0.42 + std::sin(a) * 260, 16, 20);
            SetColour(cr, Hex(0x8fdcff));
            cairo_fill_preserve(cr);
            Stroke(cr, 3, Hex(0x2f7fb8));
        }
        break;
    default:
        // Flying through the room, over the blocks.
        for (int i = 0; i < 4; ++i)
        {
            // Raising the top and the height by the same i * 40 keeps every block on the floor,
            // with heights of 100, 140, 180 and 220.
            Block(cr, w * (0.45 + i * 0.1), floor - 100 - i * 40, 70, 100 + i * 40,
                  i % 2 ? Hex(0xf0b56a) : Hex(0xc9d3e0));
        }
        Dashes(cr, w * 0.05, floor - 60, w * 0.2, h * 0.05, w * 0.35, h * 0.3);
        Fish(cr, w * 0.38, h * 0.32, 50, MakeFace(Eyes::Happy, Mouth::Laugh, 0.5, 1), 0.3, 2.0);
        break;
    }
}

void Polaroid(cairo_t* cr, double w, double h)
{
    // A white photo card; the picture shows in the transparent window.
    RoundedRect(cr, 8, 10, w - 12, h - 12, 6);
    SetColour(cr, Rgb{0, 0, 0, 0.3});
    cairo_fill(cr);
    RoundedRect(cr, 4, 4, w - 12, h - 12, 6);
    // Card and window form one path, and under the even-odd rule the card's fill leaves out the
    // inner rectangle. At 598 by 412 the borders are 20 at the sides, 18 on top and 62 below.
    cairo_rectangle(cr, 24, 22, w - 52, h - 92);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillOutlined(cr, Hex(0xfffdf6), Hex(0xf0ead8), 0, h, 3);
    // The rule stays on the context, so cairo's default is set back for later fills.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A strip of tape on top.
    cairo_save(cr);
    cairo_translate(cr, w / 2, 12);
    cairo_rotate(cr, -0.05);
    cairo_rectangle(cr, -70, -14, 140, 28);
    SetColour(cr, Hex(0xfff6a8).WithAlpha(0.8));
    cairo_fill(cr);
    cairo_restore(cr);
}

void QuitDialog(cairo_t* cr, double w, double h)
{
    double line = OutlineWidth(std::min(w, h));
    RaisedPanel(cr, w, h, line, 40, 8, 10, Hex(0x2f6ac0), Hex(0x8fc4ff), Hex(0x4f8de8));
    RoundedRect(cr, 40, 40, w - 80, h - 140, 24);
    FillOutlined(cr, Hex(0xfffbea), Hex(0xeadfc4), 40, h - 100, 3);
    CentredText(cr, "quit the game?", w / 2, h * 0.3,
                FitTextSize(cr, "quit the game?", 58, w - 120), Hex(0xff7a1a), 8);
    Fish(cr, w / 2 + 20, h * 0.52, 24, MakeFace(Eyes::Half, Mouth::Frown, 0, 0.5));
}

} // namespace

// Built on the first call and then kept, so the returned reference stays valid. A name is both
// part of the file name and the key compared in TipPicture, so rename it in both places.
const std::vector<std::string>& TipNames()
{
    static const std::vector<std::string> names = {
        "fling", "bowl",       "pullzoom", "zoom",        "toys",     "threeofakind", "mulligan",
        "poke",  "multiplier", "fire",     "pincushion",  "dynamite", "ice",          "combine",
        "rope",  "stars",      "pegs",     "firecracker", "tails",    "kitchen"};
    return names;
}

std::vector<ImageFile> ScreenImages()
{
    std::vector<ImageFile> list;
    list.push_back(Image("vontrel_logo.png", 800, 480, true, Logo));
    list.push_back(Image("vontrel_logo_1024.png", 1024, 768, true, Logo));
    for (int i = 0; i < 4; ++i)
    {
        // Files count from 1 and Intro from 0, so intro1.png shows picture 0. `i` is captured by
        // value because a reference would dangle after the loop.
        list.push_back(Image("intro" + std::to_string(i + 1) + ".png", 1024, 768, true,
                             [i](cairo_t* cr, double w, double h) { Intro(cr, w, h, i); }));
    }
    list.push_back(Image("polaroid_01.png", 598, 412, false, Polaroid));
    list.push_back(Image("dialog_quit.png", 536, 374, false, QuitDialog));
    for (const std::string& tip : TipNames())
    {
        list.push_back(Image("tip_" + tip + ".png", 558, 412, true,
                             [tip](cairo_t* cr, double w, double h)
                             { TipPicture(cr, w, h, tip); }));
    }
    return list;
}

} // namespace assetgen

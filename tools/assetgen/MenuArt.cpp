// The front end: title words and buttons, chapter and level tiles, page dots, toy piles, and
// the title fish's animation frames (drawn from the same fish parts as the game).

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

// The darker ellipse lies two pixels lower than the face and is painted first, so only a crescent
// of it shows below, like the thickness of a key. Both ellipses are inset by the line width plus
// one pixel vertically, which leaves room for that shift and for the outline.
void RoundButton(cairo_t* cr, double w, double h, Rgb colour)
{
    double line = OutlineWidth(std::min(w, h));
    Ellipse(cr, w / 2, h / 2 + 2, w / 2 - line, h / 2 - line - 1);
    SetColour(cr, colour.Darker(0.45));
    cairo_fill(cr);
    Ellipse(cr, w / 2, h / 2, w / 2 - line, h / 2 - line - 1);
    FillOutlined(cr, colour.Lighter(0.3), colour, 0, h, line);
    Gloss(cr, w * 0.05, 0, w * 0.9, h * 0.7, 0.3);
}

// The last argument follows the fitted size s, not the requested one, so text that had to shrink
// to maxWidth keeps the same proportions.
void Label(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth)
{
    double s = FitTextSize(cr, text, size, maxWidth);
    CentredText(cr, text, cx, cy, s, Hex(0xffffff), s * 0.16);
}

// A title word in big, round, colourful letters.
void TitleWord(cairo_t* cr, double w, double h, const std::string& word, Rgb top, Rgb bottom)
{
    double size = FitTextSize(cr, word, h * 0.8, w * 0.94);
    cairo_save(cr);
    cairo_text_extents_t e = MeasureText(cr, word, size);
    // The bearings are the distance from the text origin to the ink, so subtracting them centres
    // the visible letters and not the origin. With w = 462, an ink width of 400 and a bearing of
    // 10, x is 21; the ink runs from 31 to 431 and leaves 31 on both sides.
    double x = w / 2 - e.width / 2 - e.x_bearing;
    double y = h / 2 - e.height / 2 - e.y_bearing;
    // First pass: a dark copy moved right and down by a share of the letter size, which remains
    // visible as a drop shadow behind the real word. The stroke preserves the path so that the
    // fill can use it too.
    cairo_move_to(cr, x + size * 0.04, y + size * 0.06);
    cairo_text_path(cr, word.c_str());
    SetColour(cr, OutlineColour());
    cairo_set_line_width(cr, size * 0.14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // The fill above consumed the path, so the word is laid out again, now at its centred place.
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, word.c_str());
    SetColour(cr, OutlineColour());
    cairo_set_line_width(cr, size * 0.1);
    cairo_stroke_preserve(cr);
    // y_bearing is negative for ink above the baseline, so the gradient starts at the top of the
    // ink and ends at its bottom. Both colours are reached whatever the size of the word.
    cairo_pattern_t* p =
        cairo_pattern_create_linear(0, y + e.y_bearing, 0, y + e.y_bearing + e.height);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // Filling after stroking covers the inner half of the line: of the 0.1 * size stroke, 0.05 *
    // size stays visible around the letters.
    cairo_fill(cr);
    // The context keeps its own reference to the pattern, so this only gives up the one held here.
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void Headline(cairo_t* cr, double w, double h, const std::string& text, Rgb colour)
{
    double line = OutlineWidth(h);
    RaisedPanel(cr, w, h, line, h * 0.4, 4, 5, colour.Darker(0.5), colour.Lighter(0.25), colour);
    Label(cr, text, w / 2, h * 0.46, h * 0.55, w * 0.85);
}

// Draws the padlock inside the box x, y, w, h. The shackle comes first because the body, which
// starts at 0.4 h, has to cover the ends of the arc at 0.42 h.
void Padlock(cairo_t* cr, double x, double y, double w, double h)
{
    double line = OutlineWidth(w);
    // cairo_arc draws a line from the current point to its start if there is one; clearing the
    // path prevents a stray line.
    cairo_new_path(cr);
    // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle.
    cairo_arc(cr, x + w / 2, y + h * 0.42, w * 0.28, M_PI, 2 * M_PI);
    StrokeRimmed(cr, w * 0.17, w * 0.09, Hex(0xc9d3e0));
    RoundedRect(cr, x + w * 0.1, y + h * 0.4, w * 0.8, h * 0.56, w * 0.12);
    FillOutlined(cr, Hex(0xffd84a), Hex(0xe09a1a), y + h * 0.4, y + h, line);
    Ellipse(cr, x + w / 2, y + h * 0.62, w * 0.08, w * 0.08);
    SetColour(cr, OutlineColour());
    cairo_fill(cr);
    cairo_rectangle(cr, x + w * 0.47, y + h * 0.62, w * 0.06, h * 0.16);
    cairo_fill(cr);
}

// Has the signature of a draw callback, so it is put into the sprite list directly. The centre is
// moved down by 8% of the radius, and the margin of 3 keeps the star inside: at 84 x 93, r is 39
// and the centre is at 49.6, so nothing reaches below 88.6.
void Star(cairo_t* cr, double w, double h)
{
    double r = std::min(w, h) / 2 - 3;
    StarPath(cr, w / 2, h / 2 + r * 0.08, r, r * 0.5, 5);
    FillOutlined(cr, Hex(0xfff06a), Hex(0xffa41a), 0, h, OutlineWidth(w));
}

// A picture framed as a chapter tile.
void Tile(cairo_t* cr, double w, double h, Rgb wall,
          const std::function<void(double, double)>& scene)
{
    double line = OutlineWidth(std::min(w, h));
    RaisedPanel(cr, w, h, line, 22, 5, 6, Hex(0x6a3c1e), Hex(0xf0b56a), Hex(0xc07a3a));
    double m = std::min(w, h) * 0.08;
    cairo_save(cr);
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m - 6, 14);
    // The path is preserved because the wall gradient below fills the same rounded shape.
    cairo_clip_preserve(cr);
    FillGradient(cr, wall.Lighter(0.2), wall, 0, h);
    // The floor begins at 72% of the height. The rectangle reaches past the bottom of the tile and
    // relies on the clip to cut it off.
    cairo_rectangle(cr, 0, h * 0.72, w, h);
    FillGradient(cr, Hex(0xd8955a), Hex(0xa8652e), h * 0.72, h);
    // The scene gets the full tile size, not the inner picture's, and whatever it draws past the
    // frame is clipped.
    scene(w, h);
    cairo_restore(cr);
    // The edge is drawn after the restore, since under the clip the outer half of the line would
    // be lost. The path has to be built again because the scene has used the context for its own
    // shapes.
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m - 6, 14);
    Stroke(cr, line * 0.8);
}

// Painted from back to front: the seat overlaps the backrest, and the feet start at 0.72 h,
// exactly where Tile begins its floor. Moving that line in Tile means moving the furniture as
// well.
void Sofa(cairo_t* cr, double w, double h)
{
    RoundedRect(cr, w * 0.18, h * 0.42, w * 0.64, h * 0.26, 14);
    FillOutlined(cr, Hex(0x5a9be8), Hex(0x2f6ac0), h * 0.42, h * 0.68, 3);
    RoundedRect(cr, w * 0.12, h * 0.52, w * 0.76, h * 0.2, 12);
    FillOutlined(cr, Hex(0x6aaaf0), Hex(0x3a78cc), h * 0.52, h * 0.72, 3);
    cairo_rectangle(cr, w * 0.2, h * 0.72, w * 0.04, h * 0.05);
    cairo_rectangle(cr, w * 0.76, h * 0.72, w * 0.04, h * 0.05);
    SetColour(cr, OutlineColour());
    cairo_fill(cr);
}

void KitchenScene(cairo_t* cr, double w, double h)
{
    RoundedRect(cr, w * 0.2, h * 0.4, w * 0.6, h * 0.34, 8);
    FillOutlined(cr, Hex(0xffffff), Hex(0xd7dbe0), h * 0.4, h * 0.74, 3);
    RoundedRect(cr, w * 0.28, h * 0.5, w * 0.44, h * 0.2, 6);
    FillOutlined(cr, Hex(0x5a6270), Hex(0x272b33), h * 0.5, h * 0.7, 2.5);
    cairo_rectangle(cr, w * 0.3, h * 0.32, w * 0.2, h * 0.08);
    FillOutlined(cr, Hex(0xff7a4a), Hex(0xd04a2a), h * 0.32, h * 0.4, 2.5);
    cairo_rectangle(cr, w * 0.28, h * 0.3, w * 0.24, h * 0.025);
    FillOutlined(cr, Hex(0x9aa3ad), Hex(0x6a737d), 0, h, 2);
}

// Fits the fish into a w x h frame. Lengths are counted in units of the fish until `unit` turns
// them into pixels, so a longer body gives a smaller fish and not a cropped one. squash must be
// above zero, as it is a divisor; below 1 it lengthens and flattens the fish, above 1 it does the
// opposite, and the area stays the same.
void FishFrame(cairo_t* cr, double w, double h, const Face& face, double bodyLength,
               double tailBend, double rotation, double squash)
{
    // The largest fish that stays inside the frame once turned and squashed.
    double span = bodyLength + 1.3114754 + 1.7540984 + 0.2;
    double tall = 2.2;
    // Absolute values, because the push and reach frames turn by negative angles and the extents
    // below must not shrink for that.
    double c = std::abs(std::cos(rotation));
    double s = std::abs(std::sin(rotation));
    // Width and height of the upright box around a turned rectangle. The length is divided by
    // squash and the height multiplied by it, just as in the scale call below.
    double across = span / squash * c + tall * squash * s;
    double up = span / squash * s + tall * squash * c;
    // The tighter direction decides, with 4% left free. At 229 x 114 with no turn or squash, the
    // fish is 3.94 by 2.2 units: 114 / 2.2 = 51.8 is less than 229 / 3.94 = 58.2, so unit is about
    // 49.7.
    double unit = 0.96 * std::min(w / across, h / up);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, rotation);
    // Cairo applies the latest transform to the points first, so the squash acts along the fish's
    // own axis before the turn. Swapping the two calls would skew a turned fish.
    cairo_scale(cr, 1 / squash, squash);
    // Centres a span that reaches bodyLength + 1.3114754 to the left of the fish's origin and
    // 1.7540984 to the right. For a body of 0.6721311 the shift is 0.115 units, nearly 6 pixels at
    // a unit of 50. The 0.2 added to span above is left out here, so it becomes 0.1 of slack at
    // both ends.
    cairo_translate(cr, (bodyLength + 1.3114754 - 1.7540984) / 2 * unit, 0);
    DrawWholeFish(cr, face, bodyLength, tailBend, unit, NormalFish());
    cairo_restore(cr);
}

// Builds the list of fish pictures. The callbacks run later, when a sprite is rendered, so they
// capture the face and the frame values by copy; a reference to a loop variable would dangle by
// then.
SpriteList FishFrames()
{
    SpriteList list;
    char name[96];
    for (int i = 1; i <= 23; ++i)
    {
        // Frame 1 is at angle 0 and frame 23 at 22/23 of a turn, so going from the last frame back
        // to the first continues the motion without showing one pose twice. The mouth is open
        // where the sine exceeds 0.3, in frames 3 to 11, and the eyes close right after that in 12
        // and 13.
        double t = (i - 1) / 23.0 * 2 * M_PI;
        Face f =
            MakeFace(i == 12 || i == 13 ? Eyes::Closed : Eyes::Open,
                     std::sin(t) > 0.3 ? Mouth::Open : Mouth::Smile, 0.4, 0.2 + 0.3 * std::sin(t));
        std::snprintf(name, sizeof name, "fishbreath_sequence/fishbreath_%04d", i);
        // The frames the title page shows most, drawn a quarter larger than shown at 1024 wide
        // so that they stay sharp on wider screens too.
        list.push_back({name, 229, 114, [f, t](cairo_t* cr, double w, double h) {
                            FishFrame(cr, w, h, f, 0.6721311, std::sin(t) * 0.15, 0,
                                      1 + 0.03 * std::sin(t));
                        }});
    }
    // Bend, turn and squash grow together with the frame number: frame 1 has 0.06, -0.03 and 0.96,
    // frame 5 has 0.3, -0.15 and 0.8. The products start with a double, so the division by 5 keeps
    // its fraction.
    for (int i = 1; i <= 5; ++i)
    {
        Face f = MakeFace(i < 3 ? Eyes::Half : Eyes::Squeeze, Mouth::Clench, 0.6);
        f.brows = 0.6;
        std::snprintf(name, sizeof name, "push_fish_sequence/push_fish_seq_%04d", i);
        list.push_back({name, 213, 164, [f, i](cairo_t* cr, double w, double h) {
                            FishFrame(cr, w, h, f, 0.6721311, 0.3 * i / 5, -0.15 * i / 5,
                                      1 - 0.04 * i);
                        }});
    }
    // Numbering starts at 5, hence the i - 5: the body grows from 0.67 to 2.07 units. As the frame
    // size is fixed, FishFrame lowers the unit from about 54 to 41 pixels along the way.
    for (int i = 5; i <= 9; ++i)
    {
        Face f = MakeFace(Eyes::Wide, Mouth::Open, 1, 0.4);
        f.lookY = 0.3;
        std::snprintf(name, sizeof name, "fish_reach_squence/fish_reach_%04d", i);
        list.push_back({name, 235, 146, [f, i](cairo_t* cr, double w, double h) {
                            FishFrame(cr, w, h, f, 0.6721311 + (i - 5) * 0.35, -0.2, -0.1, 1);
                        }});
    }
    // The body shortens from 1.8 units in frame 2 to 0.8 in frame 6. The term (i % 2) * 2 - 1 is
    // -1 for even frames and 1 for odd ones, so the tail swings to the other side each time.
    for (int i = 2; i <= 6; ++i)
    {
        Face f = MakeFace(Eyes::Happy, Mouth::Laugh, 0.5, 1);
        std::snprintf(name, sizeof name, "fish_fling_sequence/fish_fling_seq_%04d", i);
        list.push_back({name, 238, 137, [f, i](cairo_t* cr, double w, double h) {
                            FishFrame(cr, w, h, f, 1.8 - (i - 2) * 0.25, 0.25 * ((i % 2) * 2 - 1),
                                      0, 1);
                        }});
    }
    // The frame numbers have gaps, so two counters are used: i goes into the name, while k, the
    // position in the array, selects the face and the squash. The flattened pose at k == 3 is
    // therefore the sprite numbered 5.
    const int crash[] = {1, 2, 4, 5, 6, 7, 10};
    for (int k = 0; k < 7; ++k)
    {
        int i = crash[k];
        Face f = MakeFace(k < 3   ? Eyes::Wide
                          : k < 5 ? Eyes::Dizzy
                                  : Eyes::Crossed,
                          k < 3 ? Mouth::Scream : Mouth::Wail);
        std::snprintf(name, sizeof name, "fish_crash_sequence/fish_crash_seq_%04d", i);
        list.push_back({name, 159, 149, [f, k](cairo_t* cr, double w, double h) {
                            FishFrame(cr, w, h, f, 0.6721311, 0.3, 0, k == 3 ? 0.75 : 1.0);
                        }});
    }
    // Drawn at twice its shown size, so that it stays sharp on screens wider than 1024.
    list.push_back({"Front/fish", 366, 182, [](cairo_t* cr, double w, double h) {
                        FishFrame(cr, w, h, MakeFace(Eyes::Open, Mouth::Smile, 0.4), 0.6721311, 0,
                                  0, 1);
                    }});
    return list;
}

// Positions are fractions of the sprite's size. Toys are drawn in array order, so later ones cover
// earlier ones.
void ToyPile(cairo_t* cr, double w, double h, bool left)
{
    struct Placed
    {
        const char* toy;
        double x, y, s, a;
    };
    // The tall toys stand at the screen's side; towards the middle the piles stay low, under
    // the level page's bottom row of tiles.
    const Placed leftPile[] = {{"horse", 0.22, 0.5, 1.3, -0.05},
                               {"duck", 0.3, 0.22, 0.75, 0.2},
                               {"ball", 0.58, 0.8, 0.7, 0},
                               {"car", 0.82, 0.83, 0.6, 0}};
    const Placed rightPile[] = {{"teddy", 0.76, 0.48, 1.6, -0.1},
                                {"doll", 0.56, 0.66, 0.95, 0.2},
                                {"sheep", 0.3, 0.82, 0.7, 0.05},
                                {"ball", 0.1, 0.88, 0.45, 0}};
    // Both arrays must keep the same length. With different lengths the conditional would yield a
    // pointer, which a range-for cannot walk, and the code would not compile.
    for (const Placed& p : left ? leftPile : rightPile)
    {
        // Scales are given for a sprite 170 high, the height of the left pile. The right one is
        // 204 high, so its toys are enlarged by 1.2 and the teddy's 1.6 becomes 1.92.
        DrawToy(cr, p.toy, w * p.x, h * p.y, p.s * h / 170, p.a);
    }
}

} // namespace

// Returns the fish frames followed by the rest of the menu art. An entry holds a name, a size in
// pixels and a callback; nothing is drawn here, so the callbacks must not refer to locals of this
// function.
SpriteList MenuSprites()
{
    SpriteList list = FishFrames();
    const Rgb blue = Hex(0x3d8bff);
    for (int side = 0; side < 2; ++side)
    {
        list.push_back({side == 0 ? "Common/btn_left" : "Common/btn_right", 90, 127,
                        [blue, side](cairo_t* cr, double w, double h)
                        {
                            RoundButton(cr, w, h, blue);
                            // Mirrors the arrow. At a width of 90 the left button has its tip at
                            // 25.2 and its flat side at 57.6; the right button has them at 64.8
                            // and 32.4.
                            double d = side == 0 ? -1 : 1;
                            cairo_move_to(cr, w / 2 + d * w * 0.22, h / 2);
                            cairo_line_to(cr, w / 2 - d * w * 0.14, h / 2 - h * 0.2);
                            cairo_line_to(cr, w / 2 - d * w * 0.14, h / 2 + h * 0.2);
                            cairo_close_path(cr);
                            FillOutlined(cr, Hex(0xffffff), Hex(0xe6eefa), 0, h, 3);
                        }});
    }
    list.push_back({"Common/dot01", 32, 32,
                    [](cairo_t* cr, double w, double h)
                    {
                        Ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
                        FillOutlined(cr, Hex(0xb8bcc8), Hex(0x8a8f9c), 0, h, 2.5);
                    }});
    // Same size and outline as the other dot, only the colours differ, so one can replace the
    // other without a visible shift.
    list.push_back({"Common/dot02", 32, 32,
                    [](cairo_t* cr, double w, double h)
                    {
                        Ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
                        FillOutlined(cr, Hex(0xfff06a), Hex(0xffa41a), 0, h, 2.5);
                    }});
    list.push_back({"Front/floor", 1024, 129,
                    [](cairo_t* cr, double w, double h)
                    {
                        cairo_rectangle(cr, 0, h * 0.12, w, h);
                        FillGradient(cr, Hex(0xd8955a), Hex(0x9a5a28), h * 0.12, h);
                        // Seams at 0, 128 and so on up to 896; the horizontal ones follow at 0.45
                        // h and 0.75 h, as the next step would be past the bottom.
                        for (double x = 0; x < w; x += 128)
                        {
                            cairo_move_to(cr, x + 0.5, h * 0.12);
                            cairo_line_to(cr, x + 0.5, h);
                        }
                        for (double y = h * 0.45; y < h; y += h * 0.3)
                        {
                            cairo_move_to(cr, 0, y);
                            cairo_line_to(cr, w, y);
                        }
                        // Upright and level seams share one stroke. The colour is translucent, and
                        // separate strokes would darken the crossings.
                        Stroke(cr, 2, Hex(0x6a3c1e).WithAlpha(0.6));
                        // The pale strip is painted after the boards and ends at 0.14 h, below
                        // their upper edge at 0.12 h, so it hides the tops of the seams and leaves
                        // no gap.
                        cairo_rectangle(cr, 0, 0, w, h * 0.14);
                        FillGradient(cr, Hex(0xfffbea), Hex(0xe0d4b8), 0, h * 0.14);
                        cairo_move_to(cr, 0, h * 0.14);
                        cairo_line_to(cr, w, h * 0.14);
                        Stroke(cr, 3);
                    }});
    list.push_back({"Front/tittle_skelda", 462, 288, [](cairo_t* cr, double w, double h) {
                        TitleWord(cr, w, h, "Orvane", Hex(0xffd84a), Hex(0xff7a1a));
                    }});
    list.push_back({"Front/tittle_tavim", 568, 356, [](cairo_t* cr, double w, double h) {
                        TitleWord(cr, w, h, "Fish Fling", Hex(0x8fdcff), Hex(0x2f7fd0));
                    }});
    list.push_back({"Front/btn_start", 241, 88,
                    [](cairo_t* cr, double w, double h)
                    {
                        double line = OutlineWidth(h);
                        RaisedPanel(cr, w, h, line, h * 0.4, 4, 5, Hex(0x2a7a28), Hex(0x7ddc6a),
                                    Hex(0x3aa83a));
                        Gloss(cr, 0, 0, w, h * 0.7, 0.3);
                        Label(cr, "play", w / 2, h * 0.45, h * 0.55, w * 0.8);
                    }});
    struct Icon
    {
        const char* name;
        int w, h;
        uint32_t colour;
        const char* text;
    };
    const Icon icons[] = {{"Front/btn_leaderboards", 87, 73, 0x9a7ae0, "#1"},
                          {"Front/btn_achivements", 73, 71, 0xffa41a, "*"},
                          {"Front/btn_info", 37, 79, 0x3d8bff, "i"},
                          {"Front/btn_facebook", 78, 78, 0x3b5bb8, "f"},
                          {"Front/btn_twitter", 77, 78, 0x4ab8f0, "t"},
                          {"Front/btn_pocket_change_icon", 77, 78, 0x4cc24a, "$"}};
    for (const Icon& i : icons)
    {
        // Colour and text are copied into locals for the callback, because i refers to an array
        // that is gone when the sprite is drawn.
        Rgb c = Hex(i.colour);
        std::string text = i.text;
        list.push_back({i.name, i.w, i.h,
                        [c, text](cairo_t* cr, double w, double h)
                        {
                            RoundButton(cr, w, h, c);
                            // The smaller side sets the text size, which matters for the narrow
                            // button: at 37 x 79 the size is about 20 and the text may be 26 wide.
                            Label(cr, text, w / 2, h * 0.47, std::min(w, h) * 0.55, w * 0.7);
                        }});
    }
    list.push_back({"Front/btn_sound", 60, 68,
                    [](cairo_t* cr, double w, double h)
                    {
                        RoundButton(cr, w, h, Hex(0xff7a4a));
                        Label(cr, "\xe2\x99\xab", w / 2, h * 0.47, h * 0.5, w * 0.7);
                    }});
    list.push_back({"Front/btn_fx", 60, 68,
                    [](cairo_t* cr, double w, double h)
                    {
                        RoundButton(cr, w, h, Hex(0xff7a4a));
                        cairo_move_to(cr, w * 0.28, h * 0.4);
                        cairo_line_to(cr, w * 0.4, h * 0.4);
                        cairo_line_to(cr, w * 0.56, h * 0.28);
                        cairo_line_to(cr, w * 0.56, h * 0.66);
                        cairo_line_to(cr, w * 0.4, h * 0.54);
                        cairo_line_to(cr, w * 0.28, h * 0.54);
                        cairo_close_path(cr);
                        FillOutlined(cr, Hex(0xffffff), Hex(0xeeeeee), 0, h, 2.5);
                        // The arc spans 0.8 radians to both sides of the positive x axis, so it
                        // bulges to the right. Its centre is the middle of the cone's front edge,
                        // which runs from 0.28 h to 0.66 h.
                        cairo_arc(cr, w * 0.56, h * 0.47, w * 0.16, -0.8, 0.8);
                        Stroke(cr, 3, Hex(0xffffff));
                    }});
    list.push_back({"Front/btn_sound_off", 67, 67,
                    [](cairo_t* cr, double w, double h)
                    {
                        Ellipse(cr, w / 2, h / 2, w / 2 - 6, h / 2 - 6);
                        // move_to begins a separate piece of the path, so the diagonal is not
                        // joined to the ring and one stroke paints both.
                        cairo_move_to(cr, w * 0.25, h * 0.25);
                        cairo_line_to(cr, w * 0.75, h * 0.75);
                        Stroke(cr, 11);
                        Ellipse(cr, w / 2, h / 2, w / 2 - 6, h / 2 - 6);
                        cairo_move_to(cr, w * 0.25, h * 0.25);
                        cairo_line_to(cr, w * 0.75, h * 0.75);
                        // The narrower red line runs along the middle of the first one and leaves
                        // 2.5 pixels of it visible on both sides.
                        Stroke(cr, 6, Hex(0xff3a2a));
                    }});
    list.push_back(
        {"Front/shadow", 214, 28,
         [](cairo_t* cr, double w, double h)
         {
             cairo_save(cr);
             // In the scaled space the sprite is 2 x 2, so a circle of radius 1 around (1, 1)
             // becomes an ellipse touching all four sides, 107 by 14 pixels in radius. The alpha
             // falls to 0 at the rim, so no hard edge appears.
             cairo_scale(cr, w / 2, h / 2);
             PaintRadial(cr, 1, 1, 0, 1, 1, 1, {{0, {0, 0, 0, 0.45}}, {1, {0, 0, 0, 0}}});
             cairo_restore(cr);
         }});
    list.push_back({"LevelSelect/toys_left", 305, 170,
                    [](cairo_t* cr, double w, double h) { ToyPile(cr, w, h, true); }});
    list.push_back({"LevelSelect/toys_right", 337, 204,
                    [](cairo_t* cr, double w, double h) { ToyPile(cr, w, h, false); }});
    list.push_back({"LevelSelect/headline", 723, 118, [](cairo_t* cr, double w, double h) {
                        Headline(cr, w, h, "choose a level", Hex(0x3d8bff));
                    }});
    list.push_back({"LevelSelect/level_bg", 200, 212,
                    [](cairo_t* cr, double w, double h)
                    {
                        double line = OutlineWidth(w);
                        RaisedPanel(cr, w, h, line, 30, 6, 8, Hex(0x2f6ac0), Hex(0x8fc4ff),
                                    Hex(0x4f8de8));
                        Gloss(cr, 0, 0, w, h * 0.6, 0.3);
                    }});
    list.push_back({"LevelSelect/lock", 100, 98,
                    [](cairo_t* cr, double w, double h) { Padlock(cr, 4, 2, w - 8, h - 4); }});
    list.push_back({"LevelSelect/star", 84, 93, Star});
    list.push_back({"LevelSelect/back", 64, 64,
                    [](cairo_t* cr, double w, double h)
                    {
                        RoundButton(cr, w, h, Hex(0xf0483a));
                        Label(cr, "<", w / 2, h * 0.47, h * 0.6, w * 0.6);
                    }});
    list.push_back({"ChapterMenu/btn_play_chapter01", 358, 310,
                    [](cairo_t* cr, double w, double h)
                    {
                        // The inner callback captures only the context pointer and is run before
                        // Tile returns, while Tile's clip is active. Toy scales derive from the
                        // tile height, so the scene grows with the tile.
                        Tile(cr, w, h, Hex(0xffd0e0),
                             [cr](double tw, double th)
                             {
                                 DrawToy(cr, "teddy", tw * 0.3, th * 0.6, th / 150, 0);
                                 DrawToy(cr, "ball", tw * 0.62, th * 0.68, th / 200, 0);
                                 DrawToy(cr, "duck", tw * 0.76, th * 0.55, th / 180, 0.1);
                             });
                    }});
    list.push_back(
        {"ChapterMenu/btn_play_chapter02", 260, 263, [](cairo_t* cr, double w, double h) {
             Tile(cr, w, h, Hex(0xfff0b8), [cr](double tw, double th) { Sofa(cr, tw, th); });
         }});
    list.push_back(
        {"ChapterMenu/btn_play_chapter03", 263, 288, [](cairo_t* cr, double w, double h) {
             Tile(cr, w, h, Hex(0xc8f0e0),
                  [cr](double tw, double th) { KitchenScene(cr, tw, th); });
         }});
    list.push_back({"ChapterMenu/btn_play_chapter04", 468, 443,
                    [](cairo_t* cr, double w, double h)
                    {
                        Tile(cr, w, h, Hex(0xd8e8ff),
                             [cr](double tw, double th)
                             {
                                 for (int i = 0; i < 5; ++i)
                                 {
                                     // The centres lie at 0.2, 0.35, 0.5, 0.65 and 0.8 of the
                                     // width, symmetric about the middle. The step of 0.15 exceeds
                                     // the star's diameter of 0.13, which leaves about 9 pixels
                                     // between neighbours at a width of 468.
                                     double x = tw * (0.2 + i * 0.15);
                                     StarPath(cr, x, th * 0.35, tw * 0.065, tw * 0.032, 5);
                                     FillOutlined(cr, Hex(0xfff06a), Hex(0xffa41a), 0, th, 3);
                                 }
                                 Label(cr, "rate us!", tw / 2, th * 0.6, th * 0.16, tw * 0.7);
                             });
                    }});
    const std::pair<const char*, const char*> titles[] = {
        {"ChapterMenu/title_chapter01", "playroom"},
        {"ChapterMenu/title_chapter02", "living room"},
        {"ChapterMenu/title_chapter03", "kitchen"},
        {"ChapterMenu/title_chapter04", "support us"}};
    // Sizes and colours are matched to the titles by index, so the three arrays need the same
    // order and the loop's four entries: index 1 is "living room", 491 x 119, in 0xffa41a.
    const int titleSizes[][2] = {{448, 117}, {491, 119}, {326, 118}, {748, 105}};
    const uint32_t titleColours[] = {0xff6b9a, 0xffa41a, 0x3ab88a, 0x3d8bff};
    for (int i = 0; i < 4; ++i)
    {
        std::string text = titles[i].second;
        Rgb c = Hex(titleColours[i]);
        list.push_back({titles[i].first, titleSizes[i][0], titleSizes[i][1],
                        [text, c](cairo_t* cr, double w, double h)
                        { Headline(cr, w, h, text, c); }});
    }
    list.push_back({"ChapterMenu/star", 50, 50, Star});
    // The same padlock as on the level page, inset by 4 pixels on all sides; it is drawn from
    // proportions of its box, so the larger size needs no separate artwork.
    list.push_back({"ChapterMenu/locked", 130, 144,
                    [](cairo_t* cr, double w, double h) { Padlock(cr, 4, 4, w - 8, h - 8); }});
    return list;
}

} // namespace assetgen

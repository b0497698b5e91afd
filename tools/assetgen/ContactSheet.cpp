/*
 * Draws one large PNG for checking the art by eye: rows of sprites on a checkerboard with name and
 * size, then the fish and the bowl put together from their parts. WriteContactSheet adds the
 * separate images as a last group, renders the sprites into one flat list and lays them out in
 * that same order. The composed part looks up pictures of the first group by name, so that group
 * must contain the fish and bowl parts. The rendered pictures are kept until both passes are done.
 */
#include "ContactSheet.h"

#include "Families.h"
#include "ImageIo.h"
#include "Paint.h"
#include "Parallel.h"

#include <algorithm>
#include <map>

namespace assetgen
{

namespace
{
// A row holds 2400 / 180 = 13 cells and leaves 60 pixels free at the right. Label is the strip
// under a cell for two lines of text.
const int SheetWidth = 2400;
const int Cell = 180;
const int Label = 34;
const int TitleHeight = 60;

void Checker(cairo_t* cr, double x, double y, double w, double h)
{
    const double square = 10;
    for (double yy = 0; yy < h; yy += square)
    {
        for (double xx = 0; xx < w; xx += square)
        {
            bool dark = (static_cast<int>(xx / square) + static_cast<int>(yy / square)) % 2 != 0;
            cairo_set_source_rgb(cr, dark ? 0.62 : 0.72, dark ? 0.64 : 0.74, dark ? 0.70 : 0.80);
            // The last square of a row or column is cut to fit: an area 172 wide ends with one of
            // 2 pixels.
            cairo_rectangle(cr, x + xx, y + yy, std::min(square, w - xx), std::min(square, h - yy));
            cairo_fill(cr);
        }
    }
}

// Draws a picture stretched onto the rectangle (x, y, w, h) of the sheet.
void Place(cairo_t* cr, cairo_surface_t* picture, double x, double y, double w, double h)
{
    int pw = cairo_image_surface_get_width(picture);
    int ph = cairo_image_surface_get_height(picture);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / pw, h / ph);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Places a picture the way a sprite is placed: anchor (ax, ay) measured from its bottom left,
// at (px, py), scaled by s.
void Anchored(cairo_t* cr, cairo_surface_t* picture, double px, double py, double ax, double ay,
              double s)
{
    double w = cairo_image_surface_get_width(picture) * s;
    double h = cairo_image_surface_get_height(picture) * s;
    // Anchors count upward but the sheet's y runs down, hence 1 - ay. The background, 222 high at
    // scale 2 with ay = 0.7, starts 66.6 above the centre; the glass starts 166.5 above it, so its
    // water line at 100 falls on nearly the same height.
    Place(cr, picture, px - ax * w, py - (1 - ay) * h, w, h);
}

// The fish joined from its parts with the game's quads (fish units, y up), and the bowl
// layered with the game's anchors and scales: the parts must meet.
void Composed(cairo_t* cr, double top, const std::map<std::string, cairo_surface_t*>& parts)
{
    // at() throws if a picture is missing, so a renamed part fails here instead of leaving a gap.
    auto part = [&](const char* name) { return parts.at(name); };
    const double unit = 60;
    const double bodies[] = {0.6721311, 2.2, 4.0};
    for (int i = 0; i < 3; ++i)
    {
        double L = bodies[i];
        double ox = 400 + i * 620;
        double oy = top + 170;
        auto quad = [&](const char* name, double x0, double y0, double x1, double y1) {
            // y1 is the upper edge in fish units, so it gives the top of the rectangle on the
            // sheet.
            Place(cr, part(name), ox + x0 * unit, oy - y1 * unit, (x1 - x0) * unit,
                  (y1 - y0) * unit);
        };
        // The body reaches 0.04 units, 2.4 pixels, past the head's back edge at 0 to hide the
        // joint, and the tail ends where the body begins, at -L.
        quad("Fish/Head_pull1", 0, -1, 1.7540984, 1);
        quad(i == 0   ? "Fish/Body_short"
             : i == 1 ? "Fish/Body_long_stretched"
                      : "Fish/Body_long",
             -L, -0.1 - 0.6721311, 0.04, -0.1 + 0.6721311);
        quad("Fish/Tail", -L - 1.3114754, -0.8639344, -L, 0.4639344);
        // The fin moves back as the body grows: from -0.26 at the shortest length to -1.3 at 4.
        double finX = -0.26 - 0.8 * 1.3 * (L - 0.6721311) / (4 - 0.6721311);
        Anchored(cr, part("Fish/Fin"), ox + finX * unit, oy, 0.95, 0.05, 0.026 / 1.56 * unit);
    }
    const double cx = 2400 / 2.0;
    const double cy = top + 600;
    const double e = 1.0;
    // The layers go from back to front, so the order of these calls matters.
    Anchored(cr, part("Elements/Bowl/glow"), cx, cy, 0.5, 0.5, 15 * e);
    Anchored(cr, part("Elements/Bowl/background"), cx, cy, 0.5, 0.7, 2 * e);
    Anchored(cr, part("Elements/Bowl/top"), cx, cy, 0.51, -6.375, e);
    Anchored(cr, part("Elements/Bowl/plant3"), cx, cy, -0.3, 0.8, e);
    Anchored(cr, part("Elements/Bowl/water2"), cx, cy, 0.5, -1.2, e);
    Anchored(cr, part("Elements/Bowl/glass"), cx, cy, 0.5, 0.5, e);
    Anchored(cr, part("Elements/Bowl/splash3"), cx, cy - 333 * 0.125, 0.5, 0, 2 * e);
}
} // namespace

void WriteContactSheet(const std::string& file,
                       const std::vector<std::pair<std::string, const SpriteList*>>& groups)
{
    std::vector<ImageFile> files = RoomImages();
    for (ImageFile& f : ScreenImages())
    {
        files.push_back(std::move(f));
    }
    SpriteList fileSprites;
    for (ImageFile& f : files)
    {
        f.picture.name = f.file;
        fileSprites.push_back(f.picture);
    }
    std::vector<std::pair<std::string, const SpriteList*>> all = groups;
    // The list is complete before its address is taken; adding to it later could invalidate the
    // sprite pointers collected below.
    all.emplace_back("separate images", &fileSprites);

    std::vector<const Sprite*> sprites;
    for (const auto& g : all)
    {
        for (const Sprite& s : *g.second)
        {
            sprites.push_back(&s);
        }
    }
    std::vector<cairo_surface_t*> drawn(sprites.size());
    // Each call writes to its own slot of a vector that already has its full size, so no lock is
    // needed. The sprites' drawing functions must not share state they change.
    ParallelFor(sprites.size(), [&](size_t i) { drawn[i] = RenderSprite(*sprites[i]); });

    const int columns = SheetWidth / Cell;
    int height = 0;
    for (const auto& g : all)
    {
        // Rounds up: 13 sprites take one row, 14 take two, and an empty group has its title alone.
        // The step at the end of the drawing loop must use the same sum, or groups run past the
        // sheet.
        int rows = (static_cast<int>(g.second->size()) + columns - 1) / columns;
        height += TitleHeight + rows * (Cell + Label);
    }
    // Composed centres the bowl 600 below its top and the glow, 40 pixels at scale 15, reaches 300
    // further, which fills these 900 exactly.
    const int composedHeight = 900;
    height += TitleHeight + composedHeight;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, SheetWidth, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.9);
    cairo_paint(cr);
    int y = 0;
    size_t index = 0;
    for (const auto& g : all)
    {
        CentredText(cr, g.first, SheetWidth / 2.0, y + TitleHeight / 2.0, 36, Hex(0x335577), 0);
        y += TitleHeight;
        for (size_t i = 0; i < g.second->size(); ++i, ++index)
        {
            int cx = static_cast<int>(i % columns) * Cell;
            int cy = y + static_cast<int>(i / columns) * (Cell + Label);
            Checker(cr, cx + 4, cy + 4, Cell - 8, Cell - 8);
            const Sprite& s = *sprites[index];
            // Large pictures shrink to 168 pixels, small ones keep their size: a 120 x 240 sprite
            // gets scale 0.7 and becomes 84 x 168.
            double scale = std::min(1.0, (Cell - 12.0) / std::max(s.width, s.height));
            cairo_save(cr);
            cairo_translate(cr, cx + (Cell - s.width * scale) / 2,
                            cy + (Cell - s.height * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, drawn[index], 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            std::string name = s.name;
            std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
            double fs = FitTextSize(cr, name, 12, Cell - 6);
            CentredText(cr, name, cx + Cell / 2.0, cy + Cell + 9, fs, Hex(0x222222), 0);
            CentredText(cr, size, cx + Cell / 2.0, cy + Cell + 24, 11, Hex(0x777777), 0);
        }
        y += (static_cast<int>(g.second->size()) + columns - 1) / columns * (Cell + Label);
    }
    CentredText(cr, "composed as the game places the parts", SheetWidth / 2.0,
                y + TitleHeight / 2.0, 36, Hex(0x335577), 0);
    std::map<std::string, cairo_surface_t*> gameParts;
    // The first group comes first in `sprites` too, so i fits both lists. `groups` must not be
    // empty, and of two equal names the later picture is kept.
    for (size_t i = 0; i < groups.front().second->size(); ++i)
    {
        gameParts[sprites[i]->name] = drawn[i];
    }
    Composed(cr, y + TitleHeight, gameParts);
    cairo_destroy(cr);
    for (cairo_surface_t* s : drawn)
    {
        cairo_surface_destroy(s);
    }
    WritePng(sheet, file);
    cairo_surface_destroy(sheet);
}

} // namespace assetgen

#include "ContactSheet.h"

#include "Families.h"
#include "ImageIo.h"
#include "Paint.h"
#include "Parallel.h"

#include <algorithm>

namespace assetgen
{

namespace
{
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
            cairo_rectangle(cr, x + xx, y + yy, std::min(square, w - xx), std::min(square, h - yy));
            cairo_fill(cr);
        }
    }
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
    ParallelFor(sprites.size(), [&](size_t i) { drawn[i] = RenderSprite(*sprites[i]); });

    const int columns = SheetWidth / Cell;
    int height = 0;
    for (const auto& g : all)
    {
        int rows = (static_cast<int>(g.second->size()) + columns - 1) / columns;
        height += TitleHeight + rows * (Cell + Label);
    }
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
    cairo_destroy(cr);
    for (cairo_surface_t* s : drawn)
    {
        cairo_surface_destroy(s);
    }
    WritePng(sheet, file);
    cairo_surface_destroy(sheet);
}

} // namespace assetgen

/*
 * Turns a list of sprites into one square cairo image and an XML description of where each sprite
 * landed. Drawing comes first and fills one surface per sprite; Compose then needs all of those
 * surfaces, and Write needs the image and regions Compose leaves behind.
 */
#include "AtlasWriter.h"

#include "ImageIo.h"
#include "RectPacker.h"

#include <sstream>
#include <stdexcept>

namespace assetgen
{

// The size is read from the member because the parameter has already been moved from; this relies
// on sprites being declared before drawn.
AtlasWriter::AtlasWriter(SpriteList sprites, int size)
    : sprites(std::move(sprites)), size(size), drawn(this->sprites.size(), nullptr)
{
}

AtlasWriter::~AtlasWriter()
{
    for (cairo_surface_t* s : drawn)
    {
        if (s != nullptr)
        {
            cairo_surface_destroy(s);
        }
    }
    if (image != nullptr)
    {
        cairo_surface_destroy(image);
    }
}

void AtlasWriter::DrawSprite(size_t index)
{
    // Each call touches only its own slot of a vector that never grows, so calls for different
    // indices need no lock.
    drawn[index] = RenderSprite(sprites[index]);
}

void AtlasWriter::Compose()
{
    std::vector<std::pair<int, int>> sizes;
    for (const Sprite& s : sprites)
    {
        sizes.emplace_back(s.width, s.height);
    }
    RectPacker packer(size, size, 2);
    std::vector<RectPacker::Placement> placements = packer.Pack(sizes);
    image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(image);
    for (size_t i = 0; i < sprites.size(); ++i)
    {
        if (!placements[i].placed)
        {
            // Only the context is released here; image is already a member, so the destructor
            // frees it.
            cairo_destroy(cr);
            long area = 0;
            for (const auto& [w, h] : sizes)
            {
                // Gaps are not counted: two 600 x 600 sprites ask 720000 of the 1000000 pixels in
                // a 1000 atlas, yet cannot both fit.
                area += static_cast<long>(w) * h;
            }
            throw std::runtime_error("atlas full, cannot place " + sprites[i].name + " (" +
                                     std::to_string(area) + " pixels asked of " +
                                     std::to_string(static_cast<long>(size) * size) + ")");
        }
        regions.push_back({sprites[i].name, placements[i].x, placements[i].y, sprites[i].width,
                           sprites[i].height});
        // The offset puts the sprite's top left corner at its placement; outside the sprite the
        // source is transparent, so painting everywhere keeps earlier sprites.
        cairo_set_source_surface(cr, drawn[i], placements[i].x, placements[i].y);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(image);
}

void AtlasWriter::Write(const std::string& dir, const std::string& base,
                        const std::string& descriptionFile) const
{
    WritePng(image, dir + "/" + base + ".png");
    cairo_surface_t* half = HalveImage(image);
    WritePng(half, dir + "/" + base + "_1024.png");
    cairo_surface_destroy(half);

    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" << base
        << ".png\" width=\"" << size << "\" height=\"" << size << "\">\n";
    for (const Region& r : regions)
    {
        // Rectangles are in full-size pixels; one at 100,40 lies at 50,20 in the half-size copy.
        xml << "  <Image name=\"" << r.name << "\" position=\"" << r.x << "," << r.y << "\" size=\""
            << r.width << "," << r.height << "\"/>\n";
    }
    xml << "</TextureAtlas>\n";
    WriteText(dir + "/" + descriptionFile, xml.str());
}

} // namespace assetgen

// Packs named sprites into one square atlas image and writes the image, its half-size copy and
// the description that names every rectangle.
#pragma once

#include "Sprite.h"

#include <string>
#include <vector>

namespace assetgen
{

class AtlasWriter
{
public:
    struct Region
    {
        std::string name;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    AtlasWriter(SpriteList sprites, int size);
    ~AtlasWriter();
    AtlasWriter(const AtlasWriter&) = delete;
    AtlasWriter& operator=(const AtlasWriter&) = delete;

    // Number of sprites to draw; DrawSprite(i) may run on any thread, each index once.
    size_t SpriteCount() const { return sprites.size(); }
    void DrawSprite(size_t index);

    // Packs and composes the drawn sprites; throws std::runtime_error when they do not fit.
    void Compose();

    // Writes "<base>.png", "<base>_1024.png" and the description file into `dir`.
    void Write(const std::string& dir, const std::string& base,
               const std::string& descriptionFile) const;

    const std::vector<Region>& Regions() const { return regions; }

private:
    SpriteList sprites;
    int size = 0;
    std::vector<cairo_surface_t*> drawn;
    std::vector<Region> regions;
    cairo_surface_t* image = nullptr;
};

} // namespace assetgen

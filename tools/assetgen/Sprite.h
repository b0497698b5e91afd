// One named picture to draw: its pixel size and the code that draws it into a cairo context
// whose origin is the picture's top-left corner (y downwards).
#pragma once

#include <cairo.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace assetgen
{

using DrawFunction = std::function<void(cairo_t* cr, double w, double h)>;

struct Sprite
{
    std::string name;
    int width = 0;
    int height = 0;
    DrawFunction draw;
};

using SpriteList = std::vector<Sprite>;

inline void Append(SpriteList& to, SpriteList from)
{
    for (auto& s : from)
    {
        to.push_back(std::move(s));
    }
}

// A picture written to a file of its own. Opaque pictures are written without alpha.
struct ImageFile
{
    std::string file;
    Sprite picture;
    bool opaque = false;
};

// A picture of w x h pixels drawn by `draw`, written to `file` and named after it.
inline ImageFile Image(const std::string& file, int w, int h, bool opaque, DrawFunction draw)
{
    return {file, {file, w, h, std::move(draw)}, opaque};
}

} // namespace assetgen

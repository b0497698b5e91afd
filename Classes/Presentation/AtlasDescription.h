#pragma once

#include "engine/Rect.h"

#include <cstddef>
#include <map>
#include <string>

namespace Orvane
{
namespace Rendering
{

// Reads an atlas description: every element whose name begins with "Image", at any depth,
// names one sub-image rectangle through its "name", "position" and "size" attributes (each
// matched by prefix; values "a,b"). Rectangles are in pixels of the full-size image, origin at
// its top-left corner. A later rectangle of the same name replaces an earlier one; a document
// that does not parse gives no rectangles.
class AtlasDescription
{
public:
    using Regions = std::map<std::string, engine::Rect>;

    static Regions Parse(const unsigned char* data, std::size_t size);
    // The line naming the description file at `path` when it is unusable: nothing could be
    // read from it (`read` false), or its `regions` hold no rectangle of positive size. Empty
    // when it is usable.
    static std::string Problem(const std::string& path, bool read, const Regions& regions);
};

} // namespace Rendering
} // namespace Orvane

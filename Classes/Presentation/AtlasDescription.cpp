/*
 * Turns an XML atlas description into a map from image names to rectangles, and words the
 * complaint for an unusable one. Parse loads the document and sends RegionReader through it, which
 * writes straight into the map that Parse returns.
 */
#include "Presentation/AtlasDescription.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Orvane
{
namespace Rendering
{

namespace
{

// The first two comma-separated numbers of the text; empty pieces are skipped, missing or
// unreadable numbers stay 0.
void ReadPair(const char* text, float& first, float& second)
{
    float* targets[] = {&first, &second};
    int read = 0;
    const char* piece = text;
    while (read < 2 && *piece != '\0')
    {
        const std::size_t length = std::strcspn(piece, ",");
        if (length > 0)
        {
            std::sscanf(std::string(piece, length).c_str(), "%f", targets[read]);
            // A piece that is not a number still uses up its place: "abc,5" gives 0 and 5, while
            // "12,,7" gives 12 and 7.
            ++read;
        }
        piece += length;
        if (*piece == ',')
        {
            ++piece;
        }
    }
}

// Holds a reference to the caller's map, which must outlive the visit.
class RegionReader : public tinyxml2::XMLVisitor
{
public:
    explicit RegionReader(AtlasDescription::Regions& regions) : regions(regions) {}

    bool VisitEnter(const tinyxml2::XMLElement& element,
                    const tinyxml2::XMLAttribute* attribute) override
    {
        if (std::strncmp(element.Name(), "Image", 5) != 0)
        {
            // Returning true keeps the visit going down into the children, so images nested in
            // other elements are found.
            return true;
        }
        std::string name;
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
        for (; attribute != nullptr; attribute = attribute->Next())
        {
            if (std::strncmp(attribute->Name(), "name", 4) == 0)
            {
                name = attribute->Value();
            }
            else if (std::strncmp(attribute->Name(), "position", 8) == 0)
            {
                ReadPair(attribute->Value(), x, y);
            }
            else if (std::strncmp(attribute->Name(), "size", 4) == 0)
            {
                ReadPair(attribute->Value(), width, height);
            }
        }
        // Attributes may come in any order, as the rectangle is stored after all are read. An
        // element without a name is stored under an empty key.
        regions[name] = engine::Rect(x, y, width, height);
        return true;
    }

private:
    AtlasDescription::Regions& regions;
};

} // namespace

AtlasDescription::Regions AtlasDescription::Parse(const unsigned char* data, std::size_t size)
{
    Regions regions;
    if (data == nullptr || size == 0)
    {
        return regions;
    }
    tinyxml2::XMLDocument document;
    // The size is passed along, so the data need not end in a zero byte.
    if (document.Parse(reinterpret_cast<const char*>(data), size) != tinyxml2::XML_SUCCESS)
    {
        return regions;
    }
    RegionReader reader(regions);
    document.Accept(&reader);
    return regions;
}

std::string AtlasDescription::Problem(const std::string& path, bool read, const Regions& regions)
{
    // Checked first, because an unread file also has no regions and would otherwise get the second
    // message.
    if (!read)
    {
        return "the texture coordinates " + path + " are missing or empty";
    }
    // One rectangle with positive width and height is enough; an empty map has none.
    const bool usable =
        std::any_of(regions.begin(), regions.end(),
                    [](const auto& region) {
                        return region.second.size.width > 0.0f && region.second.size.height > 0.0f;
                    });
    return usable ? std::string() : "the texture coordinates " + path + " hold no usable rectangle";
}

} // namespace Rendering
} // namespace Orvane

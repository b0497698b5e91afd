#pragma once

#include "engine/PixelImage.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <string>

// A square test atlas drawn in code: solid rectangles on a background colour, and the named
// rectangles its description lists. Colours are 0xRRGGBBAA.
class AtlasPicture
{
public:
    AtlasPicture(int side, uint32_t background);

    void Fill(int x, int y, int width, int height, uint32_t rgba);
    // Lists a rectangle in the description under the name, in the order of the calls.
    void Name(const std::string& name, int x, int y, int width, int height);
    // Writes the image as "Atlas.png" and the description as "Coords.xml" into the folder;
    // false when the image could not be written.
    bool Write(const TempFolder& folder) const;

private:
    engine::PixelImage image;
    std::string coords;
};

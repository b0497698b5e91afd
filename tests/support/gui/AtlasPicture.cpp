/*
 * Paints rectangles into an RGBA image in memory and collects one XML line for each named
 * rectangle; Write then puts both into a folder. Fill and Name are independent, so a painted area
 * has no entry until it is named.
 */
#include "support/gui/AtlasPicture.h"

AtlasPicture::AtlasPicture(int side, uint32_t background)
{
    image.width = side;
    image.height = side;
    image.rgba.resize(static_cast<std::size_t>(side) * side * 4);
    Fill(0, 0, side, side, background);
}

// Nothing is clipped: the rectangle has to lie inside the image. A later fill overwrites an
// earlier one.
void AtlasPicture::Fill(int x, int y, int width, int height, uint32_t rgba)
{
    for (int py = y; py < y + height; ++py)
    {
        for (int px = x; px < x + width; ++px)
        {
            uint8_t* pixel = &image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4];
            // The highest byte is red: 0xFF8000FF is stored as 255, 128, 0, 255.
            pixel[0] = static_cast<uint8_t>(rgba >> 24);
            pixel[1] = static_cast<uint8_t>(rgba >> 16);
            pixel[2] = static_cast<uint8_t>(rgba >> 8);
            pixel[3] = static_cast<uint8_t>(rgba);
        }
    }
}

void AtlasPicture::Name(const std::string& name, int x, int y, int width, int height)
{
    // The name goes in unescaped, so it must not hold quotes or other XML markup.
    coords += "  <Image name=\"" + name + "\" position=\"" + std::to_string(x) + "," +
              std::to_string(y) + "\" size=\"" + std::to_string(width) + "," +
              std::to_string(height) + "\"/>\n";
}

bool AtlasPicture::Write(const TempFolder& folder) const
{
    folder.Write("Coords.xml", "<TextureAtlas>\n" + coords + "</TextureAtlas>\n");
    return image.SavePng(folder / "Atlas.png");
}

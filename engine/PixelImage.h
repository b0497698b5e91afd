#pragma once

// An RGBA image in memory, 8 bits a channel, rows from the top. Reads and writes PNG files.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine
{

struct PixelImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes

    // Decodes a PNG file (no other format). False, with `error` set, on failure, and, before
    // decoding, for a file that is not a PNG, a PNG whose chunks do not all lie within the file,
    // or one wider or higher than largestSide pixels.
    [[nodiscard]] static bool LoadPng(const std::string& path, PixelImage& image,
                                      std::string& error,
                                      int largestSide = std::numeric_limits<int>::max());
    [[nodiscard]] bool SavePng(const std::string& path) const;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y), y from the top, as 0xRRGGBBAA.
    uint32_t PixelAt(int x, int y) const;
};

} // namespace engine

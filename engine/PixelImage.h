#pragma once

// An RGBA image in memory, 8 bits a channel, rows from the top. Reads and writes PNG files.

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

struct PixelImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes

    // Decodes a PNG (or any image SDL2_image reads). False, with `error` set, on failure.
    [[nodiscard]] static bool LoadPng(const std::string& path, PixelImage& image, std::string& error);
    [[nodiscard]] bool SavePng(const std::string& path) const;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y), y from the top, as 0xRRGGBBAA.
    uint32_t PixelAt(int x, int y) const;
};

} // namespace engine

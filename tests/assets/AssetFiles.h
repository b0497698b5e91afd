// Reading the generated and authored asset files the way the game reads them, for the checks.
#pragma once

#include <SDL.h>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace AssetFiles
{

std::string Generated(const std::string& name);
std::string Authored(const std::string& name);
// The whole file, empty when it is missing.
std::string Read(const std::string& path);

struct Rect
{
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

// The rectangles of an atlas description: elements whose name begins with "Image", attributes
// matched by prefix ("name", "position", "size"), a later name replacing an earlier one.
std::map<std::string, Rect> ReadAtlas(const std::string& path);

struct Glyph
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xadvance = 0;
};

struct Font
{
    int lineHeight = 0;
    std::map<int, Glyph> glyphs;
};

// A BMFont description: "common…" lineHeight and every "char" element.
Font ReadFont(const std::string& path);

using Image = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
// The PNG as 32-bit RGBA (null when it does not load); `hasAlpha` tells whether the file
// itself has an alpha channel.
Image LoadRgba(const std::string& path, bool* hasAlpha = nullptr);
// r, g, b, a of one pixel.
std::array<int, 4> Pixel(const SDL_Surface* image, int x, int y);

} // namespace AssetFiles

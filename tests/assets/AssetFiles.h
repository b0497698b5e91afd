// Reading the generated and authored asset files the way the game reads them, for the checks.
#pragma once

#include "Presentation/AtlasDescription.h"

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

// The rectangles of an atlas description as the game reads them.
Orvane::Rendering::AtlasDescription::Regions ReadAtlas(const std::string& path);

using Image = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
// The PNG as 32-bit RGBA (null when it does not load); `hasAlpha` tells whether the file
// itself has an alpha channel.
Image LoadRgba(const std::string& path, bool* hasAlpha = nullptr);
// r, g, b, a of one pixel.
std::array<int, 4> Pixel(const SDL_Surface* image, int x, int y);

} // namespace AssetFiles

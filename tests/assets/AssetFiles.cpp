/*
 * Builds paths to the asset folders fixed at build time and loads text, atlas rectangles and
 * images from them for the tests.
 */
#include "AssetFiles.h"

#include <SDL_image.h>
#include <array>
#include <fstream>
#include <sstream>

namespace AssetFiles
{

std::string Generated(const std::string& name)
{
    return std::string(ORVANE_GENERATED_ASSETS_DIR) + "/" + name;
}

std::string Authored(const std::string& name)
{
    return std::string(ORVANE_SOURCE_ASSETS_DIR) + "/" + name;
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Orvane::Rendering::AtlasDescription::Regions ReadAtlas(const std::string& path)
{
    const std::string text = Read(path);
    return Orvane::Rendering::AtlasDescription::Parse(
        reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

Image LoadRgba(const std::string& path, bool* hasAlpha)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr)
    {
        // `hasAlpha` is left untouched on this path, so it means something only when the image is
        // not null.
        return Image(nullptr, SDL_FreeSurface);
    }
    if (hasAlpha != nullptr)
    {
        *hasAlpha = loaded->format->Amask != 0;
    }
    // The file's own alpha mask had to be read before this, since the converted surface has an
    // alpha channel in every case.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return Image(rgba, SDL_FreeSurface);
}

std::array<int, 4> Pixel(const SDL_Surface* image, int x, int y)
{
    // Rows are stepped by pitch, which may be larger than four bytes times the width.
    const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace AssetFiles

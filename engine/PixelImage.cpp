#include "engine/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine
{

bool PixelImage::LoadPng(const std::string& path, PixelImage& image, std::string& error)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr)
    {
        error = IMG_GetError();
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr)
    {
        error = SDL_GetError();
        return false;
    }
    image.width = converted->w;
    image.height = converted->h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const auto* source = static_cast<const uint8_t*>(converted->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    for (int row = 0; row < image.height; ++row)
    {
        std::memcpy(image.rgba.data() + row * rowBytes, source + row * converted->pitch, rowBytes);
    }
    SDL_FreeSurface(converted);
    return true;
}

bool PixelImage::SavePng(const std::string& path) const
{
    if (IsEmpty())
    {
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
    {
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

uint32_t PixelImage::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
    {
        return 0;
    }
    const uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

} // namespace engine

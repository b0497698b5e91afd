#include "engine/PixelImage.h"

#include "engine/base/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace engine
{

namespace
{

// The most bytes an image file may have: the largest atlas is a few MB.
const size_t imageFileLimit = 64u * 1024u * 1024u;

uint32_t BigEndian(const std::vector<unsigned char>& bytes, size_t at)
{
    return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) |
           (uint32_t(bytes[at + 2]) << 8) | uint32_t(bytes[at + 3]);
}

// What the chunks of a PNG show before it is decoded: the sides in its header, and whether
// every chunk lies within the file up to the closing one. The decoder does not notice reading
// past the end of the file and can then run on for ever.
struct PngLayout
{
    bool isPng = false;
    bool hasSides = false;
    bool complete = false;
    uint32_t width = 0;
    uint32_t height = 0;
};

PngLayout ReadLayout(const std::vector<unsigned char>& bytes)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PngLayout layout;
    layout.isPng = bytes.size() >= sizeof signature &&
                   std::memcmp(bytes.data(), signature, sizeof signature) == 0;
    size_t at = layout.isPng ? sizeof signature : bytes.size();
    // A chunk is its length, its type, its data and a check value of 4 bytes.
    while (bytes.size() - at >= 12)
    {
        const uint32_t length = BigEndian(bytes, at);
        const unsigned char* type = bytes.data() + at + 4;
        // The sides are the header's first 8 bytes, told even when the rest is cut off.
        if (at == sizeof signature && length == 13 && std::memcmp(type, "IHDR", 4) == 0 &&
            bytes.size() - at >= 16)
        {
            layout.hasSides = true;
            layout.width = BigEndian(bytes, at + 8);
            layout.height = BigEndian(bytes, at + 12);
        }
        if (length > bytes.size() - at - 12)
        {
            break;
        }
        if (std::memcmp(type, "IEND", 4) == 0)
        {
            layout.complete = true;
            break;
        }
        at += 12 + static_cast<size_t>(length);
    }
    return layout;
}

bool TooLarge(uint64_t width, uint64_t height, int largestSide, std::string& error)
{
    if (width <= static_cast<uint64_t>(largestSide) && height <= static_cast<uint64_t>(largestSide))
    {
        return false;
    }
    error = "the image is " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels, larger than " + std::to_string(largestSide) + " in a side";
    return true;
}

} // namespace

bool PixelImage::LoadPng(const std::string& path, PixelImage& image, std::string& error,
                         int largestSide)
{
    const std::vector<unsigned char> bytes = Files::Read(path, imageFileLimit);
    if (bytes.empty())
    {
        error = "the file is missing, empty, unreadable or larger than " +
                std::to_string(imageFileLimit) + " bytes";
        return false;
    }
    const PngLayout layout = ReadLayout(bytes);
    if (layout.hasSides && TooLarge(layout.width, layout.height, largestSide, error))
    {
        return false;
    }
    if (!layout.isPng)
    {
        error = "the file is not a PNG";
        return false;
    }
    if (!layout.complete)
    {
        error = "the PNG is damaged: a chunk runs past the end of the file, or it has no end";
        return false;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = memory != nullptr ? IMG_LoadPNG_RW(memory) : nullptr;
    if (memory != nullptr)
    {
        SDL_RWclose(memory);
    }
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
    // Written through a stdio stream whose flush and close are checked: a full device or a
    // failing disk is a failure, not a truncated picture reported as saved.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    SDL_RWops* stream = file != nullptr ? SDL_RWFromFP(file, SDL_FALSE) : nullptr;
    bool saved = stream != nullptr && IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    if (file != nullptr)
    {
        saved = std::fflush(file) == 0 && std::ferror(file) == 0 && saved;
        saved = std::fclose(file) == 0 && saved;
    }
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

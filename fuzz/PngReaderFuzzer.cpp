// Feeds arbitrary bytes to the PNG reader as a file, with the largest side a texture may have
// without a GL context. An image it takes fits that side and has all of its pixels; one it
// refuses leaves the image as it was and says why.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/PixelImage.h"

namespace
{

const int largestSide = 2048;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TempFolder& scratch = QuietAssetFolder("orvane-png-fuzz");
    const std::string path = scratch.Write("image.png", data, size);
    engine::PixelImage image;
    std::string error;
    if (engine::PixelImage::LoadPng(path, image, error, largestSide))
    {
        Check(!image.IsEmpty());
        Check(image.width <= largestSide && image.height <= largestSide);
        Check(image.rgba.size() == static_cast<size_t>(image.width) * image.height * 4);
        Check(image.PixelAt(image.width, 0) == 0 && image.PixelAt(0, image.height) == 0);
    }
    else
    {
        Check(image.IsEmpty() && image.rgba.empty());
        Check(!error.empty());
    }
    return 0;
}

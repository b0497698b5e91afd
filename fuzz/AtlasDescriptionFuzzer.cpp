// Feeds arbitrary bytes to the atlas description reader, then makes a sprite of every rectangle
// it gives (up to a few dozen) in both batches of an atlas texture, at full and at half scale,
// and draws them, as the game's visuals do with the rectangles of their atlas.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Presentation/AtlasDescription.h"
#include "Presentation/GraphicsDevice.h"
#include "Presentation/Texture.h"
#include "engine/PixelImage.h"
#include "engine/RenderList.h"
#include "engine/Sprite.h"

namespace
{

Orvane::Rendering::GraphicsDevice* device = nullptr;
Orvane::Rendering::Texture* atlas = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    TempFolder& scratch = QuietAssetFolder("orvane-atlas-fuzz");

    engine::PixelImage image;
    image.width = 16;
    image.height = 16;
    image.rgba.assign(16 * 16 * 4, 255);
    if (!image.SavePng((scratch / "Atlas.png")))
    {
        std::abort();
    }
    // The device and its atlas live for the whole run.
    device = new Orvane::Rendering::GraphicsDevice();
    atlas = new Orvane::Rendering::Texture(device, "Atlas.png", "", 0, false, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Orvane::Rendering::AtlasDescription::Regions regions =
        Orvane::Rendering::AtlasDescription::Parse(data, size);

    atlas->SetScale(size % 2 == 0 ? 1.0f : 0.5f);
    std::vector<engine::Sprite*> sprites;
    for (const auto& region : regions)
    {
        if (sprites.size() >= 64)
        {
            break;
        }
        const bool overlay = sprites.size() % 2 == 1;
        engine::Sprite* sprite = atlas->CreateSprite(region.second, 0, overlay);
        sprite->SetPosition(engine::Point(region.second.origin.x, region.second.origin.y));
        sprites.push_back(sprite);
    }
    engine::RenderList list;
    device->Visit(list);
    for (std::size_t i = 0; i < sprites.size(); ++i)
    {
        atlas->DestroySprite(sprites[i], i % 2 == 1);
    }
    return 0;
}

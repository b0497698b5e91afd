/*
 * Loads an image into a normal and an overlay sprite batch on a render root, and reads the named
 * rectangles of an atlas if a description is given. CreateSprite puts sprites into one of the two
 * batches with the current scale. Texture parameters are stored as well as applied, so that Resume
 * can set them again after the image has been reloaded.
 */
#include "Presentation/Texture.h"

#include "Presentation/GraphicsDevice.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace Orvane
{
namespace Rendering
{

namespace
{

const char* const LogTag = "ZEP LOG: ";

} // namespace

Texture::Texture(GraphicsDevice* device, const char* image, const char* description, int z,
                 bool mipmap, bool batchFlag)
    : device(device)
{
    // Held until the end of the destructor, which still needs the device to take the batches off
    // it.
    device->Retain();
    const std::string imagePath = engine::Files::FullPath(image);
    batch = engine::SpriteBatchNode::Create(imagePath);
    device->AddChild(batch, z);
    // Gives up the creator's reference; the device's child list now keeps the batch alive, and the
    // member is a plain pointer to it.
    batch->Release();
    // Made from the same path as the normal batch, so one set of rectangles fits both.
    overlayBatch = engine::SpriteBatchNode::Create(imagePath);
    device->AddChild(overlayBatch, z + OverlayZ);
    overlayBatch->Release();

    if (description != nullptr && description[0] != '\0')
    {
        const std::string path = engine::Files::FullPath(description);
        engine::Log::Print(engine::Log::Debug, LogTag, "Starting loading of texture xml file: %s",
                           path.c_str());
        const std::vector<unsigned char> data =
            engine::Files::Read(path, engine::Files::DataFileLimit);
        // No data, be it from a missing or an empty file, leaves the regions empty; the texture
        // stays usable, but each name then gets the fallback rectangle.
        if (!data.empty())
        {
            engine::Log::Print(engine::Log::Debug, LogTag, " %s succeded", path.c_str());
            regions = AtlasDescription::Parse(data.data(), data.size());
        }
        else
        {
            engine::Log::Print(engine::Log::Debug, LogTag, " %s failed", path.c_str());
        }
        // Every sprite of an unusable atlas would show nothing or a corner of its image.
        const std::string problem = AtlasDescription::Problem(path, !data.empty(), regions);
        if (!problem.empty())
        {
            engine::Log::Print(engine::Log::Error, LogTag, "%s", problem.c_str());
        }
    }

    batch->SetBatchFlag(batchFlag);
    overlayBatch->SetBatchFlag(batchFlag);

    this->mipmap = mipmap;
    if (mipmap)
    {
        generateMipmap();
    }
}

Texture::~Texture()
{
    // The order matters: the batches use the image, so they go before the cache is asked to drop
    // unused textures, and the device is released last because the calls above go through it.
    device->RemoveChild(batch, true);
    device->RemoveChild(overlayBatch, true);
    engine::TextureCache::Shared().RemoveUnusedTextures();
    device->Release();
}

bool Texture::UseFullSizeAtlas(int maxTextureSize, int windowPixelWidth)
{
    // Both limits are exclusive: a texture limit of 2048 with a 960-pixel window takes the full
    // size, while a limit of 1024 or a window of exactly 480 pixels takes the reduced image.
    return maxTextureSize > 1024 && windowPixelWidth > 480;
}

Texture* Texture::CreateAtlas(GraphicsDevice* device, const char* fullSizeImage,
                              const char* reducedImage, const char* description, int z, bool mipmap,
                              bool batchFlag)
{
    const int windowPixelWidth =
        static_cast<int>(engine::Director::Shared().WinSizeInPixels().width);
    if (UseFullSizeAtlas(engine::Texture2D::MaxTextureSize(), windowPixelWidth))
    {
        return new Texture(device, fullSizeImage, description, z, mipmap, batchFlag);
    }
    Texture* texture = new Texture(device, reducedImage, description, z, mipmap, batchFlag);
    // Set before the caller can make a sprite, since CreateSprite copies the scale into each
    // sprite and a later change does not reach those already made.
    texture->SetScale(0.5f);
    return texture;
}

engine::Rect Texture::GetTextureRectangle(const char* name) const
{
    const auto found = regions.find(name);
    if (found != regions.end())
    {
        return found->second;
    }
#ifndef NDEBUG
    // A mistyped name would otherwise show a 1-pixel corner of the image without a word.
    engine::Log::Print(engine::Log::Debug, LogTag, "Texture: no rectangle named %s", name);
#endif
    return engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
}

void Texture::SetScale(float newScale)
{
    scale = newScale;
}

engine::Sprite* Texture::CreateSprite(engine::Rect r, int z, bool overlay)
{
    engine::SpriteBatchNode* target = overlay ? overlayBatch : batch;
    engine::Sprite* sprite = engine::Sprite::CreateWithTexture(target->Texture(), r);
    // The rectangle stays in full-size pixels: at scale 0.5, one at x 200 and 100 wide stands for
    // x 100 and 50 wide in the reduced image.
    sprite->SetTextureScale(scale);
    sprite->SetTextureRect(r);
    target->AddChild(sprite, z, 0);
    // The batch holds the sprite from here on, so the returned pointer is borrowed and ends with
    // DestroySprite or with the texture.
    sprite->Release();
    return sprite;
}

void Texture::DestroySprite(engine::Sprite* sprite, bool overlay)
{
    (overlay ? overlayBatch : batch)->RemoveChild(sprite, true);
}

engine::Texture2D* Texture::GetTexture() const
{
    return batch->Texture();
}

void Texture::SetTexParameters(engine::TexParams p)
{
    p.minFilter = engine::TexParams::Linear;
    p.magFilter = engine::TexParams::Linear;
    texParams = p;
    // From now on Resume applies these parameters again, and generateMipmap keeps their wrap modes
    // instead of choosing its own.
    customParams = true;
    batch->Texture()->SetTexParameters(texParams);
}

void Texture::generateMipmap()
{
    batch->Texture()->GenerateMipmap();
    engine::TexParams p = texParams;
    // Clamping is only the default for a texture without stored parameters, as on the call from
    // the constructor. Later calls, as from Resume, start from the stored ones, so a wrap mode set
    // in between is kept.
    if (!customParams)
    {
        p.magFilter = engine::TexParams::Linear;
        p.wrapS = engine::TexParams::ClampToEdge;
        p.wrapT = engine::TexParams::ClampToEdge;
    }
    p.minFilter = engine::TexParams::LinearMipmapLinear;
    SetTexParameters(p);
}

void Texture::Resume()
{
    // Mipmaps belong to the image data, so they are generated again for the reloaded image before
    // the parameters are applied.
    if (mipmap)
    {
        generateMipmap();
    }
    if (customParams)
    {
        engine::Log::Print(engine::Log::Debug, LogTag,
                           "Texture: trying to reapply textureParameters");
        SetTexParameters(texParams);
    }
}

} // namespace Rendering
} // namespace Orvane

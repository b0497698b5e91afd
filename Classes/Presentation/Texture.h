#pragma once

#include "Presentation/AtlasDescription.h"
#include "engine/Rect.h"
#include "engine/TexParams.h"

#include <string>

namespace engine
{
class Sprite;
class SpriteBatchNode;
class Texture2D;
} // namespace engine

namespace Orvane
{
namespace Rendering
{

class GraphicsDevice;

// One image drawn through two sprite batches on a render root: a normal batch at z and an
// overlay batch at z + 100000, above everything else of the scene. With an atlas description
// it knows the named sub-image rectangles of the image (full-size pixels, origin top-left);
// sprites made from a reduced image carry the texture scale that maps those rectangles onto
// it. The texture keeps the render root alive and takes its batches off it when destroyed.
class Texture
{
public:
    // Z distance of the overlay batch above the normal one.
    static constexpr int OverlayZ = 100000;

    // `description` may be empty (no rectangles). Missing files are logged, never fatal.
    Texture(GraphicsDevice* device, const char* image, const char* description, int z, bool mipmap,
            bool batchFlag);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The full-size atlas needs a device that takes textures over 1024 pixels and a window
    // wider than 480 pixels; otherwise the half-size "_1024" image is used at scale 0.5.
    static bool UseFullSizeAtlas(int maxTextureSize, int windowPixelWidth);
    // The atlas texture for the engine's device and window, full-size or reduced by that rule.
    static Texture* CreateAtlas(GraphicsDevice* device, const char* fullSizeImage,
                                const char* reducedImage, const char* description, int z,
                                bool mipmap, bool batchFlag);

    // The named rectangle, or (0, 0, 1, 1) when the name is unknown.
    engine::Rect GetTextureRectangle(const char* name) const;
    // The texture scale of sprites made from now on.
    void SetScale(float newScale);
    float GetScale() const { return scale; }

    // A sprite of rectangle r in the normal or the overlay batch at z; the batch owns it.
    engine::Sprite* CreateSprite(engine::Rect r, int z = 0, bool overlay = false);
    // Removes a sprite from the batch it was created in (pass the same overlay flag).
    void DestroySprite(engine::Sprite* sprite, bool overlay = false);

    GraphicsDevice* GetDevice() const { return device; }
    engine::Texture2D* GetTexture() const;

    // Stores and applies p with linear filtering both ways (the wrap modes are kept).
    void SetTexParameters(engine::TexParams p);
    // Generates mipmaps for the image and applies the parameters that go with them.
    void generateMipmap();
    // Re-applies mipmaps and stored parameters after the application returns to the
    // foreground.
    void Resume();

private:
    GraphicsDevice* device = nullptr;
    engine::SpriteBatchNode* batch = nullptr;
    AtlasDescription::Regions regions;
    float scale = 1.0f;
    bool customParams = false;
    bool mipmap = false;
    engine::TexParams texParams;
    engine::SpriteBatchNode* overlayBatch = nullptr;
};

} // namespace Rendering
} // namespace Orvane

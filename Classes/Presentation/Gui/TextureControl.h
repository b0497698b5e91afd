#pragma once

#include "Presentation/Gui/Control.h"
#include "engine/TexParams.h"

#include <array>
#include <string>

namespace Orvane
{
namespace Gui
{

// A control that shows one separate image file (not an atlas image) in a texture of its own,
// optionally with explicit texture coordinates for its four corners and its own texture
// parameters. Its visual exists whatever its design; an empty image name shows nothing.
class TextureControl : public Control
{
public:
    // Corner order bottom-left, bottom-right, top-right, top-left; all zero means the image's
    // own coordinates.
    using TexCoords = std::array<engine::Point, 4>;

    TextureControl(engine::Point position, engine::Size size);
    ~TextureControl() override;

    Events::Event<TextureControl> TextureChanged;
    Events::Event<TextureControl> TextureCoordsChanged;

    std::string GetVisualizer() override { return "TextureControl"; }

    void SetTexture(const std::string& name);
    const std::string& GetTexture() const { return texture; }
    // The z order of the image's texture on the render root (10000 unless set); it applies
    // when the next image is set. It is not the draw order of Control::SetZOrder.
    void SetZOrder(int z) { textureZ = z; }
    int GetZOrder() const { return textureZ; }
    // Raises TextureCoordsChanged even when unchanged.
    void SetTextureCoords(engine::Point bl, engine::Point br, engine::Point tr, engine::Point tl);
    const TexCoords& GetTextureCoords() const { return texCoords; }
    // Apply when the next image is set; the filters become linear in any case.
    void SetTextureParameters(const engine::TexParams& p) { texParams = p; }
    const engine::TexParams& GetTextureParameters() const { return texParams; }

private:
    int textureZ = 10000;
    TexCoords texCoords;
    engine::TexParams texParams;
    std::string texture;
};

} // namespace Gui
} // namespace Orvane

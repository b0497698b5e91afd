/*
 * Turns the image name of a texture control into a texture and one sprite. InitVisualizer takes
 * the render root from the atlas texture, hooks the control's two events and builds the image at
 * once; later changes arrive through the hooked handlers. Texture and sprite are made and dropped
 * together.
 */
#include "Presentation/Gui/TextureControlVisualizer.h"

#include "Presentation/Gui/TextureControl.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace Orvane
{
namespace Rendering
{

TextureControlVisualizer::TextureControlVisualizer() : SpriteControlVisualizer(engine::Rect()) {}

TextureControlVisualizer::~TextureControlVisualizer()
{
    DestroyImage();
}

void TextureControlVisualizer::InitVisualizer(TextureManager* textures, Gui::Control* c)
{
    Texture* atlas = textures != nullptr ? textures->GetTexture("Atlas") : nullptr;
    device = atlas != nullptr ? atlas->GetDevice() : nullptr;
    // The cast is unchecked: c must be a texture control, and it must live until DestroyVisualizer
    // has unhooked from it.
    control = static_cast<Gui::TextureControl*>(c);
    control->TextureChanged.Hook(this, &TextureControlVisualizer::TextureChanged);
    control->TextureCoordsChanged.Hook(this, &TextureControlVisualizer::TextureCoordsChanged);
    // Shows an image that was set before the hooks were in place, for which no event will come.
    TextureChanged(control);
}

void TextureControlVisualizer::DestroyVisualizer(TextureManager*, Gui::Control*)
{
    control->TextureChanged.UnHook(this, &TextureControlVisualizer::TextureChanged);
    control->TextureCoordsChanged.UnHook(this, &TextureControlVisualizer::TextureCoordsChanged);
    DestroyImage();
}

void TextureControlVisualizer::DestroyImage()
{
    // The sprite sits in a batch of the texture, so it is taken out while the texture still
    // exists. Both pointers end null, so a second call, as from the destructor after
    // DestroyVisualizer, does nothing.
    if (texture != nullptr && sprite != nullptr)
    {
        texture->DestroySprite(sprite);
    }
    sprite = nullptr;
    texture.reset();
}

void TextureControlVisualizer::TextureChanged(Gui::TextureControl* c)
{
    DestroyImage();
    if (c->GetTexture().empty() || device == nullptr)
    {
        return;
    }
    texture =
        std::make_unique<Texture>(device, c->GetTexture().c_str(), "", c->GetZOrder(), false, true);
    texture->SetTexParameters(c->GetTextureParameters());
    engine::Texture2D* image = texture->GetTexture();
    rectangle = engine::Rect(0.0f, 0.0f, static_cast<float>(image->PixelsWide()),
                             static_cast<float>(image->PixelsHigh()));
    sprite = texture->CreateSprite(rectangle);
    // The new sprite has taken over nothing from the control yet, so its whole state is applied
    // here and not only what changed.
    PositionChanged(c);
    SizeChanged(c);
    VisibleChanged(c);
    RotationChanged(c);
    AnchorChanged(c);
    TextureCoordsChanged(c);
}

void TextureControlVisualizer::TextureCoordsChanged(Gui::TextureControl* c)
{
    if (sprite == nullptr)
    {
        return;
    }
    const Gui::TextureControl::TexCoords& coords = c->GetTextureCoords();
    for (const engine::Point& p : coords)
    {
        // One corner off zero makes the coordinates explicit: (0,0), (1,0), (1,1), (0,1) is
        // applied although its first corner is zero.
        if (p != engine::Point())
        {
            sprite->SetTexCoords(coords[0], coords[1], coords[2], coords[3]);
            return;
        }
    }
}

} // namespace Rendering
} // namespace Orvane

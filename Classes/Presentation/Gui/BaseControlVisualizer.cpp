/*
 * Keeps one atlas sprite in step with a control. InitVisualizer finds the texture and makes the
 * sprite, and DesignChanged picks the image. The destructor and DestroyVisualizer both end in
 * DestroySprite, which clears the pointer so that a second call does nothing.
 */
#include "Presentation/Gui/BaseControlVisualizer.h"

#include "Presentation/Gui/Control.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

BaseControlVisualizer::~BaseControlVisualizer()
{
    DestroySprite();
}

void BaseControlVisualizer::InitVisualizer(TextureManager* textures, Gui::Control* control)
{
    texture = textures != nullptr ? textures->GetTexture("Atlas") : nullptr;
    rectangle = engine::Rect(0.0f, 0.0f, 512.0f, 512.0f);
    if (texture == nullptr)
    {
        return;
    }
    // Tree indices start at 10000, so a control given z order 5 gets a far lower value than
    // neighbours left at 0.
    const int z = control->GetZOrder() != 0 ? control->GetZOrder() : control->GetIndex();
    overlay = control->overlay;
    sprite = texture->CreateSprite(rectangle, z, overlay);
    sprite->SetAnchorPoint(engine::Point(0.0f, 0.0f));
}

void BaseControlVisualizer::DestroyVisualizer(TextureManager*, Gui::Control*)
{
    DestroySprite();
}

void BaseControlVisualizer::DestroySprite()
{
    if (sprite != nullptr)
    {
        texture->DestroySprite(sprite, overlay);
        sprite = nullptr;
    }
}

void BaseControlVisualizer::DesignChanged(Gui::Control* control)
{
    if (sprite == nullptr)
    {
        return;
    }
    rectangle = texture->GetTextureRectangle(control->GetDesign().c_str());
    sprite->SetTextureRect(rectangle);
    // The image rectangle is new, so the scale must be worked out again although the control's
    // size is unchanged.
    SizeChanged(control);
}

} // namespace Rendering
} // namespace Orvane

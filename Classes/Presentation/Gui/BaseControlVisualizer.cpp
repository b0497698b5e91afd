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

void BaseControlVisualizer::PositionChanged(Gui::Control* control)
{
    if (sprite != nullptr)
    {
        sprite->SetPosition(control->GetGlobalPosition());
    }
}

void BaseControlVisualizer::SizeChanged(Gui::Control* control)
{
    if (sprite != nullptr)
    {
        sprite->SetScaleX(SizeRatio(control->GetSize().width, rectangle.size.width));
        sprite->SetScaleY(SizeRatio(control->GetSize().height, rectangle.size.height));
    }
}

void BaseControlVisualizer::VisibleChanged(Gui::Control* control)
{
    if (sprite != nullptr)
    {
        sprite->SetVisible(control->GetGlobalVisible());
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
    SizeChanged(control);
}

void BaseControlVisualizer::ColorChanged(Gui::Control* control)
{
    if (sprite != nullptr)
    {
        const Gui::Control::Color& c = control->GetColor();
        sprite->SetColor(engine::Color3(ColorByte(c.r), ColorByte(c.g), ColorByte(c.b)));
        sprite->SetOpacity(ColorByte(c.a));
    }
}

void BaseControlVisualizer::RotationChanged(Gui::Control* control)
{
    if (sprite != nullptr)
    {
        sprite->SetRotation(control->GetRotation());
    }
}

void BaseControlVisualizer::AnchorChanged(Gui::Control* control)
{
    if (sprite != nullptr)
    {
        sprite->SetAnchorPoint(control->GetAnchor());
    }
}

} // namespace Rendering
} // namespace Orvane

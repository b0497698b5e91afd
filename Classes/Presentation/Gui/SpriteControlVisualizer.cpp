/*
 * Copies one property of the control to the sprite per change method. Each reads the control's
 * present value, not a difference, so a repeated call does no harm. Changes that arrive while
 * sprite is null are not kept, so a derived visual has to bring a newly made sprite up to date
 * itself.
 */
#include "Presentation/Gui/SpriteControlVisualizer.h"

#include "Presentation/Gui/Control.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

void SpriteControlVisualizer::PositionChanged(Gui::Control* control)
{
    if (sprite != nullptr)
    {
        sprite->SetPosition(control->GetGlobalPosition());
    }
}

void SpriteControlVisualizer::SizeChanged(Gui::Control* control)
{
    if (sprite != nullptr)
    {
        // A control 50 wide showing a rectangle 200 wide gets 0.25; the two axes scale apart, so
        // the image may be stretched.
        sprite->SetScaleX(SizeRatio(control->GetSize().width, rectangle.size.width));
        sprite->SetScaleY(SizeRatio(control->GetSize().height, rectangle.size.height));
    }
}

void SpriteControlVisualizer::VisibleChanged(Gui::Control* control)
{
    if (sprite != nullptr)
    {
        sprite->SetVisible(control->GetGlobalVisible());
    }
}

void SpriteControlVisualizer::ColorChanged(Gui::Control* control)
{
    if (sprite != nullptr)
    {
        const Gui::Control::Color& c = control->GetColor();
        sprite->SetColor(engine::Color3(ColorByte(c.r), ColorByte(c.g), ColorByte(c.b)));
        sprite->SetOpacity(ColorByte(c.a));
    }
}

void SpriteControlVisualizer::RotationChanged(Gui::Control* control)
{
    if (sprite != nullptr)
    {
        sprite->SetRotation(control->GetRotation());
    }
}

void SpriteControlVisualizer::AnchorChanged(Gui::Control* control)
{
    if (sprite != nullptr)
    {
        sprite->SetAnchorPoint(control->GetAnchor());
    }
}

} // namespace Rendering
} // namespace Orvane

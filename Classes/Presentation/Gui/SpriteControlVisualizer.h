#pragma once

#include "Presentation/Gui/IControlVisualizer.h"
#include "engine/Rect.h"

namespace engine
{
class Sprite;
} // namespace engine

namespace Orvane
{
namespace Rendering
{

// The part shared by the visuals that show a control as one sprite of an image rectangle: the
// sprite follows the control's global position, its size (scaled from the rectangle, 0 for a
// rectangle without area), global visibility, colour, rotation and anchor. Without a sprite
// each of these changes does nothing. Making and destroying the sprite is the derived visual's.
class SpriteControlVisualizer : public IControlVisualizer
{
public:
    SpriteControlVisualizer(const SpriteControlVisualizer&) = delete;
    SpriteControlVisualizer& operator=(const SpriteControlVisualizer&) = delete;

    void PositionChanged(Gui::Control* control) override;
    void SizeChanged(Gui::Control* control) override;
    void VisibleChanged(Gui::Control* control) override;
    void ColorChanged(Gui::Control* control) override;
    void RotationChanged(Gui::Control* control) override;
    void AnchorChanged(Gui::Control* control) override;

protected:
    explicit SpriteControlVisualizer(const engine::Rect& rectangle) : rectangle(rectangle) {}

    engine::Sprite* sprite = nullptr;
    // The image rectangle the sprite shows.
    engine::Rect rectangle;
};

} // namespace Rendering
} // namespace Orvane

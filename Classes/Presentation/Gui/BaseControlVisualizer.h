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

class Texture;

// One sprite of the control's design image from the "Atlas" texture, in its normal batch (or
// the overlay batch for an overlay control) at the control's z order, else its tree index.
// Without an "Atlas" texture there is no sprite and every change does nothing.
class BaseControlVisualizer : public IControlVisualizer
{
public:
    BaseControlVisualizer() = default;
    BaseControlVisualizer(const BaseControlVisualizer&) = delete;
    BaseControlVisualizer& operator=(const BaseControlVisualizer&) = delete;
    ~BaseControlVisualizer() override;

    void InitVisualizer(TextureManager* textures, Gui::Control* control) override;
    void DestroyVisualizer(TextureManager* textures, Gui::Control* control) override;
    void PositionChanged(Gui::Control* control) override;
    // Scales the image to the control's size (scale 0 for an image without area).
    void SizeChanged(Gui::Control* control) override;
    void VisibleChanged(Gui::Control* control) override;
    void DesignChanged(Gui::Control* control) override;
    void ColorChanged(Gui::Control* control) override;
    void RotationChanged(Gui::Control* control) override;
    void AnchorChanged(Gui::Control* control) override;

private:
    void DestroySprite();

    Texture* texture = nullptr;
    engine::Sprite* sprite = nullptr;
    engine::Rect rectangle = engine::Rect(0.0f, 0.0f, 512.0f, 512.0f);
    // The batch the sprite was made in, so it is taken from the same one.
    bool overlay = false;
};

} // namespace Rendering
} // namespace Orvane

#pragma once

#include "Presentation/Gui/SpriteControlVisualizer.h"

namespace Orvane
{
namespace Rendering
{

class Texture;

// One sprite of the control's design image from the "Atlas" texture, in its normal batch (or
// the overlay batch for an overlay control) at the control's z order, else its tree index.
// Without an "Atlas" texture there is no sprite and every change does nothing.
class BaseControlVisualizer : public SpriteControlVisualizer
{
public:
    BaseControlVisualizer() : SpriteControlVisualizer(engine::Rect(0.0f, 0.0f, 512.0f, 512.0f)) {}
    BaseControlVisualizer(const BaseControlVisualizer&) = delete;
    BaseControlVisualizer& operator=(const BaseControlVisualizer&) = delete;
    ~BaseControlVisualizer() override;

    void InitVisualizer(TextureManager* textures, Gui::Control* control) override;
    void DestroyVisualizer(TextureManager* textures, Gui::Control* control) override;
    // Shows the design's image, scaled to the control's size.
    void DesignChanged(Gui::Control* control) override;

private:
    void DestroySprite();

    Texture* texture = nullptr;
    // The batch the sprite was made in, so it is taken from the same one.
    bool overlay = false;
};

} // namespace Rendering
} // namespace Orvane

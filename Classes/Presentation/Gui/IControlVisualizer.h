#pragma once

#include <cstdint>

namespace Orvane
{
namespace Gui
{
class Control;
} // namespace Gui

namespace Rendering
{

class TextureManager;

// The visual of one control: the sprites it shows, kept in step with the control's changes
// by its control visualizer.
class IControlVisualizer
{
public:
    virtual ~IControlVisualizer() = default;

    virtual void InitVisualizer(TextureManager* textures, Gui::Control* control) = 0;
    virtual void DestroyVisualizer(TextureManager* textures, Gui::Control* control) = 0;
    virtual void PositionChanged(Gui::Control* control) = 0;
    virtual void SizeChanged(Gui::Control* control) = 0;
    virtual void VisibleChanged(Gui::Control* control) = 0;
    virtual void DesignChanged(Gui::Control* control) = 0;
    virtual void ColorChanged(Gui::Control* control) = 0;
    virtual void RotationChanged(Gui::Control* control) = 0;
    virtual void AnchorChanged(Gui::Control* control) = 0;

    // A colour component 0..1 as a byte: times 255, cut toward zero; values outside 0..1 (and
    // NaN) are held to the nearest end (NaN to 0).
    static uint8_t ColorByte(float value)
    {
        if (!(value > 0.0f))
        {
            return 0;
        }
        if (value >= 1.0f)
        {
            return 255;
        }
        return static_cast<uint8_t>(value * 255.0f);
    }

    // The sprite scale that shows an image of imageSize at size; 0 for an image without area.
    static float SizeRatio(float size, float imageSize)
    {
        return imageSize != 0.0f ? size / imageSize : 0.0f;
    }
};

} // namespace Rendering
} // namespace Orvane

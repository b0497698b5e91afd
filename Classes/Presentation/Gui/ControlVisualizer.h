#pragma once

#include "Presentation/Gui/IControlVisualizer.h"
#include "Presentation/Visualizer.h"

#include <memory>

namespace Orvane
{
namespace Gui
{
class Control;
} // namespace Gui

namespace Rendering
{

// The visualizer of every GUI control in the GUI renderer. It brings the control's children
// into the renderer and out again as they come and go, and keeps one visual, chosen by the
// control's visualizer name ("Label", "TextureControl", else an atlas sprite), while the
// control has a design (a texture control always has one). It draws nothing itself.
class ControlVisualizer : public Visualizer<Gui::Control>
{
public:
    ControlVisualizer() = default;
    // A visual still present goes with it, taking its sprites.
    ~ControlVisualizer() override = default;

    void InitVisualizer(TextureManager* textures, Gui::Control* control) override;
    void DestroyVisualizer(TextureManager* textures, Gui::Control* control) override;
    void Visualize(Gui::Control*, Camera*) override {}

    void DesignChanged(Gui::Control* control);
    void PositionChanged(Gui::Control* control);
    void SizeChanged(Gui::Control* control);
    void VisibleChanged(Gui::Control* control);
    void ColorChanged(Gui::Control* control);
    void RotationChanged(Gui::Control* control);
    void AnchorChanged(Gui::Control* control);

private:
    void CreateVisual(Gui::Control* control);
    void DeleteVisual(Gui::Control* control);

    TextureManager* textures = nullptr;
    std::unique_ptr<IControlVisualizer> visual;
};

} // namespace Rendering
} // namespace Orvane

#pragma once

#include "Presentation/Gui/ControlVisualizer.h"
#include "Presentation/Renderer.h"

namespace Orvane
{
namespace Gui
{
class Control;
} // namespace Gui

namespace Rendering
{

// The renderer binding of a scene's GUI: adding the root brings in the visualizers of the
// whole tree, and controls attached later join by themselves. It must be destroyed before the
// tree it shows; destroying it removes every visual.
class GuiRenderer
{
public:
    explicit GuiRenderer(TextureManager* textures);
    GuiRenderer(const GuiRenderer&) = delete;
    GuiRenderer& operator=(const GuiRenderer&) = delete;

    Renderer<Gui::Control, ControlVisualizer>& GetRenderer() { return renderer; }
    void AddRenderable(Gui::Control* control) { renderer.AddRenderable(control); }
    void RemoveRenderable(Gui::Control* control) { renderer.RemoveRenderable(control); }

private:
    Renderer<Gui::Control, ControlVisualizer> renderer;
};

} // namespace Rendering
} // namespace Orvane

#pragma once

#include "Presentation/Visualizer.h"
#include "Simulation/World/Point.h"
#include "engine/Size.h"

#include <memory>

namespace Orvane
{

namespace Gui
{
class Control;
class GuiFont;
class Label;
} // namespace Gui

namespace Rendering
{

// Draws one floating score number as an orange label on the in-game text layer: it rises four
// world units over the point's lifetime while fading out. The label is owned and deleted with
// the visualizer, unless the text layer has deleted it first. The point ages elsewhere (its
// owner calls Point::Update).
class PointVisualizer : public Visualizer<Point>
{
public:
    // The window size, the text layer the labels join and their font; set by the game screen.
    static engine::Size ScreenSize;
    static Gui::Control* TextParent;
    static Gui::GuiFont* TextFont;

    PointVisualizer() = default;
    ~PointVisualizer() override;

    void InitVisualizer(TextureManager* textures, Point* point) override;
    void DestroyVisualizer(TextureManager* textures, Point* point) override;
    void Visualize(Point* point, Camera* camera) override;

    Gui::Label* GetLabel() const { return label; }

private:
    void DeleteLabel();

    Gui::Label* label = nullptr;
    std::weak_ptr<const bool> labelAlive;
};

} // namespace Rendering
} // namespace Orvane

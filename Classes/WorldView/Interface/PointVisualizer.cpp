/*
 * Draws a score number as a label whose height and opacity follow the point's age. InitVisualizer
 * creates the label under the shared text layer, Visualize moves and fades it, and DeleteLabel
 * removes it. Because the layer may delete the label first, a liveness token is checked before
 * each later use.
 */
#include "WorldView/Interface/PointVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Gui/Label.h"

#include <algorithm>
#include <string>

namespace Orvane
{
namespace Rendering
{

engine::Size PointVisualizer::ScreenSize;
Gui::Control* PointVisualizer::TextParent = nullptr;
Gui::GuiFont* PointVisualizer::TextFont = nullptr;

PointVisualizer::~PointVisualizer()
{
    DeleteLabel();
}

void PointVisualizer::InitVisualizer(TextureManager* /*textures*/, Point* point)
{
    label = new Gui::Label(engine::Point(0.0f, 0.0f), engine::Size(0.0f, 0.0f));
    // Held weakly, so it expires with the label and can be tested without touching the label
    // itself.
    labelAlive = label->Liveness();
    label->SetZOrder(1);
    label->SetDesign("UI/Font");
    label->SetFont(TextFont);
    label->SetFontSize(80.0f * (ScreenSize.width / 1024.0f));
    label->SetText(std::to_string(point->value));
    label->SetParent(TextParent);
    label->SetColor(233, 82, 34, 255);
}

void PointVisualizer::DestroyVisualizer(TextureManager* /*textures*/, Point* /*point*/)
{
    DeleteLabel();
}

void PointVisualizer::Visualize(Point* point, Camera* camera)
{
    if (label == nullptr || labelAlive.expired())
    {
        return;
    }
    // Both curves start slowly. At half the lifetime the opacity is 0.75 and the rise 1 unit; at
    // the end they are 0 and 4.
    const float p = point->GetPercent();
    label->SetOpacity(std::min(std::max(1.0f - p * p, 0.0f), 1.0f));
    const float rise = (2.0f * p) * (2.0f * p);
    label->SetPosition(
        camera->TransformPoint(engine::Point(point->position.x, point->position.y + rise)));
}

void PointVisualizer::DeleteLabel()
{
    // The text layer deletes its children when it goes first; such a label is not ours to
    // delete any more.
    if (label != nullptr && !labelAlive.expired())
    {
        delete label;
    }
    // Clearing both lets the destructor run this again after DestroyVisualizer.
    label = nullptr;
    labelAlive.reset();
}

} // namespace Rendering
} // namespace Orvane

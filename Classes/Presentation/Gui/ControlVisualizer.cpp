/*
 * Links one GUI control to the renderer. InitVisualizer hooks the child and design events, then
 * handles the design and children the control already has; later changes arrive as events.
 * DesignChanged decides whether a visual exists. The other change events are hooked only while
 * there is one, which lets their handlers forward to it without a null check.
 */
#include "Presentation/Gui/ControlVisualizer.h"

#include "Presentation/Gui/BaseControlVisualizer.h"
#include "Presentation/Gui/Control.h"
#include "Presentation/Gui/LabelVisualizer.h"
#include "Presentation/Gui/TextureControlVisualizer.h"

namespace Orvane
{
namespace Rendering
{

void ControlVisualizer::InitVisualizer(TextureManager* registry, Gui::Control* control)
{
    textures = registry;
    control->ChildAdded.Hook(this, &ControlVisualizer::AddRenderable);
    control->ChildRemoved.Hook(this, &ControlVisualizer::RemoveRenderable);
    control->DesignChanged.Hook(this, &ControlVisualizer::DesignChanged);
    DesignChanged(control);
    // Children that are already present raised ChildAdded before the hook existed, so they are
    // passed on by hand.
    for (int i = 0; i < control->ChildrenCount(); ++i)
    {
        AddRenderable(control->GetChild(i));
    }
}

void ControlVisualizer::DestroyVisualizer(TextureManager*, Gui::Control* control)
{
    control->ChildAdded.UnHook(this, &ControlVisualizer::AddRenderable);
    control->ChildRemoved.UnHook(this, &ControlVisualizer::RemoveRenderable);
    control->DesignChanged.UnHook(this, &ControlVisualizer::DesignChanged);
    for (int i = 0; i < control->ChildrenCount(); ++i)
    {
        RemoveRenderable(control->GetChild(i));
    }
    DeleteVisual(control);
}

void ControlVisualizer::DesignChanged(Gui::Control* control)
{
    if (control->GetDesign().empty() && control->GetVisualizer() != "TextureControl")
    {
        DeleteVisual(control);
        return;
    }
    // Going from one non-empty design to another keeps the visual, since CreateVisual returns
    // early, and only the new design is passed on.
    CreateVisual(control);
    visual->DesignChanged(control);
}

void ControlVisualizer::CreateVisual(Gui::Control* control)
{
    if (visual != nullptr)
    {
        return;
    }
    // The name is read once per visual; a different name counts only after the visual has been
    // deleted and a design change makes a new one.
    const std::string name = control->GetVisualizer();
    if (name == "Label")
    {
        visual = std::make_unique<LabelVisualizer>();
    }
    else if (name == "TextureControl")
    {
        visual = std::make_unique<TextureControlVisualizer>();
    }
    else
    {
        visual = std::make_unique<BaseControlVisualizer>();
    }
    visual->InitVisualizer(textures, control);
    // A new visual has heard no events, so the current values are pushed once before the hooks
    // take over; otherwise it would miss what was set earlier. The design itself follows in
    // DesignChanged.
    visual->PositionChanged(control);
    visual->SizeChanged(control);
    visual->VisibleChanged(control);
    visual->ColorChanged(control);
    visual->RotationChanged(control);
    visual->AnchorChanged(control);
    control->PositionChanged.Hook(this, &ControlVisualizer::PositionChanged);
    control->SizeChanged.Hook(this, &ControlVisualizer::SizeChanged);
    control->VisibleChanged.Hook(this, &ControlVisualizer::VisibleChanged);
    control->ColorChanged.Hook(this, &ControlVisualizer::ColorChanged);
    control->RotationChanged.Hook(this, &ControlVisualizer::RotationChanged);
    control->AnchorChanged.Hook(this, &ControlVisualizer::AnchorChanged);
}

void ControlVisualizer::DeleteVisual(Gui::Control* control)
{
    if (visual == nullptr)
    {
        return;
    }
    visual->DestroyVisualizer(textures, control);
    // The hooks must go before the visual is reset, because the forwarding handlers dereference it
    // unchecked.
    control->PositionChanged.UnHook(this, &ControlVisualizer::PositionChanged);
    control->SizeChanged.UnHook(this, &ControlVisualizer::SizeChanged);
    control->VisibleChanged.UnHook(this, &ControlVisualizer::VisibleChanged);
    control->ColorChanged.UnHook(this, &ControlVisualizer::ColorChanged);
    control->RotationChanged.UnHook(this, &ControlVisualizer::RotationChanged);
    control->AnchorChanged.UnHook(this, &ControlVisualizer::AnchorChanged);
    visual.reset();
}

// Also reached when an ancestor moves, since controls pass position events down the tree; the same
// holds for visibility.
void ControlVisualizer::PositionChanged(Gui::Control* control)
{
    visual->PositionChanged(control);
}

void ControlVisualizer::SizeChanged(Gui::Control* control)
{
    visual->SizeChanged(control);
}

void ControlVisualizer::VisibleChanged(Gui::Control* control)
{
    visual->VisibleChanged(control);
}

void ControlVisualizer::ColorChanged(Gui::Control* control)
{
    visual->ColorChanged(control);
}

void ControlVisualizer::RotationChanged(Gui::Control* control)
{
    visual->RotationChanged(control);
}

void ControlVisualizer::AnchorChanged(Gui::Control* control)
{
    visual->AnchorChanged(control);
}

} // namespace Rendering
} // namespace Orvane

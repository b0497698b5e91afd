#pragma once

#include "Presentation/Renderer.h"
#include "Presentation/Visualizer.h"
#include "Simulation/Tutorial/HelpArrowManager.h"
#include "WorldView/Tutorial/HelpArrowVisualizer.h"

#include <memory>

namespace Orvane
{

namespace Gui
{
class GuiFont;
} // namespace Gui

namespace Rendering
{

// The tutorial's help arrows: draws nothing itself but keeps an arrow visualizer for every
// arrow the manager holds, through an inner renderer fed by the manager's events, and the
// "Font.xml" font of their labels. The font is shared by every manager visualizer alive: the
// first makes it, the last deletes it. The inner renderer is owned and deleted on destruction.
class HelpArrowManagerVisualizer : public Visualizer<HelpArrowManager>
{
public:
    // The labels' font while a manager visualizer lives, else null.
    static Gui::GuiFont* TextFont;

    HelpArrowManagerVisualizer() = default;
    ~HelpArrowManagerVisualizer() override;

    void InitVisualizer(TextureManager* textures, HelpArrowManager* manager) override;
    void DestroyVisualizer(TextureManager* textures, HelpArrowManager* manager) override;
    void Visualize(HelpArrowManager* manager, Camera* camera) override;

    void ArrowAdded(HelpArrowManager::EventData* data);
    void ArrowRemoved(HelpArrowManager::EventData* data);

    Renderer<HelpArrow, HelpArrowVisualizer>* GetArrowRenderer() const { return arrows.get(); }

private:
    void ReleaseFont();

    // Manager visualizers sharing the font.
    static int fontUsers;

    Texture* atlas = nullptr;
    std::unique_ptr<Renderer<HelpArrow, HelpArrowVisualizer>> arrows;
    bool usesFont = false;
};

} // namespace Rendering
} // namespace Orvane

/*
 * Relays the manager's add and remove events into an inner renderer, which holds and draws a
 * visualizer for each arrow. InitVisualizer loads the shared font before it hooks the events, so
 * an arrow that arrives through them finds TextFont ready for its label. DestroyVisualizer goes
 * the other way: events first, then arrows, then this visualizer's share of the font.
 */
#include "WorldView/Tutorial/HelpArrowManagerVisualizer.h"

#include "Presentation/Gui/GuiFont.h"
#include "Presentation/TextureManager.h"

namespace Orvane
{
namespace Rendering
{

Gui::GuiFont* HelpArrowManagerVisualizer::TextFont = nullptr;
int HelpArrowManagerVisualizer::fontUsers = 0;

HelpArrowManagerVisualizer::~HelpArrowManagerVisualizer()
{
    // Reset by hand, since the member's own destruction would run after this body, when
    // ReleaseFont may already have deleted the font.
    arrows.reset();
    ReleaseFont();
}

void HelpArrowManagerVisualizer::InitVisualizer(TextureManager* textures, HelpArrowManager* manager)
{
    atlas = textures->GetTexture("Atlas");
    arrows = std::make_unique<Renderer<HelpArrow, HelpArrowVisualizer>>(textures);
    if (TextFont == nullptr)
    {
        TextFont = new Gui::GuiFont();
        TextFont->loadFromXML("Font.xml");
    }
    ++fontUsers;
    usesFont = true;
    manager->ArrowAdded.Hook(this, &HelpArrowManagerVisualizer::ArrowAdded);
    manager->ArrowRemoved.Hook(this, &HelpArrowManagerVisualizer::ArrowRemoved);
}

void HelpArrowManagerVisualizer::DestroyVisualizer(TextureManager* /*textures*/,
                                                   HelpArrowManager* manager)
{
    manager->ArrowAdded.UnHook(this, &HelpArrowManagerVisualizer::ArrowAdded);
    manager->ArrowRemoved.UnHook(this, &HelpArrowManagerVisualizer::ArrowRemoved);
    // The labels go before their font.
    arrows.reset();
    ReleaseFont();
}

void HelpArrowManagerVisualizer::Visualize(HelpArrowManager* /*manager*/, Camera* camera)
{
    if (arrows != nullptr)
    {
        arrows->Render(camera);
    }
}

void HelpArrowManagerVisualizer::ArrowAdded(HelpArrowManager::EventData* data)
{
    if (arrows != nullptr && data->arrow != nullptr)
    {
        arrows->AddRenderable(data->arrow);
    }
}

void HelpArrowManagerVisualizer::ArrowRemoved(HelpArrowManager::EventData* data)
{
    if (arrows != nullptr && data->arrow != nullptr)
    {
        arrows->RemoveRenderable(data->arrow);
    }
}

void HelpArrowManagerVisualizer::ReleaseFont()
{
    // DestroyVisualizer and the destructor both come here, and the flag makes the second call do
    // nothing. With two users the count goes 2, 1, 0 and the font is deleted at 0.
    if (!usesFont)
    {
        return;
    }
    usesFont = false;
    if (--fontUsers == 0)
    {
        delete TextFont;
        TextFont = nullptr;
    }
}

} // namespace Rendering
} // namespace Orvane

/*
 * Hands the texture manager to the one renderer that the class wraps.
 */
#include "Presentation/Gui/GuiRenderer.h"

#include "Presentation/Gui/Control.h"

namespace Orvane
{
namespace Rendering
{

GuiRenderer::GuiRenderer(TextureManager* textures) : renderer(textures) {}

} // namespace Rendering
} // namespace Orvane

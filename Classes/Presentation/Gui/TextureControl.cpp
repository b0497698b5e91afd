/*
 * Holds the image name and corner coordinates of a control and raises an event when they are set,
 * which is how a hooked visualizer learns of the change.
 */
#include "Presentation/Gui/TextureControl.h"

namespace Orvane
{
namespace Gui
{

TextureControl::TextureControl(engine::Point position, engine::Size size) : Control(position, size)
{
}

TextureControl::~TextureControl()
{
    Detach();
}

void TextureControl::SetTexture(const std::string& name)
{
    // An unchanged name raises nothing, so the visualizer does not build its texture and sprite
    // again.
    if (name != texture)
    {
        texture = name;
        TextureChanged.Invoke(this);
    }
}

void TextureControl::SetTextureCoords(engine::Point bl, engine::Point br, engine::Point tr,
                                      engine::Point tl)
{
    texCoords = {bl, br, tr, tl};
    TextureCoordsChanged.Invoke(this);
}

} // namespace Gui
} // namespace Orvane

#pragma once

#include "Presentation/Gui/SpriteControlVisualizer.h"

#include <memory>

namespace Orvane
{
namespace Gui
{
class TextureControl;
} // namespace Gui

namespace Rendering
{

class GraphicsDevice;
class Texture;

// The visual of a texture control: its image in a texture of its own on the render root of
// the "Atlas" texture, at the control's texture z order, as one sprite. A new image replaces
// texture and sprite; an empty name leaves none. Without an "Atlas" texture nothing is shown.
class TextureControlVisualizer : public SpriteControlVisualizer
{
public:
    TextureControlVisualizer();
    TextureControlVisualizer(const TextureControlVisualizer&) = delete;
    TextureControlVisualizer& operator=(const TextureControlVisualizer&) = delete;
    ~TextureControlVisualizer() override;

    void InitVisualizer(TextureManager* textures, Gui::Control* control) override;
    void DestroyVisualizer(TextureManager* textures, Gui::Control* control) override;
    void DesignChanged(Gui::Control*) override {}

    void TextureChanged(Gui::TextureControl* control);
    void TextureCoordsChanged(Gui::TextureControl* control);

private:
    void DestroyImage();

    GraphicsDevice* device = nullptr;
    Gui::TextureControl* control = nullptr;
    std::unique_ptr<Texture> texture;
};

} // namespace Rendering
} // namespace Orvane

// Feeds arbitrary bytes to the bitmap-font reader as a font file, measures texts with the font,
// and lays labels out with it (wrapped and not, in every alignment, at a few sizes) over texts
// that include bytes from 0x80 up, with the glyph sprites drawn from an atlas, as the game's
// labels are. Spaces measure a quarter of the size in every font.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Presentation/GraphicsDevice.h"
#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/LabelVisualizer.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "engine/PixelImage.h"
#include "engine/RenderList.h"

namespace
{

TempFolder* folder = nullptr;
Orvane::Rendering::GraphicsDevice* device = nullptr;
Orvane::Rendering::TextureManager* textures = nullptr;

std::vector<std::string> Texts(const uint8_t* data, size_t size)
{
    std::string everyByte;
    for (int c = 1; c < 256; ++c)
    {
        everyByte += static_cast<char>(c);
    }
    return {
        "",
        "a b",
        "The fish is in the bowl",
        "\x80\xe9\xff \xc3\xa9t\xc3\xa9",
        "two\nlines  and\n\nmore ",
        std::string("\0\x01 \x7f", 4),
        everyByte,
        std::string(reinterpret_cast<const char*>(data), size < 40 ? size : 40),
    };
}

void Measure(const Orvane::Gui::GuiFont& font, const std::vector<std::string>& texts)
{
    Check(font.GetSpace() == 0.25f);
    Check(font.GetTextWidth("  ", 20.0f) == 10.0f);
    for (const std::string& text : texts)
    {
        font.GetTextWidth(text, 24.0f);
        font.GetTextHeight(text, 24.0f);
    }
    font.GetLineHeight();
}

void LayOut(Orvane::Gui::GuiFont& font, const std::vector<std::string>& texts)
{
    using Label = Orvane::Gui::Label;
    Label label(engine::Point(40.0f, 30.0f), engine::Size(200.0f, 60.0f));
    Orvane::Rendering::LabelVisualizer visual;
    visual.InitVisualizer(textures, &label);
    label.SetFont(&font);
    const float sizes[] = {24.0f, 52.0f, 1.0e6f};
    int turn = 0;
    engine::RenderList list;
    for (const std::string& text : texts)
    {
        for (const float size : sizes)
        {
            label.SetWordWrap(turn % 2 == 0);
            label.SetHAlign(static_cast<Label::HorizontalAlignment>(turn % 3));
            label.SetVAlign(static_cast<Label::VerticalAlignment>(turn / 3 % 3));
            label.SetRotation(turn % 4 == 0 ? 30.0f : 0.0f);
            label.SetFontSize(size);
            label.SetText(text);
            ++turn;
        }
        list.Clear();
        device->Visit(list);
    }
    visual.DestroyVisualizer(textures, &label);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    TempFolder& scratch = QuietAssetFolder("orvane-font-fuzz");
    folder = &scratch;

    // A small atlas whose "Font" rectangle is the glyph sheet; it lives for the whole run.
    engine::PixelImage image;
    image.width = 32;
    image.height = 32;
    image.rgba.assign(32 * 32 * 4, 255);
    if (!image.SavePng((scratch / "Atlas.png")))
    {
        std::abort();
    }
    const std::string coords = R"(<TextureAtlas><Image name="Font" position="0,16" )"
                               R"(size="32,16"/></TextureAtlas>)";
    scratch.Write("Coords.xml", reinterpret_cast<const uint8_t*>(coords.data()), coords.size());
    device = new Orvane::Rendering::GraphicsDevice();
    textures = new Orvane::Rendering::TextureManager();
    textures->AddTexture(
        "Atlas", new Orvane::Rendering::Texture(device, "Atlas.png", "Coords.xml", 0, false, true));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    folder->Write("Font.xml", data, size);
    Orvane::Gui::GuiFont font;
    font.loadFromXML("Font.xml");
    const std::vector<std::string> texts = Texts(data, size);
    Measure(font, texts);
    LayOut(font, texts);
    return 0;
}

#pragma once

#include "Presentation/Gui/IControlVisualizer.h"
#include "Presentation/Gui/Label.h"
#include "engine/Point.h"
#include "engine/Rect.h"

#include <string>
#include <vector>

namespace engine
{
class Sprite;
} // namespace engine

namespace Orvane
{
namespace Rendering
{

class Texture;

// The visual of a label: one "Atlas" sprite per glyph, laid out from the label's font, size,
// text, alignments, anchor and rotation. The text is laid out again when the font, font size,
// text, an alignment or the size changes; a move only shifts the glyphs.
class LabelVisualizer : public IControlVisualizer
{
public:
    // One laid-out line: its glyphs [first, end) and its width.
    struct Line
    {
        int first = 0;
        int end = 0;
        float width = 0.0f;
    };

    LabelVisualizer() = default;
    LabelVisualizer(const LabelVisualizer&) = delete;
    LabelVisualizer& operator=(const LabelVisualizer&) = delete;
    ~LabelVisualizer() override;

    void InitVisualizer(TextureManager* textures, Gui::Control* control) override;
    void DestroyVisualizer(TextureManager* textures, Gui::Control* control) override;
    void PositionChanged(Gui::Control* control) override;
    void SizeChanged(Gui::Control* control) override;
    void VisibleChanged(Gui::Control* control) override;
    void DesignChanged(Gui::Control*) override {}
    void ColorChanged(Gui::Control* control) override;
    void RotationChanged(Gui::Control*) override {}
    void AnchorChanged(Gui::Control*) override {}

    void FontChanged(Gui::Label* l);
    void FontSizeChanged(Gui::Label* l);
    // Lays the text out.
    void TextChanged(Gui::Label* l);
    void AlignLine(const Line& line, Gui::Label::HorizontalAlignment align, engine::Size size);

    // The pieces between delimiters, as a line reader reads delimited fields: consecutive
    // delimiters give empty pieces, a trailing one adds none, an empty text gives none.
    static std::vector<std::string> split(const std::string& text, char delimiter);

private:
    void DestroySprites();

    Gui::Label* label = nullptr;
    Texture* texture = nullptr;
    std::vector<engine::Sprite*> sprites;
    std::vector<engine::Rect> rectangles;
    int z = 0;
    std::vector<engine::Point> offsets;
    // The batch the sprites were made in.
    bool overlay = false;
};

} // namespace Rendering
} // namespace Orvane

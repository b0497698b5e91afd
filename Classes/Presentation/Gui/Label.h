#pragma once

#include "Presentation/Gui/Control.h"

#include <string>

namespace Orvane
{
namespace Gui
{

class GuiFont;

// The text control: a text of bytes drawn with a bitmap font whose glyph sheet is the atlas
// image named by the design ("Font" unless changed), laid out by its visual with optional
// word wrapping, per-line horizontal and block vertical alignment. The font is not owned.
// The change events are raised only when a value changes.
class Label : public Control
{
public:
    enum class HorizontalAlignment
    {
        Left = 0,
        Center = 1,
        Right = 2
    };
    enum class VerticalAlignment
    {
        Top = 0,
        Center = 1,
        Bottom = 2
    };

    Label(engine::Point position, engine::Size size);
    ~Label() override;

    Events::Event<Label> FontChanged;
    Events::Event<Label> FontSizeChanged;
    Events::Event<Label> TextChanged;
    Events::Event<Label> HAlignChanged;
    Events::Event<Label> VAlignChanged;

    std::string GetVisualizer() override { return "Label"; }

    void SetFont(GuiFont* f);
    GuiFont* GetFont() const { return font; }
    // Stores s cut to a whole number; raises whenever s differs from the stored size. Sizes
    // that are not finite numbers are ignored.
    void SetFontSize(float s);
    float GetFontSize() const { return static_cast<float>(fontSize); }
    void SetText(const std::string& t);
    std::string GetText() const { return text; }
    void SetHAlign(HorizontalAlignment a);
    HorizontalAlignment GetHAlign() const { return hAlign; }
    void SetVAlign(VerticalAlignment a);
    VerticalAlignment GetVAlign() const { return vAlign; }
    // Takes effect at the next layout.
    void SetWordWrap(bool w) { wordWrap = w; }
    bool GetWordWrap() const { return wordWrap; }

private:
    GuiFont* font = nullptr;
    int fontSize = 10;
    std::string text;
    HorizontalAlignment hAlign = HorizontalAlignment::Center;
    VerticalAlignment vAlign = VerticalAlignment::Center;
    bool wordWrap = false;
};

} // namespace Gui
} // namespace Orvane

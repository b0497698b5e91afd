/*
 * Stores the label's values and raises the matching event once the new value is in place, so that
 * a handler laying the text out reads the new one.
 */
#include "Presentation/Gui/Label.h"

#include <cmath>
#include <limits>

namespace Orvane
{
namespace Gui
{

Label::Label(engine::Point position, engine::Size size) : Control(position, size)
{
    SetDesign("Font");
}

Label::~Label()
{
    // Done here because the label's own events are destroyed before the Control destructor runs.
    Detach();
}

void Label::SetFont(GuiFont* f)
{
    if (f != font)
    {
        font = f;
        FontChanged.Invoke(this);
    }
}

void Label::SetFontSize(float s)
{
    constexpr float limit = static_cast<float>(std::numeric_limits<int>::max() / 2);
    if (!std::isfinite(s) || s == static_cast<float>(fontSize))
    {
        return;
    }
    // Held to half the int range so that the cast can't overflow; 12.7 is stored as 12.
    fontSize = static_cast<int>(std::fmax(-limit, std::fmin(limit, s)));
    FontSizeChanged.Invoke(this);
}

void Label::SetText(const std::string& t)
{
    if (t != text)
    {
        text = t;
        TextChanged.Invoke(this);
    }
}

void Label::SetHAlign(HorizontalAlignment a)
{
    if (a != hAlign)
    {
        hAlign = a;
        HAlignChanged.Invoke(this);
    }
}

void Label::SetVAlign(VerticalAlignment a)
{
    if (a != vAlign)
    {
        vAlign = a;
        VAlignChanged.Invoke(this);
    }
}

} // namespace Gui
} // namespace Orvane

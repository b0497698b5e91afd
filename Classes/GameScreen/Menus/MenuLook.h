#pragma once

#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"

#include <string>

namespace Orvane
{

// The common look of the in-game menu panels: their buttons, their labels in the menu gold,
// and placing a box by its centre. Everything made is a child of the given parent, which owns
// it; the font is not owned and must outlive the label.
struct MenuLook
{
    static OpacityButton* MakeButton(Gui::Control* parent, engine::Point position,
                                     engine::Size size, const std::string& design)
    {
        auto* button = new OpacityButton(parent, position, size);
        button->SetDesign(design);
        return button;
    }

    static Gui::Label* MakeLabel(Gui::Control* parent, engine::Point position, engine::Size size,
                                 Gui::GuiFont* font, float fontSize)
    {
        auto* label = new Gui::Label(position, size);
        label->SetParent(parent);
        label->SetDesign("UI/Font");
        label->SetFont(font);
        label->SetFontSize(fontSize);
        label->SetColor(254, 210, 77, 255);
        return label;
    }

    // The lower-left corner of a box of w x h centred at (x, y).
    static engine::Point Centred(float x, float y, float w, float h)
    {
        return engine::Point(x - w / 2.0f, y - h / 2.0f);
    }
};

} // namespace Orvane

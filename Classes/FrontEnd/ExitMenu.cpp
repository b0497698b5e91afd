/*
 * Builds a quit dialog: a framed panel in the middle of the page with a question and two buttons.
 * The parts are made once in the constructor, from fractions of the page size and a scale based on
 * its width. A click on a button is passed on as Cancelled or Exited and changes nothing here, so
 * closing the dialog or the game is left to whoever hooks those events.
 */
#include "FrontEnd/ExitMenu.h"

#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"

namespace Orvane
{

ExitMenu::ExitMenu(engine::Size size)
    : Gui::Control(engine::Point(), size), font(std::make_unique<Gui::GuiFont>()),
      scale(size.width / 1024.0f)
{
    // The font and the panel must be ready before the labels and buttons, which use both.
    font->loadFromXML("Font.xml");
    // On a 1024 x 768 page the panel is 614.4 x 460.8 and starts at (204.8, 153.6), which leaves
    // equal margins on opposite sides.
    const engine::Size panelSize(0.6f * size.width, 0.6f * size.height);
    panel = new Gui::Control(
        this,
        engine::Point((size.width - panelSize.width) / 2, (size.height - panelSize.height) / 2),
        panelSize);
    panel->SetDesign("rect");
    panel->SetColor(67, 46, 41, 255);
    const float frame = 8 * scale;
    // Each pair holds a position inside the panel and then a size, stored as a point and converted
    // in the loop. The strips overlap in the corners, which does not show because they share one
    // opaque colour.
    const engine::Point strips[4][2] = {
        {engine::Point(0, 0), engine::Point(panelSize.width, frame)},
        {engine::Point(0, panelSize.height - frame), engine::Point(panelSize.width, frame)},
        {engine::Point(0, 0), engine::Point(frame, panelSize.height)},
        {engine::Point(panelSize.width - frame, 0), engine::Point(frame, panelSize.height)},
    };
    for (const auto& strip : strips)
    {
        auto* edge = new Gui::Control(panel, strip[0], engine::Size(strip[1].x, strip[1].y));
        edge->SetDesign("rect");
        edge->SetColor(122, 86, 70, 255);
    }

    const engine::Size messageSize(0.9f * panelSize.width, 0.45f * panelSize.height);
    // The message hangs below the top frame with a gap of 20 * scale. On a 1024 x 768 page it
    // starts at y = 225.44, above the buttons, which end at 163.2.
    message =
        new Gui::Label(engine::Point((panelSize.width - messageSize.width) / 2,
                                     panelSize.height - frame - messageSize.height - 20 * scale),
                       messageSize);
    message->SetDesign("Font");
    message->SetFont(font.get());
    message->SetWordWrap(true);
    message->SetFontSize(80 * scale);
    message->SetHAlign(Gui::Label::HorizontalAlignment::Center);
    message->SetVAlign(Gui::Label::VerticalAlignment::Top);
    message->SetColor(255, 255, 255, 255);
    message->SetText("do you want to quit?");
    message->SetParent(panel);

    noButton = MakeButton(0.75f * panelSize.width, "no");
    noButton->Click.Hook(this, &ExitMenu::CancelButtonClicked);
    yesButton = MakeButton(0.25f * panelSize.width, "yes");
    yesButton->Click.Hook(this, &ExitMenu::ExitButtonClicked);
}

ExitMenu::~ExitMenu()
{
    // The labels' visuals go while their font still exists.
    Detach();
}

// Places a button by its centre, in panel coordinates. For "no" on a 1024 x 768 page the centre
// (460.8, 115.2) gives the corner (370.3, 67.2). The label is a child of the button with the same
// size, so it moves along with it.
OpacityButton* ExitMenu::MakeButton(float centreX, const char* text)
{
    const engine::Size buttonSize(181 * scale, 96 * scale);
    const float centreY = 0.25f * panel->GetSize().height;
    auto* button = new OpacityButton(
        panel, engine::Point(centreX - buttonSize.width / 2, centreY - buttonSize.height / 2),
        buttonSize);
    button->SetDesign("LevelSelect/level_bg");
    auto* label = new Gui::Label(engine::Point(), buttonSize);
    label->SetDesign("Font");
    label->SetFont(font.get());
    label->SetFontSize(80 * scale);
    label->SetHAlign(Gui::Label::HorizontalAlignment::Center);
    label->SetColor(255, 255, 255, 255);
    label->SetText(text);
    label->SetParent(button);
    return button;
}

void ExitMenu::CancelButtonClicked(Gui::ControlEvent* e)
{
    Cancelled.Invoke(e);
}

void ExitMenu::ExitButtonClicked(Gui::ControlEvent* e)
{
    Exited.Invoke(e);
}

} // namespace Orvane

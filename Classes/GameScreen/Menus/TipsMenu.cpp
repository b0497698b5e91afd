/*
 * Shows one tip at a time and leaves the choice of tip to the tips manager. Display loads the
 * current tip and sets the mode through the visibility of the buttons; paging then feeds the
 * manager's answer to DisplayTip. The close button and, in forced mode, a tap on the full-screen
 * catcher both end in ResumeSelected, and the owner must do the closing. Sizes scale with the
 * screen's height, while horizontal places are measured from its edges or middle.
 */
#include "GameScreen/Menus/TipsMenu.h"

#include "GameScreen/Menus/MenuLook.h"
#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/Gui/TextureControl.h"
#include "Simulation/Tutorial/TipInfo.h"
#include "Simulation/Tutorial/TipsManager.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Orvane
{

TipsMenu::TipsMenu(engine::Size screenSize)
    : Gui::Control(engine::Point(0.0f, 0.0f), screenSize), font(std::make_unique<Gui::GuiFont>()),
      screenSize(screenSize)
{
    const float w = screenSize.width;
    const float h = screenSize.height;
    const float a = h / 768.0f;
    font->loadFromXML("Font.xml");

    // First, so every other control lies above it and takes its own taps.
    clickCatcher = new Gui::Control(this, engine::Point(0.0f, 0.0f), screenSize);
    // Hooked in both modes; GuiClicked itself decides whether the tap counts.
    clickCatcher->Click.Hook(this, &TipsMenu::GuiClicked);

    titleLabel = MenuLook::MakeLabel(this, engine::Point(0.05f * w, 537.0f * a),
                                     engine::Size(0.9f * w, 70.0f * a), font.get(), 80.0f * a);
    titleLabel->SetWordWrap(true);
    titleLabel->SetHAlign(Gui::Label::HorizontalAlignment::Center);
    titleLabel->SetVAlign(Gui::Label::VerticalAlignment::Bottom);
    titleLabel->SetText("how to orvane");

    previousButton = MenuLook::MakeButton(this, engine::Point(22.5f * a, 244.0f * a),
                                          engine::Size(90.0f * a, 127.0f * a), "UI/btn_left");
    previousButton->Click.Hook(this, &TipsMenu::PrevClick);
    // Mirrors the previous button: 112.5 less the width of 90 leaves the same 22.5 margin at the
    // right edge.
    nextButton = MenuLook::MakeButton(this, engine::Point(w - 112.5f * a, 244.0f * a),
                                      engine::Size(90.0f * a, 127.0f * a), "UI/btn_right");
    nextButton->Click.Hook(this, &TipsMenu::NextClick);
    closeButton = MenuLook::MakeButton(this, engine::Point(w - 147.0f * a, 20.0f * a),
                                       engine::Size(127.0f * a, 115.0f * a), "UI/btn_close");
    closeButton->Click.Hook(this, &TipsMenu::ResumeClick);

    frame = new Gui::TextureControl(engine::Point(w / 2.0f - 299.0f * a, 100.0f * a),
                                    engine::Size(598.0f * a, 412.0f * a));
    frame->SetParent(this);
    frame->SetTexture("polaroid_01.png");
    // Centred like the frame but 40 narrower, which leaves 20 of it on either side. It is added
    // after the frame so that the picture lies on top.
    tipImage = new Gui::TextureControl(engine::Point(w / 2.0f - 279.0f * a, 100.0f * a),
                                       engine::Size(558.0f * a, 412.0f * a));
    tipImage->SetParent(this);
}

TipsMenu::~TipsMenu()
{
    // The title's visual reads the font: it goes before it.
    Detach();
}

void TipsMenu::Display(bool forced)
{
    DisplayTip(TipsManager::Instance()->GetCurrent());
    previousButton->SetVisible(!forced);
    nextButton->SetVisible(!forced);
    // This button's visibility also serves as the mode flag that GuiClicked reads, so hiding it
    // for another reason would turn on closing by tap.
    closeButton->SetVisible(!forced);
}

void TipsMenu::DisplayTip(const TipInfo& tip)
{
    // Works on a copy because the tip belongs to the manager and must keep its own spelling.
    std::string title = tip.title;
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Indexes start at 0 and the display at 1, so index 0 with the title "Ball" reads "1. ball".
    titleLabel->SetText(std::to_string(tip.index + 1) + ". " + title);
    tipImage->SetTexture(tip.image);
}

// The menu stores no index; what lies before the first tip is up to the manager.
void TipsMenu::PrevClick(Gui::ControlEvent*)
{
    DisplayTip(TipsManager::Instance()->GetPrevious());
}

void TipsMenu::NextClick(Gui::ControlEvent*)
{
    DisplayTip(TipsManager::Instance()->GetNext());
}

void TipsMenu::ResumeClick(Gui::ControlEvent*)
{
    // Just announces the wish to resume; the menu does not hide itself.
    ResumeSelected.Invoke(this);
}

void TipsMenu::GuiClicked(Gui::ControlEvent* e)
{
    // While browsing, a tap beside the buttons is ignored, so a near miss does not close the menu.
    if (!closeButton->GetVisible())
    {
        ResumeClick(e);
    }
}

} // namespace Orvane

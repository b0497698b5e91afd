/*
 * Builds the pause panel's controls once and fills in the texts on request. The layout is scaled
 * from the screen width, and the buttons are wired to handlers that pass the click on as the
 * panel's own events. Display copies the texts out of the current level and keeps no pointer to
 * it, so it has to be called again when the level changes.
 */
#include "GameScreen/Menus/PauseMenu.h"

#include "GameScreen/Menus/MenuLook.h"
#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Rules/GameStats.h"

#include <string>

namespace Orvane
{

PauseMenu::PauseMenu(engine::Size screenSize)
    : Gui::Control(engine::Point(0.0f, 0.0f), screenSize), font(std::make_unique<Gui::GuiFont>()),
      screenSize(screenSize)
{
    const float w = screenSize.width;
    const float h = screenSize.height;
    const float s = w / 1024.0f;
    font->loadFromXML("Font.xml");

    // The box leaves 5 percent of the width free on both sides, and word wrap lets a long level
    // name run on to another line.
    titleLabel = MenuLook::MakeLabel(this, engine::Point(0.05f * w, 0.75f * h),
                                     engine::Size(0.9f * w, 70.0f * s), font.get(), 120.0f * s);
    titleLabel->SetWordWrap(true);

    // Sits in the lower right corner: at width 1024 it spans 887 to 1004, which leaves a margin of
    // 20.
    resumeButton = MenuLook::MakeButton(this, engine::Point(w - 137.0f * s, 10.0f * s),
                                        engine::Size(117.0f * s, 135.0f * s), "UI/btn_resume");
    resumeButton->Click.Hook(this, &PauseMenu::ResumeClick);
    // The three middle buttons differ in size, so they are placed by their centres, at a third, a
    // half and two thirds of the width and on one common height of 75 * s.
    tipsButton =
        MenuLook::MakeButton(this, MenuLook::Centred(w / 3.0f, 75.0f * s, 91.0f * s, 109.0f * s),
                             engine::Size(91.0f * s, 109.0f * s), "UI/btn_tips");
    tipsButton->Click.Hook(this, &PauseMenu::TipsClick);
    levelSelectButton =
        MenuLook::MakeButton(this, MenuLook::Centred(w / 2.0f, 75.0f * s, 112.0f * s, 92.0f * s),
                             engine::Size(112.0f * s, 92.0f * s), "UI/btn_levelselect");
    levelSelectButton->Click.Hook(this, &PauseMenu::QuitClick);
    retryButton = MenuLook::MakeButton(
        this, MenuLook::Centred(2.0f * w / 3.0f, 75.0f * s, 106.0f * s, 112.0f * s),
        engine::Size(106.0f * s, 112.0f * s), "UI/btn_retry");
    retryButton->Click.Hook(this, &PauseMenu::RetryClick);

    scoreBackground =
        new Gui::Control(this, MenuLook::Centred(w / 2.0f, h / 2.0f, 439.0f * s, 235.0f * s),
                         engine::Size(439.0f * s, 235.0f * s));
    scoreBackground->SetDesign("UI/score_bg");

    // The box has no size, so the alignment does the placing: numbers of different length end at
    // the same x.
    auto starLabel = [&](engine::Point at)
    {
        Gui::Label* label =
            MenuLook::MakeLabel(this, at, engine::Size(0.0f, 0.0f), font.get(), 80.0f * s);
        label->SetHAlign(Gui::Label::HorizontalAlignment::Right);
        label->SetVAlign(Gui::Label::VerticalAlignment::Bottom);
        return label;
    };
    // At 1024 x 768 the two anchors are (702, 354) and (697, 284), inside the background, which
    // spans 292.5 to 731.5 across and 266.5 to 501.5 up.
    twoStarLabel = starLabel(engine::Point(w / 2.0f + 190.0f * s, h / 2.0f - 30.0f * s));
    threeStarLabel = starLabel(engine::Point(w / 2.0f + 185.0f * s, h / 2.0f - 100.0f * s));
}

PauseMenu::~PauseMenu()
{
    // The labels' visuals read the font: they go before it.
    Detach();
}

void PauseMenu::Display(GameStats* stats)
{
    // The game state itself must not be null, but its level may be. The texts are then emptied, so
    // those of an earlier level do not stay on the panel.
    const Level* level = stats->GetCurrentLevel();
    titleLabel->SetText(level != nullptr ? level->GetNameWithLevelNo() : std::string());
    twoStarLabel->SetText(level != nullptr ? std::to_string(level->GetScoreFor2Stars())
                                           : std::string());
    threeStarLabel->SetText(level != nullptr ? std::to_string(level->GetScoreFor3Stars())
                                             : std::string());
}

void PauseMenu::ResumeClick(Gui::ControlEvent*)
{
    ResumeSelected.Invoke(this);
}

void PauseMenu::RetryClick(Gui::ControlEvent*)
{
    RetrySelected.Invoke(this);
}

void PauseMenu::TipsClick(Gui::ControlEvent*)
{
    TipsSelected.Invoke(this);
}

// Wired to the level-select button; leaving the level is up to whoever hooks QuitSelected.
void PauseMenu::QuitClick(Gui::ControlEvent*)
{
    QuitSelected.Invoke(this);
}

} // namespace Orvane

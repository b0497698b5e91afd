/*
 * Lays out a title and two buttons scaled to the screen width, and turns each button click into an
 * event that carries the panel itself. The panel is built once and reused, so Display must run
 * before each showing to set the reason for the loss.
 */
#include "GameScreen/Menus/GameOverMenu.h"

#include "Core/EventManager.h"
#include "GameScreen/Menus/MenuLook.h"
#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/ParticleManager.h"
#include "Simulation/Rules/GameStats.h"

namespace Orvane
{

GameOverMenu::GameOverMenu(engine::Size screenSize)
    : Gui::Control(engine::Point(0.0f, 0.0f), screenSize),
      largeFont(std::make_unique<Gui::GuiFont>()), screenSize(screenSize)
{
    const float w = screenSize.width;
    const float h = screenSize.height;
    const float s = w / 1024.0f;
    largeFont->loadFromXML("LargeFont.xml");

    titleLabel = MenuLook::MakeLabel(this, engine::Point(0.0f, h - 140.0f * s),
                                     engine::Size(w, 70.0f * s), largeFont.get(), 200.0f * s);
    titleLabel->SetDesign("UI/LargeFont");
    titleLabel->SetColor(244, 195, 44, 255);
    titleLabel->SetText("out of tails!");

    // The buttons are centred on the thirds of the width, retry on the right: at 1024 wide their
    // centres are near x = 683 and x = 341.
    retryButton = MenuLook::MakeButton(
        this, MenuLook::Centred(2.0f * w / 3.0f, 75.0f * s, 106.0f * s, 112.0f * s),
        engine::Size(106.0f * s, 112.0f * s), "UI/btn_retry");
    retryButton->Click.Hook(this, &GameOverMenu::RetryClick);
    levelSelectButton =
        MenuLook::MakeButton(this, MenuLook::Centred(w / 3.0f, 75.0f * s, 112.0f * s, 92.0f * s),
                             engine::Size(112.0f * s, 92.0f * s), "UI/btn_levelselect");
    levelSelectButton->Click.Hook(this, &GameOverMenu::QuitClick);
}

GameOverMenu::~GameOverMenu()
{
    // The title's visual reads the font: it goes before it.
    Detach();
}

void GameOverMenu::Display(GameStats* stats)
{
    Utils::EventManager::Instance()->Invoke("GameOver", this, "GameOver");
    // The title is written on every showing, since a previous loss may have left the other reason
    // there.
    titleLabel->SetText(stats->WasFishOutOfBounds() ? "out of bounds!" : "out of tails!");
    // Pausing hides the particles, so this has to run after the in-game menu has paused, as its
    // GameOver does.
    Rendering::ParticleManager::Instance()->SetVisible(true);
}

void GameOverMenu::RetryClick(Gui::ControlEvent*)
{
    RetrySelected.Invoke(this);
}

void GameOverMenu::QuitClick(Gui::ControlEvent*)
{
    QuitSelected.Invoke(this);
}

} // namespace Orvane

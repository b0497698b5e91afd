#pragma once

#include "Presentation/Gui/Control.h"

#include <memory>
#include <utility>
#include <vector>

namespace Orvane
{
namespace Gui
{
class GuiFont;
class Label;
} // namespace Gui
class GameStats;
class Mulligan;
class OpacityButton;
class PowerUp;
class PowerUpControl;

// The heads-up display of the player's resources: the tails left (bouncing on every change),
// one row per carried power-up with an icon per remaining use, the mulligan button with its
// count, the arrow pointing at that button in the two levels that teach it, and the
// "two shots left!" warning. It follows the game state's events and spends a mulligan when its
// button is pressed; it raises nothing. The game state is not owned and must outlive it; a
// power-up that is deleted while shown takes its row with it.
class DisplayMenu : public Gui::Control
{
public:
    DisplayMenu(engine::Size screenSize, GameStats* stats);
    ~DisplayMenu() override;

    // A level was loaded: the tutorial arrow shows only in "Begin3.xml" and "Begin4.xml".
    void Display(GameStats* stats);
    // Moves the tutorial arrow.
    void Update(float dt);

    Gui::Label* GetTailsLabel() const { return tailsLabel; }
    OpacityButton* GetMulliganButton() const { return mulliganButton; }
    Gui::Label* GetMulliganLabel() const { return mulliganLabel; }
    Gui::Control* GetButtonLayer() const { return buttonLayer; }
    Gui::Control* GetMulliganArrow() const { return mulliganArrow; }
    // The power-up rows from the top down, in the order they were picked up.
    std::vector<PowerUpControl*> GetIndicators() const;

private:
    void TailsChanged(GameStats* stats);
    void PowerUpPickedUp(PowerUp* powerUp);
    void PowerUpDeactivated(PowerUp* powerUp);
    void TurnFinished(GameStats* stats);
    void GameOver(GameStats* stats);
    void ZoomStarted(GameStats* stats);
    void ZoomEnded(GameStats* stats);
    void MulliganAllowedChanged(Mulligan* mulligan);
    void MulliganButtonClicked(Gui::ControlEvent* e);
    void StartTailAnimation();
    void TailAnimationLoop(Gui::ControlEvent* e);
    void AlignPowerUpDisplays();
    void ShowMulliganArrow();
    void HideMulliganArrow();

    float scale = 1.0f;
    GameStats* gameStats = nullptr;
    std::unique_ptr<Gui::GuiFont> font;
    engine::Size screenSize;
    Gui::Label* tailsLabel = nullptr;
    // In pick-up order, so the rows stack the same way every time.
    std::vector<std::pair<PowerUp*, PowerUpControl*>> indicators;
    OpacityButton* mulliganButton = nullptr;
    Gui::Label* mulliganLabel = nullptr;
    bool tailAnimating = false;
    float tailAnimationTime = 0.0f;
    Gui::Control* buttonLayer = nullptr;
    Gui::Control* mulliganArrow = nullptr;
    engine::Point arrowBase;
    // The arrow's bobbing phase, kept within one turn.
    float arrowPhase = 0.0f;
};

} // namespace Orvane

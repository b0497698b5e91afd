#pragma once

#include "Presentation/Gui/Control.h"

#include <array>
#include <memory>

namespace Orvane
{
namespace Gui
{
class GuiFont;
class Label;
} // namespace Gui
class ComboWheel;
class GameStats;
class MultiplierScoreAnimation;
class SlotMachineControl;
class TurnScore;

// The scoring part of the heads-up display: the level score counting towards its value at the
// top of the screen, the level's name for 5 s when a new level starts, and a layer (hidden
// during the zoom-out) with the slot machine panel, the combo wheel and the multiplier
// animation. It raises nothing. The game state is not owned and must outlive the panel.
class TurnScoreMenu : public Gui::Control
{
public:
    TurnScoreMenu(engine::Size screenSize, GameStats* stats);
    ~TurnScoreMenu() override;

    // The wheel back out of view, the animation stopped, the slot machine panel shown.
    void Reset();
    // The colour of multiplier m (1 and 11 share one).
    Color MultiplierToColor(int m) const;

    Gui::Label* GetScoreLabel() const { return scoreLabel; }
    Gui::Label* GetLevelNameLabel() const { return levelNameLabel; }
    Gui::Control* GetPanelLayer() const { return panelLayer; }
    ComboWheel* GetComboWheel() const { return comboWheel; }
    SlotMachineControl* GetSlotMachinePanel() const { return slotMachinePanel; }
    MultiplierScoreAnimation* GetMultiplierAnimation() const { return multiplierAnimation; }
    float GetShownScore() const { return shownScore; }
    float GetTargetScore() const { return targetScore; }

private:
    void UpdateLoop(Gui::ControlEvent* e);
    void SlotMachinePointsAdded(SlotMachineControl* panel);
    void AnimFinished(MultiplierScoreAnimation* animation);
    void TurnScoreCreated(TurnScore* turnScore);
    void TurnScoreDeleted(TurnScore* turnScore);
    void OnReset(GameStats* stats);
    void TurnStarted(GameStats* stats);
    void OnGameOver(GameStats* stats);
    void OnLevelStarted(GameStats* stats);
    void ZoomStarted(GameStats* stats);
    void ZoomEnded(GameStats* stats);
    void BaseScoreChanged(TurnScore* turnScore);
    void MultiplierChanged(TurnScore* turnScore);
    void HookTurnScore(TurnScore* turnScore);
    void UnHookTurnScore(TurnScore* turnScore);
    void ShowLevelName();
    void UpdateLevelName(Gui::ControlEvent* e);
    void StopLevelName();
    void UpdateTransparency();

    Gui::Control* panelLayer = nullptr;
    std::array<Color, 10> colors{};
    GameStats* gameStats = nullptr;
    float scale = 1.0f;
    std::unique_ptr<Gui::GuiFont> font;
    engine::Size screenSize;
    ComboWheel* comboWheel = nullptr;
    Gui::Label* scoreLabel = nullptr;
    float shownScore = 0.0f;
    float targetScore = 0.0f;
    float countSpeed = 0.0f;
    SlotMachineControl* slotMachinePanel = nullptr;
    Gui::Label* levelNameLabel = nullptr;
    float levelNameTime = 0.0f;
    MultiplierScoreAnimation* multiplierAnimation = nullptr;
    // The running turn whose changes the panel follows.
    TurnScore* turnScore = nullptr;
};

} // namespace Orvane

#pragma once

#include "Presentation/Gui/Control.h"

#include <memory>

namespace Orvane
{
namespace Gui
{
class GuiFont;
class Label;
} // namespace Gui
class GameStats;
class OpacityButton;

// The pause panel: the level's title and its 2-star and 3-star targets, with the resume, tips,
// level-select and retry buttons. It decides nothing: each button raises its event with the
// panel. It owns its font; its controls go with the tree.
class PauseMenu : public Gui::Control
{
public:
    explicit PauseMenu(engine::Size screenSize);
    ~PauseMenu() override;

    Events::Event<Gui::Control> ResumeSelected;
    Events::Event<Gui::Control> RetrySelected;
    Events::Event<Gui::Control> TipsSelected;
    Events::Event<Gui::Control> QuitSelected;

    // Shows the title and the star targets of the game state's current level; without a
    // level the texts are empty.
    void Display(GameStats* stats);

    Gui::Label* GetTitleLabel() const { return titleLabel; }
    Gui::Label* GetTwoStarLabel() const { return twoStarLabel; }
    Gui::Label* GetThreeStarLabel() const { return threeStarLabel; }
    OpacityButton* GetResumeButton() const { return resumeButton; }
    OpacityButton* GetTipsButton() const { return tipsButton; }
    OpacityButton* GetLevelSelectButton() const { return levelSelectButton; }
    OpacityButton* GetRetryButton() const { return retryButton; }

private:
    void ResumeClick(Gui::ControlEvent* e);
    void RetryClick(Gui::ControlEvent* e);
    void TipsClick(Gui::ControlEvent* e);
    void QuitClick(Gui::ControlEvent* e);

    std::unique_ptr<Gui::GuiFont> font;
    engine::Size screenSize;
    Gui::Label* titleLabel = nullptr;
    OpacityButton* resumeButton = nullptr;
    OpacityButton* tipsButton = nullptr;
    OpacityButton* levelSelectButton = nullptr;
    OpacityButton* retryButton = nullptr;
    Gui::Label* twoStarLabel = nullptr;
    Gui::Label* threeStarLabel = nullptr;
    Gui::Control* scoreBackground = nullptr;
};

} // namespace Orvane

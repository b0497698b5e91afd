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

// The panel of a lost level: why it was lost (out of bounds or out of tails) with the retry and
// level-select buttons, each raising its event with the panel. Showing it starts the game-over
// fanfare. It owns its large font; its controls go with the tree.
class GameOverMenu : public Gui::Control
{
public:
    explicit GameOverMenu(engine::Size screenSize);
    ~GameOverMenu() override;

    Events::Event<Gui::Control> RetrySelected;
    Events::Event<Gui::Control> QuitSelected;

    // Announces the loss, names its reason and shows the world's particles again.
    void Display(GameStats* stats);

    Gui::Label* GetTitleLabel() const { return titleLabel; }
    OpacityButton* GetRetryButton() const { return retryButton; }
    OpacityButton* GetLevelSelectButton() const { return levelSelectButton; }

private:
    void RetryClick(Gui::ControlEvent* e);
    void QuitClick(Gui::ControlEvent* e);

    std::unique_ptr<Gui::GuiFont> largeFont;
    engine::Size screenSize;
    Gui::Label* titleLabel = nullptr;
    OpacityButton* retryButton = nullptr;
    OpacityButton* levelSelectButton = nullptr;
};

} // namespace Orvane

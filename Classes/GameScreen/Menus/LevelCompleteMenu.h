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
class GameStats;
class LevelChapter;
class OpacityButton;
class StarRibbon;

// The panel of a won level: the score before the tail bonus, counting up to the full score
// after a second while the tail row shows the bonus; the earned stars popping in one after
// another with their sounds; the star ribbon sliding in; a note when the win unlocked a
// chapter; and the retry, level-select and next-level buttons, which stop the animations and
// raise their event with the panel. At the end of the count-up it asks the host to show its
// rewards notification. The game state is not owned and must outlive the panel; it owns its
// font, its controls go with the tree.
class LevelCompleteMenu : public Gui::Control
{
public:
    LevelCompleteMenu(engine::Size screenSize, GameStats* stats);
    ~LevelCompleteMenu() override;

    Events::Event<Gui::Control> RetrySelected;
    Events::Event<Gui::Control> QuitSelected;
    Events::Event<Gui::Control> NextLevelSelected;

    // Starts the whole show again from its beginning for the game state's result.
    void Display(GameStats* stats);
    // Stops the count-up and the stars where they are.
    void Reset();

    Gui::Label* GetTitleLabel() const { return titleLabel; }
    Gui::Label* GetTailLabel() const { return tailLabel; }
    Gui::Control* GetTailIcon() const { return tailIcon; }
    Gui::Control* GetStarSlot(int i) const { return starSlots[static_cast<std::size_t>(i)]; }
    // The filled star of a slot, or null.
    Gui::Control* GetFilledStar(int i) const { return filledStars[static_cast<std::size_t>(i)]; }
    StarRibbon* GetRibbon() const { return ribbon; }
    OpacityButton* GetRetryButton() const { return retryButton; }
    OpacityButton* GetLevelSelectButton() const { return levelSelectButton; }
    OpacityButton* GetNextButton() const { return nextButton; }

private:
    void RetryClick(Gui::ControlEvent* e);
    void QuitClick(Gui::ControlEvent* e);
    void NextClick(Gui::ControlEvent* e);
    void ChapterUnlocked(LevelChapter* chapter);
    void DisplayStars();
    void UpdaterLoop(Gui::ControlEvent* e);
    void StarsUpdaterLoop(Gui::ControlEvent* e);

    GameStats* stats = nullptr;
    std::unique_ptr<Gui::GuiFont> font;
    engine::Size screenSize;
    float scale = 1.0f;
    Gui::Label* titleLabel = nullptr;
    OpacityButton* retryButton = nullptr;
    OpacityButton* levelSelectButton = nullptr;
    OpacityButton* nextButton = nullptr;
    std::array<Gui::Control*, 3> starSlots{};
    std::array<engine::Size, 3> starSizes{};
    std::array<engine::Point, 3> starPositions{};
    std::array<Gui::Control*, 3> filledStars{};
    Gui::Control* tailIcon = nullptr;
    Gui::Label* tailLabel = nullptr;
    float starTime = 0.0f;
    Gui::Control* currentStar = nullptr;
    int starIndex = 0;
    bool starCompleteSent = false;
    float countTime = 0.0f;
    StarRibbon* ribbon = nullptr;
};

} // namespace Orvane

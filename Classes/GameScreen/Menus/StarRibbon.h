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

// A ribbon turned by 30 degrees with the current level's 2-star and 3-star targets beside rows
// of two and three stars. It can slide in from the lower left over half a second. It owns its
// font; its controls go with the tree.
class StarRibbon : public Gui::Control
{
public:
    // Opaque: the background at full opacity, else at half.
    StarRibbon(engine::Size screenSize, bool opaque);
    ~StarRibbon() override;

    // The targets of the game state's current level; empty texts without a level.
    void Display(GameStats* stats);
    // Nothing while sliding.
    void StartAnimation();
    void StopAnimation();
    bool IsAnimating() const { return animating; }

    Gui::Label* GetTwoStarLabel() const { return twoStarLabel; }
    Gui::Label* GetThreeStarLabel() const { return threeStarLabel; }
    Gui::Control* GetBackground() const { return background; }

private:
    void AnimationLoop(Gui::ControlEvent* e);
    // Places a child at (x, y) of the unturned ribbon, turned with it.
    void Turn(Gui::Control* c, float x, float y);
    engine::Point SlidePosition(float e) const;

    engine::Size screenSize;
    float scale = 1.0f;
    std::unique_ptr<Gui::GuiFont> font;
    Gui::Control* background = nullptr;
    Gui::Label* twoStarLabel = nullptr;
    Gui::Label* threeStarLabel = nullptr;
    bool animating = false;
    float animationTime = 0.0f;
};

} // namespace Orvane

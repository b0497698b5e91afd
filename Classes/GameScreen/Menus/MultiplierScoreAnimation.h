#pragma once

#include "Core/Event.h"
#include "Core/StateMachiner.h"
#include "Presentation/Gui/Control.h"

namespace Orvane
{
namespace Gui
{
class GuiFont;
class Label;
} // namespace Gui

// The running base score of the turn, bouncing on every change and hidden 2 s after the last
// one; at the end of a turn with a multiplier of 2 or more it flies the "x" in from the combo
// wheel, shows "250 x3", then the product (raising the named event "FinalScore" of type
// "MultiplierAnimation" with the point where it is shown), and moves it to the score line; with
// a lower multiplier only the last two steps run. Finished is raised whenever a running
// animation stops. The font is not owned.
// A per-frame loop stopped earlier in the same frame ignores the call the frame still makes.
class MultiplierScoreAnimation : public Gui::Control
{
public:
    // finalPoint: where the score line is; the calculation shows at (W / 2, H - 150 s).
    MultiplierScoreAnimation(Gui::Control* parent, engine::Size screenSize, Gui::GuiFont* font,
                             engine::Point finalPoint);

    Events::Event<MultiplierScoreAnimation> Finished;

    // Nothing while it runs.
    void StartAnimation();
    void StopAnimation();
    void SetBaseScore(int b);
    void SetMultiplier(int m);
    // Where the "x" flies from.
    void SetMultiplierStart(engine::Point p) { multiplierStart = p; }
    // Ends the hide countdown and the animation.
    void Reset();

    bool IsAnimating() const { return animating; }
    Gui::Label* GetScoreLabel() const { return scoreLabel; }
    Gui::Label* GetMultiplierLabel() const { return multiplierLabel; }
    engine::Point GetCalcPoint() const { return calcPoint; }

private:
    void MoveMultiplier(float* p);
    void BoingCalculation(float* p);
    void BoingFinalScore(float* p);
    void MoveFinalScore(float* p);
    void AnimationLoop(Gui::ControlEvent* e);
    void StartBaseScoreAnim();
    void BoingBaseScore(Gui::ControlEvent* e);
    void StartSleep();
    void CheckSleep(Gui::ControlEvent* e);
    void StopSleep();
    // The 1.5 bounce of the calculation steps.
    void Bounce(float p);
    Gui::Label* MakeLabel(float fontSize);

    float scoreFontSize = 100.0f;
    float multiplierFontSize = 110.0f;
    float scale = 1.0f;
    engine::Point multiplierStart;
    engine::Point calcPoint;
    engine::Point finalPoint;
    Gui::GuiFont* font = nullptr;
    Gui::Label* multiplierLabel = nullptr;
    Gui::Label* scoreLabel = nullptr;
    int multiplier = 1;
    int baseScore = 0;
    bool boingRunning = false;
    float boingTime = 0.0f;
    int multiplierTextWidth = 0;
    int scoreTextWidth = 0;
    StateMachiner timeline;
    bool animating = false;
    float time = 0.0f;
    bool finalAnnounced = false;
    float sleepTime = 0.0f;
    bool sleeping = false;
    // The start of the two phases a multiplier below 2 runs.
    float finalPhasesStart = 0.0f;
};

} // namespace Orvane

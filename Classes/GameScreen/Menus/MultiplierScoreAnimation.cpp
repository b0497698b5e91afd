/*
 * Plays the score texts of a turn on one shared score label, with a second label for the flying
 * "x". SetBaseScore shows a new score, bounces it and starts the countdown that hides it.
 * StartAnimation turns to the timeline, which AnimationLoop feeds with the running time and which
 * calls the handler of the phase reached. Set the base score first, then the multiplier, then
 * start: changing the base score stops a running animation, and stopping puts the multiplier back
 * to 1. Each per-frame loop has its own flag, which keeps it from being hooked twice.
 */
#include "GameScreen/Menus/MultiplierScoreAnimation.h"

#include "Core/EventManager.h"
#include "Core/TransitionHelper.h"
#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"

#include <cmath>
#include <string>

namespace Orvane
{

namespace
{
constexpr float Pi = 3.14159265358979f;
// The six phases: the "x" flies in, the calculation bounces and shows, the product bounces and
// shows, the product moves to the score line.
constexpr float phaseLengths[6] = {0.3f, 0.4f, 1.0f, 0.4f, 1.0f, 0.3f};
} // namespace

MultiplierScoreAnimation::MultiplierScoreAnimation(Gui::Control* parent, engine::Size screenSize,
                                                   Gui::GuiFont* font, engine::Point finalPoint)
    : Gui::Control(parent), scale(screenSize.width / 1024.0f), finalPoint(finalPoint), font(font)
{
    scoreFontSize = 100.0f * scale;
    multiplierFontSize = 110.0f * scale;
    calcPoint = engine::Point(screenSize.width / 2.0f, screenSize.height - 150.0f * scale);
    multiplierLabel = MakeLabel(multiplierFontSize);
    scoreLabel = MakeLabel(scoreFontSize);
    scoreLabel->SetPosition(calcPoint);

    // States are added in playing order. They begin at 0, 0.3, 0.7, 1.7, 2.1 and 3.1 s and end at
    // 3.4 s; the two without a handler are pauses in which the text stands still.
    timeline.AddState(phaseLengths[0])->Hook(this, &MultiplierScoreAnimation::MoveMultiplier);
    timeline.AddState(phaseLengths[1])->Hook(this, &MultiplierScoreAnimation::BoingCalculation);
    timeline.AddState(phaseLengths[2]);
    timeline.AddState(phaseLengths[3])->Hook(this, &MultiplierScoreAnimation::BoingFinalScore);
    timeline.AddState(phaseLengths[4]);
    timeline.AddState(phaseLengths[5])->Hook(this, &MultiplierScoreAnimation::MoveFinalScore);
    // Where the fifth phase begins, summed as the timeline sums: 2.1 written as a constant
    // lies a hair before it and would announce a final score that is never shown.
    for (int i = 0; i < 4; ++i)
    {
        finalPhasesStart += phaseLengths[i];
    }
}

Gui::Label* MultiplierScoreAnimation::MakeLabel(float fontSize)
{
    auto* label = new Gui::Label(engine::Point(0.0f, 0.0f), engine::Size(0.0f, 0.0f));
    label->SetParent(this);
    label->SetDesign("UI/Font");
    label->SetFont(font);
    label->SetFontSize(fontSize);
    label->SetColor(233, 82, 34, 255);
    return label;
}

void MultiplierScoreAnimation::StartAnimation()
{
    if (animating)
    {
        return;
    }
    // Sets the label again, as it may be hidden or cleared by now, and measures the texts. This
    // must come before animating is set: SetBaseScore calls StopAnimation, which would otherwise
    // end the run and lose the multiplier.
    SetBaseScore(baseScore);
    SetMultiplier(multiplier);
    // Below 2 there is no product to show, so the run starts at the pause before the last move,
    // with the plain base score as its text.
    time = multiplier < 2 ? finalPhasesStart : 0.0f;
    animating = true;
    Updated.Hook(this, &MultiplierScoreAnimation::AnimationLoop);
    // SetBaseScore has just started the two-second countdown again; left running, it would hide
    // the score in the middle of the 3.4 s animation.
    StopSleep();
}

void MultiplierScoreAnimation::AnimationLoop(Gui::ControlEvent* e)
{
    if (!animating)
    {
        return;
    }
    // The time is advanced after the call, so the first frame shows the very start of the phase.
    timeline.Invoke(time);
    time += e->timeStep;
    if (time > timeline.GetTotalDuration())
    {
        // The last call gets exactly the total duration, so the overshoot of the final frame does
        // not reach the handlers.
        timeline.Invoke(timeline.GetTotalDuration());
        StopAnimation();
    }
}

void MultiplierScoreAnimation::StopAnimation()
{
    // The text is cleared even when nothing runs, which is why SetBaseScore stops first and writes
    // its text afterwards.
    scoreLabel->SetText("");
    if (!animating)
    {
        return;
    }
    animating = false;
    Updated.UnHook(this, &MultiplierScoreAnimation::AnimationLoop);
    multiplierLabel->SetVisible(false);
    scoreLabel->SetPosition(calcPoint);
    multiplier = 1;
    // Raised last, when the state is already back at rest, so a handler can set a new score and
    // start again from here.
    Finished.Invoke(this);
}

// During a run this ends the animation and raises Finished. A score of 0 or less keeps the label
// hidden, and since the phases do not show it again, a run with such a score passes unseen.
void MultiplierScoreAnimation::SetBaseScore(int b)
{
    StopAnimation();
    baseScore = b;
    const std::string text = std::to_string(b);
    scoreLabel->SetText(text);
    scoreTextWidth = static_cast<int>(font->GetTextWidth(text, scoreFontSize));
    scoreLabel->SetVisible(b > 0);
    StartBaseScoreAnim();
    StartSleep();
}

void MultiplierScoreAnimation::SetMultiplier(int m)
{
    multiplier = m;
    const std::string text = "x" + std::to_string(m);
    multiplierLabel->SetText(text);
    multiplierTextWidth = static_cast<int>(font->GetTextWidth(text, multiplierFontSize));
}

// Leaves a base-score bounce alone; that one ends by itself after half a second.
void MultiplierScoreAnimation::Reset()
{
    StopSleep();
    StopAnimation();
}

void MultiplierScoreAnimation::MoveMultiplier(float* p)
{
    // Arms the announcement for this run. Runs that reach the product start at time 0 and so pass
    // through here first.
    finalAnnounced = false;
    const float h =
        Utils::TransitionHelper::HermiteInterpolate(*p, 0.0f, 1.0f, 3.0f, 1.0f, 1.0f, 0.5f);
    scoreLabel->SetPosition(calcPoint);
    multiplierLabel->SetVisible(true);
    // The target lies half the score's width to the right of calcPoint. From x 100 to a calcPoint
    // of 512 with a text 100 wide, the target is 562, and an h of 0.5 gives 331.
    multiplierLabel->SetPosition(engine::Point(
        multiplierStart.x + (calcPoint.x + scoreTextWidth * 0.5f - multiplierStart.x) * h,
        multiplierStart.y + (calcPoint.y - multiplierStart.y) * h));
}

void MultiplierScoreAnimation::BoingCalculation(float* p)
{
    // The score text now carries the "x" itself, so the flying label would show it twice.
    multiplierLabel->SetVisible(false);
    scoreLabel->SetPosition(calcPoint);
    scoreLabel->SetText(std::to_string(baseScore) + " x" + std::to_string(multiplier));
    Bounce(*p);
}

void MultiplierScoreAnimation::BoingFinalScore(float* p)
{
    scoreLabel->SetText(std::to_string(multiplier * baseScore));
    Bounce(*p);
    // The handler runs on every frame of its phase; the flag keeps the event to one per run.
    if (!finalAnnounced)
    {
        finalAnnounced = true;
        Utils::EventManager::Instance()->Invoke("MultiplierAnimation", this, "FinalScore",
                                                &calcPoint);
    }
}

// Moves in height only; the x of finalPoint is not used. The text is left alone because it may be
// the product or, with a low multiplier, the base score.
void MultiplierScoreAnimation::MoveFinalScore(float* p)
{
    const float h =
        Utils::TransitionHelper::HermiteInterpolate(*p, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.5f);
    scoreLabel->SetPosition(
        engine::Point(calcPoint.x, calcPoint.y + (finalPoint.y - calcPoint.y) * h));
}

// Half a sine wave over the resting size: where punch gives 0.5 the sine is 1, and a font of 100
// grows to 150; at 0 or 1 it is back at 100.
void MultiplierScoreAnimation::Bounce(float p)
{
    const float f = scoreFontSize;
    scoreLabel->SetFontSize(
        f + (1.5f * f - f) * std::sin((1.0f - Utils::TransitionHelper::punch(1.0f, p)) * Pi));
}

// A score change during a bounce just sets the clock back, without hooking the loop again.
void MultiplierScoreAnimation::StartBaseScoreAnim()
{
    boingTime = 0.0f;
    if (!boingRunning)
    {
        boingRunning = true;
        Updated.Hook(this, &MultiplierScoreAnimation::BoingBaseScore);
    }
}

void MultiplierScoreAnimation::BoingBaseScore(Gui::ControlEvent* e)
{
    if (!boingRunning)
    {
        return;
    }
    boingTime += e->timeStep;
    const float f = scoreFontSize;
    // The same wave as in Bounce but lower, with a peak of 1.3 times the resting size, over half a
    // second.
    scoreLabel->SetFontSize(
        f + (1.3f * f - f) *
                std::sin((1.0f - Utils::TransitionHelper::punch(1.0f, boingTime / 0.5f)) * Pi));
    if (boingTime > 0.5f)
    {
        boingRunning = false;
        Updated.UnHook(this, &MultiplierScoreAnimation::BoingBaseScore);
    }
}

// Refills the countdown on each call, so scores that follow each other within two seconds keep the
// label shown.
void MultiplierScoreAnimation::StartSleep()
{
    sleepTime = 2.0f;
    if (!sleeping)
    {
        sleeping = true;
        Updated.Hook(this, &MultiplierScoreAnimation::CheckSleep);
    }
}

void MultiplierScoreAnimation::CheckSleep(Gui::ControlEvent* e)
{
    if (!sleeping)
    {
        return;
    }
    sleepTime -= e->timeStep;
    if (sleepTime < 0.0f)
    {
        scoreLabel->SetVisible(false);
        StopSleep();
    }
}

void MultiplierScoreAnimation::StopSleep()
{
    if (sleeping)
    {
        sleeping = false;
        Updated.UnHook(this, &MultiplierScoreAnimation::CheckSleep);
    }
}

} // namespace Orvane

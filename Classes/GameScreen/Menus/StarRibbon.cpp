/*
 * Lays out a tilted ribbon from flat coordinates: the background, stars and labels are children of
 * an unturned control, and Turn rotates each one and moves it to its place. Display fills the two
 * labels from the current level, independently of the slide. StartAnimation hooks a frame loop
 * that moves the whole control and unhooks itself at the end. Lengths are written for a screen
 * 1024 wide and scaled by its width.
 */
#include "GameScreen/Menus/StarRibbon.h"

#include "Core/TransitionHelper.h"
#include "GameScreen/Menus/MenuLook.h"
#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Rules/GameStats.h"

#include <cmath>
#include <string>

namespace Orvane
{

namespace
{
constexpr float TurnDegrees = 30.0f;
constexpr float SlideTime = 0.5f;
} // namespace

StarRibbon::StarRibbon(engine::Size screenSize, bool opaque)
    : Gui::Control(engine::Point(0.0f, 0.0f), screenSize), screenSize(screenSize),
      scale(screenSize.width / 1024.0f), font(std::make_unique<Gui::GuiFont>())
{
    const float s = scale;
    font->loadFromXML("Font.xml");

    background =
        new Gui::Control(this, engine::Point(0.0f, 0.0f), engine::Size(750.0f * s, 119.0f * s));
    background->SetDesign("UI/point_ribbon_bg");
    background->SetOpacity(opaque ? 1.0f : 0.5f);
    // The negative x starts the ribbon beyond the control's left edge, at about (-130, 75) for
    // scale 1.
    Turn(background, -150.0f * s, 0.0f);

    auto target = [&](float y)
    {
        Gui::Label* label = MenuLook::MakeLabel(this, engine::Point(0.0f, 0.0f),
                                                engine::Size(0.0f, 0.0f), font.get(), 70.0f * s);
        label->SetHAlign(Gui::Label::HorizontalAlignment::Right);
        label->SetVAlign(Gui::Label::VerticalAlignment::Center);
        Turn(label, 280.0f * s, y);
        return label;
    };
    // Labels share rows with the stars: 89 is the middle of the 40-high stars placed at 69, and 30
    // the middle of those at 10.
    twoStarLabel = target(89.0f * s);
    threeStarLabel = target(30.0f * s);

    auto star = [&](float x, float y)
    {
        auto* c =
            new Gui::Control(this, engine::Point(0.0f, 0.0f), engine::Size(40.0f * s, 40.0f * s));
        c->SetDesign("UI/star_filled");
        Turn(c, x, y);
    };
    for (int i = 0; i < 3; ++i)
    {
        // Stars are 40 wide but 24 apart, so neighbours overlap by 16.
        star(40.0f * s + 24.0f * s * static_cast<float>(i), 10.0f * s);
    }
    for (int j = 0; j < 2; ++j)
    {
        star(40.0f * s + 24.0f * s * static_cast<float>(j), 69.0f * s);
    }
}

StarRibbon::~StarRibbon()
{
    // The labels' visuals read the font: they go before it.
    Detach();
}

// Rotates the point clockwise about the control's origin, y pointing up, and gives the child the
// same angle. Both are needed, or the parts would tilt without lining up. At scale 1, (280, 30)
// goes to about (257.5, -114).
void StarRibbon::Turn(Gui::Control* c, float x, float y)
{
    const float r = TurnDegrees * 3.14159265f / 180.0f;
    c->SetRotation(TurnDegrees);
    c->SetPosition(
        engine::Point(x * std::cos(r) + y * std::sin(r), y * std::cos(r) - x * std::sin(r)));
}

void StarRibbon::Display(GameStats* stats)
{
    const Level* level = stats->GetCurrentLevel();
    twoStarLabel->SetText(level != nullptr ? std::to_string(level->GetScoreFor2Stars())
                                           : std::string());
    threeStarLabel->SetText(level != nullptr ? std::to_string(level->GetScoreFor3Stars())
                                             : std::string());
}

void StarRibbon::StartAnimation()
{
    if (animating)
    {
        return;
    }
    animating = true;
    animationTime = 0.0f;
    Updated.Hook(this, &StarRibbon::AnimationLoop);
}

void StarRibbon::StopAnimation()
{
    if (animating)
    {
        animating = false;
        Updated.UnHook(this, &StarRibbon::AnimationLoop);
    }
}

// Straight line between the two ends, scaled like the layout. At scale 1, e = 0.5 gives (-50, 30).
engine::Point StarRibbon::SlidePosition(float e) const
{
    const engine::Point from(-70.0f * scale, -80.0f * scale);
    const engine::Point to(-30.0f * scale, 140.0f * scale);
    return engine::Point(from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e);
}

void StarRibbon::AnimationLoop(Gui::ControlEvent* e)
{
    // Placed before the time advances, so the first frame shows the start of the slide, and the
    // fraction passed on does not exceed 1 because the loop stops beyond SlideTime.
    SetPosition(SlidePosition(Utils::TransitionHelper::HermiteInterpolate(
        animationTime / SlideTime, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f)));
    animationTime += e->timeStep;
    if (animationTime > SlideTime)
    {
        // The last frame of the slide lands on its end, not one step short of it.
        SetPosition(SlidePosition(1.0f));
        StopAnimation();
    }
}

} // namespace Orvane

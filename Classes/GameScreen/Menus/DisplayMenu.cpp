/*
 * Builds the head-up display's controls once and then lets the game state's events drive them:
 * each handler reads the current values and rewrites its own label, button or row. The constructor
 * hooks these events and the destructor unhooks the same set, so the two lists must stay in step.
 * Power-up rows live in a list of power-up and row pairs, and every change to it ends in a new
 * layout pass. The tail bounce runs from the control's own Updated event and is hooked just while
 * it plays, whereas the tutorial arrow moves through Update, which the owner calls each frame.
 */
#include "GameScreen/Menus/DisplayMenu.h"

#include "Core/TransitionHelper.h"
#include "GameScreen/Menus/PowerUpControl.h"
#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/Gui/TextMessage.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "Simulation/PowerUps/PowerUp.h"
#include "Simulation/Progress/LevelInfo.h"
#include "Simulation/Rules/GameStats.h"

#include <cmath>
#include <string>

namespace Orvane
{

namespace
{
constexpr double TwoPi = 6.283185307179586;

struct IndicatorLook
{
    const char* design;
    float width;
    float height;
};

// By PowerUp::PowerUpType; sizes in units of the screen scale.
const IndicatorLook indicatorLooks[] = {
    {"UI/powerup_indicator_fire", 48.8f, 65.6f},
    {"UI/powerup_indicator_pins", 61.6f, 64.0f},
    {"Powerups/Dynamite/icon", 24.0f, 56.5f},
    {"UI/powerup_indicator_ice", 58.5f, 57.6f},
};

const Gui::Control::Color textColor{233.0f / 255.0f, 82.0f / 255.0f, 34.0f / 255.0f, 1.0f};
} // namespace

// The layout is drawn for a screen 1024 wide: at 2048 the scale is 2 and the tails label measures
// 100 by 140. The initialisers read the parameter screenSize, not the member of the same name,
// which is set last.
DisplayMenu::DisplayMenu(engine::Size screenSize, GameStats* stats)
    : scale(screenSize.width / 1024.0f), gameStats(stats), font(std::make_unique<Gui::GuiFont>()),
      screenSize(screenSize)
{
    const float s = scale;
    const float w = screenSize.width;
    const float h = screenSize.height;
    font->loadFromXML("Font.xml");

    tailsLabel =
        new Gui::Label(engine::Point(70.0f * s, h - 80.0f * s), engine::Size(50.0f * s, 70.0f * s));
    tailsLabel->SetParent(this);
    tailsLabel->SetDesign("UI/Font");
    tailsLabel->SetFont(font.get());
    tailsLabel->SetFontSize(80.0f * s);
    tailsLabel->SetColor(textColor);
    tailsLabel->SetHAlign(Gui::Label::HorizontalAlignment::Left);
    tailsLabel->SetText(" x " + std::to_string(gameStats->GetTails()));

    // The button and the arrow hang on this layer, so a zoom can hide both without touching the
    // button's own visible flag.
    buttonLayer = new Gui::Control(this);
    mulliganButton = new OpacityButton(buttonLayer, engine::Point(w - 102.0f * s, h - 94.0f * s),
                                       engine::Size(92.0f * s, 89.0f * s));
    mulliganButton->SetDesign("UI/btn_mulligan");
    mulliganButton->Click.Hook(this, &DisplayMenu::MulliganButtonClicked);
    mulliganLabel = new Gui::Label(engine::Point(0.0f, 0.0f), engine::Size(92.0f * s, 89.0f * s));
    mulliganLabel->SetParent(mulliganButton);
    mulliganLabel->SetDesign("UI/Font");
    mulliganLabel->SetFont(font.get());
    mulliganLabel->SetFontSize(80.0f * s);
    mulliganLabel->SetColor(textColor);
    mulliganLabel->SetHAlign(Gui::Label::HorizontalAlignment::Left);
    mulliganLabel->SetVAlign(Gui::Label::VerticalAlignment::Top);

    gameStats->TailsChanged.Hook(this, &DisplayMenu::TailsChanged);
    // A reset shares the handler of a tail change, so it also re-reads the count and starts the
    // bounce.
    gameStats->WasReset.Hook(this, &DisplayMenu::TailsChanged);
    gameStats->PowerUpPickedUp.Hook(this, &DisplayMenu::PowerUpPickedUp);
    gameStats->TurnEnded.Hook(this, &DisplayMenu::TurnFinished);
    gameStats->GameOver.Hook(this, &DisplayMenu::GameOver);
    gameStats->ZoomStarted.Hook(this, &DisplayMenu::ZoomStarted);
    gameStats->ZoomEnded.Hook(this, &DisplayMenu::ZoomEnded);
    gameStats->GetMulligan()->AllowedChanged.Hook(this, &DisplayMenu::MulliganAllowedChanged);
    // The event reports changes, so the first state of the button and its count has to be fetched
    // by hand.
    MulliganAllowedChanged(gameStats->GetMulligan());
}

DisplayMenu::~DisplayMenu()
{
    // The labels use the font, which is a member and dies after this body, so the menu leaves the
    // tree while the font still exists.
    Detach();
    gameStats->TailsChanged.UnHook(this, &DisplayMenu::TailsChanged);
    gameStats->WasReset.UnHook(this, &DisplayMenu::TailsChanged);
    gameStats->PowerUpPickedUp.UnHook(this, &DisplayMenu::PowerUpPickedUp);
    gameStats->TurnEnded.UnHook(this, &DisplayMenu::TurnFinished);
    gameStats->GameOver.UnHook(this, &DisplayMenu::GameOver);
    gameStats->ZoomStarted.UnHook(this, &DisplayMenu::ZoomStarted);
    gameStats->ZoomEnded.UnHook(this, &DisplayMenu::ZoomEnded);
    gameStats->GetMulligan()->AllowedChanged.UnHook(this, &DisplayMenu::MulliganAllowedChanged);
    // Each call removes the front entry and both of its hooks, which ends the loop and leaves no
    // power-up calling a dead menu.
    while (!indicators.empty())
    {
        PowerUpDeactivated(indicators.front().first);
    }
}

void DisplayMenu::Display(GameStats* stats)
{
    const LevelInfo* info = stats->GetLevelInfo();
    // Without level info the arrow is hidden, and the null test must come before the filename is
    // read.
    const bool teachesMulligan = info != nullptr && (info->GetFilename() == "Begin3.xml" ||
                                                     info->GetFilename() == "Begin4.xml");
    if (teachesMulligan)
    {
        ShowMulliganArrow();
    }
    else
    {
        HideMulliganArrow();
    }
}

void DisplayMenu::Update(float dt)
{
    if (mulliganArrow == nullptr)
    {
        return;
    }
    mulliganArrow->SetVisible(mulliganButton->GetVisible());
    // The phase gains one full turn per second and wraps at two pi. The absolute sine makes two
    // swings of each turn: after 0.25 s the phase is pi/2 and the arrow stands 40 units left of
    // its base, after 0.5 s it is back.
    arrowPhase = static_cast<float>(std::fmod(arrowPhase + TwoPi * dt, TwoPi));
    mulliganArrow->SetPosition(
        engine::Point(arrowBase.x - std::fabs(std::sin(arrowPhase)) * 40.0f, arrowBase.y));
}

// The vector is a copy, but the rows still belong to the menu: a pointer goes stale when its
// power-up ends or is picked up again.
std::vector<PowerUpControl*> DisplayMenu::GetIndicators() const
{
    std::vector<PowerUpControl*> rows;
    for (const auto& entry : indicators)
    {
        rows.push_back(entry.second);
    }
    return rows;
}

void DisplayMenu::TailsChanged(GameStats* stats)
{
    tailsLabel->SetText(" x " + std::to_string(stats->GetTails()));
    StartTailAnimation();
}

void DisplayMenu::PowerUpPickedUp(PowerUp* powerUp)
{
    const auto type = static_cast<std::size_t>(powerUp->GetType());
    // The table has four looks, so types 0 to 3 get a row and a larger value is dropped before it
    // can index past the end.
    if (type >= sizeof(indicatorLooks) / sizeof(indicatorLooks[0]))
    {
        return;
    }
    // Merged dynamite gets no row of its own. The type test comes first because it is what makes
    // the cast valid.
    if (powerUp->GetType() == PowerUp::PowerUpDynamite &&
        static_cast<DynamitePowerUp*>(powerUp)->IsMerged())
    {
        return;
    }
    const IndicatorLook& look = indicatorLooks[type];
    auto* row = new PowerUpControl(this, engine::Point(0.0f, 0.0f),
                                   engine::Size(look.width * scale, look.height * scale), powerUp,
                                   look.design);
    bool replaced = false;
    // A power-up that is already listed keeps its place and its hooks, and just its row is
    // exchanged. Hooking again here would make its end arrive twice.
    for (auto& entry : indicators)
    {
        if (entry.first == powerUp)
        {
            delete entry.second;
            entry.second = row;
            replaced = true;
        }
    }
    if (!replaced)
    {
        powerUp->PowerUpDeactivated.Hook(this, &DisplayMenu::PowerUpDeactivated);
        // Deletion ends in the same handler as deactivation, so no entry keeps a pointer to a
        // power-up that is gone.
        powerUp->Deleting.Hook(this, &DisplayMenu::PowerUpDeactivated);
        indicators.emplace_back(powerUp, row);
    }
    AlignPowerUpDisplays();
}

// Drops the row of a power-up and both hooks on it; a power-up without a row changes nothing.
void DisplayMenu::PowerUpDeactivated(PowerUp* powerUp)
{
    for (auto it = indicators.begin(); it != indicators.end(); ++it)
    {
        if (it->first == powerUp)
        {
            powerUp->PowerUpDeactivated.UnHook(this, &DisplayMenu::PowerUpDeactivated);
            powerUp->Deleting.UnHook(this, &DisplayMenu::PowerUpDeactivated);
            delete it->second;
            indicators.erase(it);
            AlignPowerUpDisplays();
            // The erase has invalidated the iterator, so the loop must not go on.
            return;
        }
    }
}

// Stacks the rows downwards, each step using the height of the row just placed. At scale 1 and a
// height of 768 the first row is at 518, and below a row 64 high the next is at 444.
void DisplayMenu::AlignPowerUpDisplays()
{
    float y = screenSize.height - 250.0f * scale;
    for (const auto& entry : indicators)
    {
        entry.second->SetPosition(engine::Point(10.0f * scale, y));
        y -= entry.second->GetSize().height + 10.0f * scale;
    }
}

void DisplayMenu::TurnFinished(GameStats* stats)
{
    // The warning needs exactly two tails left and no fish in the water at the end of the turn.
    if (stats->GetTails() != 2 || stats->IsFishInWater())
    {
        return;
    }
    const float s = scale;
    auto* message = new TextMessage(
        engine::Point(screenSize.width / 2.0f - 25.0f * s, screenSize.height / 2.0f + 25.0f * s),
        engine::Size(50.0f * s, 50.0f * s));
    message->SetParent(this);
    message->SetDesign("UI/Font");
    message->SetFont(font.get());
    message->SetFontSize(80.0f * s);
    message->SetColor(254, 210, 77, 255);
    message->SetText("two shots left!");
    message->Start(4.0f, true);
}

void DisplayMenu::GameOver(GameStats*)
{
    mulliganButton->SetVisible(false);
}

void DisplayMenu::ZoomStarted(GameStats*)
{
    // Hiding the layer keeps the button's own flag free, so a mulligan change during the zoom
    // still counts when the layer returns.
    buttonLayer->SetVisible(false);
}

void DisplayMenu::ZoomEnded(GameStats*)
{
    buttonLayer->SetVisible(true);
}

void DisplayMenu::MulliganAllowedChanged(Mulligan* mulligan)
{
    // After the level has finished a late change must not bring back the button that GameOver hid.
    if (gameStats->GetIsLevelFinished())
    {
        return;
    }
    const int count = mulligan->GetCount();
    mulliganButton->SetVisible(mulligan->Allowed() && count > 0);
    mulliganLabel->SetVisible(mulliganButton->GetVisible());
    // A single mulligan shows the bare button: a count of 3 gives "3", a count of 1 gives no text,
    // and 0 hides the button.
    mulliganLabel->SetText(count > 1 ? std::to_string(count) : "");
}

void DisplayMenu::MulliganButtonClicked(Gui::ControlEvent*)
{
    if (!gameStats->GetIsLevelFinished())
    {
        gameStats->UseMulligan();
    }
}

// Restarts the bounce from its beginning. The flag keeps a second change during a running bounce
// from hooking the loop twice, which would advance the time twice per frame.
void DisplayMenu::StartTailAnimation()
{
    tailAnimationTime = 0.0f;
    if (!tailAnimating)
    {
        tailAnimating = true;
        Updated.Hook(this, &DisplayMenu::TailAnimationLoop);
    }
}

void DisplayMenu::TailAnimationLoop(Gui::ControlEvent* e)
{
    if (!tailAnimating)
    {
        return;
    }
    tailAnimationTime += e->timeStep;
    const float b = std::sin((1.0f - Utils::TransitionHelper::punch(1.0f, tailAnimationTime)) *
                             static_cast<float>(TwoPi / 2.0));
    // The size rests at 80 and peaks at 120, both times the scale: b = 0 gives 80, b = 0.5 gives
    // 100 and b = 1 gives 120.
    tailsLabel->SetFontSize(80.0f * scale + (120.0f * scale - 80.0f * scale) * b);
    if (tailAnimationTime > 1.0f)
    {
        tailAnimating = false;
        Updated.UnHook(this, &DisplayMenu::TailAnimationLoop);
    }
}

void DisplayMenu::ShowMulliganArrow()
{
    if (mulliganArrow != nullptr)
    {
        return;
    }
    const engine::Size size(95.25f * scale, 75.75f * scale);
    const engine::Point button = mulliganButton->GetPosition();
    // The arrow sits left of the button and is centred on its height. On a 1024 by 768 screen the
    // button is at (922, 674), which puts the base at (826.75, 680.625).
    arrowBase =
        engine::Point(button.x - size.width,
                      button.y + mulliganButton->GetSize().height / 2.0f - size.height / 2.0f);
    mulliganArrow = new Gui::Control(buttonLayer, arrowBase, size);
    mulliganArrow->SetDesign("Help/arrow");
    mulliganArrow->SetVisible(mulliganButton->GetVisible());
}

void DisplayMenu::HideMulliganArrow()
{
    delete mulliganArrow;
    // Update and ShowMulliganArrow both test this pointer, so it must be null once the arrow is
    // deleted.
    mulliganArrow = nullptr;
}

} // namespace Orvane

/*
 * Keeps the score display and its companion panels in step with the game state. Events set
 * targetScore, and a frame loop lets shownScore run after it, so points appear when their
 * animation releases them. Each new turn's score object is hooked to feed the combo wheel and the
 * multiplier animation, and unhooked when the turn closes. The slot machine, wheel and animation
 * share one layer that zooming hides, while the score and the level name stay outside it.
 */
#include "GameScreen/Menus/TurnScoreMenu.h"

#include "GameScreen/Menus/ComboWheel.h"
#include "GameScreen/Menus/MultiplierScoreAnimation.h"
#include "GameScreen/Menus/SlotMachineControl.h"
#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Rules/TurnScore.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Orvane
{

namespace
{
// The multiplier colours, r g b.
const int colorTable[10][3] = {{165, 255, 255}, {44, 217, 255}, {0, 255, 204}, {0, 255, 36},
                               {161, 255, 0},   {255, 215, 0},  {255, 131, 0}, {255, 47, 0},
                               {255, 0, 74},    {255, 76, 255}};
} // namespace

TurnScoreMenu::TurnScoreMenu(engine::Size screenSize, GameStats* stats)
    : gameStats(stats), scale(screenSize.width / 1024.0f), font(std::make_unique<Gui::GuiFont>()),
      screenSize(screenSize)
{
    const float s = scale;
    const float w = screenSize.width;
    const float h = screenSize.height;
    font->loadFromXML("Font.xml");
    panelLayer = new Gui::Control(this);

    slotMachinePanel = new SlotMachineControl(
        panelLayer, engine::Point(w / 2.0f - 160.5f * s, 2.0f * s),
        engine::Size(321.0f * s, 118.0f * s), gameStats->GetSlotMachine(), font.get());
    // The slot panel scales by width, so it needs the height factor separately to limit how far
    // its score rises.
    slotMachinePanel->heightScale = h / 768.0f;

    scoreLabel = new Gui::Label(engine::Point(0.0f, h - 70.0f * s), engine::Size(w, 70.0f * s));
    scoreLabel->SetParent(this);
    scoreLabel->SetDesign("UI/Font");
    scoreLabel->SetFont(font.get());
    scoreLabel->SetFontSize(80.0f * s);
    scoreLabel->SetColor(233, 82, 34, 255);
    scoreLabel->SetHAlign(Gui::Label::HorizontalAlignment::Center);

    // A tenth of the wheel's size stays free at the top and right edges: at 1024 by 768 it starts
    // at about (662.7, 456.2).
    comboWheel =
        new ComboWheel(panelLayer, engine::Point(w - 1.1f * 328.5f * s, h - 1.1f * 283.5f * s),
                       engine::Size(328.5f * s, 283.5f * s), font.get());
    // Takes the score label's position, so the label has to exist by now.
    multiplierAnimation =
        new MultiplierScoreAnimation(panelLayer, screenSize, font.get(), scoreLabel->GetPosition());

    Updated.Hook(this, &TurnScoreMenu::UpdateLoop);
    slotMachinePanel->PointsAdded.Hook(this, &TurnScoreMenu::SlotMachinePointsAdded);
    multiplierAnimation->Finished.Hook(this, &TurnScoreMenu::AnimFinished);
    gameStats->TurnScoreCreated.Hook(this, &TurnScoreMenu::TurnScoreCreated);
    gameStats->TurnScoreDeleted.Hook(this, &TurnScoreMenu::TurnScoreDeleted);
    gameStats->WasReset.Hook(this, &TurnScoreMenu::OnReset);
    gameStats->TurnStarted.Hook(this, &TurnScoreMenu::TurnStarted);
    gameStats->GameOver.Hook(this, &TurnScoreMenu::OnGameOver);
    gameStats->LevelStarted.Hook(this, &TurnScoreMenu::OnLevelStarted);
    gameStats->ZoomStarted.Hook(this, &TurnScoreMenu::ZoomStarted);
    gameStats->ZoomEnded.Hook(this, &TurnScoreMenu::ZoomEnded);
    // A turn may already be running, and its creation event has then passed.
    if (TurnScore* current = gameStats->CurrentTurnScore())
    {
        HookTurnScore(current);
    }

    for (std::size_t i = 0; i < colors.size(); ++i)
    {
        colors[i] = Color{colorTable[i][0] / 255.0f, colorTable[i][1] / 255.0f,
                          colorTable[i][2] / 255.0f, 1.0f};
    }
    // Needs all the panels above. It also starts the display at the present score instead of
    // counting up from 0.
    OnReset(gameStats);
}

// The game state must still be alive here, as must a turn score that is still hooked.
TurnScoreMenu::~TurnScoreMenu()
{
    Detach();
    gameStats->TurnScoreCreated.UnHook(this, &TurnScoreMenu::TurnScoreCreated);
    gameStats->TurnScoreDeleted.UnHook(this, &TurnScoreMenu::TurnScoreDeleted);
    gameStats->WasReset.UnHook(this, &TurnScoreMenu::OnReset);
    gameStats->TurnStarted.UnHook(this, &TurnScoreMenu::TurnStarted);
    gameStats->GameOver.UnHook(this, &TurnScoreMenu::OnGameOver);
    gameStats->LevelStarted.UnHook(this, &TurnScoreMenu::OnLevelStarted);
    gameStats->ZoomStarted.UnHook(this, &TurnScoreMenu::ZoomStarted);
    gameStats->ZoomEnded.UnHook(this, &TurnScoreMenu::ZoomEnded);
    if (turnScore != nullptr)
    {
        UnHookTurnScore(turnScore);
    }
}

// Clears the turn displays but leaves the score and the slot show alone, so at game over those can
// finish. OnReset adds the rest.
void TurnScoreMenu::Reset()
{
    comboWheel->Reset();
    multiplierAnimation->StopAnimation();
    slotMachinePanel->SetVisible(true);
}

Gui::Control::Color TurnScoreMenu::MultiplierToColor(int m) const
{
    // Multipliers start at 1; anything lower takes the first colour.
    const int entry = m >= 1 ? (m - 1) % 10 : 0;
    return colors[static_cast<std::size_t>(entry)];
}

void TurnScoreMenu::UpdateLoop(Gui::ControlEvent* e)
{
    const float dt = e->timeStep;
    // The speed would close the present gap in a quarter of a second, but it is recomputed every
    // frame, so the count slows as it nears the target. A gap of 1000 gives 4000 a second. Below a
    // gap of 25 the minimum of 100 takes over, without which the end would only be approached.
    countSpeed = std::max(std::fabs(shownScore - targetScore) / 0.25f, 100.0f);
    shownScore += shownScore <= targetScore ? countSpeed * dt : -countSpeed * dt;
    // Stops a step from passing the target. It also means that a target below the shown value is
    // reached within the same frame.
    shownScore = std::min(std::max(shownScore, 0.0f), targetScore);
    // Rounded up, so a started point already shows: 12.1 reads 13.
    scoreLabel->SetText(std::to_string(static_cast<long long>(std::ceil(shownScore))));
    UpdateTransparency();
}

void TurnScoreMenu::UpdateTransparency()
{
    // A panel that is hidden or sliding out keeps the opacity it last had.
    if (!slotMachinePanel->IsShown())
    {
        return;
    }
    b2Vec2 fish(0.0f, 0.0f);
    b2Vec2 aim(0.0f, 0.0f);
    gameStats->GetFocusPoints(fish, aim);
    bool covered = slotMachinePanel->Hit(engine::Point(fish.x, fish.y), 1.5f);
    // The second point is tested just when the first missed and the two differ; one hit is enough
    // to dim the panel.
    if (!covered && (aim.x != fish.x || aim.y != fish.y))
    {
        covered = slotMachinePanel->Hit(engine::Point(aim.x, aim.y), 1.5f);
    }
    slotMachinePanel->SetTransparency(covered ? 0.5f : 1.0f);
}

void TurnScoreMenu::SlotMachinePointsAdded(SlotMachineControl*)
{
    // The event arrives on many frames in a row. Assigning the total, not adding to it, makes the
    // repeats harmless.
    targetScore = static_cast<float>(gameStats->GetScore());
}

void TurnScoreMenu::AnimFinished(MultiplierScoreAnimation*)
{
    // The turn's points are counted in once their animation has ended.
    targetScore = static_cast<float>(gameStats->GetScore());
}

void TurnScoreMenu::TurnScoreCreated(TurnScore* created)
{
    HookTurnScore(created);
}

void TurnScoreMenu::TurnScoreDeleted(TurnScore* closing)
{
    // The closing turn is alive; one the game state replaced silently before is not, and its
    // subscriptions went with it.
    UnHookTurnScore(closing);
    turnScore = nullptr;
    // A turn without points has nothing to animate. The base score and multiplier were passed on
    // earlier by the change handlers, so just the starting place is missing, and it is taken
    // before the wheel is told to hide.
    if (closing->GetBaseScore() > 0)
    {
        multiplierAnimation->SetMultiplierStart(comboWheel->GetMultiplierPosition());
        multiplierAnimation->StartAnimation();
    }
    comboWheel->Hide();
}

// Remembers the turn so the destructor can unhook it if it is still open.
void TurnScoreMenu::HookTurnScore(TurnScore* score)
{
    turnScore = score;
    score->BaseScoreChanged.Hook(this, &TurnScoreMenu::BaseScoreChanged);
    score->MultiplierChanged.Hook(this, &TurnScoreMenu::MultiplierChanged);
}

void TurnScoreMenu::UnHookTurnScore(TurnScore* score)
{
    score->BaseScoreChanged.UnHook(this, &TurnScoreMenu::BaseScoreChanged);
    score->MultiplierChanged.UnHook(this, &TurnScoreMenu::MultiplierChanged);
}

void TurnScoreMenu::OnReset(GameStats* stats)
{
    // Setting both values together makes the display jump instead of count.
    shownScore = targetScore = static_cast<float>(stats->GetScore());
    // Stop also ends a running cash-out show, which Reset alone would leave playing.
    slotMachinePanel->Stop();
    multiplierAnimation->Reset();
    Reset();
}

void TurnScoreMenu::TurnStarted(GameStats* stats)
{
    // Catches up with points whose animation has not released them yet.
    targetScore = static_cast<float>(stats->GetScore());
}

void TurnScoreMenu::OnGameOver(GameStats*)
{
    Reset();
}

void TurnScoreMenu::OnLevelStarted(GameStats*)
{
    ShowLevelName();
}

void TurnScoreMenu::ZoomStarted(GameStats*)
{
    panelLayer->SetVisible(false);
}

void TurnScoreMenu::ZoomEnded(GameStats*)
{
    panelLayer->SetVisible(true);
}

void TurnScoreMenu::BaseScoreChanged(TurnScore* score)
{
    targetScore = static_cast<float>(gameStats->GetScore());
    // The colour is chosen from the multiplier, while the counter is passed along for the wheel
    // itself.
    comboWheel->SetWheelColor(score->GetMultiplierCounter(), score->GetMultiplier(),
                              MultiplierToColor(score->GetMultiplier()));
    multiplierAnimation->SetBaseScore(score->GetBaseScore());
}

void TurnScoreMenu::MultiplierChanged(TurnScore* score)
{
    comboWheel->SetMultiplier(score->GetMultiplier());
    multiplierAnimation->SetMultiplier(score->GetMultiplier());
}

void TurnScoreMenu::ShowLevelName()
{
    // Removes a name still on screen, so a quick second start neither leaks a label nor hooks the
    // loop twice. Without a level the score is then visible again.
    StopLevelName();
    const Level* level = gameStats->GetCurrentLevel();
    if (level == nullptr)
    {
        return;
    }
    const float s = scale;
    levelNameLabel =
        new Gui::Label(engine::Point(screenSize.width / 2.0f, screenSize.height - 150.0f * s),
                       engine::Size(0.0f, 0.0f));
    levelNameLabel->SetParent(this);
    levelNameLabel->SetDesign("UI/Font");
    levelNameLabel->SetFont(font.get());
    levelNameLabel->SetColor(254, 210, 77, 255);
    Updated.Hook(this, &TurnScoreMenu::UpdateLevelName);

    const std::string name = level->GetNameWithLevelNo();
    float size = 140.0f * s;
    const float width = font->GetTextWidth(name, size);
    const float widest = 0.9f * screenSize.width;
    if (width > widest)
    {
        // Assumes that width grows in proportion to font size. On a screen 1024 wide the limit is
        // 921.6, so a name measuring 1200 at size 140 is cut to about 107.5.
        size *= widest / width;
    }
    levelNameLabel->SetFontSize(size);
    levelNameLabel->SetText(name);
    levelNameTime = 0.0f;
    // The score gives way to the name until StopLevelName brings it back.
    scoreLabel->SetVisible(false);
}

void TurnScoreMenu::UpdateLevelName(Gui::ControlEvent* e)
{
    // The label may have been removed earlier in the same frame.
    if (levelNameLabel == nullptr)
    {
        return;
    }
    levelNameTime += e->timeStep;
    // Full opacity for 3.5 s, then a fade over 1.5 s: at 4.25 s it is 0.5. At 5 s the label is
    // removed.
    if (levelNameTime > 3.5f)
    {
        levelNameLabel->SetOpacity(1.0f -
                                   std::min(std::max((levelNameTime - 3.5f) / 1.5f, 0.0f), 1.0f));
    }
    if (levelNameTime > 5.0f)
    {
        StopLevelName();
    }
}

void TurnScoreMenu::StopLevelName()
{
    // A null label means that the loop is not hooked and the score was not hidden, so repeated
    // calls do nothing.
    if (levelNameLabel == nullptr)
    {
        return;
    }
    delete levelNameLabel;
    levelNameLabel = nullptr;
    Updated.UnHook(this, &TurnScoreMenu::UpdateLevelName);
    scoreLabel->SetVisible(true);
}

} // namespace Orvane

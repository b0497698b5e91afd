/*
 * Owns the tree of in-game controls and moves it between the looks of play, pause, tips and end
 * screens. SetPaused is the common transition: ShowTips and GameOver call it first and then adjust
 * what differs, so their own look must be written afterwards. Menu events are passed on to the
 * public choice functions, which ignore the player once leaving is set. The end of a level is not
 * shown inside the game state's event but from the next pass of the root's Updated event. The
 * music follows whichever fader musicFader points to, and otherwise keeps its last volume.
 */
#include "GameScreen/Menus/InGameMenu.h"

#include "GameScreen/Menus/DisplayMenu.h"
#include "GameScreen/Menus/GameOverMenu.h"
#include "GameScreen/Menus/LevelCompleteMenu.h"
#include "GameScreen/Menus/PauseMenu.h"
#include "GameScreen/Menus/StarRibbon.h"
#include "GameScreen/Menus/TipsMenu.h"
#include "GameScreen/Menus/TurnScoreMenu.h"
#include "Presentation/Gui/DialogBox.h"
#include "Presentation/Gui/Fader.h"
#include "Presentation/Gui/GuiRenderer.h"
#include "Presentation/Gui/GuiSystem.h"
#include "Presentation/Gui/KeypadManager.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/ParticleManager.h"
#include "Simulation/Rules/GameStats.h"

namespace Orvane
{

namespace
{
constexpr float FadeTime = 0.3f;
} // namespace

InGameMenu::InGameMenu(engine::Size screenSize, Rendering::TextureManager* textures,
                       GameStats* stats)
    : gameStats(stats), screenSize(screenSize)
{
    const float w = screenSize.width;
    const float h = screenSize.height;
    const float s = w / 1024.0f;

    root = new Gui::GuiSystem();
    root->SetSize(screenSize);
    guiRenderer = new Rendering::GuiRenderer(textures);

    displayMenu = new DisplayMenu(screenSize, stats);
    displayMenu->SetParent(root);
    turnScoreMenu = new TurnScoreMenu(screenSize, stats);
    turnScoreMenu->SetParent(root);

    dimOverlay =
        new Gui::Control(root, engine::Point(0.0f, 0.0f), engine::Size(1.2f * w, 1.2f * h));
    dimOverlay->SetDesign("UI/rect");
    dimOverlay->SetColor(0.0f, 0.0f, 0.0f, 0.5f);

    // The overlay reaches 5 units past each edge, from -5 to 1029 on a screen 1024 wide.
    focusOverlay =
        new Gui::Control(root, engine::Point(-5.0f, -5.0f), engine::Size(w + 10.0f, h + 10.0f));
    focusOverlay->SetDesign("UI/focus");
    focusOverlay->SetColor(0.0f, 0.0f, 0.0f, 0.5f);

    pauseButton = new OpacityButton(root, engine::Point(w - 88.0f * s, 0.0f),
                                    engine::Size(88.0f * s, 87.5f * s));
    pauseButton->SetDesign("UI/pause");
    pauseButton->Click.Hook(this, &InGameMenu::PauseButtonClicked);

    zoomButton = new OpacityButton(root, engine::Point(10.0f * s, 10.0f * s),
                                   engine::Size(70.4f * s, 84.0f * s));
    zoomButton->SetDesign("UI/lup");
    zoomButton->SetHitMultiplier(2.0f);
    zoomButton->Down.Hook(this, &InGameMenu::ZoomDown);
    zoomButton->Up.Hook(this, &InGameMenu::ZoomUp);

    // The opening fade also brings in the music, because Update derives the volume from this
    // fader.
    musicFader = MakeFader();
    musicFader->FadeCompleted.Hook(this, &InGameMenu::FadeInComplete);
    musicFader->FadeIn(FadeTime);

    pauseMenu = new PauseMenu(screenSize);
    pauseMenu->SetParent(root);
    pauseMenu->ResumeSelected.Hook(this, &InGameMenu::MenuResume);
    pauseMenu->RetrySelected.Hook(this, &InGameMenu::MenuRetry);
    pauseMenu->QuitSelected.Hook(this, &InGameMenu::MenuQuit);
    pauseMenu->TipsSelected.Hook(this, &InGameMenu::MenuTips);

    gameOverMenu = new GameOverMenu(screenSize);
    gameOverMenu->SetParent(root);
    gameOverMenu->SetVisible(false);
    gameOverMenu->RetrySelected.Hook(this, &InGameMenu::MenuRetry);
    gameOverMenu->QuitSelected.Hook(this, &InGameMenu::MenuQuit);

    levelCompleteMenu = new LevelCompleteMenu(screenSize, stats);
    levelCompleteMenu->SetParent(root);
    levelCompleteMenu->SetVisible(false);
    levelCompleteMenu->RetrySelected.Hook(this, &InGameMenu::MenuRetry);
    levelCompleteMenu->QuitSelected.Hook(this, &InGameMenu::MenuQuit);
    levelCompleteMenu->NextLevelSelected.Hook(this, &InGameMenu::MenuNextLevel);

    tipsMenu = new TipsMenu(screenSize);
    tipsMenu->SetParent(root);
    tipsMenu->SetVisible(false);
    tipsMenu->ResumeSelected.Hook(this, &InGameMenu::MenuResume);

    // Over the level during the zoom-out, so the level shows through.
    starRibbon = new StarRibbon(screenSize, false);
    starRibbon->SetParent(root);
    starRibbon->SetPosition(engine::Point(w - 300.0f * s, h - 70.0f * s));
    starRibbon->SetVisible(false);

    guiRenderer->AddRenderable(root);

    gameStats->GameOver.Hook(this, &InGameMenu::StartGameOverDelay);
    gameStats->GetMulligan()->Used.Hook(this, &InGameMenu::MulliganUsed);
    gameStats->ZoomStarted.Hook(this, &InGameMenu::UserStartedZoom);
    gameStats->ZoomEnded.Hook(this, &InGameMenu::UserEndedZoom);
    KeypadManager::Instance()->KeyBackClicked.Hook(this, &InGameMenu::KeyBackClicked);

    // SetPaused returns at once when the flag already matches, so the flag is first set to true to
    // make the playing look really be applied. This also hides the pause menu and the dim overlay,
    // which are created without being hidden.
    paused = true;
    SetPaused(false);
    music.PlayMusic("ingame.ogg", true);
    music.SetMusicVolume(0.0f);
    gameOverDelay = 0.0f;
}

// The hooks go first, since their handlers reach into controls that are deleted below. Deleting
// the tree also destroys the display menu, which still unhooks itself from the game state.
InGameMenu::~InGameMenu()
{
    KeypadManager::Instance()->KeyBackClicked.UnHook(this, &InGameMenu::KeyBackClicked);
    gameStats->GameOver.UnHook(this, &InGameMenu::StartGameOverDelay);
    gameStats->GetMulligan()->Used.UnHook(this, &InGameMenu::MulliganUsed);
    gameStats->ZoomStarted.UnHook(this, &InGameMenu::UserStartedZoom);
    gameStats->ZoomEnded.UnHook(this, &InGameMenu::UserEndedZoom);
    delete guiRenderer;
    delete root;
    music.StopMusic();
}

void InGameMenu::Update(float dt)
{
    // The tree runs before the volume is read, so a fader that completes in this pass has already
    // been cleared from musicFader.
    root->Update(dt);
    root->InvokeRefresh();
    displayMenu->Update(dt);
    if (musicFader != nullptr)
    {
        // A fader at opacity 0.25 gives a volume of 0.75.
        music.SetMusicVolume(1.0f - musicFader->GetOpacity());
    }
}

void InGameMenu::TouchesBegan(const engine::TouchSet& touches)
{
    root->InputBegan(touches);
}

void InGameMenu::TouchesEnded(const engine::TouchSet& touches)
{
    root->InputEnded(touches);
}

void InGameMenu::TouchesCancelled(const engine::TouchSet& touches)
{
    root->InputCancelled(touches);
}

Gui::Control* InGameMenu::GetTextParent() const
{
    return root;
}

void InGameMenu::Reset()
{
    // A pending end screen belongs to the level before and must not open over the new one.
    CancelGameOverDelay();
    starRibbon->Display(gameStats);
    displayMenu->Display(gameStats);
}

void InGameMenu::ShowTips()
{
    // A tip asked for once the level is over would hide the end screen with no way back.
    if (leaving || endScreenPending || look == Look::LevelFailed || look == Look::LevelComplete)
    {
        return;
    }
    // If the game is already paused this does nothing, which is why the visibilities below are set
    // one by one.
    SetPaused(true);
    tipsMenu->Display(true);
    tipsMenu->SetVisible(true);
    pauseButton->SetVisible(false);
    pauseMenu->SetVisible(false);
    turnScoreMenu->SetVisible(false);
    // SetPaused has written Paused, so Tips must come after it. A listener of PauseChanged still
    // sees Paused.
    look = Look::Tips;
}

void InGameMenu::SetPaused(bool p)
{
    if (p == paused)
    {
        return;
    }
    paused = p;
    Rendering::ParticleManager::Instance()->SetVisible(!p);
    dimOverlay->SetVisible(p);
    focusOverlay->SetVisible(false);
    if (p)
    {
        pauseMenu->Display(gameStats);
    }
    pauseMenu->SetVisible(p);
    pauseButton->SetVisible(!p);
    zoomButton->SetVisible(!p);
    turnScoreMenu->SetVisible(true);
    // Going back to play clears every menu, while pausing leaves the end and tips menus to the
    // caller.
    if (!p)
    {
        gameOverMenu->SetVisible(false);
        levelCompleteMenu->SetVisible(false);
        tipsMenu->SetVisible(false);
    }
    look = p ? Look::Paused : Look::Playing;
    // Raised last, so listeners find the flag, the look and the controls already in agreement.
    PauseChanged.Invoke(this);
}

void InGameMenu::ResumeSelected()
{
    if (leaving)
    {
        return;
    }
    SetPaused(false);
}

void InGameMenu::RetrySelected()
{
    if (leaving)
    {
        return;
    }
    CancelGameOverDelay();
    // Raised before the pause is lifted, so after a pause or an end screen its listeners still see
    // the paused state.
    Retry.Invoke(this);
    SetPaused(false);
    // This fader is not stored in musicFader: the picture fades in, while the music, which an end
    // screen had silenced, returns at full volume.
    MakeFader()->FadeIn(FadeTime);
    music.SetMusicVolume(1.0f);
}

void InGameMenu::QuitSelected()
{
    if (leaving)
    {
        return;
    }
    // Set before the fade starts, so a second choice during it cannot begin another fade or raise
    // Quit again.
    leaving = true;
    Gui::Fader* fader = MakeFader();
    fader->FadeCompleted.Hook(this, &InGameMenu::FadeOutComplete);
    fader->FadeOut(FadeTime);
    // Silent music must not follow the fade. After an end screen the volume is 0, and a fader at
    // opacity 0 would lift it to 1 at once.
    if (music.GetMusicVolume() > 0.0f)
    {
        musicFader = fader;
    }
}

void InGameMenu::TipsSelected()
{
    // Tips can be chosen just from the pause menu. The game stays paused, so PauseChanged is not
    // raised.
    if (leaving || look != Look::Paused)
    {
        return;
    }
    tipsMenu->Display(false);
    tipsMenu->SetVisible(true);
    pauseButton->SetVisible(false);
    pauseMenu->SetVisible(false);
    look = Look::Tips;
}

void InGameMenu::NextLevelSelected()
{
    if (leaving)
    {
        return;
    }
    CancelGameOverDelay();
    // Unlike a retry, the playing look is restored before the event goes out.
    SetPaused(false);
    music.RewindMusic();
    music.SetMusicVolume(1.0f);
    NextLevel.Invoke(this);
}

void InGameMenu::PauseButtonClicked(Gui::ControlEvent*)
{
    if (leaving)
    {
        return;
    }
    SetPaused(true);
}

void InGameMenu::MenuResume(Gui::Control*)
{
    ResumeSelected();
}

void InGameMenu::MenuRetry(Gui::Control*)
{
    RetrySelected();
}

void InGameMenu::MenuQuit(Gui::Control*)
{
    QuitSelected();
}

void InGameMenu::MenuTips(Gui::Control*)
{
    TipsSelected();
}

void InGameMenu::MenuNextLevel(Gui::Control*)
{
    NextLevelSelected();
}

void InGameMenu::UserStartedZoom(GameStats*)
{
    // The ribbon follows the game state's zoom and not the button, which merely raises a request
    // through ZoomDown.
    starRibbon->SetVisible(true);
}

void InGameMenu::UserEndedZoom(GameStats*)
{
    starRibbon->SetVisible(false);
}

void InGameMenu::ZoomDown(Gui::ControlEvent*)
{
    ZoomStarted.Invoke(this);
}

void InGameMenu::ZoomUp(Gui::ControlEvent*)
{
    ZoomEnded.Invoke(this);
}

void InGameMenu::FadeInComplete(Gui::Fader* fader)
{
    // The quit fade may have taken over the music meanwhile.
    if (musicFader == fader)
    {
        musicFader = nullptr;
    }
}

void InGameMenu::FadeOutComplete(Gui::Fader* fader)
{
    // The fader deletes itself once this returns: forget it before anyone can read it.
    if (musicFader == fader)
    {
        // Update will find no fader after this, so the final volume has to be written here.
        music.SetMusicVolume(1.0f - fader->GetOpacity());
        musicFader = nullptr;
    }
    Quit.Invoke(this);
}

void InGameMenu::StartGameOverDelay(GameStats*)
{
    if (endScreenPending || look == Look::LevelFailed || look == Look::LevelComplete)
    {
        return;
    }
    endScreenPending = true;
    gameOverDelay = 0.0f;
    // Waiting for the root's pass lets the game state finish its own event first. With a delay of
    // 0 the first call with a time step of 0 or more opens the end screen.
    root->Updated.Hook(this, &InGameMenu::GameOverDelayLoop);
}

void InGameMenu::GameOverDelayLoop(Gui::ControlEvent* e)
{
    // A retry earlier in this frame's pass cancelled the wait; the pass still calls once.
    if (!endScreenPending)
    {
        return;
    }
    gameOverDelay -= e->timeStep;
    if (gameOverDelay <= 0.0f)
    {
        // The wait is cancelled before the screen opens, so the loop is unhooked and cannot open
        // it a second time.
        CancelGameOverDelay();
        GameOver();
    }
}

void InGameMenu::CancelGameOverDelay()
{
    // The flag tells whether the loop is hooked, so calling this with nothing pending is harmless.
    if (endScreenPending)
    {
        root->Updated.UnHook(this, &InGameMenu::GameOverDelayLoop);
        endScreenPending = false;
    }
    gameOverDelay = 0.0f;
}

void InGameMenu::GameOver()
{
    if (leaving)
    {
        return;
    }
    music.SetMusicVolume(0.0f);
    // Applies the paused look, which the lines below turn into an end screen: focus overlay for
    // dim overlay, and no pause button, pause menu or turn score.
    SetPaused(true);
    dimOverlay->SetVisible(false);
    focusOverlay->SetVisible(true);
    pauseButton->SetVisible(false);
    pauseMenu->SetVisible(false);
    turnScoreMenu->SetVisible(false);
    // Written after SetPaused, which would otherwise leave Paused here and let the back key close
    // the end screen.
    look = gameStats->WasLevelASucces() ? Look::LevelComplete : Look::LevelFailed;
    if (look == Look::LevelFailed)
    {
        gameOverMenu->Display(gameStats);
        gameOverMenu->SetVisible(true);
        levelCompleteMenu->SetVisible(false);
    }
    else
    {
        levelCompleteMenu->Display(gameStats);
        levelCompleteMenu->SetVisible(true);
        gameOverMenu->SetVisible(false);
    }
}

void InGameMenu::MulliganUsed(Mulligan*)
{
    // The fade covers the picture alone; musicFader is untouched, so the volume does not dip.
    MakeFader()->FadeIn(FadeTime);
}

void InGameMenu::KeyBackClicked(KeypadManager*)
{
    if (DialogBox::IsVisible || leaving)
    {
        return;
    }
    if (paused)
    {
        // Back resumes play from the pause menu and also straight from the tips. On an end screen
        // it does nothing, so the player has to use its buttons.
        if (look == Look::Paused || look == Look::Tips)
        {
            SetPaused(false);
        }
        return;
    }
    // The key pauses just when the pause button is on show.
    if (pauseButton->GetGlobalVisible())
    {
        SetPaused(true);
    }
}

// Each call adds a new fader under the root, so several may run at once. The caller has to start
// it and hook its completion if it needs to know.
Gui::Fader* InGameMenu::MakeFader()
{
    auto* fader = new Gui::Fader(root, engine::Point(0.0f, 0.0f),
                                 engine::Size(1.2f * screenSize.width, 1.2f * screenSize.height));
    fader->SetDesign("UI/rect");
    return fader;
}

} // namespace Orvane

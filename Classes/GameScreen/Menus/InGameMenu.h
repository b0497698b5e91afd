#pragma once

#include "Core/Event.h"
#include "Presentation/AudioEngine.h"
#include "engine/Size.h"
#include "engine/Touch.h"

class KeypadManager;

namespace Orvane
{
namespace Gui
{
class Control;
class ControlEvent;
class Fader;
class GuiSystem;
} // namespace Gui
namespace Rendering
{
class GuiRenderer;
class TextureManager;
} // namespace Rendering
class DisplayMenu;
class GameOverMenu;
class GameStats;
class LevelCompleteMenu;
class Mulligan;
class OpacityButton;
class PauseMenu;
class StarRibbon;
class TipsMenu;
class TurnScoreMenu;

// The game screen's whole GUI: the GUI root that takes the screen's touches, the heads-up
// display, the pause and zoom buttons, the dim and focus overlays, the pause, tips and end
// menus, the faders and the in-game music. It decides the look (playing, paused, tips, an end
// screen), turns the player's choices into Retry, Quit and NextLevel for the game screen, the zoom
// button into ZoomStarted and ZoomEnded, and handles the back key. The game state is not owned and
// must outlive the menu.
//
// Once the level-select choice has started the fade out, every further choice is ignored, so
// Quit is raised exactly once. A second end of the level before its end screen opens changes
// nothing.
class InGameMenu
{
public:
    // What the screen shows; the menus of a look are shown by the transitions into it.
    enum class Look
    {
        Playing,
        Paused,
        Tips,
        LevelFailed,
        LevelComplete
    };

    // Neither pointer is owned; the textures are those of the game screen's atlas.
    InGameMenu(engine::Size screenSize, Rendering::TextureManager* textures, GameStats* stats);
    // Deletes the renderer, then the GUI tree with every control under the root (also those the
    // game screen put there), and stops the music.
    ~InGameMenu();
    InGameMenu(const InGameMenu&) = delete;
    InGameMenu& operator=(const InGameMenu&) = delete;

    // Raised when the paused flag changes.
    Events::Event<InGameMenu> PauseChanged;
    // The player asked to play the level again from its start.
    Events::Event<InGameMenu> Retry;
    // The fade out after the level-select choice has ended: the game screen may leave.
    Events::Event<InGameMenu> Quit;
    Events::Event<InGameMenu> NextLevel;
    // The zoom button went down / up.
    Events::Event<InGameMenu> ZoomStarted;
    Events::Event<InGameMenu> ZoomEnded;

    // One GUI frame: the tree's per-frame events, its refresh, the display's update, and the
    // music volume following the music fader.
    void Update(float dt);
    void TouchesBegan(const engine::TouchSet& touches);
    void TouchesEnded(const engine::TouchSet& touches);
    // Fingers the platform took away: released without a click.
    void TouchesCancelled(const engine::TouchSet& touches);

    bool GetPause() const { return paused; }
    Look GetLook() const { return look; }
    // The in-game GUI root: the parent of texts, arrows and touch controls of the game screen.
    Gui::Control* GetTextParent() const;
    // A level was loaded: the display follows the new level.
    void Reset();
    // A tutorial asks for a tip: paused, the tips shown in forced mode.
    void ShowTips();
    // Switches between the playing and the paused look; nothing when p is the current flag.
    void SetPaused(bool p);

    // The choices of the menus.
    void ResumeSelected();
    void RetrySelected();
    void QuitSelected();
    void TipsSelected();
    void NextLevelSelected();

    DisplayMenu* GetDisplayMenu() const { return displayMenu; }
    PauseMenu* GetPauseMenu() const { return pauseMenu; }
    GameOverMenu* GetGameOverMenu() const { return gameOverMenu; }
    LevelCompleteMenu* GetLevelCompleteMenu() const { return levelCompleteMenu; }
    TipsMenu* GetTipsMenu() const { return tipsMenu; }
    StarRibbon* GetStarRibbon() const { return starRibbon; }
    TurnScoreMenu* GetTurnScoreMenu() const { return turnScoreMenu; }
    OpacityButton* GetPauseButton() const { return pauseButton; }
    OpacityButton* GetZoomButton() const { return zoomButton; }
    Gui::Control* GetDimOverlay() const { return dimOverlay; }
    Gui::Control* GetFocusOverlay() const { return focusOverlay; }
    float GetMusicVolume() const { return music.GetMusicVolume(); }

private:
    void PauseButtonClicked(Gui::ControlEvent* e);
    // The menus' choices, passed on to the public choice functions.
    void MenuResume(Gui::Control* menu);
    void MenuRetry(Gui::Control* menu);
    void MenuQuit(Gui::Control* menu);
    void MenuTips(Gui::Control* menu);
    void MenuNextLevel(Gui::Control* menu);
    // The zoom-out shows the star targets while it runs.
    void UserStartedZoom(GameStats* stats);
    void UserEndedZoom(GameStats* stats);
    void ZoomDown(Gui::ControlEvent* e);
    void ZoomUp(Gui::ControlEvent* e);
    void FadeInComplete(Gui::Fader* fader);
    void FadeOutComplete(Gui::Fader* fader);
    void StartGameOverDelay(GameStats* stats);
    void GameOverDelayLoop(Gui::ControlEvent* e);
    void GameOver();
    void CancelGameOverDelay();
    void MulliganUsed(Mulligan* mulligan);
    void KeyBackClicked(KeypadManager* keys);
    // A full-screen fader over the picture, deleting itself at the end.
    Gui::Fader* MakeFader();

    GameStats* gameStats = nullptr;
    engine::Size screenSize;
    Gui::GuiSystem* root = nullptr;
    Rendering::GuiRenderer* guiRenderer = nullptr;
    bool paused = false;
    Look look = Look::Playing;
    Gui::Control* dimOverlay = nullptr;
    Gui::Control* focusOverlay = nullptr;
    PauseMenu* pauseMenu = nullptr;
    OpacityButton* pauseButton = nullptr;
    DisplayMenu* displayMenu = nullptr;
    GameOverMenu* gameOverMenu = nullptr;
    LevelCompleteMenu* levelCompleteMenu = nullptr;
    TurnScoreMenu* turnScoreMenu = nullptr;
    TipsMenu* tipsMenu = nullptr;
    Audio::AudioEngine music;
    Gui::Fader* musicFader = nullptr;
    OpacityButton* zoomButton = nullptr;
    float gameOverDelay = 0.0f;
    StarRibbon* starRibbon = nullptr;
    // An end screen waits for the next GUI frame.
    bool endScreenPending = false;
    // The level-select fade runs; the screen is being left.
    bool leaving = false;
};

} // namespace Orvane

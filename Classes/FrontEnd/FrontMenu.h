#pragma once

#include "Core/Event.h"
#include "FrontEnd/FishAnimationPlayer.h"
#include "Presentation/AudioEngine.h"
#include "Presentation/Gui/Control.h"

#include <memory>
#include <string>

namespace Orvane
{

class FishBowl;
class OpacityButton;

namespace Rendering
{
class Camera;
class FishBowlVisualizer;
class TextureManager;
template <class T, class V> class Renderer;
} // namespace Rendering

// The title page of the front end: two title words that punch in, the start and info buttons,
// the music and sound switches, the game-service, social and shop buttons, a fish living a
// small key-frame life (breathing, reaching, pushed by a tap, flung off by a drag and crashing
// back) and a small bowl, drawn without a physics body, that splashes when tapped. The service
// buttons ask the host through the profile's events. While quitDialogShown is set nothing on
// the page moves or reacts. The texture manager is not owned and must outlive the page.
class FrontMenu : public Gui::Control
{
public:
    FrontMenu(engine::Size screenSize, Rendering::TextureManager* textureManager);
    ~FrontMenu() override;

    Events::Event<FrontMenu> StartClicked;
    Events::Event<FrontMenu> CreditsClicked;

    // Set by the main menu to the quit dialog's visibility.
    bool quitDialogShown = false;

    // Punches the title in and lets the fish crash in; nothing while the punch runs.
    void StartAnim();

    // The fish's five animations ("Idle", "Push", "Reach", "Fling", "Crash") for a page of
    // width scale s, in frames at 12 a second; "Idle" is the default.
    static void CreateFishAnimations(FishAnimationPlayer* player, float s);
    // b + c (33 u^5 - 59 u^4 + 32 u^3 - 5 u^2) with u = t / d: 0 at u = 0, 1 at u = 1.
    static float PunchCurve(float t, float b, float c, float d);

    void StartWasClicked(Gui::ControlEvent* e);
    void CreditsWasClicked(Gui::ControlEvent* e);
    void ShowLeaderBoards(Gui::ControlEvent* e);
    void ShowAchievements(Gui::ControlEvent* e);
    void MusicWasClicked(Gui::ControlEvent* e);
    void SoundWasClicked(Gui::ControlEvent* e);
    void FacebookWasClicked(Gui::ControlEvent* e);
    void TwitterWasClicked(Gui::ControlEvent* e);
    void PocketChangeClicked(Gui::ControlEvent* e);
    void BowlClicked(Gui::ControlEvent* e);
    void FishDown(Gui::ControlEvent* e);
    void FishUp(Gui::ControlEvent* e);
    void FishClicked(Gui::ControlEvent* e);
    void AnimationFinished(FishAnimationPlayer::EventData* data);
    void GameCircleAvailableChanged(bool* available);
    void OnVisibleChanged(Gui::Control* ignored);
    void UpdateLoop(Gui::ControlEvent* e);
    void AnimationUpdate(Gui::ControlEvent* e);

    FishAnimationPlayer& GetPlayer() { return player; }
    float GetReachTimer() const { return reachTimer; }
    bool IsTitleAnimating() const { return titleAnimating; }
    FishBowl* GetBowl() const { return bowl.get(); }
    Gui::Control* GetFish() const { return fish; }
    Gui::Control* GetTitleWord(int i) const { return i == 0 ? titleWord1 : titleWord2; }
    OpacityButton* GetStartButton() const { return startButton; }
    OpacityButton* GetLeaderBoardsButton() const { return leaderBoardsButton; }
    OpacityButton* GetAchievementsButton() const { return achievementsButton; }
    OpacityButton* GetMusicButton() const { return musicButton; }
    OpacityButton* GetSoundButton() const { return soundButton; }
    Gui::Control* GetMusicOffMark() const { return musicOff; }
    Gui::Control* GetSoundOffMark() const { return soundOff; }
    OpacityButton* GetInfoButton() const { return infoButton; }
    OpacityButton* GetFacebookButton() const { return facebookButton; }
    OpacityButton* GetTwitterButton() const { return twitterButton; }
    OpacityButton* GetPocketChangeButton() const { return pocketChangeButton; }
    Gui::Control* GetBowlHitArea() const { return bowlHitArea; }

private:
    OpacityButton* MakeButton(Gui::Control* parent, engine::Point position, engine::Size size,
                              const std::string& design);
    void ShowBowl(bool shown);

    Audio::AudioEngine audio;
    engine::Size screenSize;
    float scale = 1.0f;
    std::unique_ptr<Rendering::Camera> camera;
    std::unique_ptr<FishBowl> bowl;
    // Declared after the bowl: the binding goes first and lets go of the bowl's visual.
    std::unique_ptr<Rendering::Renderer<FishBowl, Rendering::FishBowlVisualizer>> bowlRenderer;
    bool bowlShown = false;
    Gui::Control* titleWord1 = nullptr;
    Gui::Control* titleWord2 = nullptr;
    OpacityButton* startButton = nullptr;
    OpacityButton* leaderBoardsButton = nullptr;
    OpacityButton* achievementsButton = nullptr;
    OpacityButton* musicButton = nullptr;
    OpacityButton* soundButton = nullptr;
    Gui::Control* musicOff = nullptr;
    Gui::Control* soundOff = nullptr;
    OpacityButton* infoButton = nullptr;
    OpacityButton* facebookButton = nullptr;
    OpacityButton* twitterButton = nullptr;
    OpacityButton* pocketChangeButton = nullptr;
    Gui::Control* bowlHitArea = nullptr;
    Gui::Control* bowlShadow = nullptr;
    Gui::Control* fishShadow = nullptr;
    Gui::Control* fishHolder = nullptr;
    Gui::Control* fish = nullptr;
    bool titleAnimating = false;
    float titleTime = 0.0f;
    float reachTimer = 6.0f;
    FishAnimationPlayer player;
    engine::Point touchDownPoint;
};

} // namespace Orvane

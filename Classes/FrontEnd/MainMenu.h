#pragma once

#include "Presentation/AudioEngine.h"
#include "Simulation/Progress/LevelChapter.h"
#include "engine/Layer.h"
#include "engine/Size.h"

#include <memory>

class IntroMenu;
class KeypadManager;

namespace engine
{
class Scene;
}

namespace Orvane
{
class ChapterMenu;
class CreditsMenu;
class DialogBox;
class FrontMenu;
class LevelSelector;
namespace Gui
{
class Control;
class ControlEvent;
class Fader;
class GuiSystem;
class TextureControl;
} // namespace Gui
namespace Rendering
{
class GraphicsDevice;
class GuiRenderer;
class Texture;
class TextureManager;
} // namespace Rendering
} // namespace Orvane

// The front end: the layer of the scene that lives for the whole process. It owns the menu
// atlas, the GUI root with every front-end page and the quit dialog, shows the company logo on
// the first entry, plays the menu music with its volume following the fades, and answers the
// back key. Page visibility is the navigation state. Choosing a level fades out and pushes the
// game screen, or for the first level of the first room the intro, which then gives way to the
// game screen. Each time its scene is shown again it fades in and re-hooks its pages and the
// back key; both stay hooked until a level is chosen.
class MainMenu : public engine::Layer
{
public:
    // A new scene holding a new menu; the scene owns the menu.
    static engine::Scene* scene();

    MainMenu();
    // Stops the music and lets go of the back key.
    ~MainMenu() override;

    void OnSceneEntered() override;
    void Update(float dt);

    void TouchesBegan(const engine::TouchSet& touches) override;
    void TouchesEnded(const engine::TouchSet& touches) override;
    void TouchesCancelled(const engine::TouchSet& touches) override;

    void ShowLogoLoop(Orvane::Gui::ControlEvent* e);
    void FadeIn();
    void FadeInComplete(Orvane::Gui::Fader* completed);

    // Navigation; the page events' payloads are not used, so the menu may pass null.
    void StartWasClicked(Orvane::FrontMenu* page);
    void CreditsClicked(Orvane::FrontMenu* page);
    void BackWasClicked(Orvane::Gui::ControlEvent* e);
    void ChapterWasSelected(Orvane::LevelChapter::ChapterName* chapter);
    void LevelSelectorBackClicked(Orvane::Gui::ControlEvent* e);
    void LevelWasSelected(int* level);
    void FaderComplete(Orvane::Gui::Fader* completed);
    void IntroExited(IntroMenu* intro);
    void KeyBackClicked(KeypadManager* manager);
    void ExitMenuCancelled(Orvane::DialogBox* dialog);
    void ExitMenuExited(Orvane::DialogBox* dialog);

    void FrontMenuVisibleChanged(Orvane::Gui::Control* page);

    Orvane::Gui::GuiSystem* GetRoot() const { return root.get(); }
    Orvane::FrontMenu* GetFrontMenu() const { return frontMenu; }
    Orvane::ChapterMenu* GetChapterMenu() const { return chapterMenu; }
    Orvane::LevelSelector* GetLevelSelector() const { return levelSelector; }
    Orvane::CreditsMenu* GetCreditsMenu() const { return creditsMenu; }
    Orvane::DialogBox* GetQuitDialog() const { return quitDialog; }
    Orvane::Gui::Control* GetToysLayer() const { return toysLayer; }
    Orvane::Gui::Control* GetWallpapers() const { return wallpapers; }
    // The logo while it shows, else null.
    Orvane::Gui::TextureControl* GetLogo() const { return logo; }
    Orvane::Gui::Fader* GetMusicFader() const { return fader; }
    Orvane::Audio::AudioEngine& GetAudio() { return audio; }
    int GetSelectedLevel() const { return selectedLevel; }
    Orvane::LevelChapter::ChapterName GetSelectedChapter() const { return selectedChapter; }

private:
    void CreateWallPapers();
    Orvane::Gui::Fader* MakeFader();
    void HookPages();
    void UnhookPages();
    void HookKeyBack();
    void UnhookKeyBack();
    // The quit dialog shown or hidden, and the title page told.
    void ShowQuitDialog(bool shown);

    engine::Size screenSize;
    Orvane::Audio::AudioEngine audio;
    Orvane::Rendering::GraphicsDevice* device = nullptr;
    Orvane::Rendering::Texture* menuAtlas = nullptr;
    std::unique_ptr<Orvane::Rendering::TextureManager> textureManager;
    std::unique_ptr<Orvane::Rendering::GuiRenderer> guiRenderer;
    std::unique_ptr<Orvane::Gui::GuiSystem> root;
    Orvane::Gui::Control* wallpapers = nullptr;
    Orvane::Gui::Control* toysLayer = nullptr;
    Orvane::FrontMenu* frontMenu = nullptr;
    Orvane::ChapterMenu* chapterMenu = nullptr;
    Orvane::LevelSelector* levelSelector = nullptr;
    Orvane::CreditsMenu* creditsMenu = nullptr;
    Orvane::DialogBox* quitDialog = nullptr;
    Orvane::Gui::Fader* fader = nullptr;
    Orvane::Gui::TextureControl* logo = nullptr;
    float logoTime = 0.0f;
    bool touched = false;
    bool firstEntry = true;
    int selectedLevel = 0;
    Orvane::LevelChapter::ChapterName selectedChapter = Orvane::LevelChapter::LivingRoom;
    bool pagesHooked = false;
    bool keyBackHooked = false;
};

/*
 * Builds the menu's GUI tree once and then steers it by events: page events and the back key
 * switch the visible page, and a chosen level leads through a fade-out to a pushed scene.
 * OnSceneEntered starts each showing, either with the logo loop or directly with FadeIn, which
 * hooks the page events. ChapterWasSelected and LevelWasSelected store the choice that
 * FaderComplete reads when the fade ends. The member fader is the fade whose opacity sets the
 * music volume in Update, so it must be null or point to a living fader.
 */
#include "FrontEnd/MainMenu.h"

#include "FrontEnd/ChapterMenu.h"
#include "FrontEnd/CreditsMenu.h"
#include "FrontEnd/FrontMenu.h"
#include "FrontEnd/HostActivity.h"
#include "FrontEnd/IntroMenu.h"
#include "FrontEnd/LevelSelector.h"
#include "GameScreen/OrvaneMain.h"
#include "Presentation/GraphicsDevice.h"
#include "Presentation/Gui/DialogBox.h"
#include "Presentation/Gui/Fader.h"
#include "Presentation/Gui/GuiRenderer.h"
#include "Presentation/Gui/GuiSystem.h"
#include "Presentation/Gui/KeypadManager.h"
#include "Presentation/Gui/TextureControl.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Progress/PlayerData.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/base/Log.h"

#include <sstream>

using namespace Orvane;

namespace
{

const char* const LogTag = "MainMenu: ";

void Log(const char* text)
{
    // The text goes through "%s", so a percent sign in it is printed and not read as a format.
    engine::Log::Print(engine::Log::Debug, LogTag, "%s", text);
}

} // namespace

engine::Scene* MainMenu::scene()
{
    engine::Scene* scene = engine::Scene::Create();
    auto* menu = new MainMenu();
    scene->AddChild(menu);
    // AddChild has taken the scene's own reference; this drops the one from new, so the menu dies
    // with its scene.
    menu->Release();
    return scene;
}

MainMenu::MainMenu()
{
    SetTouchEnabled(true);
    screenSize = engine::Director::Shared().WinSize();
    std::ostringstream size;
    size << screenSize.width << " x " << screenSize.height;
    engine::Log::Print(engine::Log::Debug, LogTag, "screensize is = %s", size.str().c_str());
    ScheduleUpdate([this](float dt) { Update(dt); });

    device = new Rendering::GraphicsDevice();
    AddChild(device);
    menuAtlas = Rendering::Texture::CreateAtlas(device, "MenuAtlas1.png", "MenuAtlas1_1024.png",
                                                "MenuTextureCoords.xml", 0, false, true);
    textureManager = std::make_unique<Rendering::TextureManager>();
    textureManager->AddTexture("Atlas", menuAtlas);
    guiRenderer = std::make_unique<Rendering::GuiRenderer>(textureManager.get());
    root = std::make_unique<Gui::GuiSystem>();
    guiRenderer->AddRenderable(root.get());

    const float W = screenSize.width;
    const float H = screenSize.height;
    // Sizes and offsets below are given for a screen 1024 points wide and scaled by the real
    // width. At W = 2048, s is 2 and the floor becomes 258 points high.
    const float s = W / 1024.0f;
    CreateWallPapers();
    auto* floor = new Gui::Control(root.get(), engine::Point(), engine::Size(W, 129 * s));
    floor->SetDesign("Front/floor");
    floor->SetZOrder(-1000);
    // Hanging both toys under one control lets FrontMenuVisibleChanged hide or show them with a
    // single call.
    toysLayer = new Gui::Control(floor);
    auto* toysLeft =
        new Gui::Control(toysLayer, engine::Point(100 * s, 30 * s), engine::Size(305 * s, 170 * s));
    toysLeft->SetDesign("LevelSelect/toys_left");
    auto* toysRight = new Gui::Control(toysLayer, engine::Point(W - 387 * s, 30 * s),
                                       engine::Size(337 * s, 204 * s));
    toysRight->SetDesign("LevelSelect/toys_right");

    frontMenu = new FrontMenu(screenSize, textureManager.get());
    frontMenu->SetParent(root.get());
    frontMenu->VisibleChanged.Hook(this, &MainMenu::FrontMenuVisibleChanged);
    // The hook reports only later changes, so the handler is called once by hand to bring the toys
    // in line with the page's initial state.
    FrontMenuVisibleChanged(frontMenu);
    // The level page has to exist before the chapter page, whose constructor takes a pointer to
    // it.
    levelSelector = new LevelSelector(screenSize);
    chapterMenu = new ChapterMenu(screenSize, levelSelector);
    chapterMenu->SetParent(root.get());
    chapterMenu->SetVisible(false);
    levelSelector->SetParent(root.get());
    levelSelector->SetVisible(false);
    creditsMenu = new CreditsMenu(screenSize);
    creditsMenu->SetParent(root.get());
    creditsMenu->SetVisible(false);

    quitDialog = new DialogBox(engine::Size(W, H), false);
    quitDialog->SetParent(root.get());
    quitDialog->ignoreBack = true;
    // The pairing runs against the event names: CancelClicked leads to ExitMenuExited, which
    // quits, and OkClicked leads to ExitMenuCancelled, which only closes the dialog.
    quitDialog->CancelClicked.Hook(this, &MainMenu::ExitMenuExited);
    quitDialog->OkClicked.Hook(this, &MainMenu::ExitMenuCancelled);

    audio.PlaySound("Yahoo.ogg", 1.0f, 0.0f, 1.0f, false);
}

MainMenu::~MainMenu()
{
    // Users go before what they use: the renderer holds plain pointers to the root and the texture
    // manager, and the front page under the root was given the texture manager too. The device
    // reference taken by new is dropped last.
    guiRenderer.reset();
    root.reset();
    textureManager.reset();
    audio.StopMusic();
    // The keypad manager is a shared instance that does not belong to the menu; a hook left in it
    // would call into a destroyed object.
    UnhookKeyBack();
    device->Release();
}

void MainMenu::CreateWallPapers()
{
    const float W = screenSize.width;
    const float H = screenSize.height;
    const float r = H / W;
    // The strip starts one screen to the left, so the paper added at x = W is the one that fills
    // the screen. KeyBackClicked returns to this same position.
    wallpapers = new Gui::Control(root.get(), engine::Point(-W, 0), engine::Size());
    engine::TexParams tiled;
    tiled.minFilter = engine::TexParams::Linear;
    tiled.magFilter = engine::TexParams::Linear;
    // The texture coordinates computed below run past 1, and only the repeat mode turns that into
    // tiles instead of one stretched image.
    tiled.wrapS = engine::TexParams::Repeat;
    tiled.wrapT = engine::TexParams::Repeat;
    // Every tile is a square of W / k points.
    auto add = [&](const char* image, float x, float width, float height, float k)
    {
        auto* paper = new Gui::TextureControl(engine::Point(x, 0), engine::Size(width, height));
        paper->SetZOrder(-9);
        paper->SetTextureParameters(tiled);
        // The coordinates count tiles along each side; v reduces to k * height / W, which keeps
        // the tiles square. With W = 1000, H = 600 and k = 5 a tile is 200 points: a paper 1.5 W
        // wide gets u = 7.5, and one of full height gets v = 3.
        const float u = k * width / W;
        const float v = k * r * height / H;
        paper->SetTextureCoords(engine::Point(0, v), engine::Point(u, v), engine::Point(u, 0),
                                engine::Point(0, 0));
        paper->SetTexture(image);
        paper->SetParent(wallpapers);
    };
    add("bg_tiles_playroom.png", -0.5f * W, 1.5f * W, H, 5);
    add("bg_tiles.png", W, W, H, 6);
    add("bg_tiles_kitchen.png", 2 * W, W, H, 5);
    add("tiles_kitchen_02.png", 2 * W, W, 0.4f * H, 5);
    add("bricks.png", 3 * W, 1.5f * W, H, 6);
}

Gui::Fader* MainMenu::MakeFader()
{
    return new Gui::Fader(root.get(), engine::Point(),
                          engine::Size(1.2f * screenSize.width, 1.2f * screenSize.height));
}

void MainMenu::OnSceneEntered()
{
    // The logo belongs to the first showing only. Later entries come from a scene pushed above
    // this one being left, and they restart music and page hooks through FadeIn at once.
    if (firstEntry)
    {
        firstEntry = false;
        const bool small = screenSize.width < 1024.0f;
        logo = new Gui::TextureControl(engine::Point(), screenSize);
        logo->SetZOrder(10000);
        logo->SetTexture(small ? "vontrel_logo.png" : "vontrel_logo_1024.png");
        logo->SetParent(root.get());
        logoTime = 0.0f;
        root->Updated.Hook(this, &MainMenu::ShowLogoLoop);
        Gui::Fader* opening = MakeFader();
        opening->SetDesign("rect");
        opening->FadeIn(0.3f);
    }
    else
    {
        FadeIn();
    }
    // Hooked on both paths, because FaderComplete let go of the key before it pushed another
    // scene. During the logo the key therefore works already, while the page events wait for
    // FadeIn.
    HookKeyBack();
}

void MainMenu::HookKeyBack()
{
    if (!keyBackHooked)
    {
        KeypadManager::Instance()->KeyBackClicked.Hook(this, &MainMenu::KeyBackClicked);
        keyBackHooked = true;
    }
}

void MainMenu::UnhookKeyBack()
{
    if (keyBackHooked)
    {
        KeypadManager::Instance()->KeyBackClicked.UnHook(this, &MainMenu::KeyBackClicked);
        keyBackHooked = false;
    }
}

void MainMenu::HookPages()
{
    // The flag keeps each handler hooked once. A second hook would be able to run a handler twice
    // for one tap. The list here and the one in UnhookPages must match line by line.
    if (pagesHooked)
    {
        return;
    }
    pagesHooked = true;
    frontMenu->StartClicked.Hook(this, &MainMenu::StartWasClicked);
    frontMenu->CreditsClicked.Hook(this, &MainMenu::CreditsClicked);
    chapterMenu->BackClicked.Hook(this, &MainMenu::BackWasClicked);
    chapterMenu->ChapterWasSelected.Hook(this, &MainMenu::ChapterWasSelected);
    levelSelector->LevelWasSelected.Hook(this, &MainMenu::LevelWasSelected);
    levelSelector->BackClicked.Hook(this, &MainMenu::LevelSelectorBackClicked);
    creditsMenu->BackClicked.Hook(this, &MainMenu::BackWasClicked);
}

void MainMenu::UnhookPages()
{
    if (!pagesHooked)
    {
        return;
    }
    pagesHooked = false;
    frontMenu->StartClicked.UnHook(this, &MainMenu::StartWasClicked);
    frontMenu->CreditsClicked.UnHook(this, &MainMenu::CreditsClicked);
    chapterMenu->BackClicked.UnHook(this, &MainMenu::BackWasClicked);
    chapterMenu->ChapterWasSelected.UnHook(this, &MainMenu::ChapterWasSelected);
    levelSelector->LevelWasSelected.UnHook(this, &MainMenu::LevelWasSelected);
    levelSelector->BackClicked.UnHook(this, &MainMenu::LevelSelectorBackClicked);
    creditsMenu->BackClicked.UnHook(this, &MainMenu::BackWasClicked);
}

void MainMenu::FrontMenuVisibleChanged(Gui::Control*)
{
    toysLayer->SetVisible(!frontMenu->GetVisible());
}

void MainMenu::ShowQuitDialog(bool shown)
{
    if (shown)
    {
        quitDialog->Show("", "Yes", "No", "dialog_quit.png", "");
    }
    else
    {
        quitDialog->Hide();
    }
    // The state is read back from the dialog rather than copied from the argument, so the title
    // page follows what the dialog really did.
    frontMenu->quitDialogShown = quitDialog->GetVisible();
}

void MainMenu::Update(float dt)
{
    Audio::AudioEngine::Update(dt);
    root->Update(dt);
    root->InvokeRefresh();
    // Checked after root->Update, because a fade may complete in there; its handler clears the
    // pointer before the fader deletes itself. The volume mirrors the cover: at opacity 0.25 the
    // music plays at 0.75.
    if (fader != nullptr)
    {
        audio.SetMusicVolume(1.0f - fader->GetOpacity());
    }
}

void MainMenu::TouchesBegan(const engine::TouchSet& touches)
{
    // Never reset: its one use is to cut the logo short, and the logo is shown once.
    touched = true;
    root->InputBegan(touches);
}

void MainMenu::TouchesEnded(const engine::TouchSet& touches)
{
    root->InputEnded(touches);
}

void MainMenu::TouchesCancelled(const engine::TouchSet& touches)
{
    root->InputCancelled(touches);
}

void MainMenu::ShowLogoLoop(Gui::ControlEvent* e)
{
    logoTime += e->timeStep;
    // The logo stays until more than three seconds have added up or a touch has begun, whichever
    // comes first. The touch is noticed at the next frame's update, not inside the touch call.
    if (logoTime <= 3.0f && !touched)
    {
        return;
    }
    // Unhooked before the logo is deleted, so that no later frame runs this again with a null logo
    // and starts a second fade.
    root->Updated.UnHook(this, &MainMenu::ShowLogoLoop);
    delete logo;
    logo = nullptr;
    frontMenu->StartAnim();
    FadeIn();
    PlayerData::Instance()->SetFeedViewVisible(true);
}

void MainMenu::FadeIn()
{
    audio.PlayMusic("menu.ogg", true);
    // Silent at first; from the next frame on, Update raises the volume as the cover fades.
    audio.SetMusicVolume(0.0f);
    fader = MakeFader();
    fader->SetDesign("rect");
    fader->FadeCompleted.Hook(this, &MainMenu::FadeInComplete);
    fader->FadeIn(0.3f);
    HookPages();
    if (OrvaneMain::FinishedLastLevel)
    {
        // Coming back from a finished last level, the chapter page replaces the level page. The
        // null argument is fine because the handler ignores it.
        LevelSelectorBackClicked(nullptr);
        chapterMenu->SetNextChapter(OrvaneMain::FinishedLastChapter);
    }
}

void MainMenu::FadeInComplete(Gui::Fader* completed)
{
    // A fade-out started meanwhile drives the music now.
    if (completed != fader)
    {
        return;
    }
    fader = nullptr;
    audio.SetMusicVolume(1.0f);
}

void MainMenu::StartWasClicked(FrontMenu*)
{
    chapterMenu->SetVisible(true);
    frontMenu->SetVisible(false);
}

void MainMenu::CreditsClicked(FrontMenu*)
{
    frontMenu->SetVisible(false);
    creditsMenu->SetVisible(true);
}

void MainMenu::BackWasClicked(Gui::ControlEvent*)
{
    frontMenu->SetVisible(true);
    frontMenu->StartAnim();
    chapterMenu->SetVisible(false);
    levelSelector->SetVisible(false);
    creditsMenu->SetVisible(false);
}

void MainMenu::ChapterWasSelected(LevelChapter::ChapterName* chapter)
{
    // Copied out of the payload because FaderComplete needs the chapter long after this event. The
    // page is filled before it becomes visible, so the former chapter's tiles do not show.
    selectedChapter = *chapter;
    levelSelector->Display(selectedChapter);
    levelSelector->SetVisible(true);
    chapterMenu->SetVisible(false);
}

void MainMenu::LevelSelectorBackClicked(Gui::ControlEvent*)
{
    levelSelector->SetVisible(false);
    chapterMenu->SetVisible(true);
}

void MainMenu::LevelWasSelected(int* level)
{
    selectedLevel = *level;
    // Replaces a fade-in that may still be running; FadeInComplete then sees a fader other than
    // its own and leaves the volume alone.
    fader = MakeFader();
    fader->SetDesign("rect");
    fader->FadeCompleted.Hook(this, &MainMenu::FaderComplete);
    fader->FadeOut(0.3f);
    // From here on, further taps on pages reach no handler of the menu, so a second level cannot
    // be chosen while the screen fades. The back key stays hooked until FaderComplete.
    UnhookPages();
}

void MainMenu::FaderComplete(Gui::Fader*)
{
    // The fader deletes itself when this returns.
    fader = nullptr;
    audio.StopMusic();
    // A quit dialog opened during the fade would keep the game screen's back key blocked.
    if (quitDialog->GetVisible())
    {
        ShowQuitDialog(false);
    }
    UnhookKeyBack();
    engine::Director& director = engine::Director::Shared();
    // Level 0 of PlayRoom is the one choice that goes through the intro; level 0 of another
    // chapter, or level 3 of PlayRoom, starts the game directly.
    if (selectedLevel != 0 || selectedChapter != LevelChapter::PlayRoom)
    {
        engine::Scene* game = OrvaneMain::scene(selectedLevel, selectedChapter);
        director.PushScene(game);
        game->Release();
        return;
    }
    auto* intro = new IntroMenu(menuAtlas);
    intro->Exited.Hook(this, &MainMenu::IntroExited);
    engine::Scene* introScene = IntroMenu::scene(intro);
    director.PushScene(introScene);
    introScene->Release();
}

void MainMenu::IntroExited(IntroMenu*)
{
    engine::Scene* game = OrvaneMain::scene(0, LevelChapter::PlayRoom);
    // Replacing the intro instead of pushing on top of it leaves the menu's scene directly beneath
    // the game, so leaving the game does not lead back to the intro.
    engine::Director::Shared().ReplaceScene(game);
    game->Release();
}

void MainMenu::KeyBackClicked(KeypadManager*)
{
    Log(quitDialog->GetVisible() ? "exitMenu is visible" : "exitMenu is hidden");
    if (frontMenu->GetVisible())
    {
        Log("MainMenu::KeyBackClicked");
        ShowQuitDialog(!quitDialog->GetVisible());
    }
    else if (levelSelector->GetVisible())
    {
        LevelSelectorBackClicked(nullptr);
    }
    else
    {
        // Reached from the chapter and credits pages. The chapter page may have left the wallpaper
        // strip elsewhere, and the title page needs its starting position.
        wallpapers->SetPosition(engine::Point(-screenSize.width, 0));
        BackWasClicked(nullptr);
    }
}

void MainMenu::ExitMenuCancelled(DialogBox*)
{
    ShowQuitDialog(false);
    Log("MainMenu::ExitMenuCancelled");
}

void MainMenu::ExitMenuExited(DialogBox*)
{
    // The dialog hid itself: the title page answers again even if the host keeps the game.
    frontMenu->quitDialogShown = false;
    HostActivity::Installed().invokeQuit();
}

/*
 * Plays the picture story from one clock: Update adds up elapsed and derives the music volume, the
 * page, the slide and the size of the third picture from it. The pictures stand side by side in a
 * strip one screen apart, and MoveIntro shifts the whole strip. A tap or the end of the timeline
 * leads to Exit, whose fader ends in FaderComplete, and that raises Exited.
 */
#include "FrontEnd/IntroMenu.h"

#include "Core/TransitionHelper.h"
#include "Presentation/GraphicsDevice.h"
#include "Presentation/Gui/Fader.h"
#include "Presentation/Gui/GuiRenderer.h"
#include "Presentation/Gui/GuiSystem.h"
#include "Presentation/Gui/TextureControl.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cmath>

using namespace Orvane;

namespace
{

// Progress of t from a to b, held to 0..1.
float Progress(float t, float a, float b)
{
    // The ends must differ, as b - a is the divisor. Progress(7.5, 7.4, 7.7) is 0.1 / 0.3, about
    // 0.33.
    return std::min(std::max((t - a) / (b - a), 0.0f), 1.0f);
}

} // namespace

IntroMenu::IntroMenu(Rendering::Texture*)
{
    // Textures nobody uses any more are dropped first, to make room before the intro loads its
    // atlas and pictures.
    engine::TextureCache::Shared().RemoveUnusedTextures();
    SetTouchEnabled(true);
    screenSize = engine::Director::Shared().WinSize();
    ScheduleUpdate([this](float dt) { Update(dt); });
    device = new Rendering::GraphicsDevice();
    AddChild(device);
    Rendering::Texture* atlas = Rendering::Texture::CreateAtlas(
        device, "MenuAtlas1.png", "MenuAtlas1_1024.png", "MenuTextureCoords.xml", 0, false, true);
    textureManager = std::make_unique<Rendering::TextureManager>();
    textureManager->AddTexture("Atlas", atlas);
    guiRenderer = std::make_unique<Rendering::GuiRenderer>(textureManager.get());
    root = std::make_unique<Gui::GuiSystem>();
    guiRenderer->AddRenderable(root.get());
    InitIntro();
    FadeIn();
}

IntroMenu::~IntroMenu()
{
    // The renderer holds plain pointers to the GUI root and the texture manager, so it goes before
    // both. The last cleanup waits until the intro has let go of its textures.
    guiRenderer.reset();
    root.reset();
    textureManager.reset();
    device->Release();
    engine::TextureCache::Shared().RemoveUnusedTextures();
}

engine::Scene* IntroMenu::scene(IntroMenu* intro)
{
    engine::Scene* scene = engine::Scene::Create();
    scene->AddChild(intro);
    intro->Release();
    return scene;
}

void IntroMenu::InitIntro()
{
    const float W = screenSize.width;
    const float H = screenSize.height;
    const char* const files[] = {"intro1.png", "intro2.png", "intro3.png", "intro4.png"};
    for (int i = 0; i < 4; ++i)
    {
        CreateImage(engine::Point((i + 0.5f) * W, H / 2), screenSize, files[i]);
    }
}

void IntroMenu::CreateImage(engine::Point position, engine::Size size, const std::string& file)
{
    auto* control = new Gui::TextureControl(position, size);
    control->SetZOrder(-1000);
    control->SetAnchor(engine::Point(0.5f, 0.5f));
    control->SetParent(root.get());
    // The size is read before the push below, so just pictures 0 and 1 load at once, the same pair
    // ShowImagesAround(0) would pick.
    if (images.size() < 2)
    {
        control->SetTexture(file);
    }
    images.push_back(Image{control, position, size, file});
}

Gui::Fader* IntroMenu::MakeFader()
{
    auto* fader = new Gui::Fader(root.get(), engine::Point(),
                                 engine::Size(1.2f * screenSize.width, 1.2f * screenSize.height));
    fader->SetDesign("rect");
    return fader;
}

void IntroMenu::FadeIn()
{
    Gui::Fader* fader = MakeFader();
    fader->FadeCompleted.Hook(this, &IntroMenu::FadeInComplete);
    fader->FadeIn(0.3f);
}

void IntroMenu::FadeInComplete(Gui::Fader*) {}

void IntroMenu::Exit()
{
    // Update calls this on every frame after Duration, and each tap calls it too; without the
    // guard each call would start another fader and Exited would be raised again.
    if (exiting)
    {
        return;
    }
    exiting = true;
    exitFader = MakeFader();
    exitFader->FadeCompleted.Hook(this, &IntroMenu::FaderComplete);
    exitFader->FadeOut(0.3f);
}

void IntroMenu::FaderComplete(Gui::Fader*)
{
    // The fader deletes itself when this returns.
    exitFader = nullptr;
    // The music stops before the event, since a handler of Exited may replace the scene that holds
    // this intro.
    audio.StopMusic();
    Exited.Invoke(this);
}

float IntroMenu::MusicVolume() const
{
    const float t = elapsed;
    if (exiting && t <= Duration)
    {
        // Skipped: down with the fade; a finished fade leaves silence.
        return exitFader != nullptr ? 1.0f - std::min(exitFader->GetProgress(), 1.0f) : 0.0f;
    }
    // Rises from silence over the first 0.1 s: at 0.05 s the volume is 0.5.
    if (t < 0.1f)
    {
        return t / 0.1f;
    }
    if (t > Duration)
    {
        return 1.0f - Progress(t, Duration, Duration + 0.38f);
    }
    return 1.0f;
}

void IntroMenu::Update(float dt)
{
    // Started on the first frame and not in the constructor, so the music and elapsed begin
    // together.
    if (!musicStarted)
    {
        musicStarted = true;
        audio.PlayMusic("introMusic.ogg", false);
    }
    Audio::AudioEngine::Update(dt);
    root->Update(dt);
    root->InvokeRefresh();

    elapsed += dt;
    const float t = elapsed;
    if (t > Duration)
    {
        Exit();
    }
    audio.SetMusicVolume(MusicVolume());

    // Each slide moves from the current page to the next; once its time is over the page steps up
    // and slide returns to 0. Both describe the same strip position, page 0 with slide 1 and page
    // 1 with slide 0, so nothing jumps at the change.
    const int before = page;
    if (t >= 4.6f && t < 7.4f)
    {
        slide = Progress(t, 4.6f, 4.9f);
        if (t > 4.9f)
        {
            page = 1;
            slide = 0.0f;
        }
    }
    else if (t >= 7.4f && t < 8.7f)
    {
        slide = Progress(t, 7.4f, 7.7f);
        if (t > 7.7f)
        {
            page = 2;
            slide = 0.0f;
        }
    }
    else if (t >= 8.85f)
    {
        slide = Progress(t, 8.85f, 8.95f);
        if (t > 8.95f)
        {
            page = 3;
            slide = 0.0f;
        }
    }
    if (page != before)
    {
        ShowImagesAround(page);
    }

    // The third picture grows along a quarter sine wave, from 0.6 of the screen at 7.5 s to 1.1 at
    // 7.9 s, quickly at first and then slower.
    const float grow = 0.6f + 0.5f * std::sin(Progress(t, 7.5f, 7.9f) * 3.14159265f / 2);
    images[2].control->SetSize(engine::Size(screenSize.width * grow, screenSize.height * grow));

    slide = Utils::TransitionHelper::HermiteInterpolate(slide, 0, 1, 0, 0, 0, 0);
    MoveIntro((page + slide) * screenSize.width);
}

void IntroMenu::ShowImagesAround(int shown)
{
    for (int i = 0; i < static_cast<int>(images.size()); ++i)
    {
        const bool holds = i == shown || i == shown + 1;
        images[i].control->SetTexture(holds ? images[i].fileName : std::string());
    }
}

// Positions come from the stored base and not from the last frame, so no error builds up. With W
// the screen width, picture 1 has its centre at 1.5 W, and x = W brings it to 0.5 W, the middle of
// the screen.
void IntroMenu::MoveIntro(float x)
{
    for (const Image& image : images)
    {
        image.control->SetPosition(engine::Point(image.basePosition.x - x, image.basePosition.y));
    }
}

void IntroMenu::TouchesBegan(const engine::TouchSet& touches)
{
    Exit();
    root->InputBegan(touches);
}

void IntroMenu::TouchesEnded(const engine::TouchSet& touches)
{
    root->InputEnded(touches);
}

void IntroMenu::TouchesCancelled(const engine::TouchSet& touches)
{
    root->InputCancelled(touches);
}

/*
 * Lists the sound files found in the asset folders as a grid of tappable labels and plays the one
 * that is tapped. The constructor scans the folders, builds the GUI and starts the music;
 * afterwards Update and the touch methods only pass frames and touches on to the GUI root, which
 * raises the clicks. The vectors sounds and labels run in parallel, and SoundClicked depends on
 * equal indexes.
 */
#include "FrontEnd/TestSoundEngine.h"

#include "Presentation/GraphicsDevice.h"
#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/GuiRenderer.h"
#include "Presentation/Gui/GuiSystem.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/base/Files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

using namespace Orvane;

engine::Scene* TestSoundEngine::scene()
{
    engine::Scene* scene = engine::Scene::Create();
    auto* screen = new TestSoundEngine();
    scene->AddChild(screen);
    screen->Release();
    return scene;
}

std::vector<std::string> TestSoundEngine::SoundFiles()
{
    // The set sorts the names and merges a file that occurs in several folders into one entry.
    std::set<std::string> names;
    for (const std::string& folder : engine::Files::AssetRoots())
    {
        std::error_code error;
        // With the error code, a folder that cannot be opened yields an empty range instead of an
        // exception. Subfolders are not searched, and the extension must be lower case.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        {
            if (entry.is_regular_file(error) && entry.path().extension() == ".ogg")
            {
                names.insert(entry.path().filename().string());
            }
        }
    }
    return std::vector<std::string>(names.begin(), names.end());
}

TestSoundEngine::TestSoundEngine() : sounds(SoundFiles()), font(std::make_unique<Gui::GuiFont>())
{
    SetTouchEnabled(true);
    ScheduleUpdate([this](float dt) { Update(dt); });
    const engine::Size screen = engine::Director::Shared().WinSize();
    device = new Rendering::GraphicsDevice();
    AddChild(device);
    textureManager = std::make_unique<Rendering::TextureManager>();
    textureManager->AddTexture(
        "Atlas", Rendering::Texture::CreateAtlas(device, "MenuAtlas1.png", "MenuAtlas1_1024.png",
                                                 "MenuTextureCoords.xml", 0, false, true));
    guiRenderer = std::make_unique<Rendering::GuiRenderer>(textureManager.get());
    root = std::make_unique<Gui::GuiSystem>();
    guiRenderer->AddRenderable(root.get());
    font->loadFromXML("Font.xml");

    // Columns of names filling the screen from the top left.
    const int rows = std::max(1, static_cast<int>(std::ceil(std::sqrt(sounds.size() * 2.0))));
    const int columns = std::max(1, static_cast<int>((sounds.size() + rows - 1) / rows));
    const engine::Size cell(screen.width / columns, screen.height / rows);
    for (std::size_t i = 0; i < sounds.size(); ++i)
    {
        const int column = static_cast<int>(i) / rows;
        const int row = static_cast<int>(i) % rows;
        auto* label = new Gui::Label(
            engine::Point(column * cell.width, screen.height - (row + 1) * cell.height), cell);
        label->SetDesign("Font");
        label->SetFont(font.get());
        label->SetFontSize(0.8f * cell.height);
        label->SetText(sounds[i]);
        label->Click.Hook(this, &TestSoundEngine::SoundClicked);
        label->SetParent(root.get());
        labels.push_back(label);
    }
    audio.PlayMusic("ingame.ogg", true);
}

TestSoundEngine::~TestSoundEngine()
{
    guiRenderer.reset();
    // The labels use the font by plain pointer, so they go here, before the font member is
    // destroyed after this body.
    root.reset();
    textureManager.reset();
    audio.StopMusic();
    device->Release();
}

void TestSoundEngine::Update(float dt)
{
    Audio::AudioEngine::Update(dt);
    root->Update(dt);
    root->InvokeRefresh();
}

void TestSoundEngine::TouchesBegan(const engine::TouchSet& touches)
{
    root->InputBegan(touches);
}

void TestSoundEngine::TouchesEnded(const engine::TouchSet& touches)
{
    root->InputEnded(touches);
}

void TestSoundEngine::TouchesCancelled(const engine::TouchSet& touches)
{
    root->InputCancelled(touches);
}

void TestSoundEngine::SoundClicked(Gui::ControlEvent* e)
{
    // A sender that is not among the labels is ignored; otherwise its position is also the index
    // of its file name.
    const auto found = std::find(labels.begin(), labels.end(), e->sender);
    if (found != labels.end())
    {
        lastPlayed = audio.PlaySound(sounds[found - labels.begin()].c_str());
    }
}

#pragma once

// The front end as the launch runs it: the real main menu scene on the director (1024 x 768,
// null backend), the game's three chapters made from level lists written into a fresh asset
// folder searched before the build's assets (so the menu finds its atlas, pictures and sounds),
// progress in a real store in a fresh folder, and a host that records what it is asked.

#include "Core/IUserDefaults.h"
#include "FrontEnd/HostActivity.h"
#include "FrontEnd/MainMenu.h"
#include "GameScreen/OrvaneMain.h"
#include "Presentation/Gui/DialogBox.h"
#include "Simulation/Progress/EngineUserDefaults.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/PlayerData.h"
#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Scene.h"
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"

#include "RecordingHost.h"
#include "gamescreen/GameScreenScene.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class MainMenuScene : public ::testing::Test
{
protected:
    static constexpr float W = 1024.0f;
    static constexpr float H = 768.0f;

    MainMenuScene()
    {
        engine::Files::SetAssetRoots({});
        std::vector<std::string> roots = engine::Files::AssetRoots();
        roots.insert(roots.begin(), assets.path);
        engine::Files::SetAssetRoots(roots);
        store = std::make_unique<engine::UserDefaults>(data.path);
        progress = std::make_unique<Orvane::EngineUserDefaults>(*store);
        Orvane::IUserDefaults::SetInstance(progress.get());
        Orvane::HostActivity::Install(&host);

        WriteChapter("Levels_Playroom.txt", "playroom", 3);
        WriteChapter("Levels_Livingroom.txt", "livingroom", 2);
        WriteChapter("Levels_Kitchen.txt", "kitchen", 2);
        // The profile lets go of the records a launch before this one left it following, which
        // the new chapters replace.
        Orvane::PlayerData::Instance()->HookToLevels(nullptr);
        Orvane::LevelManager::Instance()->AddGameChapters();
        Orvane::PlayerData::Instance()->HookToLevels(Orvane::LevelManager::Instance());

        engine::Director& director = engine::Director::Shared();
        director.Reset();
        director.SetFrameSize(engine::Size(W, H));
        engine::Scene* scene = MainMenu::scene();
        menu = static_cast<MainMenu*>(scene->Children().front());
        director.RunWithScene(scene);
        scene->Release();
    }

    ~MainMenuScene() override
    {
        engine::Director::Shared().Reset();
        // The game screen's statics for the menu outlive both: back to what a launch has, since a
        // test may set them in the game screen's place.
        Orvane::OrvaneMain::FinishedLastLevel = false;
        Orvane::OrvaneMain::FinishedLastChapter = Orvane::LevelChapter::PlayRoom;
        Orvane::PlayerData::Instance()->HookToLevels(nullptr);
        Orvane::HostActivity::Install(nullptr);
        Orvane::IUserDefaults::SetInstance(nullptr);
        engine::Files::SetAssetRoots({});
    }

    void WriteChapter(const std::string& list, const std::string& stem, int count) const
    {
        std::string text;
        for (int i = 0; i < count; ++i)
        {
            const std::string name = "levels/" + stem + std::to_string(i) + ".xml";
            assets.Write(name, LevelText(RoomLines()));
            text += name + "\n";
        }
        assets.Write(list, text);
    }

    void Frame(float dt = 1.0f / 60.0f) { engine::Director::Shared().MainLoop(dt); }
    void Frames(float seconds, float dt = 1.0f / 60.0f)
    {
        for (float t = 0.0f; t < seconds; t += dt)
        {
            Frame(dt);
        }
    }
    // Ends the logo and the fade-in that follows it.
    void PastLogo()
    {
        engine::Director::Shared().InjectTouchBegan(5, engine::Point(10, 10));
        engine::Director::Shared().InjectTouchEnded(5, engine::Point(10, 10));
        Frames(0.5f);
    }
    void BackKey()
    {
        engine::Director::Shared().InjectKey(engine::KeypadDispatcher::Key::Back);
        Frame(0.0f);
    }

    // The scene the director shows and its one layer.
    static engine::Node* RunningLayer()
    {
        engine::Scene* running = engine::Director::Shared().RunningScene();
        return running != nullptr && !running->Children().empty() ? running->Children().front()
                                                                  : nullptr;
    }

    TempFolder assets;
    TempFolder data;
    std::unique_ptr<engine::UserDefaults> store;
    std::unique_ptr<Orvane::EngineUserDefaults> progress;
    RecordingHost host;
    MainMenu* menu = nullptr;
};

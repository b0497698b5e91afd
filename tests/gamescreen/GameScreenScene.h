#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Core/IUserDefaults.h"
#include "GameScreen/OrvaneMain.h"
#include "Simulation/Progress/EngineUserDefaults.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/PlayerData.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"
#include "support/TempFolder.h"

// One object of a test room, in the level file's designer pixels (15 to a world unit).
inline std::string BlockLine(int x, int y, int w, int h, const char* type, bool isStatic = false,
                             const char* shape = "20x20")
{
    std::ostringstream line;
    line << "  <Block position=\"" << x << "," << y << "\" size=\"" << w << "," << h << "\" type=\""
         << type << "\" shape=\"" << shape << "\"" << (isStatic ? " static=\"true\"" : "")
         << "/>\n";
    return line.str();
}

inline std::string ToyLine(int x, int y, const char* type = "duck", bool isStatic = false)
{
    std::ostringstream line;
    line << "  <Toy position=\"" << x << "," << y << "\" size=\"40,40\" type=\"" << type << "\""
         << (isStatic ? " static=\"true\"" : "") << "/>\n";
    return line.str();
}

// A level file of the given shots and start, holding the objects' lines.
inline std::string LevelText(const std::string& objects, int shots = 3,
                             const char* start = "150,120", const char* name = "Test Room")
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Level name=\"") + name +
           "\" shots=\"" + std::to_string(shots) +
           "\" pointsFor2Stars=\"15000\" pointsFor3Stars=\"25000\" startPosition=\"" + start +
           "\">\n" + objects + "</Level>\n";
}

// A floor 80 world units wide with two walls: the room every test level stands in.
inline std::string RoomLines()
{
    return BlockLine(600, 15, 1200, 30, "earth", true) +
           BlockLine(15, 400, 30, 800, "earth", true) +
           BlockLine(1185, 400, 30, 800, "earth", true);
}

// The game's run for one test: a fresh asset folder (level files and lists written by the test)
// as the only asset root, the game's store over a real engine store in a fresh data folder, the
// three chapters made from the lists, and the real director on a 1024 x 768 window with the null
// backend. Game screens are run as the director's scene, so frames tick, draw into the render
// list and are torn down by the engine's release of the popped scene.
class GameScreenScene : public ::testing::Test
{
protected:
    GameScreenScene()
    {
        debugWas = engine::Log::IsDebugEnabled();
        engine::Log::SetDebugEnabled(false);
        engine::Director::Shared().Reset();
        engine::Director::Shared().SetFrameSize(engine::Size(1024.0f, 768.0f));
        engine::Files::SetAssetRoots({assets.path});
        OpenStore();
    }

    ~GameScreenScene() override
    {
        engine::Director::Shared().Reset();
        Orvane::IUserDefaults::SetInstance(nullptr);
        engine::Files::SetAssetRoots({});
        engine::Log::SetDebugEnabled(debugWas);
    }

    // Opens the store again as a new process would, after writing what is pending.
    void OpenStore()
    {
        if (store)
        {
            ASSERT_TRUE(store->Flush());
        }
        Orvane::IUserDefaults::SetInstance(nullptr);
        game.reset();
        store = std::make_unique<engine::UserDefaults>(data.path);
        game = std::make_unique<Orvane::EngineUserDefaults>(*store);
        Orvane::IUserDefaults::SetInstance(game.get());
    }

    // Writes the level files under "levels/" and lists them, in order, as the chapter's levels.
    void WriteChapter(Orvane::LevelChapter::ChapterName chapter,
                      const std::vector<std::pair<std::string, std::string>>& levels)
    {
        static const char* const lists[] = {"Levels_Playroom.txt", "Levels_Livingroom.txt",
                                            "Levels_Kitchen.txt"};
        std::string list;
        for (const auto& level : levels)
        {
            assets.Write("levels/" + level.first, level.second);
            list += "levels/" + level.first + "\n";
        }
        assets.Write(lists[chapter], list);
    }

    // The chapters read from the lists written, with the progress in the store.
    void MakeChapters() { Orvane::LevelManager::Instance()->AddGameChapters(); }

    // Runs a new game screen as the director's only scene.
    Orvane::OrvaneMain* Open(int levelIndex, Orvane::LevelChapter::ChapterName chapter)
    {
        engine::Scene* scene = Orvane::OrvaneMain::scene(levelIndex, chapter);
        engine::Director::Shared().RunWithScene(scene);
        screen = static_cast<Orvane::OrvaneMain*>(scene->Children().front());
        // The director holds the scene from here on.
        scene->Release();
        return screen;
    }

    // Pops the game screen; the engine releases the scene, which destroys the screen.
    void Close()
    {
        engine::Director::Shared().PopScene();
        screen = nullptr;
    }

    void Frames(int count, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < count; ++i)
        {
            engine::Director::Shared().MainLoop(dt);
        }
    }

    TempFolder assets;
    TempFolder data;
    std::unique_ptr<engine::UserDefaults> store;
    std::unique_ptr<Orvane::EngineUserDefaults> game;
    Orvane::OrvaneMain* screen = nullptr;
    bool debugWas = true;
};

#pragma once

// A running engine scene wired as the front end wires its own (see GuiScene): the game's
// generated menu atlas under "Atlas", a GUI root shown through a GUI renderer whose first child
// stands for the wallpaper strip at (-W, 0), and a layer that forwards touches to the root and
// runs its update and refresh every frame. The window is 1280 x 720, so the
// width scale (1.25) and the height scale (0.9375) differ.
//
// Progress is real: level lists and level files in a fresh asset folder searched before the
// build's assets, the stars stored in a real user-defaults store in a fresh folder, and the
// game's chapters made in the process-wide LevelManager and summed by the profile, as the
// launch does. Touches are given in GUI coordinates (origin bottom-left).

#include "Core/IUserDefaults.h"
#include "Presentation/Gui/Control.h"
#include "Simulation/Progress/EngineUserDefaults.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/PlayerData.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"

#include "support/TempFolder.h"
#include "support/gui/GuiScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

class FrontEndScene : public GuiScene
{
public:
    static constexpr float Width = 1280.0f;
    static constexpr float Height = 720.0f;
    static constexpr float S = Width / 1024.0f;
    static constexpr float SH = Height / 768.0f;

    FrontEndScene() : GuiScene(engine::Size(Width, Height))
    {
        engine::Log::SetDebugEnabled(false);
        engine::Files::SetAssetRoots({});
        std::vector<std::string> roots = engine::Files::AssetRoots();
        roots.insert(roots.begin(), assets.path);
        engine::Files::SetAssetRoots(roots);
        store = std::make_unique<engine::UserDefaults>(data.path);
        progress = std::make_unique<Orvane::EngineUserDefaults>(*store);
        Orvane::IUserDefaults::SetInstance(progress.get());

        textures->AddTexture("Atlas", Orvane::Rendering::Texture::CreateAtlas(
                                          device, "MenuAtlas1.png", "MenuAtlas1_1024.png",
                                          "MenuTextureCoords.xml", 0, false, true));
        auto gui = std::make_unique<Orvane::Gui::GuiSystem>();
        strip = new Orvane::Gui::Control(gui.get(), engine::Point(-Width, 0), engine::Size());
        Forward(Show(std::move(gui)));
    }

    ~FrontEndScene()
    {
        Close();
        Orvane::PlayerData::Instance()->HookToLevels(nullptr);
        Orvane::PlayerData::Instance()->SetTotalStars(0);
        Orvane::IUserDefaults::SetInstance(nullptr);
        engine::Files::SetAssetRoots({});
        engine::Log::SetDebugEnabled(debugLog);
    }

    // Writes a chapter's level list with `count` level files named <stem>0.xml, <stem>1.xml...
    void WriteChapter(const std::string& list, const std::string& stem, int count) const
    {
        std::string text;
        for (int i = 0; i < count; ++i)
        {
            const std::string name = LevelFile(stem, i);
            assets.Write(name, "<Level/>");
            text += name + "\n";
        }
        assets.Write(list, text);
    }

    static std::string LevelFile(const std::string& stem, int i)
    {
        return "levels/" + stem + std::to_string(i) + ".xml";
    }

    // Stores a level's best stars as a finished level leaves them.
    void StoreStars(const std::string& stem, int i, int stars)
    {
        store->SetInt("levels/" + stem + std::to_string(i) + "Stars", stars);
    }

    void StoreUnlocked(const std::string& stem, int i)
    {
        store->SetBool("levels/" + stem + std::to_string(i) + "Unlocked", true);
    }

    // The launch: the three chapters filled from their lists, the profile summing their stars.
    void Launch()
    {
        // The profile lets go of the records a launch before this one left it following, which
        // the new chapters replace.
        Orvane::PlayerData::Instance()->HookToLevels(nullptr);
        Orvane::LevelManager::Instance()->AddGameChapters();
        Orvane::PlayerData::Instance()->HookToLevels(Orvane::LevelManager::Instance());
    }

    static Orvane::LevelChapter* Chapter(Orvane::LevelChapter::ChapterName name)
    {
        return Orvane::LevelManager::Instance()->GetChapter(name);
    }

    // A slow drag: the finger moves, is held for half a second, then lifts where it is.
    void Drag(engine::Point from, engine::Point to)
    {
        Press(0, from);
        Frame();
        Move(0, to);
        Frames(30);
        Release(0, to);
    }
    // A flick: the finger covers `to - from` in two frames and lifts further on.
    void Flick(engine::Point from, engine::Point to)
    {
        Press(0, from);
        Frame();
        Move(0, from + (to - from) * 0.5f);
        Frame();
        Release(0, to);
    }

    // The centre of a control in GUI coordinates (its anchor is taken into account).
    static engine::Point CentreOf(const Orvane::Gui::Control* c)
    {
        const engine::Point p = c->GetGlobalPosition();
        const engine::Size s = c->GetSize();
        const engine::Point a = c->GetAnchor();
        return engine::Point(p.x + s.width * (0.5f - a.x), p.y + s.height * (0.5f - a.y));
    }

    bool debugLog = engine::Log::IsDebugEnabled();
    // The quads of the last frame whose corners span the box (within a point).
    static int QuadsSpanning(engine::Point lowerLeft, engine::Point upperRight)
    {
        int count = 0;
        for (const engine::RenderGroup& group :
             engine::Director::Shared().LastRenderList().Groups())
        {
            for (const engine::Quad& quad : group.quads)
            {
                engine::Point low = group.ViewCorner(quad, 0);
                engine::Point high = low;
                for (int i = 1; i < 4; ++i)
                {
                    const engine::Point c = group.ViewCorner(quad, i);
                    low = engine::Point(std::min(low.x, c.x), std::min(low.y, c.y));
                    high = engine::Point(std::max(high.x, c.x), std::max(high.y, c.y));
                }
                if (std::fabs(low.x - lowerLeft.x) < 1 && std::fabs(low.y - lowerLeft.y) < 1 &&
                    std::fabs(high.x - upperRight.x) < 1 && std::fabs(high.y - upperRight.y) < 1)
                {
                    ++count;
                }
            }
        }
        return count;
    }

    static std::size_t QuadCount()
    {
        return engine::Director::Shared().LastRenderList().QuadCount();
    }

    TempFolder assets;
    TempFolder data;
    std::unique_ptr<engine::UserDefaults> store;
    std::unique_ptr<Orvane::EngineUserDefaults> progress;
    Orvane::Gui::Control* strip = nullptr;
};

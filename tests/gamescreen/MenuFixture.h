#pragma once

// A running GUI scene with one of the in-game menu panels under its root, a real level read
// from a level file in the scene's asset folder, and the game state playing it. Taps and
// frames go through the engine's director as on a device.

#include "Presentation/Gui/Control.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Rules/GameStats.h"

#include "HudScene.h"

#include <memory>
#include <string>

class MenuFixture
{
public:
    MenuFixture()
    {
        gui.assets.Write("level.xml",
                         "<Level name=\"Stacked SHELVES\" shots=\"3\" pointsFor2Stars=\"12500\" "
                         "pointsFor3Stars=\"20000\" startPosition=\"100,46\"/>");
        level = std::make_unique<Orvane::Level>("level.xml");
        level->SetLevelNo(4);
        stats.Reset(3, nullptr, level.get());
        root = gui.Show();
    }

    // Where a control's centre is, in GUI coordinates.
    static engine::Point Centre(const Orvane::Gui::Control* c)
    {
        const engine::Point p = c->GetGlobalPosition();
        return engine::Point(p.x + c->GetSize().width / 2.0f, p.y + c->GetSize().height / 2.0f);
    }

    HudScene gui;
    std::unique_ptr<Orvane::Level> level;
    Orvane::GameStats stats;
    Orvane::Gui::Control* root = nullptr;
};

// Counts the raises of a menu's events.
struct Raised
{
    void Resume(Orvane::Gui::Control*) { seen.push_back("Resume"); }
    void Retry(Orvane::Gui::Control*) { seen.push_back("Retry"); }
    void Tips(Orvane::Gui::Control*) { seen.push_back("Tips"); }
    void Quit(Orvane::Gui::Control*) { seen.push_back("Quit"); }
    void Next(Orvane::Gui::Control*) { seen.push_back("NextLevel"); }
    std::vector<std::string> seen;
};

#pragma once

#include <string>

#include "Core/Event.h"

namespace Orvane
{

class Fish;
class GameStats;
class HelpArrowManager;
class Level;
namespace Gui
{
class Control;
}

// The base of the tutorial's scripts: a script watches the game's events while its level is
// played, points help arrows at objects and asks for tips by name. Init hands it what it watches
// (none of it owned) and calls Initialized, where a script hooks its events and places its first
// arrows; Destroy calls Destroyed, where it unhooks everything it still holds. After Destroy a
// script touches none of the objects it was given.
class HelpLevel
{
public:
    HelpLevel() = default;
    HelpLevel(const HelpLevel&) = delete;
    HelpLevel& operator=(const HelpLevel&) = delete;
    virtual ~HelpLevel() = default;

    // Raised with a tip's name when the tip is to be shown at once.
    Events::Event<std::string> TipRequested;

    // Stores the objects to watch, then calls Initialized. The text parent is the control under
    // which script texts would go.
    virtual void Init(Fish* fish, GameStats* gameStats, HelpArrowManager* arrowManager,
                      Level* level, Gui::Control* textParent);
    // Calls Destroyed.
    virtual void Destroy();
    // Called every frame while the level runs; nothing here.
    virtual void Update(float dt);

protected:
    virtual void Initialized() {}
    virtual void Destroyed() {}

    // Makes the named tip the tip viewer's current one; when showNow, also raises TipRequested
    // so the viewer opens.
    void RequestTip(const std::string& name, bool showNow);

    Fish* fish = nullptr;
    GameStats* gameStats = nullptr;
    HelpArrowManager* arrowManager = nullptr;
    Level* level = nullptr;
    Gui::Control* textParent = nullptr;
};

} // namespace Orvane

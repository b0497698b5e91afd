#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Event.h"
#include "Simulation/Progress/LevelChapter.h"

namespace Orvane
{

class Fish;
class GameStats;
class HelpArrowManager;
class HelpLevel;
class Level;
namespace Gui
{
class Control;
}

// Runs the tutorial: chooses the scripts of the level being loaded from the game's fixed table
// (by chapter, level index and whether the load is a restart), owns and updates them, and passes
// on the tips they want shown at once. The game screen resets it before the level it watches is
// deleted.
class HelpManager
{
public:
    HelpManager() = default;
    HelpManager(const HelpManager&) = delete;
    HelpManager& operator=(const HelpManager&) = delete;
    // Destroys and deletes the current scripts, which unhook from the fish, the game state and
    // the level's objects: those must still exist.
    ~HelpManager();

    // Raised with the name of a tip a script wants shown now.
    Events::Event<std::string> TipRequested;

    // Stores what every script watches (none of it owned); called once by the game screen.
    void Init(Fish* fish, GameStats* gameStats, HelpArrowManager* arrowManager,
              Gui::Control* textParent);
    // Removes every arrow, then destroys and deletes the current scripts. The level index is
    // not used.
    void Reset(int levelIndex);
    // Starts the scripts of the level at the 0-based index in its chapter. Without the objects
    // of Init or a level nothing is started.
    void InitFromLevel(Level* level, int levelIndex, LevelChapter::ChapterName chapter,
                       bool restart);
    // Destroys, unhooks and deletes the current scripts, then starts the new ones in order on
    // the level.
    void SetCurrentLevel(std::vector<std::unique_ptr<HelpLevel>> scripts, Level* level);
    // Passes a tip name on through TipRequested.
    void RequestTip(std::string* name);
    // Updates every current script in order.
    void Update(float dt);

    // The current scripts in order.
    std::vector<HelpLevel*> GetScripts() const;

private:
    Gui::Control* textParent = nullptr;
    Fish* fish = nullptr;
    GameStats* gameStats = nullptr;
    HelpArrowManager* arrowManager = nullptr;
    std::vector<std::unique_ptr<HelpLevel>> scripts;
};

} // namespace Orvane

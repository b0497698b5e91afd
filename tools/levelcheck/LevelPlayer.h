#pragma once

#include <string>
#include <vector>

#include <box2d/b2_math.h>

#include "Simulation/Objects/Fish.h"
#include "Simulation/Play/LevelInPlay.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/HelpLevel.h"
#include "Simulation/World/Simulation.h"

namespace LevelCheck
{

// Plays one level headless through the game's own level in play: the same loading, frame step
// and reactions to shots, rests, deaths and pick-ups, at a fixed 60 frames per second and
// without camera, menus or drawing. The fish starts at the level's start position with its
// physics on (the tutorial hand's drop is left out). Shots go through the fish's own pull: a
// touch on the fish, the finger held at fish position - aim, then released.
class LevelPlayer
{
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    enum Outcome
    {
        Playing,
        Won,
        Lost
    };

    LevelPlayer() = default;

    LevelPlayer(const LevelPlayer&) = delete;
    LevelPlayer& operator=(const LevelPlayer&) = delete;

    // Loads the level file (an asset name) as the level of the index in the chapter, with the
    // chapter's tutorial scripts.
    void Load(const std::string& fileName, int levelIndex,
              Orvane::LevelChapter::ChapterName chapter);

    // One frame of the game screen.
    void Frame();
    void Frames(int count);
    // Frames until the fish lies still and the scene has stopped moving, at most the given
    // simulated seconds of frames; true when it settled in time.
    bool Settle(float maxSeconds);

    // Whether a pull may start now: a tail is left, the level is running and the fish rests.
    bool CanShoot() const;
    // The touch on the fish, held for holdSeconds at fish position - aim, then let go. True
    // when a shot was fired.
    bool Shoot(const b2Vec2& aim, float holdSeconds);
    // A quick tap on the fish: it pokes what lies within its reach.
    void Tap();
    // Something pokeable lies within the fish's reach.
    bool CanPoke();
    // Whether the fish accepts a pull at all (a tutorial may forbid it until the first tap).
    bool PullingAllowed();

    Outcome GetOutcome() const;
    Orvane::GameStats& Stats() { return *play.GetGameStats(); }
    Orvane::Fish& GetFish() { return *play.GetFish(); }
    Orvane::Level* GetLevel() const { return play.GetLevel(); }
    Orvane::Logic::Simulation& GetSimulation() { return *play.GetSimulation(); }
    Orvane::HelpArrowManager& Arrows() { return *play.GetHelpArrowManager(); }
    // The current tutorial scripts.
    std::vector<Orvane::HelpLevel*> Scripts() { return play.GetHelpManager()->GetScripts(); }
    // The objects still in the room.
    const std::vector<Orvane::Block*>& Blocks() const { return play.GetBlocks(); }
    const std::vector<Orvane::Toy*>& Toys() const { return play.GetToys(); }
    const std::vector<Orvane::PowerUpBlock*>& PickUps() const { return play.GetPickUps(); }
    const std::vector<Orvane::Item*>& Items() const { return play.GetItems(); }
    // The power-ups the fish carries or that still finish their work.
    const std::vector<Orvane::PowerUp*>& PowerUps() const { return play.GetPowerUps(); }
    // Distance from the fish to the nearest bowl's opening.
    float DistanceToBowl() const;
    float SimulatedSeconds() const { return seconds; }

private:
    Orvane::LevelInPlay play;
    float seconds = 0.0f;
};

} // namespace LevelCheck

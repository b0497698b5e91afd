#pragma once

#include <memory>
#include <string>
#include <vector>

#include <box2d/b2_math.h>

#include "Simulation/Objects/Fish.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/HelpArrowManager.h"
#include "Simulation/Tutorial/HelpLevel.h"
#include "Simulation/Tutorial/HelpManager.h"
#include "Simulation/World/Simulation.h"

namespace Orvane
{
class Block;
class FishBowl;
class Item;
class Level;
class PowerUp;
class PowerUpBlock;
class Scorable;
class Toy;
} // namespace Orvane

namespace LevelCheck
{

// Plays one level headless the way the game screen does: the same loading, the same frame step
// (power-ups, pick-ups, fish, the world at 1.4 times real time, the tutorial, blocks and toys,
// then the finish rules) and the same reactions to shots, rests, deaths and pick-ups, at a fixed
// 60 frames per second and without camera, menus or drawing. The fish starts at the level's start
// position with its physics on (the tutorial hand's drop is left out). Shots go through the
// fish's own pull: a touch on the fish, the finger held at fish position - aim, then released.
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

    LevelPlayer();
    ~LevelPlayer();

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
    Orvane::GameStats& Stats() { return stats; }
    Orvane::Fish& GetFish() { return fish; }
    Orvane::Level* GetLevel() const { return level.get(); }
    Orvane::Logic::Simulation& GetSimulation() { return simulation; }
    Orvane::HelpArrowManager& Arrows() { return arrows; }
    // The current tutorial scripts.
    std::vector<Orvane::HelpLevel*> Scripts() const { return help.GetScripts(); }
    // The objects still in the room.
    const std::vector<Orvane::Block*>& Blocks() const { return blocks; }
    const std::vector<Orvane::Toy*>& Toys() const { return toys; }
    const std::vector<Orvane::PowerUpBlock*>& PickUps() const { return pickUps; }
    const std::vector<Orvane::Item*>& Items() const { return items; }
    // The power-ups the fish carries or that still finish their work.
    const std::vector<Orvane::PowerUp*>& PowerUps() const { return powerUps; }
    // Distance from the fish to the nearest bowl's opening.
    float DistanceToBowl() const;
    float SimulatedSeconds() const { return seconds; }

private:
    void Unload();
    void CheckFinishedConditions(float dt);

    void BlockDead(Orvane::Block* block);
    void ToyDead(Orvane::Toy* toy);
    void ItemDead(Orvane::Item* item);
    void PowerUpPickedUp(Orvane::PowerUpBlock* pickUp);
    void ScorableScored(Orvane::Scorable* scorable);
    void FishLyingStill(Orvane::Fish* fish);
    void FishLyingStillChanged(Orvane::Fish* fish);
    void CashOut(Orvane::SlotMachine* machine);
    // The game screen's reactions to a fired shot and to a pull starting.
    void ShotFired();
    void PullStarted();
    void PowerUpAdd(Orvane::PowerUpBlock* pickUp, int type);

    Orvane::Logic::Simulation simulation;
    Orvane::Fish fish;
    Orvane::GameStats stats;
    Orvane::HelpArrowManager arrows;
    Orvane::HelpManager help;
    std::unique_ptr<Orvane::Level> level;
    std::vector<Orvane::Block*> blocks;
    std::vector<Orvane::Toy*> toys;
    std::vector<Orvane::FishBowl*> bowls;
    std::vector<Orvane::PowerUpBlock*> pickUps;
    std::vector<Orvane::Item*> items;
    std::vector<Orvane::PowerUp*> powerUps;
    // Power-ups dropped from the list, deleted when the level is unloaded.
    std::vector<std::unique_ptr<Orvane::PowerUp>> ownedPowerUps;
    Orvane::FishBowl* enteredBowl = nullptr;
    bool turnCompleted = true;
    bool generatingPoints = false;
    bool levelShown = false;
    bool lyingStillSeen = false;
    float timeInWater = 0.0f;
    float seconds = 0.0f;
};

} // namespace LevelCheck

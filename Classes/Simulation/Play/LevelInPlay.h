#pragma once

#include "Core/Event.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Tutorial/HelpArrowManager.h"
#include "Simulation/Tutorial/HelpLevel.h"
#include "Simulation/Tutorial/HelpManager.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <box2d/b2_math.h>

namespace Orvane
{

class Block;
class Fish;
class FishBowl;
class GameStats;
class Item;
class Level;
class LevelInfo;
class PowerUp;
class Scorable;
class SlotMachine;
class Toy;

namespace Logic
{
class Simulation;
}

// One level in play: a loaded level wired into a physics world of its own and into the rules.
// It owns the fish (kept across loads), the game state, the tutorial, the level and the lists of
// its objects still in the room, and the power-ups the fish carries. A load puts every object
// into a new world (the same shot always takes the same course), hooks their deaths, scores and
// pick-ups, sets the fish at its start and resets the game state; Step runs the simulation part
// of a frame in the game's order and, when asked, the finish rules. Whoever draws the level
// follows the objects through the events below: every object that leaves the room (by dying,
// being picked up or at an unload) is announced while it is still in the world.
class LevelInPlay
{
public:
    // A frame of the game: the world runs this much faster than the frame time.
    static constexpr double WorldSpeed = 1.4;

    LevelInPlay();
    // Unloads the level; the fish, the game state and the world go after it.
    ~LevelInPlay();

    LevelInPlay(const LevelInPlay&) = delete;
    LevelInPlay& operator=(const LevelInPlay&) = delete;

    // The tutorial hand brings the fish in on a first entry of any level but the fifth.
    static bool HandBringsFish(int levelIndex, bool restart);

    // Unloads the level held, then loads the level file (an asset name; a missing file gives an
    // empty room) as the level of the index in the chapter, with the chapter's tutorial for a
    // first entry or a restart. The record (may be null) is what the game state reports to.
    // Without the hand the fish is awake and playable at once; with it the fish waits, without
    // physics, for CarryFish and ReleaseFish.
    void Load(const std::string& fileName, int levelIndex, LevelChapter::ChapterName chapter,
              LevelInfo* record, bool restart);
    // Power-ups let go, every object announced and then all out of the world at once (the fish
    // stays, in an emptied world), the queued contacts dropped, the tutorial reset, then the
    // dropped power-ups and the level deleted.
    void Unload();

    // The simulation part of one frame, in the game's order: power-ups, pick-ups, the fish, the
    // world at WorldSpeed times dt, the tutorial, the floor under the fish, blocks and toys, then
    // the finish rules when finishRules is set (the game runs them only in normal play).
    void Step(float dt, bool finishRules);
    // The win and loss rules; once the level is finished they do nothing.
    void CheckFinishedConditions(float dt);
    // Tells the game state once that the level is shown: the fish has come to rest and the one
    // looking (the camera, its intro and any hand done) is on it.
    void UpdateShown(bool lookingAtFish);

    // The hand holds the fish at the point (no physics, no touches, no points), or lets it go.
    void CarryFish(const b2Vec2& at);
    void ReleaseFish();

    // The reactions to the pull: a pull starts, and a pull ended in a shot.
    void PullStarted();
    void ShotFired();
    // Grants a pick-up (or, without one, a power-up with count uses; a negative count keeps the
    // power-up's own).
    void PowerUpAdd(PowerUpBlock* pickUp, PowerUpBlock::PowerUpType type, int count);

    // Raised for each object that leaves the room, just before it leaves the world.
    Events::Event<Block> BlockLeaving;
    Events::Event<Toy> ToyLeaving;
    Events::Event<FishBowl> BowlLeaving;
    Events::Event<PowerUpBlock> PickUpLeaving;
    Events::Event<Item> ItemLeaving;
    // A power-up joins the carried list, or leaves it (its work done, or at an unload).
    Events::Event<PowerUp> PowerUpJoined;
    Events::Event<PowerUp> PowerUpLeaving;
    // The fish entered a bowl; the level is about to be finished (won or lost).
    Events::Event<FishBowl> BowlEntered;
    Events::Event<LevelInPlay> Finishing;

    Logic::Simulation* GetSimulation() const { return simulation.get(); }
    Fish* GetFish() const { return fish.get(); }
    GameStats* GetGameStats() const { return gameStats.get(); }
    Level* GetLevel() const { return level.get(); }
    HelpManager* GetHelpManager() { return &helpManager; }
    HelpArrowManager* GetHelpArrowManager() { return &helpArrowManager; }
    const std::vector<Block*>& GetBlocks() const { return blocks; }
    const std::vector<Toy*>& GetToys() const { return toys; }
    const std::vector<FishBowl*>& GetBowls() const { return bowls; }
    const std::vector<PowerUpBlock*>& GetPickUps() const { return pickUps; }
    const std::vector<Item*>& GetItems() const { return items; }
    const std::vector<PowerUp*>& GetPowerUps() const { return powerUps; }
    // The lists the mulligans change.
    std::vector<PowerUp*>* PowerUpList() { return &powerUps; }
    std::vector<Item*>* ItemList() { return &items; }
    FishBowl* GetEnteredBowl() const { return enteredBowl; }
    bool IsTurnCompleted() const { return turnCompleted; }
    bool IsLevelShown() const { return levelShown; }
    bool IsGeneratingPoints() const { return generatingPoints; }
    // Whether this load waits for the hand to bring the fish.
    bool IsHandBringingFish() const { return handBringsFish; }

private:
    // Makes a new physics world with the fish in it, in place of the one held.
    void RenewSimulation();

    void AllBodiesFeltAsleep(Logic::Simulation* sender);
    void FishLyingStill(Fish* sender);
    void FishLyingStillChanged(Fish* sender);
    void FishHitWaterSurface(Fish* sender);
    void ScorableScored(Scorable* scorable);
    void BlockDead(Block* block);
    void ToyDead(Toy* toy);
    void ItemDead(Item* item);
    void PowerUpPickedUp(PowerUpBlock* pickUp);
    void ComboAchieved(SlotMachine* machine);

    std::unique_ptr<Logic::Simulation> simulation;
    std::unique_ptr<Fish> fish;
    std::unique_ptr<GameStats> gameStats;
    HelpArrowManager helpArrowManager;
    HelpManager helpManager;
    std::unique_ptr<Level> level;
    std::vector<Block*> blocks;
    std::vector<Toy*> toys;
    std::vector<FishBowl*> bowls;
    std::vector<PowerUpBlock*> pickUps;
    std::vector<Item*> items;
    std::vector<PowerUp*> powerUps;
    // Every power-up made since the last unload, carried or not; deleted at the next unload.
    std::vector<std::unique_ptr<PowerUp>> ownedPowerUps;
    FishBowl* enteredBowl = nullptr;
    // The copies a frame walks over (kept, so a frame does not allocate them anew).
    std::vector<PowerUpBlock*> pickUpsNow;
    std::vector<Block*> blocksNow;
    std::vector<Toy*> toysNow;
    // Blocks and toys that died off their lists, so a frame's walk over a copy of a list
    // knows whether it must look an object up before updating it.
    std::size_t blocksAndToysLeft = 0;
    int levelIndex = -1;
    bool turnCompleted = true;
    bool generatingPoints = false;
    bool levelShown = false;
    bool lyingStillSeen = false;
    bool handBringsFish = false;
    float timeInWater = 0.0f;
};

} // namespace Orvane

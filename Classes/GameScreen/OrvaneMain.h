#pragma once

#include "GameScreen/LevelCameraAnimation.h"
#include "GameScreen/LevelZoomer.h"
#include "Presentation/Renderer.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Rules/AchievementManager.h"
#include "Simulation/Rules/MulliganManager.h"
#include "Simulation/Tutorial/HelpArrowManager.h"
#include "Simulation/Tutorial/HelpLevel.h"
#include "Simulation/Tutorial/HelpManager.h"
#include "WorldView/Interface/InterfaceVisualizer.h"
#include "WorldView/Interface/TrajectoryVisualizer.h"
#include "WorldView/Objects/BlockVisualizer.h"
#include "WorldView/Objects/FishBowlVisualizer.h"
#include "WorldView/Objects/FishVisualizer.h"
#include "WorldView/Objects/ItemVisualizer.h"
#include "WorldView/Objects/PowerUpBlockVisualizer.h"
#include "WorldView/Objects/ToyVisualizer.h"
#include "WorldView/PowerUps/PowerUpVisualizer.h"
#include "WorldView/Room/BackgroundVisualizer.h"
#include "WorldView/Tutorial/HandVisualizer.h"
#include "WorldView/Tutorial/HelpArrowManagerVisualizer.h"
#include "engine/Layer.h"
#include "engine/Point.h"
#include "engine/Size.h"

#include <memory>
#include <string>
#include <vector>

#include <box2d/b2_math.h>

namespace engine
{
class RenderList;
class Scene;
} // namespace engine

namespace Orvane
{

class Block;
class Fish;
class FishBowl;
class GameStats;
class GameControls;
class Hand;
class InGameMenu;
class Item;
class Level;
class PowerUp;
class Scorable;
class SlotMachine;
class Toy;

namespace Gui
{
class GuiFont;
}

namespace Logic
{
class Simulation;
}

namespace Rendering
{
class Camera;
class GraphicsDevice;
class ParticleManager;
class TextureManager;
} // namespace Rendering

// The game screen: one engine layer for one chapter, played from a level index on. It owns the
// world of the level being played (a physics world made anew for every load, so the same shot
// always takes the same course; the fish, kept across loads; the level and its objects), what
// draws it (render root, textures, renderers, the screen's own particle manager), the camera,
// the game state, the tutorial, the mulligans and the achievements of the level attempt.
//
// Objects that die during a frame are only taken off the screen's lists, the simulation and the
// renderers; the level keeps owning them until it is unloaded. Power-ups that leave the carried
// list are kept and deleted at the next unload, once the tutorial no longer watches them.
// Retry and next level reload in the same object; leaving the level pops the scene, and the
// engine's release of the scene destroys the screen. Only one game screen lives at a time.
class OrvaneMain : public engine::Layer
{
public:
    enum SceneState
    {
        Intro = 0,
        Zoomer = 1,
        Pinch = 2,
        HandIntro = 3,
        Play = 4
    };

    // A new engine scene holding one game screen for the level of the chapter as its only child
    // (the scene holds the only reference); the caller runs, pushes or releases it.
    static engine::Scene* scene(int levelIndex, LevelChapter::ChapterName chapter);

    // Builds the screen and loads the level; the creator holds the first reference.
    OrvaneMain(int levelIndex, LevelChapter::ChapterName chapter);

    OrvaneMain(const OrvaneMain&) = delete;
    OrvaneMain& operator=(const OrvaneMain&) = delete;

    // True once the player chose the next level on the chapter's last level.
    static bool FinishedLastLevel;
    // The chapter of the game screen made last.
    static LevelChapter::ChapterName FinishedLastChapter;

    // One frame: menus, world, rules, camera and drawing, in the game's fixed order.
    void tick(float dt);
    // The win and loss rules; they run only in Play and only until the level is finished.
    void CheckFinishedConditions(float dt);
    // Where the camera looks and how far it is zoomed this frame.
    void UpdateCamera(float dt);
    // Unloads the level held and, for an index of 0 or more, loads that level of the chapter;
    // restart is true when the same level is played again.
    void LoadLevel(int levelIndex, bool restart);
    // Grants a pick-up (or, without one, a power-up a mulligan re-creates with count uses; a
    // negative count keeps the power-up's own).
    void PowerUpAdd(PowerUpBlock* pickUp, PowerUpBlock::PowerUpType type, int count);

    // All drawing goes through the render root's batches.
    void Draw(engine::RenderList& list) override;
    // Touches go to the in-game GUI root; held touches are polled there, so moves need nothing.
    // A touch the platform cancels ends there too, without triggering anything.
    void TouchesBegan(const engine::TouchSet& touches) override;
    void TouchesEnded(const engine::TouchSet& touches) override;
    void TouchesCancelled(const engine::TouchSet& touches) override;

    // Reactions to the events of the world, the tutorial and the mulligans.
    void AllBodiesFeltAsleep(Logic::Simulation* sender);
    void FishLyingStill(Fish* sender);
    void FishLyingStillChanged(Fish* sender);
    void FishHitWaterSurface(Fish* sender);
    void HandAnimationFinished(Hand* sender);
    void ScorableScored(Scorable* scorable);
    void BlockDead(Block* block);
    void ToyDead(Toy* toy);
    void ItemDead(Item* item);
    void PowerUpPickedUp(PowerUpBlock* pickUp);
    void MulliganCreatePowerup(MulliganManager::PowerUpEvent* event);
    void TipRequested(std::string* name);
    void ComboAchieved(SlotMachine* machine);
    void MenuRetrySelected(InGameMenu* menu);
    void MenuQuitSelected(InGameMenu* menu);
    void MenuNextLevelSelected(InGameMenu* menu);
    void ZoomStarted(InGameMenu* menu);
    void ZoomEnded(InGameMenu* menu);
    void LevelCameraAnimationFinished(LevelCameraAnimation* animation);
    void ZoomerFinished(LevelZoomer* levelZoomer);
    void PullStarted(GameControls* sender);
    void PullEnded(GameControls* sender);
    void PinchStarted(GameControls* sender);
    void PinchEnded(GameControls* sender);
    void CameraStarted(GameControls* sender);

    SceneState GetState() const { return state; }
    Logic::Simulation* GetSimulation() const { return simulation.get(); }
    Fish* GetFish() const { return fish.get(); }
    Level* GetLevel() const { return level.get(); }
    GameStats* GetGameStats() const { return gameStats.get(); }
    Rendering::Camera* GetCamera() const { return camera.get(); }
    Rendering::TextureManager* GetTextures() const { return textures.get(); }
    Rendering::GraphicsDevice* GetDevice() const { return device; }
    Hand* GetHand() const { return hand.get(); }
    InGameMenu* GetInGameMenu() const { return inGameMenu.get(); }
    GameControls* GetControls() const { return controls; }
    LevelCameraAnimation* GetCameraAnimation() { return &cameraAnimation; }
    LevelZoomer* GetZoomer() { return &zoomer; }
    HelpManager* GetHelpManager() { return &helpManager; }
    HelpArrowManager* GetHelpArrowManager() { return &helpArrowManager; }
    const std::vector<Block*>& GetBlocks() const { return blocks; }
    const std::vector<Toy*>& GetToys() const { return toys; }
    const std::vector<FishBowl*>& GetBowls() const { return bowls; }
    const std::vector<PowerUpBlock*>& GetPickUps() const { return pickUps; }
    const std::vector<PowerUp*>& GetPowerUps() const { return powerUps; }
    const std::vector<Item*>& GetItems() const { return items; }
    FishBowl* GetEnteredBowl() const { return enteredBowl; }
    LevelChapter::ChapterName GetChapter() const { return chapter; }
    int GetLevelIndex() const { return levelIndex; }
    float GetCurrentZoom() const { return currentZoom; }
    float GetBaseZoom() const { return baseZoom; }
    engine::Size GetScreenSize() const { return screenSize; }
    bool IsLevelShown() const { return levelShown; }
    bool IsTurnCompleted() const { return turnCompleted; }

protected:
    // The teardown: the level goes first, the world and the game state after everything that
    // watches them.
    ~OrvaneMain() override;

private:
    // Makes a new physics world with the fish in it, in place of the one held.
    void RenewSimulation();
    // Takes the level's objects out of the world, the renderers and the lists, and deletes it.
    void UnloadLevel();
    void CenterViewAt(const b2Vec2& point);
    // The camera of normal play: following, leading and zooming with the fish and the pull.
    void UpdatePlayCamera(float W, float H, float cur);
    // Ends a drag of the camera, if one runs.
    void EndCameraDrag();

    SceneState state = Intro;
    Rendering::GraphicsDevice* device = nullptr;
    std::unique_ptr<Rendering::TextureManager> textures;
    std::unique_ptr<Logic::Simulation> simulation;
    std::vector<Block*> blocks;
    std::unique_ptr<Rendering::Renderer<Block, Rendering::BlockVisualizer>> blockRenderer;
    std::unique_ptr<Rendering::Camera> camera;
    std::unique_ptr<Fish> fish;
    std::unique_ptr<Rendering::Renderer<Fish, Rendering::FishVisualizer>> fishRenderer;
    std::unique_ptr<Rendering::Renderer<Fish, Rendering::TrajectoryVisualizer>> trajectoryRenderer;
    std::vector<Toy*> toys;
    std::unique_ptr<Rendering::Renderer<Toy, Rendering::ToyVisualizer>> toyRenderer;
    std::vector<FishBowl*> bowls;
    std::unique_ptr<Rendering::Renderer<FishBowl, Rendering::FishBowlVisualizer>> bowlRenderer;
    std::unique_ptr<GameStats> gameStats;
    std::unique_ptr<Rendering::Renderer<GameStats, Rendering::InterfaceVisualizer>>
        interfaceRenderer;
    std::vector<PowerUpBlock*> pickUps;
    std::unique_ptr<Rendering::Renderer<PowerUpBlock, Rendering::PowerUpBlockVisualizer>>
        pickUpRenderer;
    std::vector<PowerUp*> powerUps;
    std::unique_ptr<Rendering::Renderer<PowerUp, Rendering::PowerUpVisualizer>> powerUpRenderer;
    // Every power-up made since the last unload, carried or not; deleted at the next unload.
    std::vector<std::unique_ptr<PowerUp>> ownedPowerUps;
    std::vector<Item*> items;
    std::unique_ptr<Rendering::Renderer<Item, Rendering::ItemVisualizer>> itemRenderer;
    std::unique_ptr<Rendering::Renderer<Level, Rendering::BackgroundVisualizer>> backgroundRenderer;
    HelpManager helpManager;
    HelpArrowManager helpArrowManager;
    std::unique_ptr<Rendering::Renderer<HelpArrowManager, Rendering::HelpArrowManagerVisualizer>>
        helpArrowRenderer;
    std::unique_ptr<Hand> hand;
    std::unique_ptr<Rendering::Renderer<Hand, Rendering::HandVisualizer>> handRenderer;
    float currentZoom = 30.0f;
    float baseZoom = 30.0f;
    std::unique_ptr<Level> level;
    LevelCameraAnimation cameraAnimation;
    engine::Size screenSize;
    LevelChapter::ChapterName chapter = LevelChapter::PlayRoom;
    int levelIndex = 0;
    int lastLoadedLevel = -1;
    bool generatingPoints = false;
    FishBowl* enteredBowl = nullptr;
    Rendering::ParticleManager* worldParticleManager = nullptr;
    Rendering::ParticleManager* uiParticleManager = nullptr;
    bool turnCompleted = true;
    float timeInWater = 0.0f;
    MulliganManager mulliganManager;
    LevelZoomer zoomer;
    std::unique_ptr<Gui::GuiFont> font;
    bool playHandIntro = false;
    bool levelShown = false;
    bool lyingStillSeen = false;
    bool cameraOnFish = false;
    AchievementManager achievementManager;
    // A child control of the in-game GUI root, which deletes it.
    GameControls* controls = nullptr;
    std::unique_ptr<InGameMenu> inGameMenu;
};

} // namespace Orvane

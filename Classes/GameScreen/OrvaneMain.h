#pragma once

#include "GameScreen/LevelCameraAnimation.h"
#include "GameScreen/LevelZoomer.h"
#include "Presentation/Renderer.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Play/LevelInPlay.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Rules/AchievementManager.h"
#include "Simulation/Rules/MulliganManager.h"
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

// The game screen: one engine layer for one chapter, played from a level index on. It holds the
// level in play (the world, the fish, the level and its objects, the game state and the
// tutorial, wired together once for the game and its tools), what draws it (render root,
// textures, renderers, the screen's own particle manager), the camera, the intro, the hand, the
// mulligans and the achievements of the level attempt.
//
// Objects that die during a frame are only taken off the level in play's lists, the simulation
// and the renderers; the level keeps owning them until it is unloaded. Power-ups that leave the
// carried list are kept and deleted at the next unload, once the tutorial no longer watches them.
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

    // Reactions to the events of the level in play, the tutorial and the mulligans.
    void HandAnimationFinished(Hand* sender);
    void BlockLeaving(Block* block);
    void ToyLeaving(Toy* toy);
    void BowlLeaving(FishBowl* bowl);
    void PickUpLeaving(PowerUpBlock* pickUp);
    void ItemLeaving(Item* item);
    void PowerUpJoined(PowerUp* powerUp);
    void PowerUpLeaving(PowerUp* powerUp);
    void BowlEntered(FishBowl* bowl);
    void LevelFinishing(LevelInPlay* sender);
    void MulliganCreatePowerup(MulliganManager::PowerUpEvent* event);
    void TipRequested(std::string* name);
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
    LevelInPlay* GetLevelInPlay() const { return play.get(); }
    Logic::Simulation* GetSimulation() const { return play->GetSimulation(); }
    Fish* GetFish() const { return play->GetFish(); }
    Level* GetLevel() const { return play->GetLevel(); }
    GameStats* GetGameStats() const { return play->GetGameStats(); }
    Rendering::Camera* GetCamera() const { return camera.get(); }
    Rendering::TextureManager* GetTextures() const { return textures.get(); }
    Rendering::GraphicsDevice* GetDevice() const { return device; }
    Hand* GetHand() const { return hand.get(); }
    InGameMenu* GetInGameMenu() const { return inGameMenu.get(); }
    GameControls* GetControls() const { return controls; }
    LevelCameraAnimation* GetCameraAnimation() { return &cameraAnimation; }
    LevelZoomer* GetZoomer() { return &zoomer; }
    HelpManager* GetHelpManager() { return play->GetHelpManager(); }
    HelpArrowManager* GetHelpArrowManager() { return play->GetHelpArrowManager(); }
    const std::vector<Block*>& GetBlocks() const { return play->GetBlocks(); }
    const std::vector<Toy*>& GetToys() const { return play->GetToys(); }
    const std::vector<FishBowl*>& GetBowls() const { return play->GetBowls(); }
    const std::vector<PowerUpBlock*>& GetPickUps() const { return play->GetPickUps(); }
    const std::vector<PowerUp*>& GetPowerUps() const { return play->GetPowerUps(); }
    const std::vector<Item*>& GetItems() const { return play->GetItems(); }
    FishBowl* GetEnteredBowl() const { return play->GetEnteredBowl(); }
    LevelChapter::ChapterName GetChapter() const { return chapter; }
    int GetLevelIndex() const { return levelIndex; }
    float GetCurrentZoom() const { return currentZoom; }
    float GetBaseZoom() const { return baseZoom; }
    engine::Size GetScreenSize() const { return screenSize; }
    bool IsLevelShown() const { return play->IsLevelShown(); }
    bool IsTurnCompleted() const { return play->IsTurnCompleted(); }

protected:
    // The teardown: the level goes first, the world and the game state after everything that
    // watches them.
    ~OrvaneMain() override;

private:
    // Takes the level's objects out of the world, the renderers and the lists, and deletes it.
    void UnloadLevel();
    void CenterViewAt(const b2Vec2& point);
    // Ends a drag of the camera, if one runs.
    void EndCameraDrag();

    SceneState state = Intro;
    Rendering::GraphicsDevice* device = nullptr;
    std::unique_ptr<Rendering::TextureManager> textures;
    std::unique_ptr<LevelInPlay> play;
    std::unique_ptr<Rendering::Renderer<Block, Rendering::BlockVisualizer>> blockRenderer;
    std::unique_ptr<Rendering::Camera> camera;
    std::unique_ptr<Rendering::Renderer<Fish, Rendering::FishVisualizer>> fishRenderer;
    std::unique_ptr<Rendering::Renderer<Fish, Rendering::TrajectoryVisualizer>> trajectoryRenderer;
    std::unique_ptr<Rendering::Renderer<Toy, Rendering::ToyVisualizer>> toyRenderer;
    std::unique_ptr<Rendering::Renderer<FishBowl, Rendering::FishBowlVisualizer>> bowlRenderer;
    std::unique_ptr<Rendering::Renderer<GameStats, Rendering::InterfaceVisualizer>>
        interfaceRenderer;
    std::unique_ptr<Rendering::Renderer<PowerUpBlock, Rendering::PowerUpBlockVisualizer>>
        pickUpRenderer;
    std::unique_ptr<Rendering::Renderer<PowerUp, Rendering::PowerUpVisualizer>> powerUpRenderer;
    std::unique_ptr<Rendering::Renderer<Item, Rendering::ItemVisualizer>> itemRenderer;
    std::unique_ptr<Rendering::Renderer<Level, Rendering::BackgroundVisualizer>> backgroundRenderer;
    std::unique_ptr<Rendering::Renderer<HelpArrowManager, Rendering::HelpArrowManagerVisualizer>>
        helpArrowRenderer;
    std::unique_ptr<Hand> hand;
    std::unique_ptr<Rendering::Renderer<Hand, Rendering::HandVisualizer>> handRenderer;
    float currentZoom = 30.0f;
    float baseZoom = 30.0f;
    LevelCameraAnimation cameraAnimation;
    engine::Size screenSize;
    LevelChapter::ChapterName chapter = LevelChapter::PlayRoom;
    int levelIndex = 0;
    Rendering::ParticleManager* worldParticleManager = nullptr;
    Rendering::ParticleManager* uiParticleManager = nullptr;
    MulliganManager mulliganManager;
    LevelZoomer zoomer;
    std::unique_ptr<Gui::GuiFont> font;
    bool cameraOnFish = false;
    AchievementManager achievementManager;
    // A child control of the in-game GUI root, which deletes it.
    GameControls* controls = nullptr;
    std::unique_ptr<InGameMenu> inGameMenu;
};

} // namespace Orvane

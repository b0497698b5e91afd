#include "GameScreen/OrvaneMain.h"
#include "WorldView/Room/WorldTextures.h"

#include "Core/EventManager.h"
#include "GameScreen/GameControls.h"
#include "GameScreen/Menus/InGameMenu.h"
#include "Presentation/Camera.h"
#include "Presentation/GraphicsDevice.h"
#include "Presentation/Gui/GuiFont.h"
#include "Presentation/ParticleManager.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/LevelCeiling.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/PowerUps/PowerUp.h"
#include "Simulation/Progress/LevelInfo.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/PlayerData.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/Hand.h"
#include "Simulation/Tutorial/TipsManager.h"
#include "Simulation/World/Simulation.h"
#include "WorldView/Handlers/DynamitePowerUpEventHandler.h"
#include "WorldView/Handlers/WorldEventHandlers.h"
#include "WorldView/Interface/PointVisualizer.h"
#include "WorldView/Objects/PowerUpBlockTailVisualizer.h"
#include "WorldView/Tutorial/HelpArrowVisualizer.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <string>

namespace Orvane
{

bool OrvaneMain::FinishedLastLevel = false;
LevelChapter::ChapterName OrvaneMain::FinishedLastChapter = LevelChapter::PlayRoom;

namespace
{

const char* const Tag = "ZEP LOG: ";

void Step(const char* text)
{
    engine::Log::Print(engine::Log::Debug, Tag, "%s", text);
}

} // namespace

engine::Scene* OrvaneMain::scene(int levelIndex, LevelChapter::ChapterName chapter)
{
    engine::Scene* scene = engine::Scene::Create();
    OrvaneMain* layer = new OrvaneMain(levelIndex, chapter);
    scene->AddChild(layer);
    layer->Release();
    return scene;
}

OrvaneMain::OrvaneMain(int levelIndex, LevelChapter::ChapterName chapter)
{
    Step("OrvaneMain #1");
    Step("OrvaneMain #2");
    FinishedLastLevel = false;
    FinishedLastChapter = chapter;

    Step("OrvaneMain #3");
    ScheduleUpdate([this](float dt) { tick(dt); });
    this->chapter = chapter;
    SetTouchEnabled(true);
    TipsManager::Instance()->Reset();

    Step("OrvaneMain #4");
    screenSize = engine::Director::Shared().WinSize();
    Rendering::InterfaceVisualizer::ScreenSize = screenSize;
    Rendering::TrajectoryVisualizer::ScreenSize = screenSize;
    LevelCameraAnimation::ScreenSize = screenSize;
    LevelZoomer::ScreenSize = screenSize;
    Rendering::BackgroundVisualizer::ScreenSize = screenSize;
    Rendering::PointVisualizer::ScreenSize = screenSize;
    Rendering::PowerUpBlockTailVisualizer::ScreenSize = screenSize;
    Rendering::HelpArrowVisualizer::ScreenSize = screenSize;
    DynamitePowerUpEventHandler::ScreenSize = screenSize;
    Rendering::BackgroundVisualizer::CurrentChapter = static_cast<int>(chapter);
    Rendering::BlockVisualizer::CurrentChapter = static_cast<int>(chapter);

    Step("OrvaneMain #5");
    baseZoom = currentZoom = screenSize.width / 1024.0f * 30.0f;

    Step("OrvaneMain #6");
    device = new Rendering::GraphicsDevice();
    AddChild(device);
    device->Release();

    Step("OrvaneMain #7");
    RenewSimulation();

    Step("OrvaneMain #8");
    fish = std::make_unique<Fish>(b2Vec2(0.0f, 0.0f), 1.3f);
    fish->LyingStill.Hook(this, &OrvaneMain::FishLyingStill);
    fish->LyingStillChanged.Hook(this, &OrvaneMain::FishLyingStillChanged);
    fish->HitWaterSurface.Hook(this, &OrvaneMain::FishHitWaterSurface);
    simulation->AddObject(fish.get());

    Step("OrvaneMain #9");
    Step("OrvaneMain #10");
    textures = std::make_unique<Rendering::TextureManager>();
    Rendering::WorldTextures::Register(*textures, device, chapter);

    Step("OrvaneMain #11");
    using Rendering::Renderer;
    backgroundRenderer =
        std::make_unique<Renderer<Level, Rendering::BackgroundVisualizer>>(textures.get());
    blockRenderer = std::make_unique<Renderer<Block, Rendering::BlockVisualizer>>(textures.get());
    fishRenderer = std::make_unique<Renderer<Fish, Rendering::FishVisualizer>>(textures.get());
    trajectoryRenderer =
        std::make_unique<Renderer<Fish, Rendering::TrajectoryVisualizer>>(textures.get());
    toyRenderer = std::make_unique<Renderer<Toy, Rendering::ToyVisualizer>>(textures.get());
    bowlRenderer =
        std::make_unique<Renderer<FishBowl, Rendering::FishBowlVisualizer>>(textures.get());
    pickUpRenderer =
        std::make_unique<Renderer<PowerUpBlock, Rendering::PowerUpBlockVisualizer>>(textures.get());
    powerUpRenderer =
        std::make_unique<Renderer<PowerUp, Rendering::PowerUpVisualizer>>(textures.get());
    itemRenderer = std::make_unique<Renderer<Item, Rendering::ItemVisualizer>>(textures.get());
    helpArrowRenderer =
        std::make_unique<Renderer<HelpArrowManager, Rendering::HelpArrowManagerVisualizer>>(
            textures.get());
    handRenderer = std::make_unique<Renderer<Hand, Rendering::HandVisualizer>>(textures.get());
    trajectoryRenderer->AddRenderable(fish.get());
    helpArrowRenderer->AddRenderable(&helpArrowManager);

    Step("OrvaneMain #12");
    hand = std::make_unique<Hand>();
    hand->start = b2Vec2(10.0f, 10.0f);
    hand->AnimationFinished.Hook(this, &OrvaneMain::HandAnimationFinished);

    Step("OrvaneMain #13");
    camera =
        std::make_unique<Rendering::Camera>(engine::Point(screenSize.width, screenSize.height));

    Step("OrvaneMain #14");
    gameStats = std::make_unique<GameStats>();
    gameStats->SetChapter(chapter);
    achievementManager.Init(gameStats.get());
    interfaceRenderer =
        std::make_unique<Rendering::Renderer<GameStats, Rendering::InterfaceVisualizer>>(
            textures.get());
    interfaceRenderer->AddRenderable(gameStats.get());

    Step("OrvaneMain #15");
    this->levelIndex = levelIndex;

    Step("OrvaneMain #16");
    worldParticleManager = Rendering::ParticleManager::Instance();
    device->AddChild(worldParticleManager, 10);
    uiParticleManager = new Rendering::ParticleManager();
    device->AddChild(uiParticleManager, 10000);

    Step("OrvaneMain #17");
    WorldEventHandlers::Register(textures.get(), worldParticleManager, uiParticleManager,
                                 camera.get(), gameStats.get(), screenSize);
    Step("OrvaneMain #18");
    inGameMenu = std::make_unique<InGameMenu>(screenSize, textures.get(), gameStats.get());
    inGameMenu->Retry.Hook(this, &OrvaneMain::MenuRetrySelected);
    inGameMenu->Quit.Hook(this, &OrvaneMain::MenuQuitSelected);
    inGameMenu->NextLevel.Hook(this, &OrvaneMain::MenuNextLevelSelected);
    inGameMenu->ZoomStarted.Hook(this, &OrvaneMain::ZoomStarted);
    inGameMenu->ZoomEnded.Hook(this, &OrvaneMain::ZoomEnded);
    Gui::Control* textParent = inGameMenu->GetTextParent();

    Step("OrvaneMain #19");
    controls = new GameControls(fish.get(), camera.get(), gameStats.get(), screenSize, &zoomer);
    controls->SetZoom(currentZoom);
    controls->SetMaxZoom(baseZoom);
    controls->SetParent(textParent);
    controls->PullStarted.Hook(this, &OrvaneMain::PullStarted);
    controls->PullEnded.Hook(this, &OrvaneMain::PullEnded);
    controls->PinchStarted.Hook(this, &OrvaneMain::PinchStarted);
    controls->PinchEnded.Hook(this, &OrvaneMain::PinchEnded);
    controls->CameraStarted.Hook(this, &OrvaneMain::CameraStarted);

    Step("OrvaneMain #20");
    cameraAnimation.Finished.Hook(this, &OrvaneMain::LevelCameraAnimationFinished);
    zoomer.Finished.Hook(this, &OrvaneMain::ZoomerFinished);

    Step("OrvaneMain #21");
    helpManager.Init(fish.get(), gameStats.get(), &helpArrowManager, textParent);
    helpManager.TipRequested.Hook(this, &OrvaneMain::TipRequested);
    Rendering::HelpArrowVisualizer::TextParent = textParent;

    Step("OrvaneMain #22");
    font = std::make_unique<Gui::GuiFont>();
    font->loadFromXML("Font.xml");
    Rendering::PointVisualizer::TextParent = textParent;
    Rendering::PointVisualizer::TextFont = font.get();
    DynamitePowerUpEventHandler::GuiParent = textParent;

    Step("OrvaneMain #23");
    timeInWater = 0.0f;
    gameStats->GetSlotMachine()->CashOut.Hook(this, &OrvaneMain::ComboAchieved);
    lastLoadedLevel = -1;

    Step("OrvaneMain #24");
    LoadLevel(levelIndex, false);

    Step("OrvaneMain #25");
    mulliganManager.Init(gameStats.get(), fish.get(), &powerUps, &items,
                         [this](const b2Vec2& point) { CenterViewAt(point); });
    mulliganManager.CreatePowerup.Hook(this, &OrvaneMain::MulliganCreatePowerup);

    Step("Reached end of OrvaneMain ctor");
}

OrvaneMain::~OrvaneMain()
{
    // The level first: its tutorial, objects and power-ups go while the fish, the game state
    // and the world they name still exist.
    LoadLevel(-1, false);
    // The handlers name the menu, camera, particle managers and game state that go below.
    WorldEventHandlers::Unregister();

    backgroundRenderer.reset();
    blockRenderer.reset();
    fishRenderer.reset();
    trajectoryRenderer.reset();
    toyRenderer.reset();
    bowlRenderer.reset();
    pickUpRenderer.reset();
    powerUpRenderer.reset();
    itemRenderer.reset();
    helpArrowRenderer.reset();
    handRenderer.reset();
    interfaceRenderer.reset();

    // The GUI tree deletes the touch controls.
    controls = nullptr;
    inGameMenu.reset();

    textures.reset();

    // The shared manager outlives this screen: it must not keep drawing through this camera.
    worldParticleManager->Render(nullptr);
    device->RemoveChild(worldParticleManager, true);
    worldParticleManager = nullptr;
    device->RemoveChild(uiParticleManager, true);
    uiParticleManager->Release();
    uiParticleManager = nullptr;

    gameStats.reset();
    simulation->RemoveObject(fish.get());
    fish.reset();
    simulation.reset();
    camera.reset();
    hand.reset();

    Utils::EventManager::Instance()->DeleteAll();
    // The texts' statics would otherwise name the deleted font and GUI root.
    Rendering::PointVisualizer::TextParent = nullptr;
    Rendering::HelpArrowVisualizer::TextParent = nullptr;
    Rendering::PointVisualizer::TextFont = nullptr;
    font.reset();
}

void OrvaneMain::RenewSimulation()
{
    // A world that has held a level orders its contacts differently from a new one, so the same
    // shot would take another course: every load plays in a world of its own.
    if (simulation && fish)
    {
        simulation->RemoveObject(fish.get());
    }
    simulation = std::make_unique<Logic::Simulation>();
    simulation->AllBodiesFeltAsleep.Hook(this, &OrvaneMain::AllBodiesFeltAsleep);
    simulation->SetGravity(b2Vec2(0.0f, -10.0f));
    if (fish)
    {
        simulation->AddObject(fish.get());
    }
}

void OrvaneMain::UnloadLevel()
{
    Step("LoadLevel #1");
    fishRenderer->RemoveRenderable(fish.get());
    levelShown = false;
    lyingStillSeen = false;
    cameraOnFish = false;

    Step("LoadLevel #2");
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->Deactivate(false);
        powerUpRenderer->RemoveRenderable(powerUp);
    }
    powerUps.clear();

    Step("LoadLevel #3");
    for (Block* block : blocks)
    {
        simulation->RemoveObject(block);
        blockRenderer->RemoveRenderable(block);
        block->Scored.UnHook(this, &OrvaneMain::ScorableScored);
    }
    blocks.clear();

    Step("LoadLevel #4");
    for (Toy* toy : toys)
    {
        simulation->RemoveObject(toy);
        toyRenderer->RemoveRenderable(toy);
        toy->Scored.UnHook(this, &OrvaneMain::ScorableScored);
    }
    toys.clear();

    Step("LoadLevel #5");
    for (FishBowl* bowl : bowls)
    {
        simulation->RemoveObject(bowl);
        bowlRenderer->RemoveRenderable(bowl);
    }
    bowls.clear();

    Step("LoadLevel #6");
    for (PowerUpBlock* pickUp : pickUps)
    {
        simulation->RemoveObject(pickUp);
        pickUpRenderer->RemoveRenderable(pickUp);
    }
    pickUps.clear();

    Step("LoadLevel #7");
    for (Item* item : items)
    {
        simulation->RemoveObject(item);
        itemRenderer->RemoveRenderable(item);
    }
    items.clear();

    Step("LoadLevel #8");
    simulation->Reset();
    enteredBowl = nullptr;

    // The tutorial watches the level's objects and the power-ups: it goes before either.
    Step("LoadLevel #10");
    helpManager.Reset(lastLoadedLevel);
    ownedPowerUps.clear();

    Step("LoadLevel #9");
    if (level)
    {
        if (level->GetCeiling() != nullptr)
        {
            simulation->RemoveObject(level->GetCeiling());
        }
        backgroundRenderer->RemoveRenderable(level.get());
        level.reset();
    }
}

void OrvaneMain::LoadLevel(int newLevelIndex, bool restart)
{
    UnloadLevel();

    Step("LoadLevel #11");
    if (newLevelIndex < 0)
    {
        return;
    }
    levelIndex = newLevelIndex;
    RenewSimulation();

    Step("LoadLevel #12");
    LevelChapter* levelChapter = LevelManager::Instance()->GetChapter(chapter);
    LevelInfo* record = levelChapter != nullptr ? levelChapter->GetLevel(levelIndex) : nullptr;
    // A level the chapter does not list plays as a missing file: an empty room.
    level = std::make_unique<Level>(record != nullptr ? record->GetFilename() : std::string());
    level->SetLevelNo(levelIndex);
    backgroundRenderer->AddRenderable(level.get());

    Step("LoadLevel #13");
    blocks = level->GetBlocks();
    toys = level->GetToys();
    bowls = level->GetBowls();
    pickUps = level->GetPowerUps();
    items = level->GetItems();

    Step("LoadLevel #14");
    for (Block* block : blocks)
    {
        block->HookDie(this, &OrvaneMain::BlockDead);
        block->Scored.Hook(this, &OrvaneMain::ScorableScored);
        simulation->AddObject(block);
        blockRenderer->AddRenderable(block);
    }

    Step("LoadLevel #15");
    for (Toy* toy : toys)
    {
        toy->Died.Hook(this, &OrvaneMain::ToyDead);
        toy->Scored.Hook(this, &OrvaneMain::ScorableScored);
        simulation->AddObject(toy);
        toyRenderer->AddRenderable(toy);
    }

    Step("LoadLevel #16");
    for (FishBowl* bowl : bowls)
    {
        simulation->AddObject(bowl);
        bowlRenderer->AddRenderable(bowl);
    }

    Step("LoadLevel #17");
    for (PowerUpBlock* pickUp : pickUps)
    {
        pickUp->HookPickUp(this, &OrvaneMain::PowerUpPickedUp);
        simulation->AddObject(pickUp);
        pickUpRenderer->AddRenderable(pickUp);
    }

    Step("LoadLevel #18");
    for (Item* item : items)
    {
        simulation->AddObject(item);
        itemRenderer->AddRenderable(item);
        item->Died.Hook(this, &OrvaneMain::ItemDead);
    }

    Step("LoadLevel #19");
    fish->SetPosition(level->GetStartPosition());

    Step("LoadLevel #20");
    if (level->GetCeiling() != nullptr)
    {
        simulation->AddObject(level->GetCeiling());
    }

    Step("LoadLevel #21");
    gameStats->Reset(level->GetShots(), record, level.get());

    Step("LoadLevel #22");
    fish->Reset();
    helpManager.InitFromLevel(level.get(), levelIndex, chapter, restart);

    Step("LoadLevel #23");
    camera->SetAllowedToScroll(false);
    camera->Reset();

    Step("LoadLevel #24");
    controls->Reset();
    turnCompleted = true;

    Step("LoadLevel #25");
    zoomer.AnalyzeLevel(level.get());
    controls->SetMinZoom(zoomer.GetMinZoom());
    const b2AABB box = level->GetLevelBoundingBox();
    camera->SetWorldBounds(
        engine::Rect(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y));
    // A level that fits above the largest zoom is held at its fitting zoom, as the controls do.
    camera->SetZoomLimits(controls->GetMinZoom(),
                          std::max(controls->GetMinZoom(), controls->GetMaxZoom()));

    Step("LoadLevel #26");
    cameraAnimation.AnalyzeLevel(level.get());
    cameraAnimation.Begin(cameraAnimation.GetLength() / 20.0f);
    state = Intro;

    Step("LoadLevel #27");
    if (!restart)
    {
        currentZoom = baseZoom;
        controls->SetZoom(currentZoom);
    }
    // A retry keeps the player's zoom, within the new level's limits.
    currentZoom = controls->GetZoom();

    Step("LoadLevel #28");
    UpdateCamera(1.0f);
    camera->ResetSmoothness();

    Step("LoadLevel #29");
    if (!restart)
    {
        TipsManager::Instance()->Unlock(levelIndex + 1, chapter);
        gameStats->StartLevel();
    }

    Step("LoadLevel #30");
    handRenderer->RemoveRenderable(hand.get());
    lastLoadedLevel = levelIndex;
    enteredBowl = nullptr;
    hand->Reset();

    Step("LoadLevel #31");
    playHandIntro = !restart && levelIndex != 4;

    Step("LoadLevel #32");
    const bool interact = !playHandIntro;
    fish->SetPhysicsDisabled(playHandIntro);
    if (interact)
    {
        fishRenderer->AddRenderable(fish.get());
        fish->SetAwake(true);
    }
    fish->SetInteract(interact);
    gameStats->SetPointsAllowed(interact);

    Step("LoadLevel #33");
    PlayerData::Instance()->LogEvent(level->GetNameWithLevelNo() +
                                     (restart ? " restarted" : " started"));

    Step("LoadLevel #34");
    achievementManager.Reset();
    inGameMenu->Reset();
}

void OrvaneMain::CenterViewAt(const b2Vec2& point)
{
    camera->Center(engine::Point(point.x, point.y));
    camera->ResetSmoothness();
}

void OrvaneMain::EndCameraDrag()
{
    camera->EndScroll(engine::Point(0.0f, 0.0f), camera->GetScrollIndex());
}

void OrvaneMain::Draw(engine::RenderList& /*list*/) {}

void OrvaneMain::TouchesBegan(const engine::TouchSet& touches)
{
    inGameMenu->TouchesBegan(touches);
}

void OrvaneMain::TouchesEnded(const engine::TouchSet& touches)
{
    inGameMenu->TouchesEnded(touches);
}

void OrvaneMain::TouchesCancelled(const engine::TouchSet& touches)
{
    inGameMenu->TouchesCancelled(touches);
}

} // namespace Orvane

/*
 * Builds, reloads and tears down the game screen. The constructor creates the long-lived parts
 * once (level in play, textures, renderers, camera, menu, touch controls), hooks their events to
 * this object and ends by loading the first level. LoadLevel starts by emptying the screen through
 * UnloadLevel, then registers the new level's objects with their renderers, derives the zoom
 * limits and starts the intro. Raw pointers to the fish, game state, camera and textures are
 * shared widely, so the destructor unloads the level first and frees users before what they use.
 * Touches go straight to the in-game menu.
 */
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

// The text is passed as an argument to "%s", so a percent sign in it would be printed and not read
// as a format.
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
    // Drops the reference that came with new. The scene took its own in AddChild, so releasing the
    // scene is then enough to destroy the layer.
    layer->Release();
    return scene;
}

// The order of the steps matters: the level in play comes first because its fish and game state
// are handed to nearly everything after it, the textures precede the renderers, and the menu
// precedes the controls, which are parented to its text layer. LoadLevel uses all of these, so it
// can only run near the end.
OrvaneMain::OrvaneMain(int levelIndex, LevelChapter::ChapterName chapter)
{
    Step("OrvaneMain #1");
    Step("OrvaneMain #2");
    // Both values are static and outlive the screen, so each new screen clears the flag left by
    // the one before.
    FinishedLastLevel = false;
    FinishedLastChapter = chapter;

    Step("OrvaneMain #3");
    ScheduleUpdate([this](float dt) { tick(dt); });
    // The parameter hides the member of the same name. LoadLevel reads the member, so it must be
    // set before the first load.
    this->chapter = chapter;
    SetTouchEnabled(true);
    TipsManager::Instance()->Reset();

    Step("OrvaneMain #4");
    screenSize = engine::Director::Shared().WinSize();
    // These sizes are static members shared by all instances of each class, so they are filled in
    // here, before the renderers exist and before LoadLevel adds the first objects.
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
    // Zoom scales with screen width, at 30 for a width of 1024: a width of 2048 gives 60 and one
    // of 512 gives 15. The result is also the controls' largest zoom.
    baseZoom = currentZoom = screenSize.width / 1024.0f * 30.0f;

    Step("OrvaneMain #6");
    device = new Rendering::GraphicsDevice();
    AddChild(device);
    // From here the layer's child list keeps the device alive; the member is a plain pointer
    // without a reference of its own.
    device->Release();

    Step("OrvaneMain #7");
    play = std::make_unique<LevelInPlay>();
    // Hooked before the first load, so that objects joining or leaving during any load already
    // reach this screen.
    play->BlockLeaving.Hook(this, &OrvaneMain::BlockLeaving);
    play->ToyLeaving.Hook(this, &OrvaneMain::ToyLeaving);
    play->BowlLeaving.Hook(this, &OrvaneMain::BowlLeaving);
    play->PickUpLeaving.Hook(this, &OrvaneMain::PickUpLeaving);
    play->ItemLeaving.Hook(this, &OrvaneMain::ItemLeaving);
    play->PowerUpJoined.Hook(this, &OrvaneMain::PowerUpJoined);
    play->PowerUpLeaving.Hook(this, &OrvaneMain::PowerUpLeaving);
    play->BowlEntered.Hook(this, &OrvaneMain::BowlEntered);
    play->Finishing.Hook(this, &OrvaneMain::LevelFinishing);
    Fish* fish = play->GetFish();
    GameStats* gameStats = play->GetGameStats();

    Step("OrvaneMain #8");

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
    // The trajectory and the help arrows are registered once for the life of the screen. The
    // fish's own renderer differs: UnloadLevel removes the fish from it and LoadLevel decides when
    // to add it again.
    trajectoryRenderer->AddRenderable(fish);
    helpArrowRenderer->AddRenderable(play->GetHelpArrowManager());

    Step("OrvaneMain #12");
    hand = std::make_unique<Hand>();
    hand->start = b2Vec2(10.0f, 10.0f);
    hand->AnimationFinished.Hook(this, &OrvaneMain::HandAnimationFinished);

    Step("OrvaneMain #13");
    camera =
        std::make_unique<Rendering::Camera>(engine::Point(screenSize.width, screenSize.height));

    Step("OrvaneMain #14");
    gameStats->SetChapter(chapter);
    achievementManager.Init(gameStats);
    interfaceRenderer =
        std::make_unique<Rendering::Renderer<GameStats, Rendering::InterfaceVisualizer>>(
            textures.get());
    interfaceRenderer->AddRenderable(gameStats);

    Step("OrvaneMain #15");
    this->levelIndex = levelIndex;

    Step("OrvaneMain #16");
    worldParticleManager = Rendering::ParticleManager::Instance();
    device->AddChild(worldParticleManager, 10);
    // The reference from new is kept here, unlike the device's, and given back by the Release in
    // the destructor.
    uiParticleManager = new Rendering::ParticleManager();
    device->AddChild(uiParticleManager, 10000);

    Step("OrvaneMain #17");
    WorldEventHandlers::Register(textures.get(), worldParticleManager, uiParticleManager,
                                 camera.get(), gameStats, screenSize);
    Step("OrvaneMain #18");
    inGameMenu = std::make_unique<InGameMenu>(screenSize, textures.get(), gameStats);
    inGameMenu->Retry.Hook(this, &OrvaneMain::MenuRetrySelected);
    inGameMenu->Quit.Hook(this, &OrvaneMain::MenuQuitSelected);
    inGameMenu->NextLevel.Hook(this, &OrvaneMain::MenuNextLevelSelected);
    inGameMenu->ZoomStarted.Hook(this, &OrvaneMain::ZoomStarted);
    inGameMenu->ZoomEnded.Hook(this, &OrvaneMain::ZoomEnded);
    Gui::Control* textParent = inGameMenu->GetTextParent();

    Step("OrvaneMain #19");
    // The controls keep working with this screen's zoomer through its address, which stays valid
    // because the zoomer is a direct member and the screen cannot be copied.
    controls = new GameControls(fish, camera.get(), gameStats, screenSize, &zoomer);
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
    HelpManager* helpManager = play->GetHelpManager();
    helpManager->Init(fish, gameStats, play->GetHelpArrowManager(), textParent);
    helpManager->TipRequested.Hook(this, &OrvaneMain::TipRequested);
    Rendering::HelpArrowVisualizer::TextParent = textParent;

    Step("OrvaneMain #22");
    font = std::make_unique<Gui::GuiFont>();
    font->loadFromXML("Font.xml");
    // Static pointers to objects this screen owns. They must be set before objects that draw text
    // appear, and the destructor clears them before the font is freed.
    Rendering::PointVisualizer::TextParent = textParent;
    Rendering::PointVisualizer::TextFont = font.get();
    DynamitePowerUpEventHandler::GuiParent = textParent;

    Step("OrvaneMain #23");

    Step("OrvaneMain #24");
    // Passing false marks a first play: the zoom starts at baseZoom and the level's tip is
    // unlocked.
    LoadLevel(levelIndex, false);

    Step("OrvaneMain #25");
    mulliganManager.Init(gameStats, fish, play->PowerUpList(), play->ItemList(),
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

    // The renderers were built with a raw pointer to the texture manager, so they go while it
    // still exists. The menu below received the same pointer and also precedes it.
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
    // No Release follows, unlike for uiParticleManager: this one came from Instance() and the
    // screen took no reference of its own.
    device->RemoveChild(worldParticleManager, true);
    worldParticleManager = nullptr;
    device->RemoveChild(uiParticleManager, true);
    uiParticleManager->Release();
    uiParticleManager = nullptr;

    // The renderers, menu and controls were given the fish or the game state, both obtained from
    // this object, so it is freed only after them.
    play.reset();
    camera.reset();
    hand.reset();

    Utils::EventManager::Instance()->DeleteAll();
    // The texts' statics would otherwise name the deleted font and GUI root.
    Rendering::PointVisualizer::TextParent = nullptr;
    Rendering::HelpArrowVisualizer::TextParent = nullptr;
    Rendering::PointVisualizer::TextFont = nullptr;
    font.reset();
}

void OrvaneMain::UnloadLevel()
{
    Step("LoadLevel #1");
    // Also runs when the fish is not registered: on the very first load, and when the level is
    // left while the hand is still bringing the fish.
    fishRenderer->RemoveRenderable(play->GetFish());
    cameraOnFish = false;
    // There is no level yet when the constructor loads the first one. Otherwise the background
    // must let go of the level before Unload below.
    if (play->GetLevel() != nullptr)
    {
        backgroundRenderer->RemoveRenderable(play->GetLevel());
    }

    Step("LoadLevel #2");
    play->Unload();
}

// Serves first loads, retries and the final teardown. With restart true the player's zoom is kept,
// no tip is unlocked and the log entry says "restarted"; everything else is rebuilt in the same
// way.
void OrvaneMain::LoadLevel(int newLevelIndex, bool restart)
{
    UnloadLevel();

    Step("LoadLevel #11");
    // A negative index only unloads, which is how the destructor uses it. levelIndex then keeps
    // its last value and no level is held.
    if (newLevelIndex < 0)
    {
        return;
    }
    levelIndex = newLevelIndex;

    Step("LoadLevel #12");
    LevelChapter* levelChapter = LevelManager::Instance()->GetChapter(chapter);
    LevelInfo* record = levelChapter != nullptr ? levelChapter->GetLevel(levelIndex) : nullptr;
    // A level the chapter does not list plays as a missing file: an empty room.
    play->Load(record != nullptr ? record->GetFilename() : std::string(), levelIndex, chapter,
               record, restart);
    Level* level = play->GetLevel();
    Fish* fish = play->GetFish();
    backgroundRenderer->AddRenderable(level);

    Step("LoadLevel #14");
    // Registers what the level starts with. Power-ups have no loop here; the level in play
    // announces them through PowerUpJoined, hooked in the constructor.
    for (Block* block : play->GetBlocks())
    {
        blockRenderer->AddRenderable(block);
    }
    for (Toy* toy : play->GetToys())
    {
        toyRenderer->AddRenderable(toy);
    }
    for (FishBowl* bowl : play->GetBowls())
    {
        bowlRenderer->AddRenderable(bowl);
    }
    for (PowerUpBlock* pickUp : play->GetPickUps())
    {
        pickUpRenderer->AddRenderable(pickUp);
    }
    for (Item* item : play->GetItems())
    {
        itemRenderer->AddRenderable(item);
    }

    Step("LoadLevel #23");
    camera->SetAllowedToScroll(false);
    camera->Reset();

    Step("LoadLevel #24");
    controls->Reset();

    Step("LoadLevel #25");
    zoomer.AnalyzeLevel(level);
    // The smallest zoom must be known before the camera limits below. With a largest zoom of 30, a
    // smallest of 20 gives limits of 20 to 30, while a smallest of 35 gives 35 to 35, since the
    // upper limit is never put below the lower.
    controls->SetMinZoom(zoomer.GetMinZoom());
    const b2AABB box = level->GetLevelBoundingBox();
    camera->SetWorldBounds(
        engine::Rect(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y));
    // A level that fits above the largest zoom is held at its fitting zoom, as the controls do.
    camera->SetZoomLimits(controls->GetMinZoom(),
                          std::max(controls->GetMinZoom(), controls->GetMaxZoom()));

    Step("LoadLevel #26");
    cameraAnimation.AnalyzeLevel(level);
    // The length is read after AnalyzeLevel so that it belongs to the new level. The value passed
    // grows with it: a length of 60 gives 3.
    cameraAnimation.Begin(cameraAnimation.GetLength() / 20.0f);
    state = Intro;

    Step("LoadLevel #27");
    if (!restart)
    {
        // The zoom goes through the controls and is read back below, so currentZoom ends as the
        // value the controls hold, on a first play and on a retry alike.
        currentZoom = baseZoom;
        controls->SetZoom(currentZoom);
    }
    // A retry keeps the player's zoom, within the new level's limits.
    currentZoom = controls->GetZoom();

    Step("LoadLevel #28");
    // Places the camera once before the first frame; the reset after it keeps smoothing from
    // carrying over from the previous level's view.
    UpdateCamera(1.0f);
    camera->ResetSmoothness();

    Step("LoadLevel #29");
    if (!restart)
    {
        // Level indices start at 0 but tips are unlocked by level number from 1, so index 0
        // unlocks number 1.
        TipsManager::Instance()->Unlock(levelIndex + 1, chapter);
    }

    Step("LoadLevel #30");
    // The previous attempt may have ended with the hand still on screen, so it is taken off before
    // its state is reset.
    handRenderer->RemoveRenderable(hand.get());
    hand->Reset();

    Step("LoadLevel #32");
    // When the hand brings the fish in, the fish is left out of its renderer for now. UnloadLevel
    // has already removed it, so adding it here cannot register it twice.
    if (!play->IsHandBringingFish())
    {
        fishRenderer->AddRenderable(fish);
    }

    Step("LoadLevel #33");
    PlayerData::Instance()->LogEvent(level->GetNameWithLevelNo() +
                                     (restart ? " restarted" : " started"));

    Step("LoadLevel #34");
    achievementManager.Reset();
    inGameMenu->Reset();
}

// Moves the view to a world point at once, without gliding there. The mulligan manager calls it
// through the function given to its Init.
void OrvaneMain::CenterViewAt(const b2Vec2& point)
{
    camera->Center(engine::Point(point.x, point.y));
    camera->ResetSmoothness();
}

void OrvaneMain::EndCameraDrag()
{
    // Uses the camera's own current scroll index and a zero point, so a drag can be ended from
    // code without a touch at hand.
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

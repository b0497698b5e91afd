/*
 * Runs one frame of the game screen and answers the events that move it between its states. A
 * frame advances the animation of the current state, steps the world, steers the camera and then
 * draws, each stage using the result of the one before. HandIntro or Play follows Intro, while
 * Zoomer and Pinch are entered from Play and lead back to it. The other handlers keep the
 * renderers in step with the level's objects or pass the event on.
 */
#include "GameScreen/OrvaneMain.h"

#include "Core/EventManager.h"
#include "GameScreen/GameControls.h"
#include "GameScreen/Menus/InGameMenu.h"
#include "Presentation/AudioEngine.h"
#include "Presentation/Camera.h"
#include "Presentation/ParticleManager.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "Simulation/PowerUps/PinChusionPowerUp.h"
#include "Simulation/PowerUps/PowerUp.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/PlayerData.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/Hand.h"
#include "Simulation/Tutorial/TipsManager.h"
#include "Simulation/World/Simulation.h"
#include "engine/Director.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Orvane
{

void OrvaneMain::tick(float dt)
{
    // Runs ahead of the pause check below, so blocked sounds are released during a pause too.
    Audio::AudioEngine::Update(dt);
    GameStats* gameStats = play->GetGameStats();
    Fish* fish = play->GetFish();

    // Set before the menu's own update: a pause that begins in that update hides the controls one
    // frame later, though the return below already sees it.
    controls->SetVisible(!gameStats->GetIsLevelFinished() && !inGameMenu->GetPause());
    inGameMenu->Update(dt);

    // A fish that lands while the hand is still on its way out waits for the hand to go: the
    // first tip pauses the game, which would hold the hand, and the intro with it, mid-way.
    play->UpdateShown(cameraOnFish && state != HandIntro);

    // Paused, nothing moves; once the level is finished the world runs on under the end menus.
    if (inGameMenu->GetPause() && !gameStats->GetIsLevelFinished())
    {
        return;
    }

    switch (state)
    {
    case Intro:
        cameraAnimation.Update(dt);
        break;
    case Zoomer:
        zoomer.Update(dt);
        break;
    case HandIntro:
        hand->Update(dt);
        break;
    default:
        break;
    }

    // The world steps in every state, but is told whether this is normal play. It steps before
    // UpdateCamera so that the camera follows this frame's fish position.
    play->Step(dt, state == Play);

    UpdateCamera(dt);

    const engine::Point fishView =
        camera->TransformPoint(engine::Point(fish->GetPosition().x, fish->GetPosition().y));
    // Without an aim both focus points are the fish's own place in the view.
    engine::Point aimView = fishView;
    if (fish->IsAiming())
    {
        aimView = camera->TransformPoint(
            engine::Point(fish->GetAimPosition().x, fish->GetAimPosition().y));
    }
    gameStats->SetFocusPoints(b2Vec2(fishView.x, fishView.y), b2Vec2(aimView.x, aimView.y));

    // Two opposite corners of the screen in world units, taken from the view as shown (true) and
    // not from the one the camera is still moving towards. They must be read after UpdateCamera to
    // match what is drawn below.
    const engine::Point viewMin = camera->TransformViewToWorld(engine::Point(0.0f, 0.0f), true);
    const engine::Point viewMax =
        camera->TransformViewToWorld(engine::Point(screenSize.width, screenSize.height), true);
    play->GetSimulation()->CalcInView(b2Vec2(viewMin.x, viewMin.y), b2Vec2(viewMax.x, viewMax.y));

    powerUpRenderer->Update(dt);
    Utils::EventManager::Instance()->Update(dt);
    play->GetHelpArrowManager()->Update(dt);

    Rendering::Camera* view = camera.get();
    // The order of these Render calls is the drawing order, from the background to the hand.
    backgroundRenderer->Render(view);
    blockRenderer->Render(view);
    toyRenderer->Render(view);
    bowlRenderer->Update(dt);
    bowlRenderer->Render(view);
    fishRenderer->Update(dt);
    fishRenderer->Render(view);
    interfaceRenderer->Update(dt);
    interfaceRenderer->Render(view);
    worldParticleManager->Update(dt);
    worldParticleManager->Render(view);
    uiParticleManager->Update(dt);
    trajectoryRenderer->Render(view);
    pickUpRenderer->Render(view);
    powerUpRenderer->Render(view);
    itemRenderer->Render(view);
    helpArrowRenderer->Render(view);
    handRenderer->Update(dt);
    handRenderer->Render(view);
}

void OrvaneMain::CheckFinishedConditions(float dt)
{
    // Outside Play the conditions are not looked at, so a level cannot be decided here during the
    // intro, a zoom or a pinch.
    if (state == Play)
    {
        play->CheckFinishedConditions(dt);
    }
}

void OrvaneMain::LevelFinishing(LevelInPlay* /*sender*/)
{
    EndCameraDrag();
}

void OrvaneMain::BowlEntered(FishBowl* /*bowl*/)
{
    zoomer.StopCenter();
}

void OrvaneMain::HandAnimationFinished(Hand* /*sender*/)
{
    state = Play;
    handRenderer->RemoveRenderable(hand.get());
}

void OrvaneMain::BlockLeaving(Block* block)
{
    // The renderers are given plain pointers, so an object that leaves the level is taken out of
    // its renderer here, as in the handlers below.
    blockRenderer->RemoveRenderable(block);
}

void OrvaneMain::ToyLeaving(Toy* toy)
{
    toyRenderer->RemoveRenderable(toy);
}

void OrvaneMain::BowlLeaving(FishBowl* bowl)
{
    bowlRenderer->RemoveRenderable(bowl);
}

void OrvaneMain::PickUpLeaving(PowerUpBlock* pickUp)
{
    pickUpRenderer->RemoveRenderable(pickUp);
}

void OrvaneMain::ItemLeaving(Item* item)
{
    itemRenderer->RemoveRenderable(item);
}

void OrvaneMain::PowerUpJoined(PowerUp* powerUp)
{
    powerUpRenderer->AddRenderable(powerUp);
}

void OrvaneMain::PowerUpLeaving(PowerUp* powerUp)
{
    powerUpRenderer->RemoveRenderable(powerUp);
}

void OrvaneMain::MulliganCreatePowerup(MulliganManager::PowerUpEvent* event)
{
    // There is no pick-up block behind this power-up, hence the null; the event's number is used
    // directly as the type.
    PowerUpAdd(nullptr, static_cast<PowerUpBlock::PowerUpType>(event->type), event->count);
}

void OrvaneMain::PowerUpAdd(PowerUpBlock* pickUp, PowerUpBlock::PowerUpType type, int count)
{
    play->PowerUpAdd(pickUp, type, count);
}

void OrvaneMain::TipRequested(std::string* name)
{
    // ShowTips takes no name, so the tip has to be set first.
    TipsManager::Instance()->SetTip(*name);
    inGameMenu->ShowTips();
}

void OrvaneMain::MenuRetrySelected(InGameMenu* /*menu*/)
{
    LoadLevel(levelIndex, true);
}

void OrvaneMain::MenuQuitSelected(InGameMenu* /*menu*/)
{
    // Without a level only the log entry is skipped; the scene is still left.
    if (const Level* level = play->GetLevel())
    {
        PlayerData::Instance()->LogEvent(level->GetNameWithLevelNo() + " quitted");
    }
    engine::Director::Shared().PopScene();
}

void OrvaneMain::MenuNextLevelSelected(InGameMenu* menu)
{
    const LevelChapter* levelChapter = LevelManager::Instance()->GetChapter(chapter);
    // A chapter that is not found counts as having no levels, which leads to quitting. With 20
    // levels, index 18 loads 19, while 19 fails 20 < 20 and ends the chapter.
    const int levels = levelChapter != nullptr ? levelChapter->GetMaxLevels() : 0;
    if (levelIndex + 1 < levels)
    {
        LoadLevel(levelIndex + 1, false);
        return;
    }
    FinishedLastLevel = true;
    MenuQuitSelected(menu);
}

void OrvaneMain::ZoomStarted(InGameMenu* /*menu*/)
{
    // A zoom starts from normal play only, so it cannot cut into the intro, the hand, a pinch or a
    // zoom already running.
    if (state != Play)
    {
        return;
    }
    state = Zoomer;
    // The world point now shown at the middle of the screen, so the zoom starts from what the
    // player sees.
    const engine::Point centre = camera->TransformViewToWorld(
        engine::Point(screenSize.width * 0.5f, screenSize.height * 0.5f), true);
    zoomer.Begin(1.0f, 10000.0f, centre);
    play->GetGameStats()->BeginZoom();
}

void OrvaneMain::ZoomEnded(InGameMenu* /*menu*/)
{
    // The state stays Zoomer here; ZoomerFinished is what returns it to Play.
    zoomer.StopCenter();
    play->GetGameStats()->EndZoom();
}

void OrvaneMain::LevelCameraAnimationFinished(LevelCameraAnimation* /*animation*/)
{
    // The new state must be set before UpdateCamera, which chooses its steering by it. No frame
    // time is passed to this handler, so one frame at 60 per second stands in for it.
    state = play->IsHandBringingFish() ? HandIntro : Play;
    EndCameraDrag();
    UpdateCamera(1.0f / 60.0f);
}

void OrvaneMain::ZoomerFinished(LevelZoomer* /*levelZoomer*/)
{
    state = Play;
    EndCameraDrag();
    UpdateCamera(1.0f / 60.0f);
    play->GetGameStats()->EndZoom();
}

void OrvaneMain::PullStarted(GameControls* /*sender*/)
{
    play->PullStarted();
}

void OrvaneMain::PullEnded(GameControls* /*sender*/)
{
    play->ShotFired();
}

void OrvaneMain::PinchStarted(GameControls* /*sender*/)
{
    if (state == Play)
    {
        state = Pinch;
    }
}

void OrvaneMain::PinchEnded(GameControls* /*sender*/)
{
    // Only a pinch that really took over is undone. If PinchStarted was ignored, say during a
    // zoom, the state is left alone.
    if (state == Pinch)
    {
        state = Play;
    }
}

void OrvaneMain::CameraStarted(GameControls* /*sender*/)
{
    if (state == Intro)
    {
        // Ends the intro animation early; the state itself changes in
        // LevelCameraAnimationFinished.
        cameraAnimation.Finish();
    }
}

} // namespace Orvane

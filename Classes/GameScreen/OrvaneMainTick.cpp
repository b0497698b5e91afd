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

namespace
{

// Removes the first occurrence; true when the value was there.
template <class T> bool RemoveFrom(std::vector<T*>& list, T* value)
{
    auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end())
    {
        return false;
    }
    list.erase(found);
    return true;
}

template <class T> bool Contains(const std::vector<T*>& list, const T* value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void OrvaneMain::tick(float dt)
{
    Audio::AudioEngine::Update(dt);

    controls->SetVisible(!gameStats->GetIsLevelFinished() && !inGameMenu->GetPause());
    inGameMenu->Update(dt);

    if (!levelShown && lyingStillSeen && cameraOnFish)
    {
        levelShown = true;
        gameStats->LevelShown();
    }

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

    generatingPoints = false;
    for (std::size_t i = 0; i < powerUps.size();)
    {
        PowerUp* powerUp = powerUps[i];
        powerUp->Update(dt);
        if (!generatingPoints && powerUp->IsGeneratingPoints())
        {
            generatingPoints = true;
        }
        if (!powerUp->IsAlive())
        {
            powerUpRenderer->RemoveRenderable(powerUp);
            powerUps.erase(powerUps.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }

    for (PowerUpBlock* pickUp : pickUps)
    {
        pickUp->Update(dt);
    }

    fish->Update(dt);

    simulation->Update(static_cast<float>(static_cast<double>(dt) * 1.4));

    helpManager.Update(dt);

    const b2Vec2 fishPosition = fish->GetPosition();
    if (fishPosition.y < -5.0f)
    {
        fish->SetPosition(b2Vec2(fishPosition.x, -5.0f));
        if (fish->Body() != nullptr)
        {
            fish->Body()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        }
    }

    // A block or toy that dies in its update leaves the scene's list at once: walk copies, and
    // skip those an earlier death in this walk has taken away.
    const std::vector<Block*> blocksNow = blocks;
    for (Block* block : blocksNow)
    {
        if (Contains(blocks, block))
        {
            block->Update(dt);
        }
    }
    const std::vector<Toy*> toysNow = toys;
    for (Toy* toy : toysNow)
    {
        if (Contains(toys, toy))
        {
            toy->Update(dt);
        }
    }

    CheckFinishedConditions(dt);

    UpdateCamera(dt);

    const engine::Point fishView =
        camera->TransformPoint(engine::Point(fish->GetPosition().x, fish->GetPosition().y));
    engine::Point aimView = fishView;
    if (fish->IsAiming())
    {
        aimView = camera->TransformPoint(
            engine::Point(fish->GetAimPosition().x, fish->GetAimPosition().y));
    }
    gameStats->SetFocusPoints(b2Vec2(fishView.x, fishView.y), b2Vec2(aimView.x, aimView.y));

    const engine::Point viewMin = camera->TransformViewToWorld(engine::Point(0.0f, 0.0f), true);
    const engine::Point viewMax =
        camera->TransformViewToWorld(engine::Point(screenSize.width, screenSize.height), true);
    simulation->CalcInView(b2Vec2(viewMin.x, viewMin.y), b2Vec2(viewMax.x, viewMax.y));

    powerUpRenderer->Update(dt);
    Utils::EventManager::Instance()->Update(dt);
    helpArrowManager.Update(dt);

    Rendering::Camera* view = camera.get();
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
    // Once won or lost the result is final: a late bowl entry neither wins a lost level nor
    // closes another turn into its score.
    if (gameStats->GetIsLevelFinished() || state != Play)
    {
        return;
    }

    const b2Vec2 p = fish->GetPosition();
    const bool outOfBounds = p.y < -3.0f;
    const bool outOfTails =
        !outOfBounds && gameStats->GetTails() < 1 && !fish->IsInWater() && fish->IsLyingStill();
    if (outOfBounds || outOfTails)
    {
        gameStats->SetFishOutOfBounds(outOfBounds);
        EndCameraDrag();
        gameStats->Finish(false);
        if (outOfTails)
        {
            fish->SetOutOfTails(true);
        }
        for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
        {
            if (powerUp->ShouldDeactivateOnLevelFail())
            {
                powerUp->Deactivate(true);
            }
        }
        return;
    }

    if (!fish->IsInWater())
    {
        for (FishBowl* bowl : bowls)
        {
            if (!bowl->IsInside(p))
            {
                continue;
            }
            enteredBowl = bowl;
            timeInWater = 0.0f;
            const b2Vec2 target = bowl->GetPosition() + b2Vec2(0.0f, 1.0f);
            float spread = bowl->GetSize().x * 0.5f - fish->GetRadius() * 3.2f;
            if (spread < 0.09f)
            {
                spread = 0.0f;
            }
            fish->SetInWater(target, b2Vec2(spread, bowl->GetSize().y * 0.01f), false);
            bowl->Splash(fish->GetPosition());
            for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
            {
                powerUp->Deactivate(true);
            }
            for (Block* block : blocks)
            {
                block->SetAwake(false);
            }
            zoomer.StopCenter();
            break;
        }
    }

    if (!turnCompleted && simulation->IsAllBodiesAsleep() &&
        (!fish->HasBeenFlung() || fish->IsInWater()) && !generatingPoints)
    {
        turnCompleted = true;
        gameStats->TurnCompleted(false, fish->IsInWater());
    }

    if (fish->IsInWater())
    {
        timeInWater += dt;
        if (turnCompleted || timeInWater > 5.0f)
        {
            EndCameraDrag();
            gameStats->Finish(true);
            fish->SetOutOfTails(false);
            const int stars = gameStats->GetStars();
            fish->SetJumpEnabled(stars == 3, stars);
            if (enteredBowl != nullptr)
            {
                enteredBowl->EnterFish(stars);
            }
        }
    }
}

void OrvaneMain::AllBodiesFeltAsleep(Logic::Simulation* /*sender*/)
{
    gameStats->InvokeAllBodiesFeltAsleep();
}

void OrvaneMain::FishLyingStill(Fish* /*sender*/)
{
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->EndTurn();
    }
    fish->hitSomethingEnabled = true;
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->CombinePowerUp(powerUps);
        if (powerUp->IsActive())
        {
            fish->hitSomethingEnabled = false;
        }
    }
}

void OrvaneMain::FishLyingStillChanged(Fish* /*sender*/)
{
    lyingStillSeen = true;
}

void OrvaneMain::FishHitWaterSurface(Fish* /*sender*/)
{
    if (enteredBowl != nullptr)
    {
        enteredBowl->Splash(fish->GetPosition());
    }
}

void OrvaneMain::HandAnimationFinished(Hand* /*sender*/)
{
    state = Play;
    handRenderer->RemoveRenderable(hand.get());
}

void OrvaneMain::ScorableScored(Scorable* scorable)
{
    gameStats->AddScoreable(scorable);
}

void OrvaneMain::BlockDead(Block* block)
{
    if (!RemoveFrom(blocks, block))
    {
        return;
    }
    simulation->RemoveObject(block);
    blockRenderer->RemoveRenderable(block);
    block->Scored.UnHook(this, &OrvaneMain::ScorableScored);
}

void OrvaneMain::ToyDead(Toy* toy)
{
    if (!RemoveFrom(toys, toy))
    {
        return;
    }
    simulation->RemoveObject(toy);
    toyRenderer->RemoveRenderable(toy);
    toy->Scored.UnHook(this, &OrvaneMain::ScorableScored);
    gameStats->CollectToy(toy);
}

void OrvaneMain::ItemDead(Item* item)
{
    if (!RemoveFrom(items, item))
    {
        return;
    }
    simulation->RemoveObject(item);
    itemRenderer->RemoveRenderable(item);
}

void OrvaneMain::PowerUpPickedUp(PowerUpBlock* pickUp)
{
    if (!RemoveFrom(pickUps, pickUp))
    {
        return;
    }
    simulation->RemoveObject(pickUp);
    pickUpRenderer->RemoveRenderable(pickUp);
    PowerUpAdd(pickUp, pickUp->GetType(), -1);
}

void OrvaneMain::MulliganCreatePowerup(MulliganManager::PowerUpEvent* event)
{
    PowerUpAdd(nullptr, static_cast<PowerUpBlock::PowerUpType>(event->type), event->count);
}

void OrvaneMain::PowerUpAdd(PowerUpBlock* pickUp, PowerUpBlock::PowerUpType type, int count)
{
    SimulationContacter* contacter = simulation->GetContacter();
    std::unique_ptr<PowerUp> made;
    switch (type)
    {
    case PowerUpBlock::PickUpFire:
        made = std::make_unique<FirePowerUp>(contacter);
        break;
    case PowerUpBlock::PickUpPinCushion:
        made = std::make_unique<PinChusionPowerUp>(contacter);
        break;
    case PowerUpBlock::PickUpDynamite:
        made = std::make_unique<DynamitePowerUp>(contacter);
        break;
    case PowerUpBlock::PickUpIce:
        made = std::make_unique<IcePowerUp>(contacter);
        break;
    case PowerUpBlock::PickUpTail:
    {
        if (pickUp == nullptr)
        {
            return;
        }
        // The value text is read with automatic base; a level file cannot take tails away.
        const long tails = std::strtol(pickUp->GetValue().c_str(), nullptr, 0);
        const long room = std::numeric_limits<int>::max() - gameStats->GetTails();
        if (tails > 0)
        {
            gameStats->AddTails(static_cast<int>(std::min(tails, room)));
        }
        return;
    }
    default:
        return;
    }

    PowerUp* powerUp = made.get();
    ownedPowerUps.push_back(std::move(made));
    if (count >= 0)
    {
        powerUp->SetCount(count);
    }
    powerUp->Activate(fish.get());
    powerUps.push_back(powerUp);
    powerUpRenderer->AddRenderable(powerUp);
    fish->hitSomethingEnabled = false;

    for (PowerUp* each : std::vector<PowerUp*>(powerUps))
    {
        each->CombinePowerUp(powerUps);
    }

    gameStats->PowerupPickedUp(pickUp, powerUp);
}

void OrvaneMain::TipRequested(std::string* name)
{
    TipsManager::Instance()->SetTip(*name);
    inGameMenu->ShowTips();
}

void OrvaneMain::ComboAchieved(SlotMachine* /*machine*/)
{
    fish->StartGrin(4.0f);
}

void OrvaneMain::MenuRetrySelected(InGameMenu* /*menu*/)
{
    LoadLevel(levelIndex, true);
}

void OrvaneMain::MenuQuitSelected(InGameMenu* /*menu*/)
{
    if (level)
    {
        PlayerData::Instance()->LogEvent(level->GetNameWithLevelNo() + " quitted");
    }
    engine::Director::Shared().PopScene();
}

void OrvaneMain::MenuNextLevelSelected(InGameMenu* menu)
{
    const LevelChapter* levelChapter = LevelManager::Instance()->GetChapter(chapter);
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
    if (state != Play)
    {
        return;
    }
    state = Zoomer;
    const engine::Point centre = camera->TransformViewToWorld(
        engine::Point(screenSize.width * 0.5f, screenSize.height * 0.5f), true);
    zoomer.Begin(1.0f, 10000.0f, centre);
    gameStats->BeginZoom();
}

void OrvaneMain::ZoomEnded(InGameMenu* /*menu*/)
{
    zoomer.StopCenter();
    gameStats->EndZoom();
}

void OrvaneMain::LevelCameraAnimationFinished(LevelCameraAnimation* /*animation*/)
{
    state = playHandIntro ? HandIntro : Play;
    EndCameraDrag();
    UpdateCamera(1.0f / 60.0f);
}

void OrvaneMain::ZoomerFinished(LevelZoomer* /*levelZoomer*/)
{
    state = Play;
    EndCameraDrag();
    UpdateCamera(1.0f / 60.0f);
    gameStats->EndZoom();
}

void OrvaneMain::PullStarted(GameControls* /*sender*/)
{
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->BeginPull();
    }
}

void OrvaneMain::PullEnded(GameControls* /*sender*/)
{
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->CombinePowerUp(powerUps);
    }
    gameStats->StartTurn();
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->BeginTurn();
    }
    gameStats->UseTail();
    fish->lastShot = gameStats->GetTails() <= 0;
    if (fish->lastShot)
    {
        fish->SetIdleState(Fish::IdleHead0);
    }
    if (!turnCompleted)
    {
        // The shot before this one had not come to rest: its turn closes now.
        gameStats->TurnCompleted(true, false);
    }
    turnCompleted = false;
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
    if (state == Pinch)
    {
        state = Play;
    }
}

void OrvaneMain::CameraStarted(GameControls* /*sender*/)
{
    if (state == Intro)
    {
        cameraAnimation.Finish();
    }
}

} // namespace Orvane

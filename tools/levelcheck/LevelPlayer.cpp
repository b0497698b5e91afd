#include "LevelPlayer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/LevelCeiling.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "Simulation/PowerUps/PinChusionPowerUp.h"

using Orvane::Block;
using Orvane::FishBowl;
using Orvane::Item;
using Orvane::PowerUp;
using Orvane::PowerUpBlock;
using Orvane::Toy;

namespace LevelCheck
{

namespace
{

const float FishRadius = 1.3f;
// The world runs this much faster than real time.
const double WorldSpeed = 1.4;
// A tap lasts a few frames, well under the 0.3 s that would make it a pull.
const int TapFrames = 3;

template <class T> bool Erase(std::vector<T*>& list, T* object)
{
    const auto found = std::find(list.begin(), list.end(), object);
    if (found == list.end())
    {
        return false;
    }
    list.erase(found);
    return true;
}

template <class T> bool Contains(const std::vector<T*>& list, const T* object)
{
    return std::find(list.begin(), list.end(), object) != list.end();
}

} // namespace

LevelPlayer::LevelPlayer() : fish(b2Vec2(0.0f, 0.0f), FishRadius)
{
    simulation.AddObject(&fish);
    help.Init(&fish, &stats, &arrows, nullptr);
    fish.LyingStill.Hook(this, &LevelPlayer::FishLyingStill);
    fish.LyingStillChanged.Hook(this, &LevelPlayer::FishLyingStillChanged);
    stats.GetSlotMachine()->CashOut.Hook(this, &LevelPlayer::CashOut);
}

LevelPlayer::~LevelPlayer()
{
    Unload();
    stats.GetSlotMachine()->CashOut.UnHook(this, &LevelPlayer::CashOut);
    fish.LyingStill.UnHook(this, &LevelPlayer::FishLyingStill);
    fish.LyingStillChanged.UnHook(this, &LevelPlayer::FishLyingStillChanged);
}

void LevelPlayer::Unload()
{
    levelShown = false;
    lyingStillSeen = false;
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->Deactivate(false);
    }
    powerUps.clear();
    for (Block* block : blocks)
    {
        simulation.RemoveObject(block);
        block->Scored.UnHook(this, &LevelPlayer::ScorableScored);
    }
    blocks.clear();
    for (Toy* toy : toys)
    {
        simulation.RemoveObject(toy);
        toy->Scored.UnHook(this, &LevelPlayer::ScorableScored);
        toy->Died.UnHook(this, &LevelPlayer::ToyDead);
    }
    toys.clear();
    for (FishBowl* bowl : bowls)
    {
        simulation.RemoveObject(bowl);
    }
    bowls.clear();
    for (PowerUpBlock* pickUp : pickUps)
    {
        simulation.RemoveObject(pickUp);
    }
    pickUps.clear();
    for (Item* item : items)
    {
        simulation.RemoveObject(item);
        item->Died.UnHook(this, &LevelPlayer::ItemDead);
    }
    items.clear();
    simulation.Reset();
    if (level)
    {
        if (level->GetCeiling() != nullptr)
        {
            simulation.RemoveObject(level->GetCeiling());
        }
        level.reset();
    }
    help.Reset(0);
    // The tutorial has let go of them: the dropped power-ups can go now.
    ownedPowerUps.clear();
}

void LevelPlayer::Load(const std::string& fileName, int levelIndex,
                       Orvane::LevelChapter::ChapterName chapter)
{
    Unload();
    level = std::make_unique<Orvane::Level>(fileName);
    level->SetLevelNo(levelIndex);
    blocks = level->GetBlocks();
    toys = level->GetToys();
    bowls = level->GetBowls();
    pickUps = level->GetPowerUps();
    items = level->GetItems();
    for (Block* block : blocks)
    {
        block->HookDie(this, &LevelPlayer::BlockDead);
        block->Scored.Hook(this, &LevelPlayer::ScorableScored);
        simulation.AddObject(block);
    }
    for (Toy* toy : toys)
    {
        toy->Died.Hook(this, &LevelPlayer::ToyDead);
        toy->Scored.Hook(this, &LevelPlayer::ScorableScored);
        simulation.AddObject(toy);
    }
    for (FishBowl* bowl : bowls)
    {
        simulation.AddObject(bowl);
    }
    for (PowerUpBlock* pickUp : pickUps)
    {
        pickUp->HookPickUp(this, &LevelPlayer::PowerUpPickedUp);
        simulation.AddObject(pickUp);
    }
    for (Item* item : items)
    {
        simulation.AddObject(item);
        item->Died.Hook(this, &LevelPlayer::ItemDead);
    }
    fish.SetPosition(level->GetStartPosition());
    if (level->GetCeiling() != nullptr)
    {
        simulation.AddObject(level->GetCeiling());
    }
    stats.Reset(level->GetShots(), nullptr, level.get());
    stats.SetChapter(chapter);
    fish.Reset();
    help.InitFromLevel(level.get(), levelIndex, chapter, false);
    turnCompleted = true;
    enteredBowl = nullptr;
    timeInWater = 0.0f;
    seconds = 0.0f;
    stats.StartLevel();
    fish.SetPhysicsDisabled(false);
    fish.SetAwake(true);
    fish.SetInteract(true);
    stats.SetPointsAllowed(true);
}

void LevelPlayer::Frame()
{
    const float dt = FrameTime;
    if (!levelShown && lyingStillSeen)
    {
        levelShown = true;
        stats.LevelShown();
    }

    generatingPoints = false;
    for (size_t i = 0; i < powerUps.size();)
    {
        PowerUp* powerUp = powerUps[i];
        powerUp->Update(dt);
        generatingPoints = generatingPoints || powerUp->IsGeneratingPoints();
        if (!powerUp->IsAlive())
        {
            powerUps.erase(powerUps.begin() + static_cast<long>(i));
        }
        else
        {
            ++i;
        }
    }
    for (PowerUpBlock* pickUp : std::vector<PowerUpBlock*>(pickUps))
    {
        pickUp->Update(dt);
    }
    fish.Update(dt);
    simulation.Update(static_cast<float>(static_cast<double>(dt) * WorldSpeed));
    help.Update(dt);

    const b2Vec2 position = fish.GetPosition();
    if (position.y < -5.0f)
    {
        fish.SetPosition(b2Vec2(position.x, -5.0f));
        if (fish.Body() != nullptr)
        {
            fish.Body()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        }
    }

    for (Block* block : std::vector<Block*>(blocks))
    {
        if (Contains(blocks, block))
        {
            block->Update(dt);
        }
    }
    for (Toy* toy : std::vector<Toy*>(toys))
    {
        if (Contains(toys, toy))
        {
            toy->Update(dt);
        }
    }
    CheckFinishedConditions(dt);
    arrows.Update(dt);
    seconds += dt;
}

void LevelPlayer::Frames(int count)
{
    for (int i = 0; i < count; ++i)
    {
        Frame();
    }
}

bool LevelPlayer::Settle(float maxSeconds)
{
    const float end = seconds + maxSeconds;
    while (seconds < end)
    {
        if (GetOutcome() != Playing)
        {
            return true;
        }
        if (turnCompleted && fish.IsLyingStill() && simulation.IsAllBodiesAsleep())
        {
            return true;
        }
        Frame();
    }
    return false;
}

bool LevelPlayer::CanShoot() const
{
    return GetOutcome() == Playing && stats.ShotAllowed() && !fish.IsInWater() &&
           fish.IsLyingStill();
}

bool LevelPlayer::Shoot(const b2Vec2& aim, float holdSeconds)
{
    if (!CanShoot())
    {
        return false;
    }
    if (!fish.BeginAim(fish.GetPosition(), 0))
    {
        // Pulls are forbidden for now; the touch is let go without a tap.
        if (fish.GetTouchIndex() == 0)
        {
            fish.CancelShot();
        }
        return false;
    }
    PullStarted();
    const int frames = std::max(1, static_cast<int>(std::lround(holdSeconds / FrameTime)));
    b2Vec2 finger = fish.GetPosition() - aim;
    for (int i = 0; i < frames; ++i)
    {
        finger = fish.GetPosition() - aim;
        fish.Aiming(finger, 0);
        Frame();
    }
    finger = fish.GetPosition() - aim;
    fish.Aiming(finger, 0);
    if (!fish.EndAim(finger, 0))
    {
        return false;
    }
    ShotFired();
    return true;
}

void LevelPlayer::Tap()
{
    if (GetOutcome() != Playing || !stats.ShotAllowed())
    {
        return;
    }
    const b2Vec2 point = fish.GetPosition();
    if (fish.BeginAim(point, 0))
    {
        PullStarted();
    }
    if (fish.GetTouchIndex() != 0)
    {
        return;
    }
    Frames(TapFrames);
    fish.EndAim(fish.GetPosition(), 0);
}

bool LevelPlayer::CanPoke()
{
    return fish.Body() != nullptr && fish.poker.Test(fish.Body());
}

LevelPlayer::Outcome LevelPlayer::GetOutcome() const
{
    if (!stats.GetIsLevelFinished())
    {
        return Playing;
    }
    return stats.WasLevelASucces() ? Won : Lost;
}

float LevelPlayer::DistanceToBowl() const
{
    float best = FLT_MAX;
    for (const FishBowl* bowl : bowls)
    {
        const b2Vec2 opening = bowl->GetPosition() + b2Vec2(0.0f, bowl->GetSize().y * 0.3f);
        best = std::min(best, (fish.GetPosition() - opening).Length());
    }
    return best;
}

void LevelPlayer::CheckFinishedConditions(float dt)
{
    if (stats.WasLevelASucces())
    {
        return;
    }
    const b2Vec2 position = fish.GetPosition();
    const bool outOfBounds = position.y < -3.0f;
    if (!stats.GetIsLevelFinished())
    {
        const bool outOfTails =
            !outOfBounds && stats.GetTails() < 1 && !fish.IsInWater() && fish.IsLyingStill();
        if (outOfBounds || outOfTails)
        {
            stats.SetFishOutOfBounds(outOfBounds);
            stats.Finish(false);
            if (outOfTails)
            {
                fish.SetOutOfTails(true);
            }
            for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
            {
                if (powerUp->ShouldDeactivateOnLevelFail())
                {
                    powerUp->Deactivate(true);
                }
            }
        }
    }

    if (!fish.IsInWater() && !outOfBounds)
    {
        for (FishBowl* bowl : bowls)
        {
            if (!bowl->IsInside(position))
            {
                continue;
            }
            enteredBowl = bowl;
            timeInWater = 0.0f;
            const b2Vec2 target = bowl->GetPosition() + b2Vec2(0.0f, 1.0f);
            float spread = bowl->GetSize().x * 0.5f - fish.GetRadius() * 3.2f;
            if (spread < 0.09f)
            {
                spread = 0.0f;
            }
            fish.SetInWater(target, b2Vec2(spread, bowl->GetSize().y * 0.01f), false);
            bowl->Splash(position);
            for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
            {
                powerUp->Deactivate(true);
            }
            for (Block* block : blocks)
            {
                block->SetAwake(false);
            }
            break;
        }
    }

    if (!turnCompleted && simulation.IsAllBodiesAsleep() &&
        (!fish.HasBeenFlung() || fish.IsInWater()) && !generatingPoints)
    {
        turnCompleted = true;
        stats.TurnCompleted(false, fish.IsInWater());
    }

    if (fish.IsInWater())
    {
        timeInWater += dt;
        if (turnCompleted || timeInWater > 5.0f)
        {
            stats.Finish(true);
            fish.SetOutOfTails(false);
            const int stars = stats.GetStars();
            fish.SetJumpEnabled(stars == 3, stars);
            if (enteredBowl != nullptr)
            {
                enteredBowl->EnterFish(stars);
            }
        }
    }
}

void LevelPlayer::BlockDead(Block* block)
{
    if (!Erase(blocks, block))
    {
        return;
    }
    simulation.RemoveObject(block);
    block->Scored.UnHook(this, &LevelPlayer::ScorableScored);
}

void LevelPlayer::ToyDead(Toy* toy)
{
    if (!Erase(toys, toy))
    {
        return;
    }
    simulation.RemoveObject(toy);
    toy->Scored.UnHook(this, &LevelPlayer::ScorableScored);
    stats.CollectToy(toy);
}

void LevelPlayer::ItemDead(Item* item)
{
    if (!Erase(items, item))
    {
        return;
    }
    simulation.RemoveObject(item);
}

void LevelPlayer::PowerUpPickedUp(PowerUpBlock* pickUp)
{
    Erase(pickUps, pickUp);
    simulation.RemoveObject(pickUp);
    PowerUpAdd(pickUp, pickUp->GetType());
}

void LevelPlayer::PowerUpAdd(PowerUpBlock* pickUp, int type)
{
    std::unique_ptr<PowerUp> made;
    SimulationContacter* contacter = simulation.GetContacter();
    switch (type)
    {
    case PowerUpBlock::PickUpFire:
        made = std::make_unique<Orvane::FirePowerUp>(contacter);
        break;
    case PowerUpBlock::PickUpPinCushion:
        made = std::make_unique<Orvane::PinChusionPowerUp>(contacter);
        break;
    case PowerUpBlock::PickUpDynamite:
        made = std::make_unique<Orvane::DynamitePowerUp>(contacter);
        break;
    case PowerUpBlock::PickUpIce:
        made = std::make_unique<Orvane::IcePowerUp>(contacter);
        break;
    case PowerUpBlock::PickUpTail:
        if (pickUp != nullptr)
        {
            const std::string value = pickUp->GetValue();
            stats.AddTails(static_cast<int>(std::strtol(value.c_str(), nullptr, 0)));
        }
        return;
    default:
        return;
    }
    PowerUp* powerUp = made.get();
    ownedPowerUps.push_back(std::move(made));
    powerUp->Activate(&fish);
    powerUps.push_back(powerUp);
    fish.hitSomethingEnabled = false;
    for (PowerUp* each : std::vector<PowerUp*>(powerUps))
    {
        each->CombinePowerUp(powerUps);
    }
    stats.PowerupPickedUp(pickUp, powerUp);
}

void LevelPlayer::ScorableScored(Orvane::Scorable* scorable)
{
    stats.AddScoreable(scorable);
}

void LevelPlayer::FishLyingStill(Orvane::Fish* /*fish*/)
{
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->EndTurn();
    }
    fish.hitSomethingEnabled = true;
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->CombinePowerUp(powerUps);
        if (powerUp->IsActive())
        {
            fish.hitSomethingEnabled = false;
        }
    }
}

void LevelPlayer::FishLyingStillChanged(Orvane::Fish* /*fish*/)
{
    lyingStillSeen = true;
}

void LevelPlayer::CashOut(Orvane::SlotMachine* /*machine*/)
{
    fish.StartGrin(4.0f);
}

void LevelPlayer::PullStarted()
{
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->BeginPull();
    }
}

void LevelPlayer::ShotFired()
{
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->CombinePowerUp(powerUps);
    }
    stats.StartTurn();
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->BeginTurn();
    }
    stats.UseTail();
    fish.lastShot = stats.GetTails() <= 0;
    if (fish.lastShot)
    {
        fish.SetIdleState(Orvane::Fish::IdleHead0);
    }
    if (!turnCompleted)
    {
        stats.TurnCompleted(true, false);
    }
    turnCompleted = false;
}

} // namespace LevelCheck

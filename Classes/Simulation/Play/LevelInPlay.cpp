/*
 * Runs the play of one level. Load builds a fresh world and hooks the level's objects, Step
 * advances a frame and then applies the rules for losing, entering a bowl, closing a turn and
 * winning, and Unload lets everything go. Deaths and pick-ups arrive as callbacks, which may come
 * in the middle of a walk: the handlers drop the object from its list and from the world at once,
 * but do not delete it. The level and ownedPowerUps keep the objects alive until Unload, so
 * pointers in the walked copies stay valid. The fish and the statistics outlive each level.
 */
#include "Simulation/Play/LevelInPlay.h"

#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/LevelCeiling.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "Simulation/PowerUps/PinChusionPowerUp.h"
#include "Simulation/PowerUps/PowerUp.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/World/Simulation.h"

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

LevelInPlay::LevelInPlay()
    : fish(std::make_unique<Fish>(b2Vec2(0.0f, 0.0f), 1.3f)),
      gameStats(std::make_unique<GameStats>())
{
    // Needs the fish, already made by the initialiser list, because the new world takes it in at
    // once.
    RenewSimulation();
    fish->LyingStill.Hook(this, &LevelInPlay::FishLyingStill);
    fish->LyingStillChanged.Hook(this, &LevelInPlay::FishLyingStillChanged);
    fish->HitWaterSurface.Hook(this, &LevelInPlay::FishHitWaterSurface);
    gameStats->GetSlotMachine()->CashOut.Hook(this, &LevelInPlay::ComboAchieved);
    helpManager.Init(fish.get(), gameStats.get(), &helpArrowManager, nullptr);
}

LevelInPlay::~LevelInPlay()
{
    Unload();
    gameStats->GetSlotMachine()->CashOut.UnHook(this, &LevelInPlay::ComboAchieved);
    fish->LyingStill.UnHook(this, &LevelInPlay::FishLyingStill);
    fish->LyingStillChanged.UnHook(this, &LevelInPlay::FishLyingStillChanged);
    fish->HitWaterSurface.UnHook(this, &LevelInPlay::FishHitWaterSurface);
    // Unload has put the fish back into the world, so it is taken out here before either of the
    // two is destroyed.
    simulation->RemoveObject(fish.get());
}

bool LevelInPlay::HandBringsFish(int levelIndex, bool restart)
{
    // Level 7 gives true on a first load and false on a restart; level 4 gives false both times.
    return !restart && levelIndex != 4;
}

void LevelInPlay::RenewSimulation()
{
    // A world that has held a level orders its contacts differently from a new one, so the same
    // shot would take another course: every load plays in a world of its own.
    if (simulation)
    {
        simulation->RemoveObject(fish.get());
    }
    // The old world is destroyed by this assignment, which is why the fish had to leave it first.
    // The event hook and gravity belong to the world and must be set again on the new one.
    simulation = std::make_unique<Logic::Simulation>();
    simulation->AllBodiesFeltAsleep.Hook(this, &LevelInPlay::AllBodiesFeltAsleep);
    simulation->SetGravity(b2Vec2(0.0f, -10.0f));
    simulation->AddObject(fish.get());
}

void LevelInPlay::Unload()
{
    levelShown = false;
    lyingStillSeen = false;

    // Walks a copy, so a change to the list during Deactivate or in a PowerUpLeaving handler
    // cannot invalidate the loop.
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->Deactivate(false);
        PowerUpLeaving.Invoke(powerUp);
    }
    powerUps.clear();

    // Each object is announced and let go; then all leave the world together, and the fish
    // comes back into the emptied one.
    for (Block* block : blocks)
    {
        BlockLeaving.Invoke(block);
    }
    blocks.clear();
    for (Toy* toy : toys)
    {
        ToyLeaving.Invoke(toy);
        // Unhooked after the announcement but before the toys list is cleared, since that list is
        // how the toy is reached here.
        toy->Scored.UnHook(this, &LevelInPlay::ScorableScored);
        toy->Died.UnHook(this, &LevelInPlay::ToyDead);
    }
    toys.clear();
    for (FishBowl* bowl : bowls)
    {
        BowlLeaving.Invoke(bowl);
    }
    bowls.clear();
    for (PowerUpBlock* pickUp : pickUps)
    {
        PickUpLeaving.Invoke(pickUp);
    }
    pickUps.clear();
    for (Item* item : items)
    {
        ItemLeaving.Invoke(item);
        item->Died.UnHook(this, &LevelInPlay::ItemDead);
    }
    items.clear();

    simulation->RemoveAllObjects();
    simulation->AddObject(fish.get());
    // Points at a bowl owned by the level that is freed below, so it must not outlive it.
    enteredBowl = nullptr;

    // The tutorial watches the level's objects and the power-ups: it goes before either.
    helpManager.Reset(levelIndex);
    ownedPowerUps.clear();
    level.reset();
}

void LevelInPlay::Load(const std::string& fileName, int newLevelIndex,
                       LevelChapter::ChapterName chapter, LevelInfo* record, bool restart)
{
    Unload();
    // Changed only after Unload, which still resets the tutorial with the previous level's index.
    levelIndex = newLevelIndex;
    RenewSimulation();

    level = std::make_unique<Level>(fileName);
    level->SetLevelNo(levelIndex);
    // These lists hold borrowed pointers: taking an object off a list ends its part in play, while
    // the level goes on owning it.
    blocks = level->GetBlocks();
    toys = level->GetToys();
    bowls = level->GetBowls();
    pickUps = level->GetPowerUps();
    items = level->GetItems();

    for (Block* block : blocks)
    {
        // A block scores only as it dies, just before its death callback: the callback takes
        // the score, so a block needs no subscription of its own.
        block->HookDie(this, &LevelInPlay::BlockDead);
        simulation->AddObject(block);
    }
    for (Toy* toy : toys)
    {
        toy->Died.Hook(this, &LevelInPlay::ToyDead);
        toy->Scored.Hook(this, &LevelInPlay::ScorableScored);
        simulation->AddObject(toy);
    }
    for (FishBowl* bowl : bowls)
    {
        simulation->AddObject(bowl);
    }
    for (PowerUpBlock* pickUp : pickUps)
    {
        pickUp->HookPickUp(this, &LevelInPlay::PowerUpPickedUp);
        simulation->AddObject(pickUp);
    }
    for (Item* item : items)
    {
        simulation->AddObject(item);
        item->Died.Hook(this, &LevelInPlay::ItemDead);
    }

    fish->SetPosition(level->GetStartPosition());
    if (level->GetCeiling() != nullptr)
    {
        simulation->AddObject(level->GetCeiling());
    }

    gameStats->SetChapter(chapter);
    gameStats->Reset(level->GetShots(), record, level.get());
    fish->Reset();
    helpManager.InitFromLevel(level.get(), levelIndex, chapter, restart);
    // No turn is open until ShotFired clears this flag, so a world that settles before the first
    // shot closes no turn.
    turnCompleted = true;
    enteredBowl = nullptr;
    timeInWater = 0.0f;
    if (!restart)
    {
        gameStats->StartLevel();
    }

    handBringsFish = HandBringsFish(levelIndex, restart);
    const bool interact = !handBringsFish;
    // When the hand brings the fish, its physics, interaction and points stay off until
    // ReleaseFish turns them on; otherwise the fish is live from the first frame.
    fish->SetPhysicsDisabled(handBringsFish);
    if (interact)
    {
        fish->SetAwake(true);
    }
    fish->SetInteract(interact);
    gameStats->SetPointsAllowed(interact);
}

void LevelInPlay::Step(float dt, bool finishRules)
{
    // Worked out afresh each frame from the power-ups; while it is true, CheckFinishedConditions
    // keeps the turn open.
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
            PowerUpLeaving.Invoke(powerUp);
            powerUps.erase(powerUps.begin() + static_cast<std::ptrdiff_t>(i));
            // The index stays put because erasing moves the next power-up into this slot: with the
            // second of three gone, the third is now at index 1.
            continue;
        }
        ++i;
    }

    // A pick-up taken in its update leaves the list at once.
    pickUpsNow.assign(pickUps.begin(), pickUps.end());
    for (PowerUpBlock* pickUp : pickUpsNow)
    {
        pickUp->Update(dt);
    }

    fish->Update(dt);

    // Only the world runs on time scaled by WorldSpeed; the fish, the objects' updates and the
    // rules use the plain frame time.
    simulation->Update(static_cast<float>(static_cast<double>(dt) * WorldSpeed));

    helpManager.Update(dt);

    const b2Vec2 fishPosition = fish->GetPosition();
    // Stops the fall at -5, which is still below the -3 limit in CheckFinishedConditions, so a
    // fish held here goes on counting as out of bounds.
    if (fishPosition.y < -5.0f)
    {
        fish->SetPosition(b2Vec2(fishPosition.x, -5.0f));
        if (fish->Body() != nullptr)
        {
            fish->Body()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        }
    }

    // A block or toy that dies in its update leaves the list at once: walk copies, and skip
    // those an earlier death in this walk has taken away. While nothing has left, every one
    // is still there, so the list is searched only after a death.
    blocksNow.assign(blocks.begin(), blocks.end());
    const std::size_t leftBeforeBlocks = blocksAndToysLeft;
    for (Block* block : blocksNow)
    {
        // The counter covers both kinds, so a toy dying during this walk also triggers the search;
        // that costs time but skips no living block.
        if (blocksAndToysLeft == leftBeforeBlocks || Contains(blocks, block))
        {
            block->Update(dt);
        }
    }
    toysNow.assign(toys.begin(), toys.end());
    const std::size_t leftBeforeToys = blocksAndToysLeft;
    for (Toy* toy : toysNow)
    {
        if (blocksAndToysLeft == leftBeforeToys || Contains(toys, toy))
        {
            toy->Update(dt);
        }
    }

    if (finishRules)
    {
        CheckFinishedConditions(dt);
    }
}

// The order matters: loss is decided first and returns, then bowl entry, then the end of the turn,
// then the win. A fish entering a bowl can therefore close its turn and win within the same call.
void LevelInPlay::CheckFinishedConditions(float dt)
{
    // Once won or lost the result is final: a late bowl entry neither wins a lost level nor
    // closes another turn into its score.
    if (gameStats->GetIsLevelFinished())
    {
        return;
    }

    const b2Vec2 p = fish->GetPosition();
    const bool outOfBounds = p.y < -3.0f;
    // Having no tails left is not enough to lose: the last shot must also have come to rest
    // outside the water, so a fish that lands in a bowl can still win.
    const bool outOfTails =
        !outOfBounds && gameStats->GetTails() < 1 && !fish->IsInWater() && fish->IsLyingStill();
    if (outOfBounds || outOfTails)
    {
        gameStats->SetFishOutOfBounds(outOfBounds);
        // Raised before Finish, so its handlers run before the result is handed to the statistics.
        Finishing.Invoke(this);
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
            // Set before SetInWater, so that FishHitWaterSurface finds the bowl to splash when the
            // fish reports the surface.
            enteredBowl = bowl;
            timeInWater = 0.0f;
            const b2Vec2 target = bowl->GetPosition() + b2Vec2(0.0f, 1.0f);
            float spread = bowl->GetSize().x * 0.5f - fish->GetRadius() * 3.2f;
            // Half the bowl's width less 3.2 fish radii. With a radius of 1.3, a bowl 10 wide
            // leaves 5 - 4.16 = 0.84, while one 8 wide gives -0.16, which becomes 0; the test thus
            // also rules out a negative spread.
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
            // Putting the blocks to sleep helps the world reach the all-asleep state that the turn
            // check below waits for.
            for (Block* block : blocks)
            {
                block->SetAwake(false);
            }
            BowlEntered.Invoke(bowl);
            break;
        }
    }

    // A fish that has been flung keeps the turn open until it is in the water or no longer counts
    // as flung, even if the bodies are asleep; so does a power-up still generating points.
    if (!turnCompleted && simulation->IsAllBodiesAsleep() &&
        (!fish->HasBeenFlung() || fish->IsInWater()) && !generatingPoints)
    {
        turnCompleted = true;
        gameStats->TurnCompleted(false, fish->IsInWater());
    }

    if (fish->IsInWater())
    {
        timeInWater += dt;
        // The win normally waits for the turn to close, but bodies that keep moving can delay it
        // by no more than about 5 seconds of frame time.
        if (turnCompleted || timeInWater > 5.0f)
        {
            Finishing.Invoke(this);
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

// Reports the level as shown once per load: the fish's lying-still state must have changed since
// Unload, and the view must be on the fish. Unload clears both flags.
void LevelInPlay::UpdateShown(bool lookingAtFish)
{
    if (!levelShown && lyingStillSeen && lookingAtFish)
    {
        levelShown = true;
        gameStats->LevelShown();
    }
}

// Physics and interaction go off before the move, because PowerUpBlock::BeginContact refuses a
// fish in that state; carrying it across a pick-up takes nothing.
void LevelInPlay::CarryFish(const b2Vec2& at)
{
    fish->SetPhysicsDisabled(true);
    fish->SetInteract(false);
    gameStats->SetPointsAllowed(false);
    fish->SetPosition(at);
}

void LevelInPlay::ReleaseFish()
{
    fish->SetPhysicsDisabled(false);
    // Box2D does not move a sleeping body, so the fish is woken to let it fall from where the hand
    // left it.
    fish->SetAwake(true);
    fish->SetInteract(true);
    gameStats->SetPointsAllowed(true);
}

void LevelInPlay::AllBodiesFeltAsleep(Logic::Simulation* /*sender*/)
{
    gameStats->InvokeAllBodiesFeltAsleep();
}

void LevelInPlay::FishLyingStill(Fish* /*sender*/)
{
    // The turn is ended for the whole list before any combining starts, so no power-up combines
    // with one that has yet to get its EndTurn call. The walk uses a copy, while CombinePowerUp
    // receives the live list.
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->EndTurn();
    }
    // Switched on first and off again by any power-up found active in the walk below; one is
    // enough.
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

void LevelInPlay::FishLyingStillChanged(Fish* /*sender*/)
{
    lyingStillSeen = true;
}

void LevelInPlay::FishHitWaterSurface(Fish* /*sender*/)
{
    if (enteredBowl != nullptr)
    {
        enteredBowl->Splash(fish->GetPosition());
    }
}

void LevelInPlay::ScorableScored(Scorable* scorable)
{
    // Load hooks this handler to toys alone; a block's score is added in BlockDead.
    gameStats->AddScoreable(scorable);
}

void LevelInPlay::BlockDead(Block* block)
{
    // Membership of the list is the once-only guard: a block that has already left is neither
    // scored nor announced again.
    if (!RemoveFrom(blocks, block))
    {
        return;
    }
    // Tells the walks in Step that their copies may now hold an object that has left.
    ++blocksAndToysLeft;
    gameStats->AddScoreable(block);
    BlockLeaving.Invoke(block);
    simulation->RemoveObject(block);
}

void LevelInPlay::ToyDead(Toy* toy)
{
    if (!RemoveFrom(toys, toy))
    {
        return;
    }
    ++blocksAndToysLeft;
    ToyLeaving.Invoke(toy);
    simulation->RemoveObject(toy);
    // The toy's points have already arrived through this hook, as Kill raises Scored before Died.
    // With it gone, a further Kill adds nothing, and its Died call stops at the list check above.
    toy->Scored.UnHook(this, &LevelInPlay::ScorableScored);
    gameStats->CollectToy(toy);
}

void LevelInPlay::ItemDead(Item* item)
{
    if (!RemoveFrom(items, item))
    {
        return;
    }
    ItemLeaving.Invoke(item);
    simulation->RemoveObject(item);
}

void LevelInPlay::PowerUpPickedUp(PowerUpBlock* pickUp)
{
    if (!RemoveFrom(pickUps, pickUp))
    {
        return;
    }
    PickUpLeaving.Invoke(pickUp);
    simulation->RemoveObject(pickUp);
    // A count of -1 keeps the power-up's own count, since PowerUpAdd sets one only from 0 upwards.
    PowerUpAdd(pickUp, pickUp->GetType(), -1);
}

// Accepts a null pickUp for the four real power-ups and passes it on to the statistics; a tail
// needs the object for its value text and does nothing without it.
void LevelInPlay::PowerUpAdd(PowerUpBlock* pickUp, PowerUpBlock::PowerUpType type, int count)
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
        // The room left below the largest int, so the sum cannot overflow. With automatic base
        // "10" adds 10, "0x10" adds 16 and "010" adds 8; text without a number reads as 0 and adds
        // nothing.
        const long room = std::numeric_limits<int>::max() - gameStats->GetTails();
        if (tails > 0)
        {
            gameStats->AddTails(static_cast<int>(std::min(tails, room)));
        }
        return;
    }
    // Reachable, because PowerUpBlock::Make casts the definition's number to the enum unchecked;
    // an unknown type grants nothing.
    default:
        return;
    }

    PowerUp* powerUp = made.get();
    // The raw pointer is taken first because the move empties made. Ownership stays here until
    // Unload, even after Step has dropped a finished power-up from the active list.
    ownedPowerUps.push_back(std::move(made));
    if (count >= 0)
    {
        powerUp->SetCount(count);
    }
    powerUp->Activate(fish.get());
    powerUps.push_back(powerUp);
    PowerUpJoined.Invoke(powerUp);
    fish->hitSomethingEnabled = false;

    // Runs after the new power-up has joined the list, so old and new ones can meet.
    for (PowerUp* each : std::vector<PowerUp*>(powerUps))
    {
        each->CombinePowerUp(powerUps);
    }

    gameStats->PowerupPickedUp(pickUp, powerUp);
}

void LevelInPlay::ComboAchieved(SlotMachine* /*machine*/)
{
    fish->StartGrin(4.0f);
}

void LevelInPlay::PullStarted()
{
    for (PowerUp* powerUp : std::vector<PowerUp*>(powerUps))
    {
        powerUp->BeginPull();
    }
}

void LevelInPlay::ShotFired()
{
    // Combining comes before BeginTurn, so the turn begins with the power-ups already merged.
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
    // Read after UseTail: firing with one tail left brings the count to 0 and marks this shot as
    // the last.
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
    // Opens the new turn; CheckFinishedConditions closes it once things are at rest, or the next
    // shot does.
    turnCompleted = false;
}

} // namespace Orvane

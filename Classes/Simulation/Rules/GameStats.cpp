/*
 * Keeps the score, shots and outcome of one level attempt and turns calls from the game into
 * events. Points gather in a turn score and reach the level score when the turn closes, while slot
 * machine cash-outs are added at once through a hook. SetScore refuses changes after the finish,
 * so Finish adds its bonuses to the field directly. Reset must come before play, as it clears the
 * finished flag and creates the first turn score.
 */
#include "Simulation/Rules/GameStats.h"

#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/Scorable.h"
#include "Simulation/Progress/LevelInfo.h"
#include "Simulation/Progress/PlayerData.h"

#include <string>

namespace Orvane
{

GameStats::GameStats()
{
    // The machine raises this event while its three slots are still filled, so the handler can
    // read the score from it.
    slotMachine.CashOut.Hook(this, &GameStats::CashOut);
}

GameStats::~GameStats() = default;

void GameStats::Reset(int startTails, LevelInfo* record, Level* currentLevel)
{
    levelInfo = record;
    level = currentLevel;
    tails = startTails;
    // Must be cleared before SetScore below, which would otherwise ignore the zero.
    levelFinished = false;
    levelSucceeded = false;
    pointsAllowed = false;
    fishOutOfBounds = false;
    shotsUsed = 0;
    stars = 0;
    openTurns = 0;

    SetScore(0);
    if (turnScore != nullptr)
    {
        // The abandoned turn goes silently; its subscribers lose their subscriptions with it.
        turnScore = std::make_unique<TurnScore>();
    }
    // Opens the first turn score on the first load as well; the points of an abandoned turn are
    // already gone at this point.
    TurnCompleted(true, false);
    if (levelInfo != nullptr)
    {
        levelInfo->SetUnlocked(true);
    }
    slotMachine.Reset();
    WasReset.Invoke(this);
    // Comes after TurnCompleted, which allows the mulligan with no turn open; this withdraws it
    // again.
    mulligan.Reset();
}

void GameStats::UseTail()
{
    if (!ShotAllowed())
    {
        return;
    }
    ++shotsUsed;
    pointsAllowed = true;
    SetTails(tails - 1);
}

void GameStats::StartTurn()
{
    ++openTurns;
    mulligan.SetAllowed(false);
    TurnStarted.Invoke(this);
}

void GameStats::TurnCompleted(bool byPlayer, bool inWater)
{
    turnCompletedByPlayer = byPlayer;
    fishInWater = inWater;
    // Reset closes a turn without a matching StartTurn, so the count must not drop below zero.
    if (openTurns > 0)
    {
        --openTurns;
    }

    if (turnScore != nullptr)
    {
        TurnScore* closing = turnScore.get();
        // Adds nothing once the level is finished, so a turn that closes late is not counted
        // twice: Finish has already added its total.
        AddScore(closing->GetTotalScore());
        TurnScoreDeleted.Invoke(closing);
        turnScore.reset();
    }
    turnScore = std::make_unique<TurnScore>();
    TurnScoreCreated.Invoke(turnScore.get());
    TurnEnded.Invoke(this);
    // A shot fired before this turn came to rest is still flying: no mulligan during a flight.
    mulligan.SetAllowed(openTurns == 0);
}

void GameStats::Finish(bool success)
{
    if (levelFinished)
    {
        return;
    }
    levelSucceeded = success && LevelCanBeCompleted();
    levelFinished = true;

    // Written straight to the field because SetScore refuses changes by now, so no ScoreChanged is
    // raised. With 12000 points, 2 tails left and 3000 in the running turn, the score becomes
    // 12000 + 2000 + 3000 = 17000.
    score += GetTailScore();
    if (turnScore != nullptr)
    {
        score += turnScore->GetTotalScore();
    }

    if (level != nullptr)
    {
        PlayerData::Instance()->LogEvent(level->GetNameWithLevelNo() + " " +
                                         (levelSucceeded ? "completed" : "failed"));
    }

    if (levelSucceeded)
    {
        // Without a level there are no thresholds, as in a level file that gives none.
        const int for3Stars = level != nullptr ? level->GetScoreFor3Stars() : 0;
        const int for2Stars = level != nullptr ? level->GetScoreFor2Stars() : 0;
        // Tested from the top down: with thresholds of 30000 and 20000, a score of 25000 gives 2
        // stars. When both are 0, a score of 0 or more gives 3.
        stars = score >= for3Stars ? 3 : score >= for2Stars ? 2 : 1;
        if (level != nullptr)
        {
            PlayerData::Instance()->LogEventWithData(level->GetNameWithLevelNo() + " score",
                                                     "stars", std::to_string(stars));
        }
        if (levelInfo != nullptr)
        {
            levelInfo->SetStars(stars);
            levelInfo->SetScore(score);
            if (LevelInfo* next = levelInfo->GetNext())
            {
                next->SetUnlocked(true);
            }
        }
    }

    GameOver.Invoke(this);
    // Emptied only after GameOver, so its listeners can still read the collected toys.
    slotMachine.Reset();
}

void GameStats::AddScoreable(Scorable* scorable)
{
    if (pointsAllowed && turnScore != nullptr)
    {
        turnScore->AddScoreable(scorable);
    }
}

void GameStats::CollectToy(Toy* toy)
{
    if (toy == nullptr)
    {
        return;
    }
    // A third toy sets off the cash-out inside this call, so the slots are empty again when
    // ToyCollected is raised.
    slotMachine.AddSlot(toy);
    ToyCollected.Invoke(toy);
}

void GameStats::PowerupPickedUp(PowerUpBlock* pickUp, PowerUp* powerUp)
{
    if (!pointsAllowed)
    {
        return;
    }
    if (pickUp != nullptr)
    {
        PowerUpBlockPickedUp.Invoke(pickUp);
    }
    PowerUpPickedUp.Invoke(powerUp);
}

void GameStats::CashOut(SlotMachine* machine)
{
    AddScore(machine->GetScore());
    CashedOut.Invoke(this);
}

void GameStats::AddTails(int n)
{
    // TailsChanged comes before TailsAdded, and only the latter is raised when n is 0.
    SetTails(tails + n);
    TailsAdded.Invoke(this);
}

void GameStats::SetScore(int value)
{
    if (levelFinished || value == score)
    {
        return;
    }
    score = value;
    ScoreChanged.Invoke(this);
}

void GameStats::SetTails(int value)
{
    if (value == tails)
    {
        return;
    }
    tails = value;
    TailsChanged.Invoke(this);
}

void GameStats::SetFocusPoints(const b2Vec2& fishPoint, const b2Vec2& aimPoint)
{
    fishFocusPoint = fishPoint;
    aimFocusPoint = aimPoint;
}

void GameStats::GetFocusPoints(b2Vec2& fishPoint, b2Vec2& aimPoint) const
{
    fishPoint = fishFocusPoint;
    aimPoint = aimFocusPoint;
}

} // namespace Orvane

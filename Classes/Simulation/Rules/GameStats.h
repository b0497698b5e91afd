#pragma once

#include "Core/Event.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Rules/Mulligan.h"
#include "Simulation/Rules/SlotMachine.h"
#include "Simulation/Rules/TurnScore.h"

#include <memory>

#include <box2d/b2_math.h>

namespace Orvane
{

class Level;
class LevelInfo;
class PowerUp;
class PowerUpBlock;
class Scorable;
class Toy;

// The rule book of one played level: the tails (shots) left, the level score, the score of the
// running turn, the slot machine and the mulligan stock; it ends the level with its stars and
// writes the result into the level's record. It decides nothing about physics: the game screen
// calls it when a level loads, a shot is fired, a turn ends and the level is over, and everybody
// else follows its events. Setters raise their change event only when the value changes.
//
// Once the level is finished (won or lost) the result is final: a second Finish is ignored and
// the level score no longer changes until the next Reset.
class GameStats
{
public:
    GameStats();
    // Never deletes the level or its record.
    ~GameStats();

    GameStats(const GameStats&) = delete;
    GameStats& operator=(const GameStats&) = delete;

    // Raised by AddTails after the tails were set.
    Events::Event<GameStats> TailsAdded;
    // Raised by CollectToy after the toy went into the slot machine.
    Events::Event<Toy> ToyCollected;
    // Raised at the end of Finish, won or lost.
    Events::Event<GameStats> GameOver;
    Events::Event<GameStats> WasReset;
    Events::Event<GameStats> TailsChanged;
    Events::Event<GameStats> ScoreChanged;
    // Raised by TurnCompleted once the new turn score exists.
    Events::Event<GameStats> TurnEnded;
    Events::Event<GameStats> TurnStarted;
    // Raised with the new, empty turn score.
    Events::Event<TurnScore> TurnScoreCreated;
    // Raised with the closing turn score after its total went into the level score, just before
    // it is deleted.
    Events::Event<TurnScore> TurnScoreDeleted;
    Events::Event<PowerUp> PowerUpPickedUp;
    // Raised before PowerUpPickedUp when the power-up came from a pick-up.
    Events::Event<PowerUpBlock> PowerUpBlockPickedUp;
    // Raised after a cash-out's value went into the level score.
    Events::Event<GameStats> CashedOut;
    // Raised once per load of a new level (not on a restart).
    Events::Event<GameStats> LevelStarted;
    Events::Event<GameStats> ZoomStarted;
    Events::Event<GameStats> ZoomEnded;
    // Raised once per level load, when the level has been shown.
    Events::Event<GameStats> LevelWasShown;
    Events::Event<GameStats> AllBodiesFeltAsleep;

    // The start of every level load, new level or restart: the tails, the record and the level
    // (neither owned, either may be null), a zero score, a fresh turn, an empty slot machine and
    // a full mulligan stock. The record is unlocked.
    void Reset(int startTails, LevelInfo* record, Level* currentLevel);

    bool ShotAllowed() const { return tails > 0; }
    // Spends a tail for a fired shot and allows points; nothing without tails.
    void UseTail();
    // A fling begins a turn: the mulligan is withdrawn, then TurnStarted.
    void StartTurn();
    // Closes the running turn: its total goes into the level score and a new turn begins. The
    // mulligan becomes allowed unless a shot fired since is still under way (byPlayer: the turn
    // was closed by that shot).
    void TurnCompleted(bool byPlayer, bool inWater);
    // Ends the level: the tail bonus and the running turn go into the score and, on a win, the
    // stars are counted and the record improved and the next level unlocked. Ignored when the
    // level is already finished.
    void Finish(bool success);

    // Counts a destroyed block or toy into the running turn while points are allowed.
    void AddScoreable(Scorable* scorable);
    // A toy left the level: it fills a slot of the machine whatever the points flag says.
    void CollectToy(Toy* toy);
    // A power-up was made for the fish, from the pick-up when one is given (null when a mulligan
    // re-created it). Reported only while points are allowed.
    void PowerupPickedUp(PowerUpBlock* pickUp, PowerUp* powerUp);
    // The slot machine cashed out: its value goes straight into the level score.
    void CashOut(SlotMachine* machine);
    void AddTails(int n);
    void UseMulligan() { mulligan.Use(); }

    int ShotsUsed() const { return shotsUsed; }
    bool LevelCanBeCompleted() const { return true; }
    void SetFishOutOfBounds(bool outOfBounds) { fishOutOfBounds = outOfBounds; }
    bool WasFishOutOfBounds() const { return fishOutOfBounds; }
    // Stars of the won level (1 to 3); 0 until a win after the last Reset.
    int GetStars() const { return stars; }
    bool GetIsLevelFinished() const { return levelFinished; }
    bool WasLevelASucces() const { return levelSucceeded; }
    int GetTails() const { return tails; }
    int GetScore() const { return score; }
    void SetScore(int value);
    void AddScore(int n) { SetScore(score + n); }
    void SetTails(int value);
    LevelInfo* GetLevelInfo() const { return levelInfo; }
    Level* GetCurrentLevel() const { return level; }
    TurnScore* CurrentTurnScore() const { return turnScore.get(); }
    bool GetTurnCompletedByPlayer() const { return turnCompletedByPlayer; }
    SlotMachine* GetSlotMachine() { return &slotMachine; }
    Mulligan* GetMulligan() { return &mulligan; }
    int GetTailBaseScore() const { return 1000; }
    int GetTailScore() const { return GetTailBaseScore() * tails; }
    void SetPointsAllowed(bool allowed) { pointsAllowed = allowed; }
    bool GetPointsAllowed() const { return pointsAllowed; }
    void StartLevel() { LevelStarted.Invoke(this); }
    void BeginZoom() { ZoomStarted.Invoke(this); }
    void EndZoom() { ZoomEnded.Invoke(this); }
    void LevelShown() { LevelWasShown.Invoke(this); }
    void InvokeAllBodiesFeltAsleep() { AllBodiesFeltAsleep.Invoke(this); }
    // The last closed turn ended with the fish in a bowl.
    bool IsFishInWater() const { return fishInWater; }
    void SetChapter(LevelChapter::ChapterName name) { chapter = name; }
    LevelChapter::ChapterName GetChapter() const { return chapter; }
    // The view positions of the fish and of the aim point, stored every frame.
    void SetFocusPoints(const b2Vec2& fishPoint, const b2Vec2& aimPoint);
    void GetFocusPoints(b2Vec2& fishPoint, b2Vec2& aimPoint) const;
    // A mulligan costs no star.
    bool WasMulliganUsed() const { return false; }

private:
    Mulligan mulligan;
    int tails = 0;
    bool levelFinished = false;
    bool levelSucceeded = false;
    std::unique_ptr<TurnScore> turnScore;
    int score = 0;
    Level* level = nullptr;
    LevelInfo* levelInfo = nullptr;
    bool turnCompletedByPlayer = false;
    SlotMachine slotMachine;
    bool pointsAllowed = false;
    int stars = 0;
    bool fishInWater = false;
    bool fishOutOfBounds = false;
    int shotsUsed = 0;
    LevelChapter::ChapterName chapter = LevelChapter::PlayRoom;
    b2Vec2 fishFocusPoint = b2Vec2(0.0f, 0.0f);
    b2Vec2 aimFocusPoint = b2Vec2(0.0f, 0.0f);
    // Turns begun by StartTurn and not yet closed; a closed turn with another still under way
    // leaves the mulligan withdrawn.
    int openTurns = 0;
};

} // namespace Orvane

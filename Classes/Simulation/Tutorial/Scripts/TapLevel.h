#pragma once

#include "Simulation/Tutorial/HelpLevel.h"

namespace Orvane
{

class Fish;
class FishPoker;
class GameStats;

// The script of the early levels (also on a restart) that shows a "click" ring labelled "tap" on
// the resting fish while a tap on it would poke something. While the fish rests the reach is
// tested again every quarter second, so the ring comes when something moves into reach and goes
// when nothing is left; a poke or the next shot takes it away.
class TapLevel : public HelpLevel
{
public:
    void Update(float dt) override;

    bool IsTapArrowShown() const { return tapArrowShown; }
    bool IsWatching() const { return watching; }

protected:
    void Initialized() override;
    void Destroyed() override;

private:
    void LevelWasShown(GameStats* stats);
    // Tests the reach of the fish when it rests outside a bowl with shots left on a level still
    // being played, and from then on keeps watching.
    void FishLyingStill(Fish* lyingFish);
    void FishCanPoke(FishPoker* poker);
    // Takes the ring away.
    void Poked(Fish* pokedFish);
    void TurnStarted(GameStats* stats);

    bool tapArrowShown = false;
    float retestTimer = 0.0f;
    bool watching = false;
};

} // namespace Orvane

#pragma once

#include "Simulation/PowerUps/PowerUp.h"
#include "Simulation/Tutorial/HelpLevel.h"

namespace Orvane
{

class GameStats;
class PowerUpBlock;

// The script of a level that introduces a power-up: arrows on every pick-up of its type, its tip
// ("fire", "pincushion", "dynamite" or "ice") made current quietly when the level is shown, and
// the arrows gone as soon as any power-up is picked up.
class PowerUpLevel : public HelpLevel
{
public:
    explicit PowerUpLevel(PowerUp::PowerUpType type);

    PowerUp::PowerUpType GetPowerUpType() const { return type; }

protected:
    void Initialized() override;
    void Destroyed() override;

private:
    void LevelWasShown(GameStats* stats);
    void PowerUpBlockPickedUp(PowerUpBlock* pickUp);

    bool enabled = true;
    PowerUp::PowerUpType type = PowerUp::PowerUpFire;
};

} // namespace Orvane

#pragma once

#include "Simulation/World/SimulationObject.h"

namespace Orvane
{

// The static bar along the top of a level that keeps the fish from leaving the room upwards.
// It meets static scenery, dynamic blocks and the fish's inner circle.
class LevelCeiling : public Logic::SimulationObject
{
public:
    // Centre and full size in world units.
    LevelCeiling(const b2Vec2& position, const b2Vec2& size);

    // Places the body at the ceiling's position and gives it one box of the ceiling's size.
    void InitPhysicsProperties() override;

    b2Vec2 GetSize() const { return size; }

private:
    b2Vec2 position = b2Vec2(0.0f, 0.0f);
    b2Vec2 size = b2Vec2(0.0f, 0.0f);
};

} // namespace Orvane

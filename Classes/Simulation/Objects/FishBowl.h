#pragma once

#include <array>
#include <string>

#include "Core/Event.h"
#include "Simulation/World/IPointable.h"
#include "Simulation/World/SimulationObject.h"

namespace Orvane
{

// The goal of a level: a static glass bowl made of eleven thin boxes along the outline of the
// bowl picture, open at the rim so the fish can drop in. It tells whether a point is inside
// the water, splashes and records the stars the fish arrived with. It also works without a
// body (the title page's bowl): its position and angle then come from its body definition.
class FishBowl : public Logic::SimulationObject, public IPointable
{
public:
    static constexpr int OutlinePointCount = 12;

    // A bowl of the given size (world units, width and height) centred at the position. It is
    // always static; the last argument is accepted for the level format and has no effect.
    FishBowl(const b2Vec2& position, const b2Vec2& size, bool isStatic);

    // Raised by Splash.
    Events::Event<FishBowl> Splashed;
    // Raised by EnterFish.
    Events::Event<FishBowl> FishEntered;

    // Builds the glass; called by the simulation once the body exists.
    void InitPhysicsProperties() override;

    void SetSize(const b2Vec2& newSize) { size = newSize; }
    b2Vec2 GetSize() const { return size; }

    // The upright box around the position, (min x, min y) to (max x, max y).
    b2AABB GetBoundingBox() const override;

    // True when the world point lies inside the outline and below 70 % of the bowl's height
    // (a point near the rim is not inside yet).
    bool IsInside(const b2Vec2& worldPoint) const;

    // Sends the named event "Splash" of type "FishBowl" with a b2Vec2* to the point as data,
    // then raises Splashed.
    void Splash(const b2Vec2& point);

    // Records the stars the fish brought in and raises FishEntered.
    void EnterFish(int fishStars);
    int GetStars() const { return stars; }

    // Every arrow points down at the middle of the top, bobbing up by up to one unit over its
    // cycle.
    b2Vec2 PointHere(float phase, const std::string& arrowType, float* rotation,
                     std::string* image) override;

private:
    int stars = 0;
    b2Vec2 size = b2Vec2(0.0f, 0.0f);
    // The glass outline in unit coordinates of the bowl picture: x to the right, y up.
    std::array<b2Vec2, OutlinePointCount> outline{};
};

} // namespace Orvane

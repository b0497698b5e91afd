#pragma once

#include <box2d/b2_math.h>

namespace Orvane
{

// One floating score number: a value shown at a world position for a lifetime in seconds. Its
// owner advances it every frame and deletes it once Update reports that its time is over.
class Point
{
public:
    Point(int value, const b2Vec2& position, float lifetime);

    // Adds dt to the time; true once the time exceeds the lifetime.
    bool Update(float dt);
    // Time over lifetime; 1 for a point without lifetime, which is over at once.
    float GetPercent() const;

    b2Vec2 position;
    int value = 0;
    float lifetime = 0.0f;
    float time = 0.0f;
};

} // namespace Orvane

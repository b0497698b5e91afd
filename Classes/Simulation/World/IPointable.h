#pragma once

#include <string>

#include <box2d/b2_math.h>

namespace Orvane
{

// An object the tutorial's help arrows can point at.
class IPointable
{
public:
    // The world point an arrow of the given type points at, at the given phase of its one-second
    // cycle; the arrow's rotation in radians is written through rotation. The image is left as
    // it is unless an object has one of its own for the arrow.
    virtual b2Vec2 PointHere(float phase, const std::string& arrowType, float* rotation,
                             std::string* image) = 0;

protected:
    ~IPointable() = default;
};

} // namespace Orvane

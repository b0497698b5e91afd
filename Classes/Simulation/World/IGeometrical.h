#pragma once

#include <box2d/b2_math.h>

namespace Orvane
{

// Where an object is, how large it is and how it is turned, for the fire and frost overlays
// that follow it. Points and sizes are in world units (a size as width, height), angles in
// radians.
class IGeometrical
{
public:
    virtual b2Vec2 GeometricalPosition() const = 0;
    virtual b2Vec2 GeometricalArea() const = 0;
    virtual float GeometricalRotation() const = 0;

protected:
    ~IGeometrical() = default;
};

} // namespace Orvane

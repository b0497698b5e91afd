#pragma once

// A 2-D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
// A * B applies B first, then A (so a node's world transform is parentWorld * local).

#include "engine/Point.h"

namespace engine
{

struct AffineTransform
{
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static AffineTransform Identity() { return {}; }
    static AffineTransform Translation(float x, float y);
    static AffineTransform Scaling(float sx, float sy);
    // Clockwise rotation in degrees, in a y-up frame.
    static AffineTransform RotationClockwise(float degrees);

    Point Apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    AffineTransform operator*(const AffineTransform& o) const
    {
        AffineTransform t;
        t.a = a * o.a + c * o.b;
        t.b = b * o.a + d * o.b;
        t.c = a * o.c + c * o.d;
        t.d = b * o.c + d * o.d;
        t.tx = a * o.tx + c * o.ty + tx;
        t.ty = b * o.tx + d * o.ty + ty;
        return t;
    }
    bool IsIdentity() const;
};

} // namespace engine

/*
 * Builds the basic transforms from the identity, setting only the fields that differ from it.
 */
#include "engine/AffineTransform.h"

#include <cmath>

namespace engine
{

AffineTransform AffineTransform::Translation(float x, float y)
{
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform AffineTransform::Scaling(float sx, float sy)
{
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

// At 90 degrees, (1, 0) goes to about (0, -1), which is clockwise with y up.
AffineTransform AffineTransform::RotationClockwise(float degrees)
{
    const float radians = degrees * static_cast<float>(M_PI) / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    AffineTransform t;
    t.a = cs;
    t.b = -sn;
    t.c = sn;
    t.d = cs;
    return t;
}

bool AffineTransform::IsIdentity() const
{
    // The comparison is exact, so a rotation by 360 degrees fails it through rounding.
    return a == 1.0f && b == 0.0f && c == 0.0f && d == 1.0f && tx == 0.0f && ty == 0.0f;
}

} // namespace engine

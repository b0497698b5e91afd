/*
 * Fits a surface into a drawable once, at construction, and maps drawable points back through the
 * resulting frame.
 */
#include "engine/backend/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine
{

Letterbox::Letterbox(const Size& surface, const Size& drawable)
    : surface_(surface), drawable_(drawable), frame_(0, 0, drawable.width, drawable.height)
{
    if (surface.width <= 0.0f || surface.height <= 0.0f || drawable == surface)
    {
        return;
    }
    // The smaller ratio limits both sides: 480x320 on 1024x768 takes min(2.13, 2.4), so the frame
    // is 1024x683 at (0, 42), with 42 pixels below it and 43 above.
    const float scale = std::min(drawable.width / surface.width, drawable.height / surface.height);
    const float width = std::round(surface.width * scale);
    const float height = std::round(surface.height * scale);
    frame_ = Rect(std::floor((drawable.width - width) / 2),
                  std::floor((drawable.height - height) / 2), width, height);
}

bool Letterbox::Fills() const
{
    return frame_.origin == Point(0, 0) && frame_.size == drawable_;
}

Point Letterbox::ToSurface(const Point& drawablePoint) const
{
    // An empty frame would mean a division by zero, and an empty surface would collapse the point
    // to zero.
    if (frame_.size.width <= 0.0f || frame_.size.height <= 0.0f || surface_.width <= 0.0f ||
        surface_.height <= 0.0f)
    {
        return drawablePoint;
    }
    // The frame's top edge, measured from the drawable's top.
    const float top = drawable_.height - frame_.MaxY();
    return Point((drawablePoint.x - frame_.origin.x) * surface_.width / frame_.size.width,
                 (drawablePoint.y - top) * surface_.height / frame_.size.height);
}

} // namespace engine

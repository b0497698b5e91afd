#pragma once

// How a frame laid out for one surface size shows on a drawable of another size (a resized
// window, a fullscreen screen of another shape): scaled as large as it fits with its aspect
// kept, centred, with bars beside or above it. Points of the drawable map back to the surface
// through the same scaling. Of equal sizes the frame fills the drawable and points stay as
// they are; without a surface size the frame is the whole drawable.

#include "engine/Color4.h"
#include "engine/Point.h"
#include "engine/Rect.h"
#include "engine/Size.h"

namespace engine
{

class Letterbox
{
public:
    // The bars' colour: a dark grey that sits with any picture.
    static constexpr Color4 BarColor = Color4(36, 36, 36, 255);

    Letterbox(const Size& surface, const Size& drawable);

    // The frame's place on the drawable in whole pixels, from the drawable's bottom-left.
    const Rect& Frame() const { return frame_; }
    // True when the frame covers the whole drawable: no bars.
    bool Fills() const;
    // A point of the drawable (from its top-left) as the point of the surface shown there
    // (from the surface's top-left); points on the bars fall outside the surface.
    Point ToSurface(const Point& drawablePoint) const;

private:
    Size surface_;
    Size drawable_;
    Rect frame_;
};

} // namespace engine

#pragma once

#include "engine/Point.h"
#include "engine/Size.h"

namespace Orvane
{

// The geometry the level's two camera paths share (the fly-over and the zoom-out): the zoom
// that fits the level box on the screen, and the view centre that travels between a path's end
// point and the box centre as the view widens. Pure functions; they keep nothing.
class LevelSweep
{
public:
    // The largest zoom, used at the start of a level: screen width / 1024 x 30.
    static float BaseZoom(engine::Size screen);
    // The zoom at which the box (min, max) just fills the screen in its dominant direction. A
    // box without width or height would need an endless zoom: it fits at the base zoom.
    static float FittingZoom(engine::Point boxMin, engine::Point boxMax, engine::Size screen);
    // The share of the view area's growth from zoom cur to zoom fit that zoom reached has made,
    // at most 1. When cur and fit give the same area, the share follows the path's progress
    // instead: up from 0 to 1 over the first half and down again over the second.
    static float WideningShare(float reached, float cur, float fit, float progress,
                               engine::Size screen);
    // The view centre: from origin towards the box centre by share; origin is from up to
    // progress 0.5 and to afterwards.
    static engine::Point Position(engine::Point from, engine::Point to, engine::Point boxMin,
                                  engine::Point boxMax, float progress, float share);
    // sin(pi x progress) over the window [start, end]: 0 at both ends, 1 in the middle.
    static float Arc(float progress, float start, float end);
};

} // namespace Orvane

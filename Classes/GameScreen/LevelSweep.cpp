/*
 * Holds the arithmetic for a view that widens from one point to the whole level box and narrows
 * onto another. Arc shapes the zoom over time, FittingZoom gives its far end, WideningShare
 * converts the zoom reached into a share of area, and Position moves the centre by that share.
 */
#include "GameScreen/LevelSweep.h"

#include <algorithm>
#include <cmath>

namespace Orvane
{

namespace
{

constexpr double Pi = 3.141592653589793;

float ViewArea(float zoom, engine::Size screen)
{
    return (screen.width / zoom) * (screen.height / zoom);
}

} // namespace

float LevelSweep::BaseZoom(engine::Size screen)
{
    return screen.width / 1024.0f * 30.0f;
}

float LevelSweep::FittingZoom(engine::Point boxMin, engine::Point boxMax, engine::Size screen)
{
    const float width = boxMax.x - boxMin.x;
    const float height = boxMax.y - boxMin.y;
    if (!(width > 0.0f && height > 0.0f))
    {
        return BaseZoom(screen);
    }
    // Picks the smaller of the two ratios so that the whole box fits. A 100 x 50 box on a 1024 x
    // 768 screen compares 100 with 66.7, takes the width and gives 10.24; the height then needs
    // 512 of 768.
    const float zoom = width > height * screen.width / screen.height ? screen.width / width
                                                                     : screen.height / height;
    return std::isfinite(zoom) && zoom > 0.0f ? zoom : BaseZoom(screen);
}

float LevelSweep::WideningShare(float reached, float cur, float fit, float progress,
                                engine::Size screen)
{
    const float range = ViewArea(fit, screen) - ViewArea(cur, screen);
    float share = 0.0f;
    // Equal areas also catch zooms that differ by less than single precision can tell apart.
    if (cur == fit || range == 0.0f || !std::isfinite(range))
    {
        share = progress <= 0.5f ? progress / 0.5f : 1.0f - (progress - 0.5f) / 0.5f;
    }
    else
    {
        // Area grows with the inverse square of the zoom, so the centre lags behind the zoom at
        // first. From 30 towards 10, a zoom of 15 is three quarters of the way but gives a share
        // of only 0.375.
        share = (ViewArea(reached, screen) - ViewArea(cur, screen)) / range;
    }
    return std::min(share, 1.0f);
}

engine::Point LevelSweep::Position(engine::Point from, engine::Point to, engine::Point boxMin,
                                   engine::Point boxMax, float progress, float share)
{
    const engine::Point centre((boxMin.x + boxMax.x) * 0.5f, (boxMin.y + boxMax.y) * 0.5f);
    // The origin switches abruptly at the middle. The view does not jump as long as the share is 1
    // there, since both origins then give the box centre.
    const engine::Point origin = progress <= 0.5f ? from : to;
    return origin + (centre - origin) * share;
}

float LevelSweep::Arc(float progress, float start, float end)
{
    return std::sin(static_cast<float>(Pi * (progress - start) / (end - start)));
}

} // namespace Orvane

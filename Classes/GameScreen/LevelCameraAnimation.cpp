/*
 * Turns elapsed time into a progress from 0 to 1 and derives a zoom and a view centre from it.
 * AnalyzeLevel must come first, as it copies the two end points and the box that the later calls
 * use; Begin then rewinds the clock and Update drives it. In a frame GetZoom has to run before
 * GetPosition, because the centre is worked out from the zoom that GetZoom stored.
 */
#include "GameScreen/LevelCameraAnimation.h"

#include "GameScreen/LevelSweep.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Level.h"

#include <algorithm>

namespace Orvane
{

engine::Size LevelCameraAnimation::ScreenSize;

namespace
{

// Seconds the view stays out over the whole level.
constexpr float HoldSeconds = 1.0f;

} // namespace

void LevelCameraAnimation::AnalyzeLevel(const Level* level)
{
    const b2Vec2 startPosition = level->GetStartPosition();
    start = engine::Point(startPosition.x, startPosition.y);
    const std::vector<FishBowl*> bowls = level->GetBowls();
    if (bowls.empty())
    {
        from = start;
    }
    else
    {
        const b2Vec2 bowl = bowls.front()->GetPosition();
        from = engine::Point(bowl.x, bowl.y);
    }
    const b2AABB box = level->GetLevelBoundingBox();
    boxMin = engine::Point(box.lowerBound.x, box.lowerBound.y);
    boxMax = engine::Point(box.upperBound.x, box.upperBound.y);
    length = std::max(boxMax.x - boxMin.x, boxMax.y - boxMin.y);
}

void LevelCameraAnimation::Begin(float seconds)
{
    duration = seconds;
    time = 0.0f;
    progress = 0.0f;
    holdTime = 0.0f;
    holding = false;
}

void LevelCameraAnimation::Update(float dt)
{
    time += dt;
    // The hold starts once: holdTime stays above zero after it, which keeps this test from passing
    // again on the way back. With a duration of 4 and steps of 0.5, time reaches 2.5, is set back
    // to 2, and stays there until holdTime goes past 1.
    if (time > duration * 0.5f && !holding && holdTime <= 0.0f)
    {
        holding = true;
    }
    if (holding)
    {
        time = duration * 0.5f;
        holdTime += dt;
        if (holdTime > HoldSeconds)
        {
            holding = false;
        }
    }
    // A path of no length is over at once (and never divides by its zero duration).
    progress = duration > 0.0f ? std::min(time / duration, 1.0f) : 1.0f;
    if (time >= duration)
    {
        Finish();
    }
}

void LevelCameraAnimation::Finish()
{
    time = duration;
    progress = 1.0f;
    Finished.Invoke(this);
}

float LevelCameraAnimation::GetMinZoom() const
{
    return LevelSweep::FittingZoom(boxMin, boxMax, ScreenSize);
}

float LevelCameraAnimation::GetZoom(float cur)
{
    const float m = GetMinZoom();
    // The factor 1.2 overshoots and the cap flattens the top. At progress 0.25 the share is 1.2 x
    // 0.707 = 0.85, so from 30 with a fit of 10 the zoom is about 13.
    const float a = std::min(1.2f * LevelSweep::Arc(progress, curveStart, curveEnd), 1.0f);
    lastZoom = cur + (m - cur) * a;
    return lastZoom;
}

engine::Point LevelCameraAnimation::GetPosition(float cur) const
{
    const float share =
        LevelSweep::WideningShare(lastZoom, cur, GetMinZoom(), progress, ScreenSize);
    return LevelSweep::Position(from, start, boxMin, boxMax, progress, share);
}

bool LevelCameraAnimation::ShouldBeSmooth() const
{
    return progress < curveStart || progress > curveEnd;
}

} // namespace Orvane

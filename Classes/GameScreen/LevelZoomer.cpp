/*
 * Runs a timed zoom out to the level box and back, with a hold in the middle that a time limit or
 * StopCenter ends. Begin starts the clock, Update advances it, and GetZoom must precede
 * GetPosition in a frame because it stores the zoom the centre is based on.
 */
#include "GameScreen/LevelZoomer.h"

#include "GameScreen/LevelSweep.h"
#include "Simulation/Objects/Level.h"

#include <algorithm>

namespace Orvane
{

engine::Size LevelZoomer::ScreenSize;

void LevelZoomer::AnalyzeLevel(const Level* level)
{
    const b2AABB box = level->GetLevelBoundingBox();
    boxMin = engine::Point(box.lowerBound.x, box.lowerBound.y);
    boxMax = engine::Point(box.upperBound.x, box.upperBound.y);
    curveStart = 0.0f;
    curveEnd = 1.0f;
    holdTime = 0.0f;
    // Drops a running zoom silently: Finished is not raised for it.
    zooming = false;
}

void LevelZoomer::Begin(float seconds, float limit, engine::Point viewCenter)
{
    if (zooming)
    {
        return;
    }
    duration = seconds;
    time = 0.0f;
    progress = 0.0f;
    stoppedAtCenter = false;
    holdTime = 0.0f;
    holdLimit = limit;
    center = viewCenter;
    zooming = true;
}

void LevelZoomer::Update(float dt)
{
    time += dt;
    if (time > duration * 0.5f && !stoppedAtCenter && holdTime <= 0.0f)
    {
        stoppedAtCenter = true;
    }
    // A limit of zero or less skips this block, so time runs straight through the middle.
    // StopCenter relies on that to end a hold.
    if (stoppedAtCenter && holdLimit > 0.0f)
    {
        time = duration * 0.5f;
        holdTime += dt;
        if (holdTime > holdLimit)
        {
            stoppedAtCenter = false;
        }
    }
    // A zoom of no length is over at once (and never divides by its zero duration).
    progress = duration > 0.0f ? std::min(time / duration, 1.0f) : 1.0f;
    if (time >= duration)
    {
        Finish();
    }
}

void LevelZoomer::StopCenter()
{
    if (!stoppedAtCenter)
    {
        // Mirrors the time around the middle, where the arc has the same height. With a duration
        // of 2, a release at 0.5 moves to 1.5, and progress 0.25 and 0.75 give the same zoom.
        time = std::min(duration - time, duration);
        // Marks the middle as already visited, so Update does not begin a hold afterwards.
        stoppedAtCenter = true;
    }
    holdLimit = 0.0f;
}

void LevelZoomer::Finish()
{
    if (!zooming)
    {
        return;
    }
    time = duration;
    progress = 1.0f;
    // Cleared before the event is raised, so a handler can call Begin again.
    zooming = false;
    Finished.Invoke(this);
}

float LevelZoomer::GetMinZoom() const
{
    return LevelSweep::FittingZoom(boxMin, boxMax, ScreenSize);
}

float LevelZoomer::GetZoom(float cur)
{
    const float m = GetMinZoom();
    // Without a flattened top the fitting zoom is met only at progress 0.5, which is exactly where
    // the hold pins the time.
    lastZoom = cur + (m - cur) * LevelSweep::Arc(progress, curveStart, curveEnd);
    return lastZoom;
}

engine::Point LevelZoomer::GetPosition(engine::Point fish, float cur) const
{
    const float share =
        LevelSweep::WideningShare(lastZoom, cur, GetMinZoom(), progress, ScreenSize);
    // The fish is passed in on each call, so the way back follows it if it moves.
    return LevelSweep::Position(center, fish, boxMin, boxMax, progress, share);
}

bool LevelZoomer::ShouldBeSmooth() const
{
    return progress < curveStart || progress > curveEnd;
}

} // namespace Orvane

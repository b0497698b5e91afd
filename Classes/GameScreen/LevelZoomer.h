#pragma once

#include "Core/Event.h"
#include "engine/Point.h"
#include "engine/Size.h"

namespace Orvane
{

class Level;

// The zoom-out the zoom button runs while held: from the current view out to the whole level
// in half its duration, held there until StopCenter, and back in on the fish. It only computes
// a zoom and a view centre for its progress; the game screen advances it, feeds the results to
// the camera and reacts to Finished. It keeps no pointer to the level it analysed.
class LevelZoomer
{
public:
    LevelZoomer() = default;
    LevelZoomer(const LevelZoomer&) = delete;
    LevelZoomer& operator=(const LevelZoomer&) = delete;

    // Reads the level box; not zooming, no hold.
    void AnalyzeLevel(const Level* level);
    // Starts zooming out from the view centre, to be held for at most holdLimit seconds once
    // out; ignored while a zoom runs.
    void Begin(float duration, float holdLimit, engine::Point center);
    // Advances the zoom; the update that reaches its end finishes it.
    void Update(float dt);
    // The button was released: the way back starts from the zoom reached (a zoom still on its
    // way out turns round where it is) and a running hold ends.
    void StopCenter();
    // While zooming: jumps to the end, raises Finished and stops zooming.
    void Finish();
    bool IsZooming() const { return zooming; }
    bool IsStoppedAtCenter() const { return stoppedAtCenter; }

    // The zoom that fits the level box on the screen.
    float GetMinZoom() const;
    // From cur out to the fitting zoom at the middle of the path and back.
    float GetZoom(float cur);
    // The view centre for the zoom the last GetZoom gave: from the centre the zoom began at
    // towards the level's centre, then from there to the fish.
    engine::Point GetPosition(engine::Point fish, float cur) const;
    // Whether the progress lies outside the zoom curve's window.
    bool ShouldBeSmooth() const;
    float GetProgress() const { return progress; }

    Events::Event<LevelZoomer> Finished;

    // The window size in points; the game screen sets it before any level.
    static engine::Size ScreenSize;

private:
    float holdTime = 0.0f;
    bool stoppedAtCenter = false;
    engine::Point boxMin;
    engine::Point boxMax;
    float duration = 0.0f;
    float time = 0.0f;
    float progress = 0.0f;
    float curveStart = 0.0f;
    float curveEnd = 1.0f;
    float holdLimit = 0.0f;
    bool zooming = false;
    engine::Point center;
    float lastZoom = 30.0f;
};

} // namespace Orvane

#pragma once

#include "Core/Event.h"
#include "engine/Point.h"
#include "engine/Size.h"

namespace Orvane
{

class Level;

// The fly-over that opens a level: the camera starts on the first bowl, widens to show the
// whole level, holds there for a second, and closes in on the fish's start position. It only
// computes a zoom and a view centre for its progress; the game screen advances it, feeds the
// results to the camera and reacts to Finished. It keeps no pointer to the level it analysed.
class LevelCameraAnimation
{
public:
    LevelCameraAnimation() = default;
    LevelCameraAnimation(const LevelCameraAnimation&) = delete;
    LevelCameraAnimation& operator=(const LevelCameraAnimation&) = delete;

    // Reads the start position, the first bowl (or the start when there is none) and the box.
    void AnalyzeLevel(const Level* level);
    // The larger side of the level box.
    float GetLength() const { return length; }
    // Starts the path over duration seconds (without the hold).
    void Begin(float duration);
    // Advances the path; the update that reaches its end finishes it.
    void Update(float dt);
    // Jumps to the end and raises Finished (also when a drag skips the fly-over).
    void Finish();

    // The zoom that fits the level box on the screen.
    float GetMinZoom() const;
    // From cur out to the fitting zoom (reached at progress 0.3136, kept to 0.6864) and back.
    float GetZoom(float cur);
    // The view centre for the zoom the last GetZoom gave: from the bowl towards the level's
    // centre as the view widens, then from there to the start as it narrows.
    engine::Point GetPosition(float cur) const;
    // Whether the progress lies outside the zoom curve's window.
    bool ShouldBeSmooth() const;
    float GetProgress() const { return progress; }
    bool IsHolding() const { return holding; }

    Events::Event<LevelCameraAnimation> Finished;

    // The window size in points; the game screen sets it before any level.
    static engine::Size ScreenSize;

private:
    float holdTime = 0.0f;
    bool holding = false;
    float length = 0.0f;
    engine::Point from;
    engine::Point start;
    engine::Point boxMin;
    engine::Point boxMax;
    float duration = 0.0f;
    float time = 0.0f;
    float progress = 0.0f;
    float curveStart = 0.0f;
    float curveEnd = 1.0f;
    float lastZoom = 30.0f;
};

} // namespace Orvane

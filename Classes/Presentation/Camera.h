#pragma once

#include "engine/Point.h"
#include "engine/Rect.h"
#include "engine/Size.h"

namespace Orvane
{
namespace Rendering
{

// The 2-D camera of a level: maps world units to view units (window coordinates, y up) and
// back. The current zoom and position approach their targets frame-rate independently; the
// targets stay inside limits derived from the level's box; a one-finger drag moves the view and
// a shake jolts the current position with a linearly decaying random offset.
// The position is the world point shown at the view's bottom-left corner; zoom is view units
// per world unit.
class Camera
{
public:
    explicit Camera(engine::Point viewSize);

    // Back to zoom 1 at the origin, no drag, no shake, no limits, default smoothing; the view
    // size, world bounds and zoom limits stay.
    void Reset();

    engine::Point TransformPoint(engine::Point p) const;
    engine::Size TransformSize(engine::Size s) const;
    // View to world, with the current values or, when current is false, the target ones.
    engine::Point TransformViewToWorld(engine::Point p, bool current) const;

    // Moves the target so that world point p is at the centre of the target view.
    void Center(engine::Point p);
    // Sets the target zoom, clamped to the zoom limits; a zoom that is not a number is ignored.
    void SetZoom(float zoom);
    float GetZoom() const { return zoom; }
    // Sets the target position, limited.
    void SetPosition(engine::Point p);
    engine::Point GetPosition() const { return targetPosition; }

    // (current - target) * (1 - factor)^dt + target.
    static float smooth(float current, float target, float factor, float dt);
    void SetSmoothFactors(float position, float zoom);

    // Once per frame: limits, smoothing, drag timer and shake.
    void Update(float dt);
    // Jumps to the targets without smoothing.
    void ResetSmoothness();

    // The drag: one touch at a time, points in view units. A release closer than 10 view units
    // to its start counts as a tap, not as a scroll.
    void BeginScroll(engine::Point p, int touchId);
    void Scroll(engine::Point p, int touchId);
    void EndScroll(engine::Point p, int touchId);
    void ResetScrollTimer();
    // A drag is active or, with includeRecent, moved within the last second.
    bool IsScrolling(bool includeRecent) const;
    int GetScrollIndex() const { return scrollIndex; }
    void SetAllowedToScroll(bool allowed);
    bool GetAllowedToScroll() const { return allowedToScroll; }

    // Offsets the current position by up to strength world units, falling linearly to 0 over
    // duration seconds; replaces a running shake. A shake with an infinite or undefined
    // strength or duration is ignored.
    void Shake(float strength, float duration);

    void LimitsEnabled(bool enabled);
    // p moved into the limits: bottom edge at or above -2, view centre within the box's x range
    // and at or below its top (the last rule wins).
    engine::Point LimitPosition(engine::Point p) const;
    // The view centre that centring on the point would give under the limits and target zoom.
    engine::Point GetPositionWithLimits(engine::Point centre) const;
    // The level's box as (min x, min y, max x, max y) in the rectangle's four fields.
    void SetWorldBounds(engine::Rect box);
    // Limits that are not positive and ordered are refused (logged), so no division by a zero
    // zoom can happen.
    void SetZoomLimits(float min, float max);

private:
    float zoom = 1.0f;
    float targetZoom = 1.0f;
    engine::Point targetPosition;
    engine::Point position;
    engine::Point viewSize;
    engine::Point scrollStartTouch;
    engine::Point scrollStartPosition;
    int scrollIndex = -1;
    bool scrolling = false;
    float scrollTimer = 1.0f;
    bool allowedToScroll = false;
    float positionSmoothFactor = 0.9f;
    float zoomSmoothFactor = 0.5f;
    float shakeDuration = 0.0f;
    float shakeRemaining = 0.0f;
    float shakeStrength = 0.0f;
    bool limitsEnabled = false;
    engine::Rect worldBounds;
    float minZoom = 1.0f;
    float maxZoom = 1.0f;
};

} // namespace Rendering
} // namespace Orvane

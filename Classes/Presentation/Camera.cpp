/*
 * Keeps two views: the one shown (position, zoom) and the one it is heading for (targetPosition,
 * targetZoom). SetZoom, SetPosition and Center change only the goal, and Update moves the shown
 * view towards it, while ResetSmoothness jumps there at once. A drag runs through BeginScroll,
 * Scroll and EndScroll under one touch id and moves both views together. A position is the world
 * point at the view's origin, not at its centre.
 */
#include "Presentation/Camera.h"

#include "Core/Random.h"
#include "Core/Smooth.h"
#include "engine/base/Log.h"

#include <cmath>

namespace Orvane
{
namespace Rendering
{

namespace
{

// A drag released closer than this to its start is a tap.
constexpr float TapDistance = 10.0f;
// How long a drag counts as recent after its last movement, in seconds.
constexpr float RecentScrollTime = 1.0f;
// The lowest the view's bottom edge may go, in world units.
constexpr float LowestViewBottom = -2.0f;

} // namespace

Camera::Camera(engine::Point viewSize) : viewSize(viewSize)
{
    Reset();
}

void Camera::Reset()
{
    // World bounds and zoom limits are not touched by a reset.
    zoom = targetZoom = 1.0f;
    targetPosition = position = engine::Point(0.0f, 0.0f);
    shakeRemaining = shakeStrength = shakeDuration = 0.0f;
    scrolling = false;
    // Starts at the full time, so a fresh camera does not count as recently scrolled.
    scrollTimer = RecentScrollTime;
    zoomSmoothFactor = 0.5f;
    positionSmoothFactor = 0.9f;
    allowedToScroll = false;
    limitsEnabled = false;
    scrollIndex = -1;
}

engine::Point Camera::TransformPoint(engine::Point p) const
{
    return (p - position) * zoom;
}

engine::Size Camera::TransformSize(engine::Size s) const
{
    return engine::Size(s.width * zoom, s.height * zoom);
}

engine::Point Camera::TransformViewToWorld(engine::Point p, bool current) const
{
    if (current)
    {
        // The inverse of TransformPoint, for the shown view; the line below does the same for the
        // goal.
        return p / zoom + position;
    }
    return p / targetZoom + targetPosition;
}

void Camera::Center(engine::Point p)
{
    // Shifts the goal by the distance from its centre to p. With a 100 by 50 view, target zoom 2
    // and target position 0, the centre is (25, 12.5), so p (40, 30) gives (15, 17.5). A zoom set
    // afterwards would move p off the centre.
    targetPosition += p - TransformViewToWorld(viewSize / 2.0f, false);
    targetPosition = LimitPosition(targetPosition);
}

void Camera::SetZoom(float z)
{
    // A zoom that is not a number would pass every clamp and spread through the view.
    if (std::isnan(z))
    {
        return;
    }
    if (z < minZoom)
    {
        targetZoom = minZoom;
    }
    else if (z > maxZoom)
    {
        targetZoom = maxZoom;
    }
    else
    {
        targetZoom = z;
    }
}

void Camera::SetPosition(engine::Point p)
{
    targetPosition = LimitPosition(p);
}

float Camera::smooth(float current, float target, float factor, float dt)
{
    return Orvane::smooth(current, target, factor, dt);
}

void Camera::SetSmoothFactors(float positionFactor, float zoomFactor)
{
    positionSmoothFactor = positionFactor;
    zoomSmoothFactor = zoomFactor;
}

void Camera::Update(float dt)
{
    // Limited again each frame, because the zoom, the bounds or the switch may have changed since
    // the positions were set.
    targetPosition = LimitPosition(targetPosition);
    position = LimitPosition(position);

    zoom = smooth(zoom, targetZoom, zoomSmoothFactor, dt);
    // SetZoomLimits leaves the current zoom alone, so it is brought into new limits here.
    if (zoom < minZoom)
    {
        zoom = minZoom;
    }
    else if (zoom > maxZoom)
    {
        zoom = maxZoom;
    }

    position.x = smooth(position.x, targetPosition.x, positionSmoothFactor, dt);
    position.y = smooth(position.y, targetPosition.y, positionSmoothFactor, dt);

    scrollTimer += dt;

    if (shakeRemaining > 0.0f)
    {
        // The shake fades in a straight line: strength 4 over 2 seconds is down to 2 with 1 second
        // left. The division is never by zero, since a remaining time above 0 implies a duration
        // above 0.
        const float amplitude = shakeStrength * shakeRemaining / shakeDuration;
        const float r1 = Utils::Random::Fraction();
        const float r2 = Utils::Random::Fraction();
        // Added after the limits, so a shake may push past them until the next update.
        position += engine::Point((2.0f * r1 - 1.0f) * amplitude, (2.0f * r2 - 1.0f) * amplitude);
        shakeRemaining -= dt;
    }
}

void Camera::ResetSmoothness()
{
    position = targetPosition;
    zoom = targetZoom;
}

void Camera::BeginScroll(engine::Point p, int touchId)
{
    // A negative id would leave a drag running that no touch can end or replace.
    if (!allowedToScroll || scrollIndex >= 0 || touchId < 0)
    {
        return;
    }
    scrollIndex = touchId;
    scrollStartPosition = position;
    scrollStartTouch = p;
    scrolling = true;
}

void Camera::Scroll(engine::Point p, int touchId)
{
    if (!scrolling || touchId != scrollIndex)
    {
        return;
    }
    // Measured from the start of the drag, so errors do not add up. At zoom 2, moving the finger
    // 20 to the right moves the view 10 world units to the left.
    const engine::Point q = scrollStartPosition - (p - scrollStartTouch) / zoom;
    SetPosition(q);
    // The shown position is set as well, so the view follows the finger without smoothing.
    position = LimitPosition(q);
    scrollTimer = 0.0f;
}

void Camera::EndScroll(engine::Point p, int touchId)
{
    if (!scrolling || touchId != scrollIndex)
    {
        return;
    }
    scrollIndex = -1;
    scrolling = false;
    const engine::Point moved = p - scrollStartTouch;
    if (std::sqrt(moved.x * moved.x + moved.y * moved.y) < TapDistance)
    {
        // Cancels the recent time that Scroll restarted, so a tap does not hold the camera.
        scrollTimer = RecentScrollTime;
    }
}

void Camera::ResetScrollTimer()
{
    scrollTimer = 0.0f;
}

bool Camera::IsScrolling(bool includeRecent) const
{
    if (!includeRecent)
    {
        return scrolling;
    }
    return scrolling || scrollTimer < RecentScrollTime;
}

void Camera::SetAllowedToScroll(bool allowed)
{
    // Forbidding scrolling stops new drags only; one already running goes on until its touch ends.
    allowedToScroll = allowed;
}

void Camera::Shake(float strength, float duration)
{
    // An endless or undefined offset would leave the position infinite for good.
    if (!std::isfinite(strength) || !std::isfinite(duration))
    {
        return;
    }
    shakeDuration = shakeRemaining = duration;
    shakeStrength = strength;
}

void Camera::LimitsEnabled(bool enabled)
{
    limitsEnabled = enabled;
}

engine::Point Camera::LimitPosition(engine::Point p) const
{
    if (!limitsEnabled)
    {
        return p;
    }
    // The target zoom gives the view's size here, even when the shown position is being limited.
    const float w = viewSize.x / targetZoom;
    const float h = viewSize.y / targetZoom;
    const float minX = worldBounds.origin.x;
    const float maxX = worldBounds.size.width;
    const float maxY = worldBounds.size.height;

    if (p.y < LowestViewBottom)
    {
        p.y = LowestViewBottom;
    }
    // Keeps the view's centre, not its edge, within the bounds: for bounds 0 to 100 and a view 40
    // wide, p.x runs from -20 to 80.
    if (p.x < minX - w / 2.0f)
    {
        p.x = minX - w / 2.0f;
    }
    else if (p.x > maxX - w / 2.0f)
    {
        p.x = maxX - w / 2.0f;
    }
    // Comes after the lower limit and so wins when the two conflict.
    if (p.y > maxY - h / 2.0f)
    {
        p.y = maxY - h / 2.0f;
    }
    return p;
}

engine::Point Camera::GetPositionWithLimits(engine::Point centre) const
{
    const engine::Point h = viewSize / 2.0f / targetZoom;
    // LimitPosition works on the view's origin, so the centre is converted to it and back.
    return LimitPosition(centre - h) + h;
}

void Camera::SetWorldBounds(engine::Rect box)
{
    worldBounds = box;
}

void Camera::SetZoomLimits(float min, float max)
{
    // Zooms are divided by, so the lower limit must be above 0. A refused pair leaves the old
    // limits in force.
    if (!(std::isfinite(min) && std::isfinite(max) && min > 0.0f && min <= max))
    {
        engine::Log::Print(engine::Log::Debug, "ZEP LOG: ", "Camera: zoom limits %f, %f refused",
                           min, max);
        return;
    }
    minZoom = min;
    maxZoom = max;
}

} // namespace Rendering
} // namespace Orvane

/*
 * Turns touches on the playing field into one of three gestures: pulling the fish, dragging the
 * camera or pinching to zoom. OnDown picks the gesture, UpdateLoop feeds it each frame with polled
 * finger positions, and OnUp or OnCancelled ends it. A second finger turns a pull or drag into a
 * pinch. Zoom and pinch centre are only stored here and announced by events; the camera is not
 * zoomed by this code.
 */
#include "GameScreen/GameControls.h"

#include "GameScreen/LevelZoomer.h"
#include "Presentation/Camera.h"
#include "Presentation/Gui/GuiSystem.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Rules/GameStats.h"
#include "engine/base/Log.h"

#include <cmath>

namespace Orvane
{

namespace
{

float Distance(engine::Point a, engine::Point b)
{
    const engine::Point d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

} // namespace

// fish, camera and gameStats are used unchecked and must outlive this control; zoomer may be null.
GameControls::GameControls(Fish* fish, Rendering::Camera* camera, GameStats* gameStats,
                           engine::Size screenSize, LevelZoomer* zoomer)
    : Gui::Control(engine::Point(), screenSize), fish(fish), camera(camera), gameStats(gameStats),
      zoomer(zoomer)
{
    Down.Hook(this, &GameControls::OnDown);
    Up.Hook(this, &GameControls::OnUp);
    Updated.Hook(this, &GameControls::UpdateLoop);
    Reset();
}

GameControls::~GameControls()
{
    Detach();
}

void GameControls::Reset()
{
    aiming = false;
    dragging = false;
    pinching = false;
    pinchFirstTouch = -1;
    pinchSecondTouch = -1;
}

void GameControls::SetZoom(float value)
{
    // NaN would pass both comparisons below and stay in zoom, so values that are not finite are
    // dropped first.
    if (!std::isfinite(value))
    {
        return;
    }
    if (value < minZoom)
    {
        value = minZoom;
    }
    else if (value > maxZoom)
    {
        value = maxZoom;
    }
    // Pushing further against a limit leaves the value unchanged and raises no event.
    if (value != zoom)
    {
        zoom = value;
        ZoomChanged.Invoke(this);
    }
}

void GameControls::OnDown(Gui::ControlEvent* e)
{
    engine::Log::Print(engine::Log::Debug, "ZEP LOG: ", "GameControls::OnDown: index:%i",
                       e->touchId);
    // A third finger is ignored during a pinch, and so is every new touch while the zoomer runs.
    if (pinching || (zoomer != nullptr && zoomer->IsZooming()))
    {
        return;
    }
    if (aiming || dragging)
    {
        const int first = TakeFirstTouch(e->point);
        // A negative index means no first finger is known; the touch is then handled below as a
        // single one.
        if (first >= 0)
        {
            BeginPinch(first, e->touchId);
            return;
        }
    }
    const engine::Point world = ToWorld(e->point);
    if (!aiming && gameStats->ShotAllowed() && fish->BeginAim(ToVec(world), e->touchId))
    {
        PullStarted.Invoke(this);
        aiming = true;
        if (dragging)
        {
            EndDrag(e->point);
        }
        return;
    }
    if (!dragging && !fish->Hit(ToVec(world)))
    {
        camera->BeginScroll(e->point, e->touchId);
        // The camera refuses a drag until scrolling is allowed: then no drag is held open.
        dragging = camera->GetScrollIndex() == e->touchId;
        CameraStarted.Invoke(this);
    }
}

int GameControls::TakeFirstTouch(engine::Point viewPoint)
{
    if (aiming)
    {
        // The index is read before the shot is cancelled. A pull given up this way raises no
        // PullEnded.
        const int first = fish->GetTouchIndex();
        aiming = false;
        fish->CancelShot();
        return first;
    }
    const int first = camera->GetScrollIndex();
    EndDrag(viewPoint);
    return first;
}

void GameControls::BeginPinch(int firstTouch, int secondTouch)
{
    pinchFirstTouch = firstTouch;
    pinchSecondTouch = secondTouch;
    pinching = true;
    pinchStartZoom = zoom;
    const engine::Point p1 = Polled(firstTouch);
    const engine::Point p2 = Polled(secondTouch);
    pinchStartCenter = ToWorld((p1 + p2) * 0.5f);
    pinchStartDistance = Distance(p1, p2);
    // Until the fingers move the view stays where it is.
    const engine::Size size = GetSize();
    pinchCenter = ToWorld(engine::Point(size.width / 2, size.height / 2));
    PinchStarted.Invoke(this);
}

void GameControls::EndDrag(engine::Point viewPoint)
{
    camera->EndScroll(viewPoint, camera->GetScrollIndex());
    dragging = false;
}

void GameControls::EndPinch()
{
    pinching = false;
    pinchFirstTouch = -1;
    pinchSecondTouch = -1;
    PinchEnded.Invoke(this);
}

void GameControls::OnUp(Gui::ControlEvent* e)
{
    if (e->cancelled)
    {
        OnCancelled(*e);
        return;
    }
    if (e->touchId == fish->GetTouchIndex())
    {
        const bool fired = fish->EndAim(ToVec(ToWorld(e->point)), e->touchId);
        // Cleared even when nothing was fired; PullEnded reports real shots only.
        aiming = false;
        if (fired)
        {
            PullEnded.Invoke(this);
        }
    }
    if (dragging && e->touchId == camera->GetScrollIndex())
    {
        EndDrag(e->point);
    }
    // Lifting any finger ends the pinch. The finger left behind starts no drag or pull until it is
    // put down again.
    if (pinching)
    {
        EndPinch();
    }
}

void GameControls::OnCancelled(const Gui::ControlEvent& e)
{
    if (e.touchId == fish->GetTouchIndex())
    {
        // Unlike OnUp, an interrupted touch gives the shot up instead of firing it.
        fish->CancelShot();
        aiming = false;
    }
    if (dragging && e.touchId == camera->GetScrollIndex())
    {
        EndDrag(e.point);
    }
    if (pinching)
    {
        EndPinch();
    }
}

void GameControls::UpdateLoop(Gui::ControlEvent*)
{
    if (aiming)
    {
        const int id = fish->GetTouchIndex();
        fish->Aiming(ToVec(ToWorld(Polled(id))), id);
    }
    if (dragging)
    {
        const int id = camera->GetScrollIndex();
        camera->Scroll(Polled(id), id);
    }
    // Two fingers starting on the same point give distance 0, which cannot be divided by; such a
    // pinch changes nothing.
    if (pinching && pinchStartDistance > 0.0f)
    {
        const engine::Point p1 = Polled(pinchFirstTouch);
        const engine::Point p2 = Polled(pinchSecondTouch);
        const engine::Point m = (p1 + p2) * 0.5f;
        SetZoom(pinchStartZoom * Distance(p1, p2) / pinchStartDistance);
        const engine::Size size = GetSize();
        // Keeps the world point first pinched under the moving midpoint, using the zoom after
        // clamping. Fingers spreading from 200 to 400 points double a start zoom of 1; on a view
        // 1000 wide with the midpoint at x = 600, the centre lies (500 - 600) / 2 = -50 from that
        // point.
        pinchCenter = pinchStartCenter +
                      engine::Point((size.width / 2 - m.x) / zoom, (size.height / 2 - m.y) / zoom);
    }
}

engine::Point GameControls::Polled(int touchId)
{
    auto* root = dynamic_cast<Gui::GuiSystem*>(Root());
    // Outside a GuiSystem tree there is nothing to poll, and the default point is returned.
    return root != nullptr ? root->GetTouchPosition(touchId) : engine::Point();
}

engine::Point GameControls::ToWorld(engine::Point viewPoint) const
{
    return camera->TransformViewToWorld(viewPoint, true);
}

} // namespace Orvane

#pragma once

#include "Core/Event.h"
#include "Presentation/Gui/Control.h"
#include "engine/Point.h"
#include "engine/Size.h"

#include <box2d/b2_math.h>

namespace Orvane
{

class Fish;
class GameStats;
class LevelZoomer;

namespace Rendering
{
class Camera;
}

// The player's fingers on the level, as a GUI control the size of the screen: a touch on the
// fish pulls it and the release fires (or pokes), a touch elsewhere drags the camera, and a
// second finger during a pull or a drag turns it into a two-finger pinch that zooms and moves
// the view. Touches are ignored during a pinch and while the zoom-out runs. A touch the
// platform cancels ends the pull without a shot, ends a drag or pinch where it is, and leaves
// no finger held. It polls held fingers from its tree's GUI root, so it must sit under one to
// follow them. The fish, camera, game state and zoom-out are the game screen's and must
// outlive it.
class GameControls : public Gui::Control
{
public:
    GameControls(Fish* fish, Rendering::Camera* camera, GameStats* gameStats,
                 engine::Size screenSize, LevelZoomer* zoomer);
    ~GameControls() override;

    // A touch began pulling the fish.
    Events::Event<GameControls> PullStarted;
    // The pulling finger was lifted and the shot fired.
    Events::Event<GameControls> PullEnded;
    // A second finger turned a pull or a drag into a pinch.
    Events::Event<GameControls> PinchStarted;
    // A finger of the pinch (or any other) was lifted or cancelled.
    Events::Event<GameControls> PinchEnded;
    // A one-finger drag of the camera began (raised also when the camera does not allow it).
    Events::Event<GameControls> CameraStarted;
    Events::Event<GameControls> ZoomChanged;

    // No gesture and no pinch fingers; at construction and at every level load.
    void Reset();
    // Clamped to the limits (the minimum wins when they cross); raises ZoomChanged when the
    // zoom really changes. A zoom that is not finite is ignored.
    void SetZoom(float value);
    float GetZoom() const { return zoom; }
    // Setting a limit does not clamp the zoom again.
    void SetMaxZoom(float value) { maxZoom = value; }
    void SetMinZoom(float value) { minZoom = value; }
    float GetMaxZoom() const { return maxZoom; }
    float GetMinZoom() const { return minZoom; }
    // The world point the camera centres on during a pinch.
    engine::Point GetPinchCenter() const { return pinchCenter; }

    bool IsAiming() const { return aiming; }
    bool IsDragging() const { return dragging; }
    bool IsPinching() const { return pinching; }

private:
    void OnDown(Gui::ControlEvent* e);
    void OnUp(Gui::ControlEvent* e);
    void UpdateLoop(Gui::ControlEvent* e);
    // The platform took a finger away: whatever it did ends, and nothing is fired.
    void OnCancelled(const Gui::ControlEvent& e);
    // The first finger of the pull or drag in progress, which that gesture gives up; -1 when
    // there was none.
    int TakeFirstTouch(engine::Point viewPoint);
    void BeginPinch(int firstTouch, int secondTouch);
    void EndDrag(engine::Point viewPoint);
    void EndPinch();
    engine::Point Polled(int touchId);
    engine::Point ToWorld(engine::Point viewPoint) const;
    static b2Vec2 ToVec(engine::Point p) { return b2Vec2(p.x, p.y); }

    engine::Point pinchCenter;
    Fish* fish = nullptr;
    Rendering::Camera* camera = nullptr;
    GameStats* gameStats = nullptr;
    float zoom = 1.0f;
    float maxZoom = 1.0f;
    float minZoom = 1.0f;
    bool dragging = false;
    bool aiming = false;
    bool pinching = false;
    int pinchFirstTouch = -1;
    int pinchSecondTouch = -1;
    engine::Point pinchStartCenter;
    float pinchStartZoom = 1.0f;
    float pinchStartDistance = 0.0f;
    LevelZoomer* zoomer = nullptr;
};

} // namespace Orvane

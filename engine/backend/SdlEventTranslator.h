#pragma once

// Turns SDL events into the director's input: the left mouse button is touch 0, SDL fingers
// get the smallest free ids from 1 to 19, Escape, Backspace, the mouse's back button (X1) and
// the Android back key are the back key, F1 and the menu key the menu key. Window hidden or
// minimised means background, shown or restored foreground (each reported once per change); going
// to the background or losing the focus cancels the touches that are down. The host handles what
// Translate returns. Points of the window become view points through the host's point map (a window
// showing the view scaled); without one they are taken as they are.

#include "engine/Point.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace engine
{

class Director;

class SdlEventTranslator
{
public:
    enum class AppEvent
    {
        None,
        Quit,
        Background,
        Foreground
    };

    static constexpr int kMouseTouchId = 0;
    static constexpr int kMaxTouchId = 19;

    // A point of the window (points from its top-left) to a point of the view.
    using PointMap = std::function<Point(const Point&)>;

    explicit SdlEventTranslator(Director& director);

    void SetPointMap(PointMap map) { map_ = std::move(map); }

    AppEvent Translate(const SDL_Event& event);
    // Translates every pending SDL event; returns the application events among them, in order.
    std::vector<AppEvent> Pump();

private:
    void TranslateFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
    Point ToView(int x, int y) const;
    AppEvent EnterBackground();
    void CancelTouches();
    int FreeFingerId() const;

    struct Finger
    {
        int id = 0;
        Point last;
    };

    Director& director_;
    PointMap map_;
    bool mouseDown_ = false;
    Point mouseLast_;
    bool inBackground_ = false;
    std::map<SDL_FingerID, Finger> fingers_;
};

} // namespace engine

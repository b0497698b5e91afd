/*
 * Feeds SDL input into the director as touches and keys, and hands application changes back to the
 * caller. Pump drains the SDL queue through Translate, which treats the mouse itself and passes
 * fingers to TranslateFinger. The mouse state and the finger table remember which touches are down
 * and where they were last seen, so moves and lifts without a matching press are dropped and
 * CancelTouches can end the rest. Positions go through the host's point map, when one is set,
 * before they reach the director.
 */
#include "engine/backend/SdlEventTranslator.h"

#include "engine/Director.h"

namespace engine
{

SdlEventTranslator::SdlEventTranslator(Director& director) : director_(director) {}

SdlEventTranslator::AppEvent SdlEventTranslator::Translate(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        return AppEvent::Quit;
    case SDL_MOUSEBUTTONDOWN:
        // The mouse's back button is the back key.
        if (event.button.button == SDL_BUTTON_X1)
        {
            director_.InjectKey(KeypadDispatcher::Key::Back);
            break;
        }
        // Touch screens also send emulated mouse events; the finger events carry those.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
            !mouseDown_)
        {
            // Stays set until the button lifts or the touch is cancelled, so a second press cannot
            // begin touch 0 twice.
            mouseDown_ = true;
            mouseLast_ = ToView(event.button.x, event.button.y);
            director_.InjectTouchBegan(kMouseTouchId, mouseLast_);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
        {
            mouseLast_ = ToView(event.motion.x, event.motion.y);
            director_.InjectTouchMoved(kMouseTouchId, mouseLast_);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
            mouseDown_)
        {
            mouseDown_ = false;
            director_.InjectTouchEnded(kMouseTouchId, ToView(event.button.x, event.button.y));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event.tfinger, event.type);
        break;
    case SDL_KEYDOWN:
        // Auto-repeat of a held key is dropped, so one press gives the director one key.
        if (event.key.repeat != 0)
        {
            break;
        }
        switch (event.key.keysym.sym)
        {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            director_.InjectKey(KeypadDispatcher::Key::Back);
            break;
        case SDLK_F1:
        case SDLK_MENU:
            director_.InjectKey(KeypadDispatcher::Key::Menu);
            break;
        default:
            break;
        }
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event)
        {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            return EnterBackground();
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The lift of a finger held while the window lost focus never arrives here.
            CancelTouches();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            // Without this check a shown event for a window that was never in the background would
            // be reported as a return to the foreground.
            if (inBackground_)
            {
                inBackground_ = false;
                return AppEvent::Foreground;
            }
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return AppEvent::None;
}

std::vector<SdlEventTranslator::AppEvent> SdlEventTranslator::Pump()
{
    std::vector<AppEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        const AppEvent result = Translate(event);
        if (result != AppEvent::None)
        {
            events.push_back(result);
        }
    }
    return events;
}

Point SdlEventTranslator::ToView(int x, int y) const
{
    const Point point(static_cast<float>(x), static_cast<float>(y));
    return map_ ? map_(point) : point;
}

void SdlEventTranslator::TranslateFinger(const SDL_TouchFingerEvent& finger, Uint32 type)
{
    // A finger's place is a fraction of the window (of the view when there is no map).
    Size size = director_.WinSize();
    // Without a map, or when SDL finds no window for the id, the fraction is taken of the view and
    // the map is skipped, since it expects window points.
    SDL_Window* window = map_ ? SDL_GetWindowFromID(finger.windowID) : nullptr;
    if (window != nullptr)
    {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        size = Size(static_cast<float>(w), static_cast<float>(h));
    }
    // In a window 800 points wide, x = 0.25 becomes 200 before the map is applied.
    Point point(finger.x * size.width, finger.y * size.height);
    if (window != nullptr)
    {
        point = map_(point);
    }
    auto found = fingers_.find(finger.fingerId);
    if (type == SDL_FINGERDOWN)
    {
        // A finger that is already down keeps its id and last point; a second press for it is
        // ignored.
        if (found != fingers_.end())
        {
            return;
        }
        const int id = FreeFingerId();
        if (id < 0)
        {
            return; // more fingers than touch ids: the extra finger is ignored
        }
        fingers_[finger.fingerId] = Finger{id, point};
        director_.InjectTouchBegan(id, point);
        return;
    }
    // Moves and lifts of a finger that got no id, or whose touch was cancelled, end here.
    if (found == fingers_.end())
    {
        return;
    }
    if (type == SDL_FINGERMOTION)
    {
        found->second.last = point;
        director_.InjectTouchMoved(found->second.id, point);
        return;
    }
    director_.InjectTouchEnded(found->second.id, point);
    // Erased after the call, which still needs the id; this frees the id for the next finger.
    fingers_.erase(found);
}

// Tries the ids upward from 1 and takes the first that no held finger has: with 1 and 3 in use the
// result is 2. Returns -1 when all 19 are taken.
int SdlEventTranslator::FreeFingerId() const
{
    for (int id = kMouseTouchId + 1; id <= kMaxTouchId; ++id)
    {
        bool taken = false;
        for (const auto& entry : fingers_)
        {
            taken = taken || entry.second.id == id;
        }
        if (!taken)
        {
            return id;
        }
    }
    return -1;
}

SdlEventTranslator::AppEvent SdlEventTranslator::EnterBackground()
{
    if (inBackground_)
    {
        return AppEvent::None;
    }
    inBackground_ = true;
    CancelTouches();
    return AppEvent::Background;
}

// Cancels at the last known points, since no event brings a position here, and forgets the touches
// so that a later lift is not sent as well.
void SdlEventTranslator::CancelTouches()
{
    if (mouseDown_)
    {
        mouseDown_ = false;
        director_.InjectTouchCancelled(kMouseTouchId, mouseLast_);
    }
    for (const auto& entry : fingers_)
    {
        director_.InjectTouchCancelled(entry.second.id, entry.second.last);
    }
    fingers_.clear();
}

} // namespace engine

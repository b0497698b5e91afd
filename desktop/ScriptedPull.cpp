/*
 * Plays one finger gesture, a step for each call of Frame. Begin only stores the request; the
 * first Frame puts the finger down on the fish, later ones move it, and the one after the full
 * distance lifts it. The fish and the camera are looked up again for every step before the lift.
 */
#include "ScriptedPull.h"

#include "GameScreen/OrvaneMain.h"
#include "Presentation/Camera.h"
#include "Simulation/Objects/Fish.h"
#include "engine/Director.h"
#include "engine/Scene.h"

#include <algorithm>

namespace Orvane::Desktop
{

void ScriptedPull::Begin(float x, float y, int touch, double now, double seconds)
{
    duration = seconds;
    active = true;
    down = false;
    done = false;
    aimX = x;
    aimY = y;
    finger = touch;
    start = now;
}

bool ScriptedPull::Frame(engine::Director& director, double now, std::string& error)
{
    if (!active)
    {
        return true;
    }
    if (done)
    {
        director.InjectTouchEnded(finger, last);
        active = false;
        return true;
    }
    const engine::Scene* scene = director.RunningScene();
    const OrvaneMain* game = scene != nullptr && !scene->Children().empty()
                                 ? dynamic_cast<const OrvaneMain*>(scene->Children().front())
                                 : nullptr;
    if (game == nullptr || game->GetFish() == nullptr || game->GetCamera() == nullptr)
    {
        active = false;
        error = "pull: no level with a fish is in play";
        return false;
    }
    const float fraction =
        down ? static_cast<float>(std::min(1.0, (now - start) / duration)) : 0.0f;
    const b2Vec2 fish = game->GetFish()->GetPosition();
    // The aim is fish minus finger, so the finger is fish minus aim. With the fish at (10, 5), an
    // aim of (4, 2) and half the time gone, it is at (8, 4).
    const engine::Point world(fish.x - aimX * fraction, fish.y - aimY * fraction);
    const engine::Point view = game->GetCamera()->TransformPoint(world);
    // The camera's view has y up; a finger's point is from the window's top-left.
    last = engine::Point(view.x, director.WinSize().height - view.y);
    if (!down)
    {
        down = true;
        // The clock restarts at touch down, so a wait since Begin doesn't shorten the drag.
        start = now;
        director.InjectTouchBegan(finger, last);
        return true;
    }
    director.InjectTouchMoved(finger, last);
    // The lift waits for the next call, so the full pull is first delivered as a move.
    done = fraction >= 1.0f;
    return true;
}

} // namespace Orvane::Desktop

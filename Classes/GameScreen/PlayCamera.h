#pragma once

#include "engine/Size.h"

namespace Orvane
{

class LevelInPlay;

namespace Rendering
{
class Camera;
}

// How the camera follows a level in normal play, for the game screen and for tools that play a
// level the way the game does: ahead of the fish as it flies and zoomed out with its speed,
// towards the pull while the fish is pulled, onto the bowl of a won level, and let go to scroll
// once it has come near the fish.
class PlayCamera
{
public:
    // One frame's target and zoom, for the player's zoom cur within the range from the largest
    // (baseZoom) to the one that fits the level (minZoom). True in the frame the camera, not yet
    // free to scroll, comes near the fish and is let go.
    static bool Steer(Rendering::Camera& camera, const LevelInPlay& play, engine::Size screen,
                      float baseZoom, float minZoom, float cur);
};

} // namespace Orvane

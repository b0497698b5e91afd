#pragma once

#include "engine/Size.h"

namespace Orvane
{

class Hand;
class LevelCameraAnimation;
class LevelInPlay;

namespace Rendering
{
class Camera;
}

// How the camera and the tutorial hand bring the player into a level, for the game screen and
// for tools that enter a level the way the game does: the intro's fly-over, then on a first
// entry the hand, which waits for the camera to reach the start, takes the fish above the view,
// carries it down head first and lets it go half way through its out-and-back.
class LevelEntrance
{
public:
    // The camera along the intro's path, starting from and returning to the player's zoom.
    static void SteerIntro(Rendering::Camera& camera, LevelCameraAnimation& intro, float zoom);
    // The camera towards the start at the player's zoom, and the hand and the fish it carries.
    // True in the frame the hand takes the fish (the camera is then on it, and free to scroll).
    static bool SteerHand(Rendering::Camera& camera, Hand& hand, LevelInPlay& play,
                          engine::Size screen, float zoom);
};

} // namespace Orvane

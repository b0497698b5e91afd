/*
 * Steers the camera frame by frame while a level is being entered, and keeps no state of its own:
 * progress lives in the intro, the hand and the camera. SteerHand is meant to be called
 * repeatedly. It first waits for the camera to arrive, then sets the hand going and returns true
 * once, and on later calls moves the fish with the hand until the release.
 */
#include "GameScreen/LevelEntrance.h"

#include "GameScreen/LevelCameraAnimation.h"
#include "Presentation/Camera.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Play/LevelInPlay.h"
#include "Simulation/Tutorial/Hand.h"

#include <cmath>

namespace Orvane
{

void LevelEntrance::SteerIntro(Rendering::Camera& camera, LevelCameraAnimation& intro, float zoom)
{
    camera.SetSmoothFactors(0.95f, 0.95f);
    camera.SetZoom(intro.GetZoom(zoom));
    camera.Center(intro.GetPosition(zoom));
}

bool LevelEntrance::SteerHand(Rendering::Camera& camera, Hand& hand, LevelInPlay& play,
                              engine::Size screen, float zoom)
{
    const float W = screen.width;
    const float H = screen.height;
    Fish* fish = play.GetFish();
    const Level* level = play.GetLevel();
    camera.SetSmoothFactors(0.95f, 0.95f);
    const b2Vec2 levelStart = level ? level->GetStartPosition() : b2Vec2(0.0f, 0.0f);
    // The target passes through the camera's limits first, so the arrival test below measures
    // against the same point the camera is sent to.
    const engine::Point start =
        camera.GetPositionWithLimits(engine::Point(levelStart.x, levelStart.y));
    camera.SetZoom(zoom);
    camera.Center(start);
    if (hand.IsAnimating())
    {
        if (hand.GetProgress() < 0.5f)
        {
            fish->SetRotation(-1.5697963f);
            fish->SetPosition(hand.current - b2Vec2(1.0f, 6.0f));
        }
        else
        {
            // Runs on each frame of the second half, not just at the turn, so ReleaseFish has to
            // tolerate repeated calls.
            play.ReleaseFish();
        }
        return false;
    }
    const engine::Point centre =
        camera.TransformViewToWorld(engine::Point(W * 0.5f, H * 0.5f), true);
    const float dx = start.x - centre.x;
    const float dy = start.y - centre.y;
    // Arrival means within 1.5 world units (2.25 is the square) and 0.4 of zoom. Written as a
    // negation, the test also keeps waiting when a value is not a number.
    if (!(dx * dx + dy * dy < 2.25f && std::abs(camera.GetZoom() - zoom) < 0.4f))
    {
        return false;
    }
    const engine::Point top = camera.TransformViewToWorld(engine::Point(W, H), true);
    // The 1 added here cancels the 1 subtracted when the fish is placed, so the fish comes down on
    // the start's own x.
    hand.start = b2Vec2(levelStart.x + 1.0f, top.y + 8.0f);
    const engine::Point end = camera.TransformViewToWorld(engine::Point(W * 0.5f, H * 0.85f), true);
    hand.end = b2Vec2(hand.start.x, end.y);
    hand.current = hand.start;
    hand.StartAnimation(1.5f);
    play.CarryFish(hand.start);
    camera.SetAllowedToScroll(true);
    return true;
}

} // namespace Orvane

/*
 * Steers the camera for one frame according to the screen's state, then limits and advances it.
 * Each state picks its own source of zoom and position: the intro animation, the zoomer, the hand,
 * the pinch, or the fish in play.
 */
#include "GameScreen/OrvaneMain.h"

#include "GameScreen/GameControls.h"
#include "GameScreen/LevelEntrance.h"
#include "GameScreen/PlayCamera.h"
#include "Presentation/Camera.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Tutorial/Hand.h"

namespace Orvane
{

namespace
{

engine::Point ToPoint(const b2Vec2& v)
{
    return engine::Point(v.x, v.y);
}

} // namespace

void OrvaneMain::UpdateCamera(float dt)
{
    const float cur = currentZoom;
    Fish* fish = play->GetFish();

    switch (state)
    {
    case Intro:
        LevelEntrance::SteerIntro(*camera, cameraAnimation, cur);
        break;
    case Zoomer:
        camera->SetSmoothFactors(0.995f, 0.995f);
        // The zoom is set before Center, because Center works out the position from the target
        // zoom.
        camera->SetZoom(zoomer.GetZoom(cur));
        camera->Center(zoomer.GetPosition(ToPoint(fish->GetPosition()), cur));
        camera->ResetSmoothness();
        break;
    case HandIntro:
        if (LevelEntrance::SteerHand(*camera, *hand, *play, screenSize, cur))
        {
            handRenderer->AddRenderable(hand.get());
            cameraOnFish = true;
            fishRenderer->AddRenderable(fish);
        }
        break;
    case Pinch:
        camera->SetSmoothFactors(0.985f, 0.985f);
        currentZoom = controls->GetZoom();
        camera->SetZoom(currentZoom);
        camera->Center(controls->GetPinchCenter());
        camera->ResetSmoothness();
        // Restarts the recent-scroll time, so play does not pull the view straight back to the
        // fish after a pinch.
        camera->ResetScrollTimer();
        break;
    case Play:
        // Steer stands left of the ||, so it still runs once cameraOnFish is true.
        cameraOnFish =
            PlayCamera::Steer(*camera, *play, screenSize, baseZoom, controls->GetMinZoom(), cur) ||
            cameraOnFish;
        break;
    }

    camera->LimitsEnabled(true);
    camera->Update(dt);
}

} // namespace Orvane

#include "GameScreen/OrvaneMain.h"

#include "Presentation/Camera.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/Hand.h"

#include <cmath>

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
    const float W = screenSize.width;
    const float H = screenSize.height;
    const float cur = currentZoom;

    switch (state)
    {
    case Intro:
        camera->SetSmoothFactors(0.95f, 0.95f);
        camera->SetZoom(cameraAnimation.GetZoom(cur));
        camera->Center(cameraAnimation.GetPosition(cur));
        break;
    case Zoomer:
        camera->SetSmoothFactors(0.995f, 0.995f);
        camera->SetZoom(zoomer.GetZoom(cur));
        camera->Center(zoomer.GetPosition(ToPoint(fish->GetPosition()), cur));
        camera->ResetSmoothness();
        break;
    case HandIntro:
    {
        camera->SetSmoothFactors(0.95f, 0.95f);
        const b2Vec2 levelStart = level ? level->GetStartPosition() : b2Vec2(0.0f, 0.0f);
        const engine::Point start = camera->GetPositionWithLimits(ToPoint(levelStart));
        camera->SetZoom(cur);
        camera->Center(start);
        if (!hand->IsAnimating())
        {
            const engine::Point centre =
                camera->TransformViewToWorld(engine::Point(W * 0.5f, H * 0.5f), true);
            const float dx = start.x - centre.x;
            const float dy = start.y - centre.y;
            if (dx * dx + dy * dy < 2.25f && std::abs(camera->GetZoom() - cur) < 0.4f)
            {
                fish->SetPhysicsDisabled(true);
                fish->SetInteract(false);
                gameStats->SetPointsAllowed(false);
                const engine::Point top = camera->TransformViewToWorld(engine::Point(W, H), true);
                hand->start = b2Vec2(levelStart.x + 1.0f, top.y + 8.0f);
                const engine::Point end =
                    camera->TransformViewToWorld(engine::Point(W * 0.5f, H * 0.85f), true);
                hand->end = b2Vec2(hand->start.x, end.y);
                hand->current = hand->start;
                camera->SetAllowedToScroll(true);
                cameraOnFish = true;
                hand->StartAnimation(1.5f);
                fish->SetPosition(hand->start);
            }
        }
        else if (hand->GetProgress() < 0.5f)
        {
            fish->SetRotation(-1.5697963f);
            fish->SetPosition(hand->current - b2Vec2(1.0f, 6.0f));
        }
        else
        {
            fish->SetPhysicsDisabled(false);
            fish->SetAwake(true);
            fish->SetInteract(true);
            gameStats->SetPointsAllowed(true);
        }
        break;
    }
    default:
        break;
    }

    camera->LimitsEnabled(true);
    camera->Update(dt);
}

} // namespace Orvane

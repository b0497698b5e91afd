/*
 * Previews the throw as a row of dots along a parabola. InitVisualizer creates all the dots
 * hidden, and Visualize hides them again each frame before showing those the current pull calls
 * for. It walks along the flight in time steps, getting each step from the speed at that moment,
 * so the dots stay roughly evenly spaced as the fish slows and speeds up.
 */
#include "WorldView/Interface/TrajectoryVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace Orvane
{
namespace Rendering
{

engine::Size TrajectoryVisualizer::ScreenSize;

namespace
{

constexpr double DegreesPerRadian = 57.29577951308232;

engine::Point ToView(Camera* camera, const b2Vec2& p)
{
    return camera->TransformPoint(engine::Point(p.x, p.y));
}

} // namespace

void TrajectoryVisualizer::InitVisualizer(TextureManager* textures, Fish* /*fish*/)
{
    Texture* atlas = textures->GetTexture("Atlas");
    if (atlas == nullptr)
    {
        return;
    }
    dotRect = atlas->GetTextureRectangle("UI/trajectory_square");
    for (engine::Sprite*& dot : dots)
    {
        dot = atlas->CreateSprite(dotRect, 49);
        dot->SetVisible(false);
    }
}

b2Vec2 TrajectoryVisualizer::GetPoint(const b2Vec2& origin, float angle, float speed, float gravity,
                                      float t)
{
    return b2Vec2(origin.x + speed * t * std::cos(angle),
                  origin.y + speed * t * std::sin(angle) - 0.5f * gravity * t * t);
}

b2Vec2 TrajectoryVisualizer::GetVel(const b2Vec2& /*origin*/, float angle, float speed,
                                    float gravity, float t)
{
    return b2Vec2(std::cos(angle) * speed, std::sin(angle) * speed - gravity * t);
}

float TrajectoryVisualizer::StepTime(float speed)
{
    // At the top of a straight-up throw the speed is 0: the cap, not a division by zero.
    if (!(speed > 1.4f / 0.5f))
    {
        return 0.5f;
    }
    return 1.4f / speed;
}

int TrajectoryVisualizer::VisibleDots(float pullPercent)
{
    // A pull of 0.25 gives 6 dots, 0.1 would give 2.4 and is raised to 5, and from 0.5 on all 12
    // show.
    const float wanted = 2.0f * DotCount * pullPercent;
    if (!(wanted >= 5.0f))
    {
        return 5;
    }
    return std::min(static_cast<int>(wanted), DotCount);
}

void TrajectoryVisualizer::Visualize(Fish* fish, Camera* camera)
{
    for (engine::Sprite* dot : dots)
    {
        if (dot != nullptr)
        {
            dot->SetVisible(false);
        }
    }
    // The first dot is null when the atlas was not found, and then none of the others exist
    // either.
    if (!fish->IsAimActive() || dots[0] == nullptr)
    {
        return;
    }
    const b2Vec2 origin = fish->GetPosition();
    const float angle = fish->GetRotation();
    const float speed = 4.0f * fish->GetAimVector().Length();
    const float gravity = 10.0f;
    const int visible = std::min(VisibleDots(fish->GetPullPercent()), dotCount);
    const float zoom = camera->GetZoom();

    float t = 0.0f;
    for (int i = 0; i < visible; ++i)
    {
        engine::Sprite* dot = dots[static_cast<std::size_t>(i)];
        dot->SetVisible(true);
        const float step = StepTime(GetVel(origin, angle, speed, gravity, t).Length());
        const engine::Point a = ToView(camera, GetPoint(origin, angle, speed, gravity, t));
        const engine::Point b = ToView(camera, GetPoint(origin, angle, speed, gravity, t + step));
        // Each dot sits midway between the ends of its step, so the first lies half a step ahead
        // of the fish.
        dot->SetPosition((a + b) * 0.5f);
        // The angle is measured between the transformed points, then turned from radians into
        // degrees and negated.
        dot->SetRotation(static_cast<float>(-std::atan2(b.y - a.y, b.x - a.x) * DegreesPerRadian));
        // Dividing by the image size makes the drawn size independent of it: 0.8 times the zoom in
        // both directions.
        dot->SetScaleX(20.0f / dotRect.size.width * zoom * 0.04f);
        dot->SetScaleY(20.0f / dotRect.size.height * zoom * 0.04f);
        t += step;
    }
}

} // namespace Rendering
} // namespace Orvane

/*
 * Chooses the camera's zoom and target for a frame of normal play. It starts from the fish, shifts
 * the target by pull or velocity, and lets a finished level override that. A player's drag holds
 * back the centring but not the zoom. Until scrolling is allowed, the last step checks whether the
 * view has come close enough to allow it.
 */
#include "GameScreen/PlayCamera.h"

#include "Presentation/Camera.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Play/LevelInPlay.h"
#include "Simulation/Rules/GameStats.h"

#include <algorithm>
#include <cmath>

namespace Orvane
{

namespace
{

engine::Point ToPoint(const b2Vec2& v)
{
    return engine::Point(v.x, v.y);
}

// The share of the player's zoom range the current zoom stands at: 0 at the largest zoom, 1 at
// the zoom that fits the level. A range without width (the fitting zoom at or above the largest)
// counts as 1, so no division by zero reaches the camera.
float ZoomRangeShare(float W, float H, float base, float minZ, float cz)
{
    // World areas visible at the three zooms, so the share is by area and not by zoom. With a 1000
    // by 500 screen, base 1, minZ 0.5 and cz 0.8 they are 500000, 2000000 and 781250, which gives
    // 0.1875.
    const float a = (W / base) * (H / base);
    const float b = (W / minZ) * (H / minZ);
    const float c = (W / cz) * (H / cz);
    const float range = b - a;
    // The negated comparison also catches a range that is not a number.
    if (!(std::abs(range) > 1e-6f * std::max(std::abs(a), 1.0f)))
    {
        return 1.0f;
    }
    const float r = (c - a) / range;
    return std::isfinite(r) ? r : 1.0f;
}

} // namespace

bool PlayCamera::Steer(Rendering::Camera& camera, const LevelInPlay& play, engine::Size screen,
                       float baseZoom, float minZoom, float cur)
{
    const float W = screen.width;
    const float H = screen.height;
    const Fish* fish = play.GetFish();
    const GameStats* gameStats = play.GetGameStats();
    const FishBowl* enteredBowl = play.GetEnteredBowl();
    engine::Point target = ToPoint(fish->GetPosition());
    const float smoothing = camera.GetAllowedToScroll() ? 0.6f : 0.95f;
    camera.SetSmoothFactors(smoothing, smoothing);

    const float speed = std::clamp(fish->GetVelocityLength() / 30.0f, 0.0f, 1.0f);
    const float r = ZoomRangeShare(W, H, baseZoom, minZoom, cur);
    // At a speed of 30 or more the zoom falls to 90% of cur when r is 0 and stays at cur when r is
    // 1. At speed 15 and r 0 it is 95%.
    float zoom = cur + (cur * (r * 0.100000024f + 0.9f) - cur) * speed;

    if (fish->IsAimActive())
    {
        const b2Vec2 aim = fish->GetAimVector();
        const float p = fish->GetPullPercentNotClamped();
        camera.SetSmoothFactors(0.85f, 0.85f);
        if (p < 1.0f)
        {
            target = target + engine::Point(2.0f * p * aim.x, 1.2f * p * aim.y);
            zoom = cur + (cur * (0.3f * r + 0.7f) - cur) * p;
        }
        else
        {
            // Maps a pull of 1 to 3 onto 0 to 1. A pull of 2 gives t 0.5, factors 2.75 and 0.9 on
            // the aim, and 55% of cur at r 0. At a pull of exactly 1 both branches agree, so the
            // view does not jump.
            const float t = (std::min(p, 3.0f) - 1.0f) / 2.0f;
            target = target + engine::Point((2.0f + (3.5f - 2.0f) * t) * aim.x,
                                            (1.2f + (0.6f - 1.2f) * t) * aim.y);
            const float z1 = cur * (0.3f * r + 0.7f);
            const float z2 = cur * (0.6f * r + 0.4f);
            zoom = z1 + (z2 - z1) * t;
        }
    }
    else
    {
        const b2Vec2 velocity = fish->GetVelocity();
        target = target + engine::Point(velocity.x * 1.35f, velocity.y * 1.35f);
    }
    camera.SetZoom(zoom);

    // While aiming, only a running drag holds the camera; otherwise a recent one does too.
    if (!camera.IsScrolling(!fish->IsAiming()))
    {
        if (gameStats->GetIsLevelFinished())
        {
            if (!gameStats->WasLevelASucces())
            {
                // Drops the velocity lead, so a lost level rests on the fish itself.
                target = ToPoint(fish->GetPosition());
            }
            else if (enteredBowl != nullptr)
            {
                const b2Vec2 bowl = enteredBowl->GetPosition();
                const b2Vec2 size = enteredBowl->GetSize();
                target = engine::Point(bowl.x, bowl.y + size.y * 0.4f);
                const float framing = W / (size.x * 2.7f + (1.0f - W / 1024.0f) * 10.0f);
                // Replaces the zoom set above, and must come before Center, which depends on it.
                camera.SetZoom(std::min(framing, baseZoom));
            }
        }
        camera.Center(target);
    }

    if (!camera.GetAllowedToScroll())
    {
        const engine::Point centre =
            camera.TransformViewToWorld(engine::Point(W * 0.5f, H * 0.5f), true);
        // Only the horizontal distance counts, and it must be under 8 units: 7 gives 49 and
        // passes, 8 gives 64 and does not.
        const float dx = target.x - centre.x;
        if (dx * dx < 64.0f)
        {
            camera.SetAllowedToScroll(true);
            return true;
        }
    }
    return false;
}

} // namespace Orvane

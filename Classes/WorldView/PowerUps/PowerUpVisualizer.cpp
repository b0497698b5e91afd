/*
 * Picks the visualizer for each kind of power-up and gives those kinds their shared conversions
 * from fish to sprite. It also carries the deletion watch: a kind calls WatchDeletion when set up
 * and StopWatching when destroyed, and asks PowerUpGone in between.
 */
#include "WorldView/PowerUps/PowerUpVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Simulation/Objects/Fish.h"
#include "WorldView/PowerUps/DynamitePowerUpVisualizer.h"
#include "WorldView/PowerUps/FirePowerUpVisualizer.h"
#include "WorldView/PowerUps/IcePowerUpVisualizer.h"
#include "WorldView/PowerUps/PinCushionPowerUpVisualizer.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

Visualizer<PowerUp>* PowerUpVisualizer::CreateCustomVisualizer(PowerUp* powerUp)
{
    switch (powerUp->GetType())
    {
    case PowerUp::PowerUpFire:
        return new FirePowerUpVisualizer();
    case PowerUp::PowerUpPinCushion:
        return new PinCushionPowerUpVisualizer();
    case PowerUp::PowerUpDynamite:
        return new DynamitePowerUpVisualizer();
    case PowerUp::PowerUpIce:
        return new IcePowerUpVisualizer();
    }
    return nullptr;
}

double PowerUpVisualizer::SpriteScale(const Fish* fish, float zoom)
{
    return static_cast<double>(fish->GetRadius()) * 0.02 * static_cast<double>(zoom);
}

// Turns radians into degrees and reverses the sign: a quarter turn of pi / 2 becomes -90.
float PowerUpVisualizer::FishRotation(const Fish* fish)
{
    return static_cast<float>(-static_cast<double>(fish->GetRotation()) * 57.29577951308232);
}

engine::Point PowerUpVisualizer::LocalToView(const Fish* fish, const b2Vec2& local, Camera* camera)
{
    const b2Vec2 world = fish->GetWorldPosition(local);
    return camera->TransformPoint(engine::Point(world.x, world.y));
}

// Negates whatever scale is there, so a second call without setting the scale again would undo the
// first.
void PowerUpVisualizer::MirrorWhenFlipped(engine::Sprite* sprite, const Fish* fish)
{
    if (fish->IsFlipped())
    {
        sprite->SetScaleY(-sprite->ScaleY());
    }
}

// Clears the caller's pointer even without an atlas, so the call can be repeated.
void PowerUpVisualizer::Destroy(Texture* atlas, engine::Sprite*& sprite)
{
    if (atlas != nullptr && sprite != nullptr)
    {
        atlas->DestroySprite(sprite);
    }
    sprite = nullptr;
}

void PowerUpVisualizer::WatchDeletion(PowerUp* powerUp)
{
    powerUp->Deleting.Hook(this, &PowerUpVisualizer::PowerUpDeleting);
}

void PowerUpVisualizer::StopWatching(PowerUp* powerUp)
{
    powerUp->Deleting.UnHook(this, &PowerUpVisualizer::PowerUpDeleting);
}

void PowerUpVisualizer::PowerUpDeleting(PowerUp* powerUp)
{
    // Set before the removal, because that leads to DestroyVisualizer, which reads the flag to
    // decide whether the derived power-up's events can still be unhooked.
    powerUpGone = true;
    RemoveRenderable(powerUp);
}

} // namespace Rendering
} // namespace Orvane

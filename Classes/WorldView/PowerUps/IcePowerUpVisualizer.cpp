/*
 * Draws the ice cube around a frozen fish as two sprites that share one position, rotation and
 * scale, and passes the objects the ice freezes to an inner renderer. A poke event starts a timer,
 * Update ages it, and Visualize turns its value into a wiggle and a hop. InitVisualizer hooks the
 * power-up's and the fish's events, and DestroyVisualizer unhooks them.
 */
#include "WorldView/PowerUps/IcePowerUpVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Fish.h"
#include "engine/Sprite.h"

#include <cmath>

namespace Orvane
{
namespace Rendering
{

namespace
{

constexpr double Pi = 3.14159265358979323846;

} // namespace

IcePowerUpVisualizer::~IcePowerUpVisualizer()
{
    frozen.reset();
}

void IcePowerUpVisualizer::InitVisualizer(TextureManager* textures, PowerUp* powerUp)
{
    atlas = textures->GetTexture("Atlas");
    if (atlas != nullptr)
    {
        backImage = atlas->GetTextureRectangle("Powerups/Ice/icecube_behind");
        frontImage = atlas->GetTextureRectangle("Powerups/Ice/icecube_front");
        back = atlas->CreateSprite(backImage, 49);
        front = atlas->CreateSprite(frontImage, 51);
    }
    frozen = std::make_unique<Renderer<IFreezable, IcePowerUpIceVisualizer>>(textures);

    auto* ice = static_cast<IcePowerUp*>(powerUp);
    ice->FreezableAdded.Hook(this, &IcePowerUpVisualizer::FreezableAdded);
    ice->FreezableRemoved.Hook(this, &IcePowerUpVisualizer::FreezableRemoved);
    // Remembered so that DestroyVisualizer can unhook the poke without asking a power-up that may
    // be partly destroyed.
    fish = powerUp->GetOwner();
    if (fish != nullptr)
    {
        fish->Poked.Hook(this, &IcePowerUpVisualizer::StartPoke);
    }
    WatchDeletion(powerUp);
    poking = false;
    pokeTime = 0.0f;
}

void IcePowerUpVisualizer::DestroyVisualizer(TextureManager* /*textures*/, PowerUp* powerUp)
{
    Destroy(atlas, back);
    Destroy(atlas, front);
    frozen.reset();
    // The freeze events live in the IcePowerUp part, already gone when the base reports its
    // deletion, so they are unhooked only before that.
    if (!PowerUpGone())
    {
        auto* ice = static_cast<IcePowerUp*>(powerUp);
        ice->FreezableAdded.UnHook(this, &IcePowerUpVisualizer::FreezableAdded);
        ice->FreezableRemoved.UnHook(this, &IcePowerUpVisualizer::FreezableRemoved);
    }
    if (fish != nullptr)
    {
        fish->Poked.UnHook(this, &IcePowerUpVisualizer::StartPoke);
        fish = nullptr;
    }
    StopWatching(powerUp);
}

void IcePowerUpVisualizer::Update(PowerUp* /*powerUp*/, float dt)
{
    if (!poking)
    {
        return;
    }
    pokeTime += dt;
    if (pokeTime > PokeDuration)
    {
        poking = false;
    }
}

void IcePowerUpVisualizer::FreezableAdded(IFreezable* object)
{
    if (frozen != nullptr)
    {
        frozen->AddRenderable(object);
    }
}

void IcePowerUpVisualizer::FreezableRemoved(IFreezable* object)
{
    if (frozen != nullptr)
    {
        frozen->RemoveRenderable(object);
    }
}

// A poke during a wiggle is ignored, since resetting the time would make the cube jump back to its
// rest pose.
void IcePowerUpVisualizer::StartPoke(Fish* /*fish*/)
{
    if (poking)
    {
        return;
    }
    pokeTime = 0.0f;
    poking = true;
}

void IcePowerUpVisualizer::Visualize(PowerUp* powerUp, Camera* camera)
{
    if (frozen != nullptr)
    {
        // Comes before the ended check, so frozen objects keep their frost after the cube is gone.
        frozen->Render(camera);
    }
    const Fish* owner = powerUp->GetOwner();
    if (ended || back == nullptr || owner == nullptr)
    {
        return;
    }
    if (!powerUp->IsActive() && static_cast<IcePowerUp*>(powerUp)->GetFadeProgress() < 0.01f)
    {
        back->SetVisible(false);
        front->SetVisible(false);
        ended = true;
        return;
    }

    double rotation = FishRotation(owner);
    if (poking)
    {
        // One full sine wave over the poke: -20 degrees at 0.1 s, 0 at 0.2 s, +20 at 0.3 s and
        // back to 0 at 0.4 s, so the wiggle ends without a jump.
        rotation -= 20.0 * std::sin(2.0 * Pi * pokeTime / PokeDuration);
    }
    // The cube's centre half a unit ahead of the fish, turned with the fish and the wiggle.
    const double turn = -rotation * Pi / 180.0;
    const b2Vec2 position = owner->GetPosition();
    // The angle is back in radians with the sign reversed: rotation 0 puts the centre at x + 0.5,
    // and rotation -90 puts it at y + 0.5.
    const b2Vec2 centre(position.x + static_cast<float>(0.5 * std::cos(turn)),
                        position.y + static_cast<float>(0.5 * std::sin(turn)));
    engine::Point view = camera->TransformPoint(engine::Point(centre.x, centre.y));
    const float zoom = camera->GetZoom();
    if (poking)
    {
        // Half a sine wave, highest at 0.2 s. The 0.4 is in world units and is multiplied by zoom
        // because view is already transformed.
        view.y += static_cast<float>(0.4 * std::sin(Pi * pokeTime / PokeDuration)) * zoom;
    }
    const float scale = static_cast<float>(2.0 * SpriteScale(owner, zoom));
    for (engine::Sprite* cube : {back, front})
    {
        cube->SetPosition(view);
        cube->SetRotation(static_cast<float>(rotation));
        cube->SetScale(scale);
        // Must follow SetScale, which resets the y scale that this call negates.
        MirrorWhenFlipped(cube, owner);
    }
}

} // namespace Rendering
} // namespace Orvane

/*
 * Draws the fish on fire and the flames on the objects it lights. InitVisualizer loads the images,
 * makes the sprites and a particle manager, and hooks the power-up's events. Those events add
 * objects to and remove them from the inner renderer, which Visualize runs before it places the
 * fish's own flame, eyes and effects. Update advances the particles between draws.
 * DestroyVisualizer and the destructor share ReleaseEffects, which may run twice because it clears
 * the pointers it has dealt with.
 */
#include "WorldView/PowerUps/FirePowerUpVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/ColorParticleSystem.h"
#include "Presentation/GraphicsDevice.h"
#include "Presentation/ParticleManager.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Fish.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Orvane
{
namespace Rendering
{

namespace
{

// The layer of the world particle manager on the render root.
constexpr int ParticleLayer = 10;

// Returns null, with nothing added to the manager, when the file gives no effect, so callers check
// smoke and fire before use. A non-null result goes back through ReleaseEffect.
ParticleSystems::ColorParticleSystem* MakeEffect(const char* file, float scale,
                                                 ParticleManager* manager)
{
    ParticleSystems::ColorParticleSystem* effect =
        ParticleSystems::ColorParticleSystem::FromFile(file);
    if (effect != nullptr)
    {
        effect->SetScale(scale);
        manager->AddParticleSystem(effect);
    }
    return effect;
}

// Takes the pointer by reference and clears it, so a second call for the same effect returns at
// once. The effect leaves the manager before its reference is given up, so the pointer passed to
// the manager is still held here.
void ReleaseEffect(ParticleSystems::ColorParticleSystem*& effect, ParticleManager* manager)
{
    if (effect == nullptr)
    {
        return;
    }
    manager->RemoveParticleSystem(effect);
    effect->Release();
    effect = nullptr;
}

} // namespace

FirePowerUpVisualizer::~FirePowerUpVisualizer()
{
    // Both steps do nothing if DestroyVisualizer has already run.
    burning.reset();
    ReleaseEffects();
}

void FirePowerUpVisualizer::InitVisualizer(TextureManager* textures, PowerUp* powerUp)
{
    atlas = textures->GetTexture("Atlas");
    if (atlas != nullptr)
    {
        // The image names count from 1 and the array from 0: i = 0 loads fish_fire_01 and i = 7
        // loads fish_fire_08.
        for (int i = 0; i < FlameFrames; ++i)
        {
            flameFrames[static_cast<std::size_t>(i)] = atlas->GetTextureRectangle(
                ("Powerups/Fire/fish_fire_0" + std::to_string(i + 1)).c_str());
        }
        for (int i = 0; i < PullFrames; ++i)
        {
            pullFrames[static_cast<std::size_t>(i)] = atlas->GetTextureRectangle(
                ("Powerups/Fire/eyes_pull" + std::to_string(i + 1)).c_str());
        }
        idleImage = atlas->GetTextureRectangle("Powerups/Fire/eyes_idle");
        blinkImage = atlas->GetTextureRectangle("Powerups/Fire/eyes_blink");
        // The first hit frame is the idle image, so a light hit, which shows frame 0, leaves the
        // eyes as they are at rest.
        hitFrames = {idleImage, atlas->GetTextureRectangle("Powerups/Fire/eyes_hit1"),
                     atlas->GetTextureRectangle("Powerups/Fire/eyes_hit2")};

        flame = atlas->CreateSprite(flameFrames[0], 51);
        flame->SetAnchorPoint(engine::Point(0.5f, 0.2791878f));
        eyes = atlas->CreateSprite(idleImage, 51);
        eyes->SetAnchorPoint(engine::Point(0.0f, 0.5f));

        particles = new ParticleManager();
        atlas->GetDevice()->AddChild(particles, ParticleLayer);
        smoke = MakeEffect("smoke_01.plist", 0.04f, particles);
        fire = MakeEffect("fire_02.plist", 0.05f, particles);
    }
    // Made even without an atlas, and before the events are hooked, so the handlers find a
    // renderer to feed.
    burning = std::make_unique<Renderer<IFlammable, FirePowerUpFireVisualizer>>(textures);

    auto* firePowerUp = static_cast<FirePowerUp*>(powerUp);
    firePowerUp->FlammableAdded.Hook(this, &FirePowerUpVisualizer::FlammableAdded);
    firePowerUp->FlammableRemoved.Hook(this, &FirePowerUpVisualizer::FlammableRemoved);
    WatchDeletion(powerUp);
}

void FirePowerUpVisualizer::DestroyVisualizer(TextureManager* /*textures*/, PowerUp* powerUp)
{
    Destroy(atlas, flame);
    Destroy(atlas, eyes);
    ReleaseEffects();
    burning.reset();
    // The two events belong to the FirePowerUp part, which is destroyed before the base part. Once
    // the power-up is being deleted they must not be touched, while the Deleting event that
    // StopWatching uses lies in the base.
    if (!PowerUpGone())
    {
        auto* firePowerUp = static_cast<FirePowerUp*>(powerUp);
        firePowerUp->FlammableAdded.UnHook(this, &FirePowerUpVisualizer::FlammableAdded);
        firePowerUp->FlammableRemoved.UnHook(this, &FirePowerUpVisualizer::FlammableRemoved);
    }
    StopWatching(powerUp);
}

void FirePowerUpVisualizer::Update(PowerUp* /*powerUp*/, float dt)
{
    if (particles != nullptr)
    {
        particles->Update(dt);
    }
}

// Does nothing once DestroyVisualizer has dropped the inner renderer; the same holds for
// FlammableRemoved.
void FirePowerUpVisualizer::FlammableAdded(IFlammable* object)
{
    if (burning != nullptr)
    {
        burning->AddRenderable(object);
    }
}

void FirePowerUpVisualizer::FlammableRemoved(IFlammable* object)
{
    if (burning != nullptr)
    {
        burning->RemoveRenderable(object);
    }
}

// The 0.5 added to dy gives the upward lean and also sets the angle of a still fish: velocity (0,
// 0) gives atan2(0.5, 0) = 90 degrees, so rotation 0. Velocity (10, 0) gives about 177.1 degrees,
// so rotation -87.1. The faster the fish, the less the 0.5 counts.
float FirePowerUpVisualizer::FlameRotation(const b2Vec2& velocity)
{
    const double dx = -velocity.x;
    const double dy = -velocity.y + 0.5;
    return static_cast<float>(-std::atan2(dy, dx) * 57.29577951308232 + 90.0);
}

engine::Rect FirePowerUpVisualizer::EyesImage(const Fish* fish) const
{
    if (fish->IsAiming() || fish->GetTimeSinceLastSlung() <= 0.3f)
    {
        // The frame rises with the pull: 0.1 gives 0, 0.5 gives 1.92, cut to 1, and 1.0 gives
        // 4.32, cut to 4. The clamp keeps the index inside the five frames for pulls outside that
        // range.
        const int frame = static_cast<int>((fish->GetPullPercent() - 0.1f) * 1.2f * 4.0f);
        return pullFrames[static_cast<std::size_t>(std::min(std::max(frame, 0), PullFrames - 1))];
    }
    switch (fish->GetState())
    {
    case Fish::Idle:
    case Fish::Pulled:
        return fish->IsBlinking() || fish->GetIdleState() == Fish::Sleeping ? blinkImage
                                                                            : idleImage;
    case Fish::LightHit:
        return hitFrames[0];
    case Fish::HeavyHit:
    {
        // A hit percent of 0.2 gives frame 0 and 0.5 gives 1.44, cut to 1. At 1.0 the formula
        // gives 3, past the last index, and the clamp brings it back to 2.
        const int frame = static_cast<int>(2.0f * 2.4f * (fish->GetHitPercent() - 0.2f));
        return hitFrames[static_cast<std::size_t>(std::min(std::max(frame, 0), HitFrames - 1))];
    }
    default:
        return idleImage;
    }
}

void FirePowerUpVisualizer::Visualize(PowerUp* powerUp, Camera* camera)
{
    if (particles != nullptr)
    {
        particles->Render(camera);
    }
    // Runs before the early return below, so burning objects keep their flames after the fish's
    // own flame has ended.
    if (burning != nullptr)
    {
        burning->Render(camera);
    }
    const Fish* fish = powerUp->GetOwner();
    auto* firePowerUp = static_cast<FirePowerUp*>(powerUp);
    if (ended || flame == nullptr || fish == nullptr)
    {
        return;
    }
    const float fade = firePowerUp->GetFadeProgress();
    // Both conditions are needed: an active power-up may have a fade near zero, and an inactive
    // one is still drawn while it fades out. Setting ended makes later calls stop at the check
    // above.
    if (!powerUp->IsActive() && fade < 0.01f)
    {
        flame->SetVisible(false);
        eyes->SetVisible(false);
        for (ParticleSystems::ColorParticleSystem* effect : {smoke, fire})
        {
            if (effect != nullptr)
            {
                effect->SetVisible(false);
            }
        }
        ended = true;
        return;
    }

    const b2Vec2 position = fish->GetPosition();
    for (ParticleSystems::ColorParticleSystem* effect : {smoke, fire})
    {
        if (effect != nullptr)
        {
            // The effects take the world position because the manager renders them with the
            // camera; the sprites below take the transformed view point.
            effect->SetPosition(engine::Point(position.x, position.y));
        }
    }

    const float zoom = camera->GetZoom();
    const engine::Point view = camera->TransformPoint(engine::Point(position.x, position.y));
    // A burn period of 0.5 gives frame 4; 1.0 would give 8, which the clamp turns into 7.
    const int frame = std::min(std::max(static_cast<int>(8.0f * firePowerUp->GetBurnPeriod()), 0),
                               FlameFrames - 1);
    const engine::Rect& flameImage = flameFrames[static_cast<std::size_t>(frame)];
    flame->SetTextureRect(flameImage);
    flame->SetPosition(view);
    flame->SetRotation(FlameRotation(fish->GetVelocity()));
    // Dividing by the frame's own size keeps the flame 4 units wide whatever image is shown: a
    // frame 200 wide at zoom 20 gets scale 0.4 and covers 80, which is 4 x 20.
    flame->SetScaleX(4.0f / flameImage.size.width * zoom);
    flame->SetScaleY(6.15625f / flameImage.size.height * zoom);

    // The eyes disappear early in the fade-out, while the flame stays until the fade is almost
    // zero.
    eyes->SetVisible(fade > 0.8f);
    const engine::Rect eyesImage = EyesImage(fish);
    eyes->SetTextureRect(eyesImage);
    eyes->SetPosition(view);
    eyes->SetScaleX(3.0f / eyesImage.size.width * zoom);
    eyes->SetScaleY(3.5533981f / eyesImage.size.height * zoom);
    eyes->SetRotation(FishRotation(fish));
    // SetScaleY above has just restored a positive scale, so the mirroring does not flip back and
    // forth from one draw to the next.
    MirrorWhenFlipped(eyes, fish);
}

void FirePowerUpVisualizer::ReleaseEffects()
{
    if (particles == nullptr)
    {
        return;
    }
    // The effects go first because their removal needs the manager. The manager then leaves its
    // parent, and Release gives up the reference held here since InitVisualizer created it.
    ReleaseEffect(smoke, particles);
    ReleaseEffect(fire, particles);
    particles->Render(nullptr);
    particles->RemoveFromParent(true);
    particles->Release();
    particles = nullptr;
}

} // namespace Rendering
} // namespace Orvane

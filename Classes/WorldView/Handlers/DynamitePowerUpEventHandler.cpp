/*
 * Turns the dynamite's events into sound, particles, a camera shake and a screen flash.
 * "Activated" starts the fuse and keeps its id in fuseId; "Deactivated", a detonated "Explode" and
 * the destructor end it through StopFuse. Explode places its effects at the fish that owns the
 * dynamite, then adds the parts that need no position.
 */
#include "WorldView/Handlers/DynamitePowerUpEventHandler.h"

#include "Presentation/Camera.h"
#include "Presentation/Gui/Fader.h"
#include "Simulation/Objects/Fish.h"
#include "WorldView/Handlers/EffectLauncher.h"

namespace Orvane
{

namespace
{

const char* const FuseFile = "Fuse.ogg";
// The dynamite's blast is this much larger than a firecracker's.
constexpr float BlastScale = 1.4f;

} // namespace

Gui::Control* DynamitePowerUpEventHandler::GuiParent = nullptr;
engine::Size DynamitePowerUpEventHandler::ScreenSize;

DynamitePowerUpEventHandler::DynamitePowerUpEventHandler(Rendering::TextureManager* /*textures*/,
                                                         Rendering::ParticleManager* particles,
                                                         Rendering::Camera* camera)
    : particles(particles), camera(camera)
{
    audio.AddEvent("Explode", "Explosion.ogg");
    audio.AddEvent("Pickup", FuseFile);
    audio.AddEvent("Swallow", "swallow1.ogg");
}

DynamitePowerUpEventHandler::~DynamitePowerUpEventHandler()
{
    StopFuse();
}

void DynamitePowerUpEventHandler::Invoked(DynamitePowerUp* dynamite, const std::string& eventName,
                                          void* /*data*/)
{
    if (dynamite == nullptr)
    {
        return;
    }
    if (eventName == "Explode")
    {
        Explode(*dynamite);
    }
    else if (eventName == "Activated")
    {
        // A second activation while the fuse burns must not overwrite fuseId, or the first sound
        // could no longer be stopped. The swallow plays either way.
        if (fuseId == 0)
        {
            fuseId = audio.PlaySound(FuseFile, 1.0f, 0.0f, 1.0f, true);
        }
        audio.PlayEvent("Swallow");
    }
    else if (eventName == "Deactivated")
    {
        StopFuse();
    }
}

void DynamitePowerUpEventHandler::Explode(const DynamitePowerUp& dynamite)
{
    // Without an owner there is no place for the particles, so only they are skipped.
    if (const Fish* fish = dynamite.GetOwner())
    {
        const b2Vec2 owner = fish->GetPosition();
        const engine::Point at(owner.x, owner.y);
        // The smoke gets scale 1.4 * 0.04 = 0.056, where ItemEventHandler uses 0.04 for the same
        // file.
        EffectLauncher::Start(particles, "xplosion_smoke_02.plist", at, BlastScale * 0.04f);
        EffectLauncher::Start(particles, "xplosion_dynamite_01.plist", at, BlastScale * 0.06f);
        EffectLauncher::Start(particles, "xplosion_fire_01.plist", at, BlastScale * 0.08f);
        if (dynamite.IsFireExplosion())
        {
            EffectLauncher::Start(particles, "fire_explosion_01.plist", at, BlastScale * 0.06f);
        }
        if (dynamite.IsIceExplosion())
        {
            EffectLauncher::Start(particles, "snow_explosion_01.plist", at, BlastScale * 0.1f);
        }
    }
    audio.PlayEvent("Explode");
    if (camera != nullptr)
    {
        camera->Shake(1.0f, 0.75f);
    }
    // Until the dynamite reports itself detonated, the fuse burns on after a blast.
    if (dynamite.GetIsDetonated())
    {
        StopFuse();
    }
    // GuiParent must be null or a live control whenever a blast arrives.
    if (GuiParent != nullptr)
    {
        // The fader belongs to its parent and removes itself when the flash is over.
        auto* flash =
            new Gui::Fader(GuiParent, engine::Point(0.0f, 0.0f),
                           engine::Size(ScreenSize.width * 1.2f, ScreenSize.height * 1.2f));
        flash->SetDesign("UI/rect");
        flash->FadeIn(0.3f);
    }
}

void DynamitePowerUpEventHandler::StopFuse()
{
    if (fuseId != 0)
    {
        audio.StopSound(fuseId);
        // Clearing the id makes a repeated stop do nothing and lets the next activation start a
        // new fuse.
        fuseId = 0;
    }
}

} // namespace Orvane

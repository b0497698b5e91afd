/*
 * Answers an item's "Explode" with particles, a bang and a camera shake, and its "Hook" with two
 * sounds together. The particles go through EffectLauncher, which does nothing without a manager,
 * while the camera is checked here.
 */
#include "WorldView/Handlers/ItemEventHandler.h"

#include "Presentation/Camera.h"
#include "WorldView/Handlers/EffectLauncher.h"

namespace Orvane
{

ItemEventHandler::ItemEventHandler(Rendering::TextureManager* /*textures*/,
                                   Rendering::ParticleManager* particles, Rendering::Camera* camera)
    : particles(particles), camera(camera)
{
    audio.AddEvent("Explode", "Explosion.ogg");
    audio.AddEvent("Hook", "pinHit.ogg");
    for (const char* file :
         {"pinhook1.ogg", "pinhook2.ogg", "pinhook3.ogg", "pinhook4.ogg", "pinhook5.ogg"})
    {
        audio.AddEvent("HookHit", file);
    }
}

void ItemEventHandler::Invoked(Item* item, const std::string& eventName, void* /*data*/)
{
    // A null item silences "Hook" as well, although only the blast reads the item.
    if (item == nullptr)
    {
        return;
    }
    if (eventName == "Explode")
    {
        const b2Vec2 position = item->GetPosition();
        const engine::Point at(position.x, position.y);
        // DynamitePowerUpEventHandler starts these same three files at 1.4 times these scales, so
        // a change here alone alters the ratio between the two blasts.
        EffectLauncher::Start(particles, "xplosion_smoke_02.plist", at, 0.04f);
        EffectLauncher::Start(particles, "xplosion_dynamite_01.plist", at, 0.06f);
        EffectLauncher::Start(particles, "xplosion_fire_01.plist", at, 0.08f);
        audio.PlayEvent("Explode");
        if (camera != nullptr)
        {
            camera->Shake(1.0f, 0.5f);
        }
    }
    else if (eventName == "Hook")
    {
        audio.PlayEvent("Hook");
        audio.PlayEvent("HookHit");
    }
}

} // namespace Orvane

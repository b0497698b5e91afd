/*
 * Turns the "Picked up" event of a power-up block into sound. The constructor files several
 * recordings under each event name, and Invoked picks the names to play from the block's type.
 */
#include "WorldView/Handlers/PowerUpBlockEventHandler.h"

namespace Orvane
{

PowerUpBlockEventHandler::PowerUpBlockEventHandler(Rendering::TextureManager* /*textures*/,
                                                   Rendering::ParticleManager* /*particles*/)
{
    // The names used here must match those in Invoked letter for letter, as they are the only link
    // between the two.
    for (const char* file : {"Fire1.ogg", "Fire2.ogg", "Fire3.ogg"})
    {
        audio.AddEvent("Ignited", file);
    }
    for (const char* file : {"FishHitHeavy1.ogg", "FishHitHeavy2.ogg", "FishHitHeavy3.ogg"})
    {
        audio.AddEvent("HitHeavy", file);
    }
    for (const char* file : {"PinActivate1.ogg", "PinActivate2.ogg", "PinActivate3.ogg"})
    {
        audio.AddEvent("pinHit", file);
    }
    for (const char* file :
         {"pinhook1.ogg", "pinhook2.ogg", "pinhook3.ogg", "pinhook4.ogg", "pinhook5.ogg"})
    {
        audio.AddEvent("pinPain", file);
    }
    for (const char* file : {"fireauw1.ogg", "fireauw2.ogg", "fireauw3.ogg", "fireauw4.ogg"})
    {
        audio.AddEvent("firePain", file);
    }
}

void PowerUpBlockEventHandler::Invoked(PowerUpBlock* pickUp, const std::string& eventName,
                                       void* /*data*/)
{
    // The null test comes first because the type is read from the sender below.
    if (pickUp == nullptr || eventName != "Picked up")
    {
        return;
    }
    switch (pickUp->GetType())
    {
    // Two sounds are started together: one for the element, one for the fish's pain.
    case PowerUpBlock::PickUpFire:
        audio.PlayEvent("Ignited");
        audio.PlayEvent("firePain");
        break;
    case PowerUpBlock::PickUpPinCushion:
        audio.PlayEvent("pinHit");
        audio.PlayEvent("pinPain");
        break;
    default:
        break;
    }
}

} // namespace Orvane

/*
 * Plays a pin hit sound for each "Hit" event. The constructor files three recordings under the
 * single name "pinHit", which Invoked plays.
 */
#include "WorldView/Handlers/PinCushionPowerUpEventHandler.h"

namespace Orvane
{

PinCushionPowerUpEventHandler::PinCushionPowerUpEventHandler(
    Rendering::TextureManager* /*textures*/, Rendering::ParticleManager* /*particles*/)
{
    for (const char* file : {"PinHitWall1.ogg", "PinHitWall2.ogg", "PinHitWall3.ogg"})
    {
        audio.AddEvent("pinHit", file);
    }
}

void PinCushionPowerUpEventHandler::Invoked(PinChusionPowerUp* /*pins*/,
                                            const std::string& eventName, void* /*data*/)
{
    // The sender is never read, so a null one still sounds.
    if (eventName == "Hit")
    {
        audio.PlayEvent("pinHit");
    }
}

} // namespace Orvane

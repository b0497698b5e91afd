/*
 * Maps the ice power-up's two events to sound groups registered under other names, "Activated" to
 * "IceCube" and "FreezeStarted" to "IceCrack". The power-up itself is never read, so a null one
 * still gives sound.
 */
#include "WorldView/Handlers/IcePowerUpEventHandler.h"

namespace Orvane
{

IcePowerUpEventHandler::IcePowerUpEventHandler(Rendering::TextureManager* /*textures*/,
                                               Rendering::ParticleManager* /*particles*/)
{
    audio.AddEvent("IceCube", "FishFreeze1.ogg");
    audio.AddEvent("IceCube", "FishFreeze2.ogg");
    for (const char* file : {"Freeze1.ogg", "Freeze2.ogg", "Freeze3.ogg"})
    {
        audio.AddEvent("IceCrack", file);
    }
}

void IcePowerUpEventHandler::Invoked(IcePowerUp* /*ice*/, const std::string& eventName,
                                     void* /*data*/)
{
    if (eventName == "Activated")
    {
        audio.PlayEvent("IceCube");
    }
    else if (eventName == "FreezeStarted")
    {
        audio.PlayEvent("IceCrack");
    }
}

} // namespace Orvane

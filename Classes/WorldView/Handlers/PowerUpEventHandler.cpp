/*
 * Answers the "InBowl" event of a power-up with one sound chosen by its type. Other events and a
 * null sender end in the early return.
 */
#include "WorldView/Handlers/PowerUpEventHandler.h"

namespace Orvane
{

PowerUpEventHandler::PowerUpEventHandler(Rendering::TextureManager* /*textures*/,
                                         Rendering::ParticleManager* /*particles*/)
{
    audio.AddEvent("Defuse", "Defuse.ogg");
    audio.AddEvent("CubeInBowl", "IceCubeInBowl.ogg");
}

void PowerUpEventHandler::Invoked(PowerUp* powerUp, const std::string& eventName, void* /*data*/)
{
    if (powerUp == nullptr || eventName != "InBowl")
    {
        return;
    }
    switch (powerUp->GetType())
    {
    // Fire falls through to dynamite, so both share the "Defuse" sound.
    case PowerUp::PowerUpFire:
    case PowerUp::PowerUpDynamite:
        audio.PlayEvent("Defuse");
        break;
    case PowerUp::PowerUpIce:
        audio.PlayEvent("CubeInBowl");
        break;
    // Types without a sound here are passed over silently.
    default:
        break;
    }
}

} // namespace Orvane

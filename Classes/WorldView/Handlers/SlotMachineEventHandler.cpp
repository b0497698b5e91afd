/*
 * Gives the slot machine its sounds and its cash-out effects. An added slot only plays a sound,
 * while a cash-out plays a combo sound chosen by the machine's kind and then starts three particle
 * effects at one spot. Positions and sizes are scaled from a screen 1024 wide.
 */
#include "WorldView/Handlers/SlotMachineEventHandler.h"

#include "WorldView/Handlers/EffectLauncher.h"

namespace Orvane
{

SlotMachineEventHandler::SlotMachineEventHandler(Rendering::TextureManager* /*textures*/,
                                                 Rendering::ParticleManager* particles,
                                                 engine::Size screenSize)
    : particles(particles), screenSize(screenSize)
{
    audio.AddEvent("SlotAdded", "SlotMachineAddSlot.ogg");
    audio.AddEvent("ComboSmall", "ComboSmall1.ogg");
    audio.AddEvent("ComboMedium", "ComboMedium1.ogg");
    audio.AddEvent("ComboLarge", "ComboLarge1.ogg");
}

void SlotMachineEventHandler::Invoked(SlotMachine* machine, const std::string& eventName,
                                      void* /*data*/)
{
    if (machine == nullptr)
    {
        return;
    }
    if (eventName == "SlotAdded")
    {
        audio.PlayEvent("SlotAdded");
    }
    else if (eventName == "Cashout")
    {
        switch (machine->GetKind())
        {
        case 1:
            audio.PlayEvent("ComboSmall");
            break;
        case 2:
            audio.PlayEvent("ComboMedium");
            break;
        case 3:
            audio.PlayEvent("ComboLarge");
            break;
        // Any other kind has no combo sound, but the effects below still start.
        default:
            break;
        }
        // On a screen 2048 wide s is 2, so the effects start at (1024, 400) with scale 4.
        const float s = screenSize.width / 1024.0f;
        const engine::Point at(screenSize.width / 2.0f, 200.0f * s);
        for (const char* file :
             {"stars_04.plist", "xplosion_dynamite_01.plist", "xplosion_fire_01.plist"})
        {
            EffectLauncher::Start(particles, file, at, 2.0f * s);
        }
    }
}

} // namespace Orvane

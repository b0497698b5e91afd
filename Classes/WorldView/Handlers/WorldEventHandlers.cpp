/*
 * Connects the game screen's event names to their handlers through the shared event manager.
 * Register creates one handler for each name and passes it the managers it works with; Unregister
 * walks the name table and clears the same entries. The table and the calls in Register are
 * separate lists that have to agree.
 */
#include "WorldView/Handlers/WorldEventHandlers.h"

#include "Core/EventManager.h"
#include "WorldView/Handlers/BlockEventHandler.h"
#include "WorldView/Handlers/DynamitePowerUpEventHandler.h"
#include "WorldView/Handlers/FishBowlEventHandler.h"
#include "WorldView/Handlers/FishEventHandler.h"
#include "WorldView/Handlers/GameOverEventHandler.h"
#include "WorldView/Handlers/IcePowerUpEventHandler.h"
#include "WorldView/Handlers/ItemEventHandler.h"
#include "WorldView/Handlers/LevelCompleteEventHandler.h"
#include "WorldView/Handlers/MultiplierAnimationEventHandler.h"
#include "WorldView/Handlers/PinCushionPowerUpEventHandler.h"
#include "WorldView/Handlers/PowerUpBlockEventHandler.h"
#include "WorldView/Handlers/PowerUpEventHandler.h"
#include "WorldView/Handlers/SlotMachineEventHandler.h"
#include "WorldView/Handlers/ToyEventHandler.h"

namespace Orvane
{

namespace
{

// Every name registered below must also stand here. A name left out would keep its handler after
// Unregister, along with pointers to managers that may already be gone.
const char* const TypeNames[] = {"Fish",        "Block",
                                 "Doll",        "Dynamite",
                                 "Ice",         "PinCushion",
                                 "PowerUp",     "PowerUpBlock",
                                 "Item",        "FishBowl",
                                 "SlotMachine", "LevelComplete",
                                 "GameOver",    "MultiplierAnimation"};

} // namespace

// Handlers for things in the level get the world particle manager. The slot machine, level
// complete, game over and multiplier handlers get the GUI one together with the screen size, since
// they place their effects in screen coordinates.
void WorldEventHandlers::Register(Rendering::TextureManager* textures,
                                  Rendering::ParticleManager* worldParticles,
                                  Rendering::ParticleManager* guiParticles,
                                  Rendering::Camera* camera, GameStats* stats,
                                  engine::Size screenSize)
{
    Utils::EventManager* events = Utils::EventManager::Instance();
    events->AddEventHandler("Fish", new FishEventHandler(textures, worldParticles));
    events->AddEventHandler("Block", new BlockEventHandler(textures, worldParticles, stats));
    // The toy handler serves every toy kind under this one name and tells them apart by the toy's
    // type.
    events->AddEventHandler("Doll", new ToyEventHandler(textures, worldParticles));
    events->AddEventHandler("Dynamite",
                            new DynamitePowerUpEventHandler(textures, worldParticles, camera));
    events->AddEventHandler("Ice", new IcePowerUpEventHandler(textures, worldParticles));
    events->AddEventHandler("PinCushion",
                            new PinCushionPowerUpEventHandler(textures, worldParticles));
    events->AddEventHandler("PowerUp", new PowerUpEventHandler(textures, worldParticles));
    events->AddEventHandler("PowerUpBlock", new PowerUpBlockEventHandler(textures, worldParticles));
    events->AddEventHandler("Item", new ItemEventHandler(textures, worldParticles, camera));
    events->AddEventHandler("FishBowl", new FishBowlEventHandler(textures, worldParticles, camera));
    events->AddEventHandler("SlotMachine",
                            new SlotMachineEventHandler(textures, guiParticles, screenSize));
    events->AddEventHandler("LevelComplete",
                            new LevelCompleteEventHandler(textures, guiParticles, screenSize));
    events->AddEventHandler("GameOver",
                            new GameOverEventHandler(textures, guiParticles, screenSize));
    events->AddEventHandler("MultiplierAnimation", new MultiplierAnimationEventHandler(
                                                       textures, guiParticles, screenSize));
}

void WorldEventHandlers::Unregister()
{
    Utils::EventManager* events = Utils::EventManager::Instance();
    for (const char* name : TypeNames)
    {
        // A null handler empties the entry, so running this again does no harm.
        events->AddEventHandler(name, nullptr);
    }
    // This pointer is static and would otherwise outlive the screen it points into.
    DynamitePowerUpEventHandler::GuiParent = nullptr;
}

} // namespace Orvane

#pragma once

#include "engine/Size.h"

namespace Orvane
{
class GameStats;

namespace Rendering
{
class Camera;
class ParticleManager;
class TextureManager;
} // namespace Rendering

// Puts every named-event handler of the game screen into the event manager, and takes them out
// again. The manager owns the handlers; the managers, camera and game state given to Register
// are kept by the handlers (not owned) until Unregister, so Unregister must come before any of
// them goes.
class WorldEventHandlers
{
public:
    // Registers a new handler under each type name, replacing (and deleting) whatever was
    // registered there, so calling it twice leaves one handler per name.
    static void Register(Rendering::TextureManager* textures,
                         Rendering::ParticleManager* worldParticles,
                         Rendering::ParticleManager* guiParticles, Rendering::Camera* camera,
                         GameStats* stats, engine::Size screenSize);
    // Deletes the handlers registered under those names; their events then reach nobody. The
    // dynamite flash's parent is forgotten too.
    static void Unregister();
};

} // namespace Orvane

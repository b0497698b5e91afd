#pragma once

#include "Core/EventHandler.h"
#include "Presentation/AudioEngine.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "engine/Size.h"

namespace Orvane
{
namespace Gui
{
class Control;
} // namespace Gui

namespace Rendering
{
class Camera;
class ParticleManager;
class TextureManager;
} // namespace Rendering

// The dynamite's fuse, swallow and blast: a blast at the fish throws smoke, fire and (when
// carried) flames or snow, shakes the camera and flashes the whole screen through a fader made
// under GuiParent. The fuse plays while sticks are left and stops with the last blast, on
// deactivation and with this handler. Owns its audio engine; keeps the particle manager (world
// units) and the camera, neither owned.
class DynamitePowerUpEventHandler : public Utils::EventHandler<DynamitePowerUp>
{
public:
    // The texture manager is not used; a null camera shakes nothing.
    DynamitePowerUpEventHandler(Rendering::TextureManager* textures,
                                Rendering::ParticleManager* particles, Rendering::Camera* camera);
    ~DynamitePowerUpEventHandler() override;

    void Invoked(DynamitePowerUp* dynamite, const std::string& eventName, void* data) override;

    // The id of the fuse sound while it is thought to play; 0 for none.
    unsigned GetFuseId() const { return fuseId; }

    // Set by the game screen: the control the flash is made under (none: no flash), and the
    // window size.
    static Gui::Control* GuiParent;
    static engine::Size ScreenSize;

private:
    void Explode(const DynamitePowerUp& dynamite);
    void StopFuse();

    Audio::AudioEngine audio;
    Rendering::ParticleManager* particles = nullptr;
    Rendering::Camera* camera = nullptr;
    unsigned fuseId = 0;
};

} // namespace Orvane

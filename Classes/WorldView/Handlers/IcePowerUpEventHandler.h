#pragma once

#include "Core/EventHandler.h"
#include "Presentation/AudioEngine.h"
#include "Simulation/PowerUps/IcePowerUp.h"

namespace Orvane
{
namespace Rendering
{
class ParticleManager;
class TextureManager;
} // namespace Rendering

// The ice power-up's sounds: the ice cube as it starts and the crackle of each object it begins
// to freeze. Owns its audio engine; the particle manager is not needed.
class IcePowerUpEventHandler : public Utils::EventHandler<IcePowerUp>
{
public:
    // The texture manager is not used.
    IcePowerUpEventHandler(Rendering::TextureManager* textures,
                           Rendering::ParticleManager* particles);
    ~IcePowerUpEventHandler() override = default;

    void Invoked(IcePowerUp* ice, const std::string& eventName, void* data) override;

private:
    Audio::AudioEngine audio;
};

} // namespace Orvane

#pragma once

#include "Core/EventHandler.h"
#include "Presentation/AudioEngine.h"
#include "Simulation/PowerUps/PinChusionPowerUp.h"

namespace Orvane
{
namespace Rendering
{
class ParticleManager;
class TextureManager;
} // namespace Rendering

// The pin cushion's sound as its pins strike something. Owns its audio engine.
class PinCushionPowerUpEventHandler : public Utils::EventHandler<PinChusionPowerUp>
{
public:
    // The texture and particle managers are not used.
    PinCushionPowerUpEventHandler(Rendering::TextureManager* textures,
                                  Rendering::ParticleManager* particles);
    ~PinCushionPowerUpEventHandler() override = default;

    void Invoked(PinChusionPowerUp* pins, const std::string& eventName, void* data) override;

private:
    Audio::AudioEngine audio;
};

} // namespace Orvane

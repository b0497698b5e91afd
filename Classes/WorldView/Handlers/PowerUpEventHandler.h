#pragma once

#include "Core/EventHandler.h"
#include "Presentation/AudioEngine.h"
#include "Simulation/PowerUps/PowerUp.h"

namespace Orvane
{
namespace Rendering
{
class ParticleManager;
class TextureManager;
} // namespace Rendering

// The sound of a power-up that ends with the fish in the bowl: fire and dynamite are put out,
// the ice cube drops in; the pin cushion is silent. Owns its audio engine.
class PowerUpEventHandler : public Utils::EventHandler<PowerUp>
{
public:
    // The texture and particle managers are not used.
    PowerUpEventHandler(Rendering::TextureManager* textures, Rendering::ParticleManager* particles);
    ~PowerUpEventHandler() override = default;

    void Invoked(PowerUp* powerUp, const std::string& eventName, void* data) override;

private:
    Audio::AudioEngine audio;
};

} // namespace Orvane

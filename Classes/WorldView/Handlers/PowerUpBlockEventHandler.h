#pragma once

#include "Core/EventHandler.h"
#include "Presentation/AudioEngine.h"
#include "Simulation/Objects/PowerUpBlock.h"

namespace Orvane
{
namespace Rendering
{
class ParticleManager;
class TextureManager;
} // namespace Rendering

// The sounds of a taken pick-up: fire flares and the fish yelps; pins strike and hurt; the
// other pick-ups are silent. Owns its audio engine.
class PowerUpBlockEventHandler : public Utils::EventHandler<PowerUpBlock>
{
public:
    // The texture and particle managers are not used.
    PowerUpBlockEventHandler(Rendering::TextureManager* textures,
                             Rendering::ParticleManager* particles);
    ~PowerUpBlockEventHandler() override = default;

    void Invoked(PowerUpBlock* pickUp, const std::string& eventName, void* data) override;

private:
    Audio::AudioEngine audio;
};

} // namespace Orvane

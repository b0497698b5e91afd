#pragma once

#include "Core/EventHandler.h"
#include "Presentation/AudioEngine.h"
#include "Simulation/Objects/Toy.h"

namespace Orvane
{
namespace Rendering
{
class ParticleManager;
class TextureManager;
} // namespace Rendering

// A toy that is destroyed or collected bursts into pieces of its kind with its own break sound.
// Owns its audio engine; keeps the particle manager (world units, not owned).
class ToyEventHandler : public Utils::EventHandler<Toy>
{
public:
    // The texture manager is not used.
    ToyEventHandler(Rendering::TextureManager* textures, Rendering::ParticleManager* particles);
    ~ToyEventHandler() override = default;

    void Invoked(Toy* toy, const std::string& eventName, void* data) override;

private:
    Audio::AudioEngine audio;
    Rendering::ParticleManager* particles = nullptr;
};

} // namespace Orvane

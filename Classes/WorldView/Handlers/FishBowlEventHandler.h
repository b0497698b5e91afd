#pragma once

#include "Core/EventHandler.h"
#include "Presentation/AudioEngine.h"
#include "Simulation/Objects/FishBowl.h"

namespace Orvane
{
namespace Rendering
{
class Camera;
class ParticleManager;
class TextureManager;
} // namespace Rendering

// The splash of a fish landing in a bowl: water spray above the bowl and a splash sound. Owns
// its audio engine; keeps the particle manager (world units, not owned).
class FishBowlEventHandler : public Utils::EventHandler<FishBowl>
{
public:
    // The texture manager and the camera are not used.
    FishBowlEventHandler(Rendering::TextureManager* textures, Rendering::ParticleManager* particles,
                         Rendering::Camera* camera);
    ~FishBowlEventHandler() override = default;

    void Invoked(FishBowl* bowl, const std::string& eventName, void* data) override;

private:
    Audio::AudioEngine audio;
    Rendering::ParticleManager* particles = nullptr;
};

} // namespace Orvane

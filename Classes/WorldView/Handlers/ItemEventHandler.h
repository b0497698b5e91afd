#pragma once

#include "Core/EventHandler.h"
#include "Presentation/AudioEngine.h"
#include "Simulation/Objects/Item.h"

namespace Orvane
{
namespace Rendering
{
class Camera;
class ParticleManager;
class TextureManager;
} // namespace Rendering

// The items' reactions: a firecracker's blast (smoke and fire where it stood, a bang and a
// camera shake) and the fish caught on a hook. Owns its audio engine; keeps the particle manager
// (world units) and the camera, neither owned.
class ItemEventHandler : public Utils::EventHandler<Item>
{
public:
    // The texture manager is not used; a null camera shakes nothing.
    ItemEventHandler(Rendering::TextureManager* textures, Rendering::ParticleManager* particles,
                     Rendering::Camera* camera);
    ~ItemEventHandler() override = default;

    void Invoked(Item* item, const std::string& eventName, void* data) override;

private:
    Audio::AudioEngine audio;
    Rendering::ParticleManager* particles = nullptr;
    Rendering::Camera* camera = nullptr;
};

} // namespace Orvane

#pragma once

#include "Core/EventHandler.h"
#include "Presentation/AudioEngine.h"
#include "Simulation/Rules/SlotMachine.h"
#include "engine/Size.h"

namespace Orvane
{
namespace Rendering
{
class ParticleManager;
class TextureManager;
} // namespace Rendering

// The slot machine's sounds and the fireworks of a cash-out at the bottom middle of the screen.
// Owns its audio engine; keeps the GUI particle manager (view units, not owned).
class SlotMachineEventHandler : public Utils::EventHandler<SlotMachine>
{
public:
    // The texture manager is not used; screenSize is the window size.
    SlotMachineEventHandler(Rendering::TextureManager* textures,
                            Rendering::ParticleManager* particles, engine::Size screenSize);
    ~SlotMachineEventHandler() override = default;

    void Invoked(SlotMachine* machine, const std::string& eventName, void* data) override;

private:
    Audio::AudioEngine audio;
    Rendering::ParticleManager* particles = nullptr;
    engine::Size screenSize;
};

} // namespace Orvane

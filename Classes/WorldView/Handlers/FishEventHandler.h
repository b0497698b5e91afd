#pragma once

#include "Core/EventHandler.h"
#include "Presentation/AudioEngine.h"
#include "Simulation/Objects/Fish.h"

namespace Orvane
{
namespace Rendering
{
class ParticleManager;
class TextureManager;
} // namespace Rendering

// The fish's sounds and its hit stars: launch, hits, the cheer once per flight, the delayed grin,
// uh-oh and angry sounds, and the tail stretch and rattle that follow the pull. Owns its audio
// engine; keeps the particle manager (not owned, world units) for the stars.
class FishEventHandler : public Utils::EventHandler<Fish>
{
public:
    // The texture manager is not used.
    FishEventHandler(Rendering::TextureManager* textures, Rendering::ParticleManager* particles);
    ~FishEventHandler() override = default;

    void Invoked(Fish* fish, const std::string& eventName, void* data) override;
    // Keeps the frame time for the pull speed and counts the delayed sounds down.
    void Update(float dt) override;

    // The ids of the tail-stretch and rattle sounds that play; 0 for none.
    unsigned GetStretchId() const { return stretchId; }
    unsigned GetRattleId() const { return rattleId; }

private:
    void Pulling(const Fish& fish);
    void StopPullSounds();
    // Counts one delay down; plays the event once it drops below 0.
    void CountDown(float dt, float& delay, bool& pending, const char* event);

    Audio::AudioEngine audio;
    Rendering::ParticleManager* particles = nullptr;
    float lastDt = 0.0f;
    bool flying = false;
    float lastPull = 0.0f;
    float stretchTimer = 0.0f;
    unsigned stretchId = 0;
    unsigned rattleId = 0;
    float grinDelay = 0.0f;
    float uhOhDelay = 0.0f;
    float angryDelay = 0.0f;
    bool grinPending = false;
    bool uhOhPending = false;
    bool angryPending = false;
};

} // namespace Orvane

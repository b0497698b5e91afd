#pragma once

#include "Core/EventHandler.h"
#include "Presentation/AudioEngine.h"
#include "engine/Size.h"

namespace Orvane
{
class MultiplierScoreAnimation;

namespace Rendering
{
class ParticleManager;
class TextureManager;
} // namespace Rendering

// A burst of stars and a jingle where a multiplied turn score shows its final value. Owns its
// audio engine; keeps the GUI particle manager (view units, not owned).
class MultiplierAnimationEventHandler : public Utils::EventHandler<MultiplierScoreAnimation>
{
public:
    // The texture manager is not used; screenSize is the window size.
    MultiplierAnimationEventHandler(Rendering::TextureManager* textures,
                                    Rendering::ParticleManager* particles, engine::Size screenSize);
    ~MultiplierAnimationEventHandler() override = default;

    // "FinalScore" takes an engine::Point* (the score's point in view units); without it
    // nothing happens.
    void Invoked(MultiplierScoreAnimation* animation, const std::string& eventName,
                 void* data) override;

private:
    Audio::AudioEngine audio;
    Rendering::ParticleManager* particles = nullptr;
    engine::Size screenSize;
};

} // namespace Orvane

/*
 * Marks the final score with a burst of stars just above its point and a jingle; other events, or
 * missing data, are dropped first.
 */
#include "WorldView/Handlers/MultiplierAnimationEventHandler.h"

#include "WorldView/Handlers/EffectLauncher.h"

namespace Orvane
{

MultiplierAnimationEventHandler::MultiplierAnimationEventHandler(
    Rendering::TextureManager* /*textures*/, Rendering::ParticleManager* particles,
    engine::Size screenSize)
    : particles(particles), screenSize(screenSize)
{
    audio.AddEvent("Star", "star.ogg");
}

void MultiplierAnimationEventHandler::Invoked(MultiplierScoreAnimation* /*animation*/,
                                              const std::string& eventName, void* data)
{
    if (eventName != "FinalScore" || data == nullptr)
    {
        return;
    }
    // The cast is unchecked, so the sender must pass an engine::Point.
    const engine::Point score = *static_cast<const engine::Point*>(data);
    // Sizes are given for a width of 1024; at 2048 the offset becomes 40 and the scale 4.
    const float s = screenSize.width / 1024.0f;
    EffectLauncher::Start(particles, "stars_explosion.plist",
                          engine::Point(score.x, score.y + 20.0f * s), 2.0f * s);
    audio.PlayEvent("Star");
}

} // namespace Orvane

#include "WorldView/Handlers/FishBowlEventHandler.h"

#include "WorldView/Handlers/EffectLauncher.h"

namespace Orvane
{

FishBowlEventHandler::FishBowlEventHandler(Rendering::TextureManager* /*textures*/,
                                           Rendering::ParticleManager* particles,
                                           Rendering::Camera* /*camera*/)
    : particles(particles)
{
    audio.AddEvent("Splash", "FishBowlSplash.ogg");
}

void FishBowlEventHandler::Invoked(FishBowl* bowl, const std::string& eventName, void* /*data*/)
{
    if (bowl == nullptr || eventName != "Splash")
    {
        return;
    }
    // The spray rises from the bowl's opening, wherever the fish went in.
    const b2Vec2 spray = bowl->GetWorldPosition(b2Vec2(0.0f, 5.0f));
    EffectLauncher::Start(particles, "water_01.plist", engine::Point(spray.x, spray.y), 0.04f);
    audio.PlayEvent("Splash");
}

} // namespace Orvane

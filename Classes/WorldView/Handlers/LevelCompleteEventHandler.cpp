/*
 * Plays one fanfare for the star count and, for each landing star, a pitched jingle with a burst
 * whose size follows the window width.
 */
#include "WorldView/Handlers/LevelCompleteEventHandler.h"

#include "WorldView/Handlers/EffectLauncher.h"

#include <algorithm>

namespace Orvane
{

LevelCompleteEventHandler::LevelCompleteEventHandler(Rendering::TextureManager* /*textures*/,
                                                     Rendering::ParticleManager* particles,
                                                     engine::Size screenSize)
    : particles(particles),
      screenSize(screenSize), fanfares{"KD_fanfare_1stjerne_v2.ogg", "KD_fanfare_2stjerner_v2.ogg",
                                       "KD_fanfare_3stjerner_v2.ogg"}
{
    audio.AddEvent("Star", "star.ogg");
    // Each fanfare is registered under its own file name, so the same string later serves as the
    // event name.
    for (const std::string& fanfare : fanfares)
    {
        audio.AddEvent(fanfare.c_str(), fanfare.c_str());
    }
}

void LevelCompleteEventHandler::Invoked(LevelCompleteMenu* /*menu*/, const std::string& eventName,
                                        void* data)
{
    if (data == nullptr)
    {
        return;
    }
    if (eventName == "LevelComplete")
    {
        // Clamping keeps the array index within 0 to 2: a count of 0 plays the one-star fanfare, 5
        // the three-star one.
        const int stars = std::min(std::max(*static_cast<const int*>(data), 1), 3);
        audio.PlayEvent(fanfares[static_cast<std::size_t>(stars - 1)].c_str());
    }
    else if (eventName == "StarComplete")
    {
        const engine::Point centre = *static_cast<const engine::Point*>(data);
        const float w = screenSize.width;
        // In a window 1024 wide the limits are 460.8 and 563.2, so centres at 400, 512 and 600
        // give places 0, 1 and 2 and pitches 1.0, 1.3 and 1.6.
        const int place = centre.x < 0.45f * w ? 0 : (centre.x > 0.55f * w ? 2 : 1);
        audio.PlayEvent("Star", 1.0f + 0.3f * static_cast<float>(place), 0.0f, 1.0f, false);
        const float s = w / 1024.0f;
        EffectLauncher::Start(particles, "stars_explosion.plist",
                              engine::Point(centre.x, centre.y + 20.0f * s), 2.0f * s);
    }
}

} // namespace Orvane

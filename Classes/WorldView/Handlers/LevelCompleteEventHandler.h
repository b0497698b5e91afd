#pragma once

#include "Core/EventHandler.h"
#include "Presentation/AudioEngine.h"
#include "engine/Size.h"

#include <array>
#include <string>

namespace Orvane
{
// The level-complete menu of the game screen; only passed through.
class LevelCompleteMenu;

namespace Rendering
{
class ParticleManager;
class TextureManager;
} // namespace Rendering

// The level-complete fanfare for the stars won, and a jingle and a burst of stars for each star
// as it lands, rising in pitch from the left star to the right one. Owns its audio engine; keeps
// the GUI particle manager (view units, not owned).
class LevelCompleteEventHandler : public Utils::EventHandler<LevelCompleteMenu>
{
public:
    // The texture manager is not used; screenSize is the window size.
    LevelCompleteEventHandler(Rendering::TextureManager* textures,
                              Rendering::ParticleManager* particles, engine::Size screenSize);
    ~LevelCompleteEventHandler() override = default;

    // "LevelComplete" takes an int* star count, "StarComplete" an engine::Point* star centre;
    // without data neither does anything.
    void Invoked(LevelCompleteMenu* menu, const std::string& eventName, void* data) override;

private:
    Audio::AudioEngine audio;
    Rendering::ParticleManager* particles = nullptr;
    engine::Size screenSize;
    // The fanfares for one, two and three stars.
    std::array<std::string, 3> fanfares;
};

} // namespace Orvane

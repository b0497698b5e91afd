#pragma once

#include "Core/EventHandler.h"
#include "Presentation/AudioEngine.h"
#include "engine/Size.h"

namespace Orvane
{
// The game-over menu of the game screen; only passed through.
class GameOverMenu;

namespace Rendering
{
class ParticleManager;
class TextureManager;
} // namespace Rendering

// The game-over fanfare. Owns its audio engine.
class GameOverEventHandler : public Utils::EventHandler<GameOverMenu>
{
public:
    // The texture and particle managers and the screen size are not used.
    GameOverEventHandler(Rendering::TextureManager* textures, Rendering::ParticleManager* particles,
                         engine::Size screenSize);
    ~GameOverEventHandler() override = default;

    void Invoked(GameOverMenu* menu, const std::string& eventName, void* data) override;

private:
    Audio::AudioEngine audio;
};

} // namespace Orvane

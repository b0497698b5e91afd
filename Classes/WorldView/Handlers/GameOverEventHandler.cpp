/*
 * Plays the fanfare directly by file name when "GameOver" arrives, with no event registered first;
 * the menu is never read, so a null one makes no difference.
 */
#include "WorldView/Handlers/GameOverEventHandler.h"

namespace Orvane
{

GameOverEventHandler::GameOverEventHandler(Rendering::TextureManager* /*textures*/,
                                           Rendering::ParticleManager* /*particles*/,
                                           engine::Size /*screenSize*/)
{
}

void GameOverEventHandler::Invoked(GameOverMenu* /*menu*/, const std::string& eventName,
                                   void* /*data*/)
{
    if (eventName == "GameOver")
    {
        audio.PlaySound("KD_fanfare_gameover_v2.ogg");
    }
}

} // namespace Orvane

#pragma once

// The textures a game screen registers for the world, for one chapter by number (0 the play
// room, 1 the living room, 2 the kitchen): the game's own table, for the benchmark.

#include "WorldView/Room/WorldTextures.h"

namespace WorldViewTextures
{

inline void Register(Orvane::Rendering::TextureManager& textures,
                     Orvane::Rendering::GraphicsDevice* device, int chapter)
{
    Orvane::Rendering::WorldTextures::Register(
        textures, device, static_cast<Orvane::LevelChapter::ChapterName>(chapter));
}

} // namespace WorldViewTextures

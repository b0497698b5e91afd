#pragma once

#include "Simulation/Progress/LevelChapter.h"

namespace Orvane
{
namespace Rendering
{

class GraphicsDevice;
class TextureManager;

// The textures a game screen draws its world with, for one chapter: the room images under their
// keys with their depths, pixel formats and batch flags, the game atlas with its rectangles, and
// in the Kitchen the two wallpaper images. The manager owns what is registered; the device must
// outlive it.
class WorldTextures
{
public:
    static void Register(TextureManager& textures, GraphicsDevice* device,
                         LevelChapter::ChapterName chapter);
};

} // namespace Rendering
} // namespace Orvane

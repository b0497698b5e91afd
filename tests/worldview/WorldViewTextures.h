#pragma once

// The textures a game screen registers for the world, for one chapter: the room images under
// their keys, depths and batch flags, the full-size game atlas with its rectangles, and in the
// kitchen the two wallpaper images. Shared by the visualizer tests and the benchmark.

#include "Presentation/GraphicsDevice.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"

namespace WorldViewTextures
{

constexpr int Kitchen = 2;

inline void Register(Orvane::Rendering::TextureManager& textures,
                     Orvane::Rendering::GraphicsDevice* device, int chapter)
{
    struct Entry
    {
        const char* key;
        const char* images[3];
        int z;
        bool batch;
    };
    const Entry entries[] = {
        {"Bricks", {"bricks.png", "bricks.png", "bricks.png"}, -900, false},
        {"Background",
         {"bg_tiles_playroom.png", "bg_tiles.png", "bg_tiles_kitchen.png"},
         -1200,
         false},
        {"Ceiling", {"ceiling.png", "ceiling.png", "ceiling_kitchen.png"}, -10, false},
        {"Clouds", {"clouds.png", "clouds_playroom.png", "clouds.png"}, -1100, false},
        {"Floor", {"floor_tiles.png", "floor_tiles.png", "floor_tiles_kitchen.png"}, -10, false},
        {"Foreground",
         {"foreground.png", "foreground_livingroom.png", "foreground_kitchen.png"},
         -5,
         true},
        {"Hole1", {"hole_01.png", "hole_01.png", "hole_01.png"}, -1150, true},
        {"Hole2", {"hole_02.png", "hole_02.png", "hole_02.png"}, -1150, true},
        {"Window", {"window.png", "window.png", "window_kitchen.png"}, -1000, true},
        {"FloorSide",
         {"holeside_playroom_livingroom.png", "holeside_playroom_livingroom.png",
          "holeside_kitchen.png"},
         -10,
         true},
        {"FloorTop", {"floor_top.png", "floor_top.png", "floor_top_kitchen.png"}, -10, true},
    };
    const int look = chapter >= 0 && chapter <= Kitchen ? chapter : 1;
    for (const Entry& entry : entries)
    {
        textures.AddTexture(entry.key,
                            new Orvane::Rendering::Texture(device, entry.images[look], "", entry.z,
                                                           false, entry.batch));
    }
    textures.AddTexture("Atlas", new Orvane::Rendering::Texture(
                                     device, "Atlas1.png", "TextureCoords.xml", 1, false, true));
    if (chapter == Kitchen)
    {
        textures.AddTexture("ExtraWallPaper",
                            new Orvane::Rendering::Texture(device, "tiles_kitchen_01.png", "",
                                                           -1199, false, false));
        textures.AddTexture("ExtraWallPaperDecor",
                            new Orvane::Rendering::Texture(device, "tiles_kitchen_02.png", "",
                                                           -1199, false, false));
    }
}

} // namespace WorldViewTextures

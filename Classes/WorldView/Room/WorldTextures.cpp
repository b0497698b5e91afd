/*
 * Loads one chapter's world images and files them in the texture manager under fixed keys.
 * ImagesOf picks the file names, and Register creates the textures in groups by pixel format
 * before adding them. The default pixel format is shared state that applies to the textures
 * created after it is set, so moving a creation line can change that texture's format. The keys
 * are the link to the visualizers, which look their textures up by the same strings.
 */
#include "WorldView/Room/WorldTextures.h"

#include "Presentation/GraphicsDevice.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "engine/Texture2D.h"

namespace Orvane
{
namespace Rendering
{

namespace
{

// The room images of one chapter.
struct RoomImages
{
    // ImagesOf fills these fields by position. As they all have the same type, a swapped pair
    // would compile and simply show the wrong picture. The pointers refer to string literals, so
    // copying the struct is enough.
    const char* floor;
    const char* floorSide;
    const char* floorTop;
    const char* window;
    const char* clouds;
    const char* bricks;
    const char* background;
    const char* foreground;
    const char* ceiling;
};

RoomImages ImagesOf(LevelChapter::ChapterName chapter)
{
    switch (chapter)
    {
    case LevelChapter::LivingRoom:
        return {"floor_tiles.png",     "holeside_playroom_livingroom.png",
                "floor_top.png",       "window.png",
                "clouds_playroom.png", "bricks.png",
                "bg_tiles.png",        "foreground_livingroom.png",
                "ceiling.png"};
    case LevelChapter::Kitchen:
        return {"floor_tiles_kitchen.png",
                "holeside_kitchen.png",
                "floor_top_kitchen.png",
                "window_kitchen.png",
                "clouds.png",
                "bricks.png",
                "bg_tiles_kitchen.png",
                "foreground_kitchen.png",
                "ceiling_kitchen.png"};
    // An unknown chapter value gets the play room's images, so no field is ever left empty.
    case LevelChapter::PlayRoom:
    default:
        return {"floor_tiles.png",
                "holeside_playroom_livingroom.png",
                "floor_top.png",
                "window.png",
                "clouds.png",
                "bricks.png",
                "bg_tiles_playroom.png",
                "foreground.png",
                "ceiling.png"};
    }
}

} // namespace

void WorldTextures::Register(TextureManager& textures, GraphicsDevice* device,
                             LevelChapter::ChapterName chapter)
{
    const RoomImages images = ImagesOf(chapter);
    using engine::Texture2D;
    // RGB565 takes 16 bits a pixel and has no alpha, so it suits images that fill their whole
    // rectangle.
    Texture2D::SetDefaultAlphaPixelFormat(Texture2D::RGB565);
    // Lower depths lie further back: background -1200, wallpaper -1199, holes -1150, clouds -1100,
    // window -1000, bricks -900. The clouds must stay below the window to be seen through it.
    auto* bricks = new Texture(device, images.bricks, "", -900, true, false);
    auto* background = new Texture(device, images.background, "", -1200, true, false);
    auto* clouds = new Texture(device, images.clouds, "", -1100, false, false);
    auto* floor = new Texture(device, images.floor, "", -10, true, false);
    // RGBA4444 is also 16 bits but keeps an alpha channel, with only 16 levels for each channel.
    Texture2D::SetDefaultAlphaPixelFormat(Texture2D::RGBA4444);
    auto* foreground = new Texture(device, images.foreground, "", -5, false, true);
    auto* hole1 = new Texture(device, "hole_01.png", "", -1150, false, true);
    auto* hole2 = new Texture(device, "hole_02.png", "", -1150, false, true);
    auto* window = new Texture(device, images.window, "", -1000, false, true);
    Texture2D::SetDefaultAlphaPixelFormat(Texture2D::RGBA8888);
    auto* floorSide = new Texture(device, images.floorSide, "", -10, true, true);
    auto* floorTop = new Texture(device, images.floorTop, "", -10, true, true);
    // Made after the earth's pictures at the same depth, the ceiling is drawn over the tops of
    // earth walls that reach it, instead of their grass showing above the room.
    Texture2D::SetDefaultAlphaPixelFormat(Texture2D::RGB565);
    auto* ceiling = new Texture(device, images.ceiling, "", -10, false, false);
    Texture2D::SetDefaultAlphaPixelFormat(Texture2D::RGBA8888);
    auto* atlas = Texture::CreateAtlas(device, "Atlas1.png", "Atlas1_1024.png", "TextureCoords.xml",
                                       1, true, true);
    // WallPaperVisualizer looks up these two keys, and BackgroundVisualizer gives it a level only
    // in this chapter. Depth -1199 puts them just in front of the back wall and behind the holes.
    if (chapter == LevelChapter::Kitchen)
    {
        Texture2D::SetDefaultAlphaPixelFormat(Texture2D::RGB5A1);
        textures.AddTexture("ExtraWallPaper",
                            new Texture(device, "tiles_kitchen_01.png", "", -1199, true, false));
        // Shares the wallpaper's depth, so it is created second to be drawn over it, as the
        // ceiling is with the earth.
        textures.AddTexture("ExtraWallPaperDecor",
                            new Texture(device, "tiles_kitchen_02.png", "", -1199, true, false));
    }
    // Puts the default back after the kitchen's RGB5A1, so that textures made later elsewhere
    // don't inherit it.
    Texture2D::SetDefaultAlphaPixelFormat(Texture2D::RGBA8888);
    textures.AddTexture("Floor", floor);
    textures.AddTexture("FloorSide", floorSide);
    textures.AddTexture("FloorTop", floorTop);
    textures.AddTexture("Window", window);
    textures.AddTexture("Clouds", clouds);
    textures.AddTexture("Bricks", bricks);
    textures.AddTexture("Background", background);
    textures.AddTexture("Foreground", foreground);
    textures.AddTexture("Ceiling", ceiling);
    textures.AddTexture("Hole1", hole1);
    textures.AddTexture("Hole2", hole2);
    textures.AddTexture("Atlas", atlas);
}

} // namespace Rendering
} // namespace Orvane

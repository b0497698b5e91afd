/*
 * Draws a settled level into an image with the game's own visualizers, and joins such images into
 * a contact sheet. Open must succeed before Draw can give a picture. Draw sets up the shared
 * Director, the visualizers' static settings and a scene, loads and settles the level, fits the
 * camera to the room, renders one frame and reads it back, then takes the setup down again. Sheet
 * works on pixels alone and needs no window.
 */
#include "LevelPicture.h"

#include <algorithm>

#include "LevelPlayer.h"
#include "Presentation/Camera.h"
#include "Presentation/GraphicsDevice.h"
#include "Presentation/Renderer.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Level.h"
#include "WorldView/Objects/BlockVisualizer.h"
#include "WorldView/Objects/FishBowlVisualizer.h"
#include "WorldView/Objects/FishVisualizer.h"
#include "WorldView/Objects/ItemVisualizer.h"
#include "WorldView/Objects/PowerUpBlockTailVisualizer.h"
#include "WorldView/Objects/PowerUpBlockVisualizer.h"
#include "WorldView/Objects/ToyVisualizer.h"
#include "WorldView/Room/BackgroundVisualizer.h"
#include "WorldView/Room/WorldTextures.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/backend/GlBackend.h"
#include "engine/backend/Window.h"

using namespace Orvane;
using namespace Orvane::Rendering;

namespace LevelCheck
{

// On failure the window stays null, the result is false, and error is passed to the window's
// creation for the reason.
bool LevelPicture::Open(int pictureWidth, int pictureHeight, std::string& error)
{
    width = pictureWidth;
    height = pictureHeight;
    window = engine::Window::Create("levelcheck", width, height, error);
    return window != nullptr;
}

LevelPicture::LevelPicture() = default;

LevelPicture::~LevelPicture()
{
    // The Director and the textures are cleared while the window still exists, because the drawing
    // backend was built on that window.
    engine::Director::Shared().Reset();
    engine::TextureCache::Shared().RemoveAllTextures();
    window.reset();
}

engine::PixelImage LevelPicture::Draw(const std::string& file, LevelChapter::ChapterName chapter,
                                      int index)
{
    // Without a window there is nothing to draw on, so the caller gets an empty image.
    if (!window)
    {
        return engine::PixelImage();
    }
    engine::Director& director = engine::Director::Shared();
    director.Reset();
    auto owned = std::make_unique<engine::GlBackend>(*window);
    // Ownership moves to the Director on the next line, so this plain pointer is kept for reading
    // the pixels at the end. It must not be used after the Reset that follows the drawing.
    engine::GlBackend* backend = owned.get();
    director.SetBackend(std::move(owned));
    const engine::Size screen(static_cast<float>(width), static_cast<float>(height));
    director.SetFrameSize(screen);
    engine::Scene* scene = engine::Scene::Create();
    director.RunWithScene(scene);
    auto* device = new GraphicsDevice();
    scene->AddChild(device);
    // Gives up the reference held since new. The device is still used below, so from here on it
    // relies on the scene to keep it alive.
    device->Release();
    BackgroundVisualizer::ScreenSize = screen;
    BackgroundVisualizer::CurrentChapter = chapter;
    BlockVisualizer::CurrentChapter = chapter;
    PowerUpBlockTailVisualizer::ScreenSize = screen;

    // Declared outside the block so that the image outlives the level, the textures and the
    // renderers, which are destroyed at the block's end in reverse order: renderers first, then
    // the player, then the textures they point to.
    engine::PixelImage picture;
    {
        TextureManager textures;
        WorldTextures::Register(textures, device, chapter);
        LevelPlayer player;
        player.Load(file, index, chapter);
        player.Settle(6.0f);
        Level* level = player.GetLevel();

        // The whole room with a margin, the floor at the bottom.
        const b2AABB box = level->GetLevelBoundingBox();
        const float roomWidth = box.upperBound.x - box.lowerBound.x + 8.0f;
        const float roomHeight = box.upperBound.y - box.lowerBound.y + 10.0f;
        // The smaller ratio makes the whole room fit in both directions. On a 1024 by 768 screen,
        // a room of 56 by 30 units grows to 64 by 40 with its margins; the ratios are 16 and 19.2,
        // so the zoom is 16.
        const float zoom = std::min(screen.width / roomWidth, screen.height / roomHeight);
        Camera camera(engine::Point(screen.width, screen.height));
        // The wide limits are set before the zoom, so that the fitted value falls between them for
        // very large and very small rooms alike.
        camera.SetZoomLimits(0.001f, 1000.0f);
        camera.SetZoom(zoom);
        // Starts 4 units left of the room, half of the 8 added to its width, and 9 units below it,
        // out of the 10 added to its height.
        camera.SetPosition(engine::Point(box.lowerBound.x - 4.0f, box.lowerBound.y - 9.0f));
        camera.ResetSmoothness();
        player.GetSimulation().CalcInView(box.lowerBound - b2Vec2(10.0f, 10.0f),
                                          box.upperBound + b2Vec2(10.0f, 10.0f));

        {
            Renderer<Level, BackgroundVisualizer> background(&textures);
            Renderer<Block, BlockVisualizer> blocks(&textures);
            Renderer<Toy, ToyVisualizer> toys(&textures);
            Renderer<FishBowl, FishBowlVisualizer> bowls(&textures);
            Renderer<Fish, FishVisualizer> fish(&textures);
            Renderer<PowerUpBlock, PowerUpBlockVisualizer> pickUps(&textures);
            Renderer<Item, ItemVisualizer> items(&textures);
            background.AddRenderable(level);
            for (Block* block : player.Blocks())
            {
                blocks.AddRenderable(block);
            }
            for (Toy* toy : player.Toys())
            {
                toys.AddRenderable(toy);
            }
            for (FishBowl* bowl : level->GetBowls())
            {
                bowls.AddRenderable(bowl);
            }
            fish.AddRenderable(&player.GetFish());
            for (PowerUpBlock* pickUp : player.PickUps())
            {
                pickUps.AddRenderable(pickUp);
            }
            for (Item* item : player.Items())
            {
                items.AddRenderable(item);
            }
            background.Render(&camera);
            blocks.Render(&camera);
            toys.Render(&camera);
            // A step of zero seconds runs the update without letting any time pass.
            bowls.Update(0.0f);
            bowls.Render(&camera);
            fish.Update(0.0f);
            fish.Render(&camera);
            pickUps.Render(&camera);
            items.Render(&camera);
            // The frame has to be drawn before its pixels are read, and both happen while the
            // renderers are still alive.
            director.MainLoop(0.0f);
            picture = backend->ReadPixels();
        }
    }
    director.Reset();
    scene->Release();
    engine::TextureCache::Shared().RemoveAllTextures();
    // These settings are static and would otherwise carry this picture's size and chapter over to
    // later users of the visualizers.
    BackgroundVisualizer::ScreenSize = engine::Size();
    BackgroundVisualizer::CurrentChapter = 1;
    BlockVisualizer::CurrentChapter = 1;
    return picture;
}

engine::PixelImage LevelPicture::Sheet(const std::vector<engine::PixelImage>& pictures, int columns,
                                       int shrink)
{
    engine::PixelImage sheet;
    // Also keeps the divisions below from dividing by zero, and the first picture from being read
    // out of an empty list.
    if (pictures.empty() || columns < 1 || shrink < 1)
    {
        return sheet;
    }
    // The first picture sets the cell size for the whole sheet. A larger picture is cropped to its
    // cell, and a smaller one leaves the rest of it blank.
    const int cellWidth = pictures[0].width / shrink;
    const int cellHeight = pictures[0].height / shrink;
    // Rounds up so that a partly filled last row is kept: 7 pictures in 3 columns give (7 + 2) / 3
    // = 3 rows.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    sheet.width = cellWidth * columns;
    sheet.height = cellHeight * rows;
    // Cells without a picture keep these zeros and so stay fully transparent.
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
    for (size_t i = 0; i < pictures.size(); ++i)
    {
        const engine::PixelImage& picture = pictures[i];
        // In 3 columns, picture 4 lands in column 1 of row 1, counted from 0.
        const int left = static_cast<int>(i % columns) * cellWidth;
        const int top = static_cast<int>(i / columns) * cellHeight;
        for (int y = 0; y < cellHeight && y * shrink < picture.height; ++y)
        {
            for (int x = 0; x < cellWidth && x * shrink < picture.width; ++x)
            {
                // Shrinking takes one pixel out of each square instead of averaging. With shrink 4
                // and a picture 1024 wide, cell pixel (10, 2) comes from column 40 of row 8, at
                // byte (8 * 1024 + 40) * 4 = 32928.
                const size_t from =
                    (static_cast<size_t>(y * shrink) * picture.width + x * shrink) * 4;
                const size_t to = (static_cast<size_t>(top + y) * sheet.width + left + x) * 4;
                std::copy(picture.rgba.begin() + from, picture.rgba.begin() + from + 4,
                          sheet.rgba.begin() + to);
            }
        }
    }
    return sheet;
}

} // namespace LevelCheck

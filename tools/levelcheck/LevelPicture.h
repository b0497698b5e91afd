#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Simulation/Progress/LevelChapter.h"
#include "engine/PixelImage.h"

namespace engine
{
class Window;
}

namespace LevelCheck
{

// Pictures of levels for people to look at: a level at its start, the fish resting where it
// begins, drawn offscreen through the game's own room, block, toy, bowl, fish, pick-up and item
// visualizers with the chapter's room images and the game atlas, the camera framing the whole
// room. Needs a GL context: set SDL_VIDEODRIVER=offscreen where there is no display.
class LevelPicture
{
public:
    LevelPicture();
    // Opens the offscreen surface of the given size; false, with error set, when that fails.
    bool Open(int width, int height, std::string& error);
    ~LevelPicture();

    // The level file drawn as the chapter's level of the index; empty when it could not be
    // drawn.
    engine::PixelImage Draw(const std::string& file, Orvane::LevelChapter::ChapterName chapter,
                            int index);

    // The pictures in a grid of the given columns, each scaled down by the whole factor shrink.
    static engine::PixelImage Sheet(const std::vector<engine::PixelImage>& pictures, int columns,
                                    int shrink);

private:
    std::unique_ptr<engine::Window> window;
    int width = 0;
    int height = 0;
};

} // namespace LevelCheck

#pragma once

#include <string>

namespace Orvane::Desktop
{

// The program's command line. Parse fills the options from argv; it never exits or prints.
struct Options
{
    // The largest window or surface side: beyond any display, and what one frame can afford.
    static constexpr int LargestSide = 8192;

    int width = 1024;
    int height = 768;
    bool fullscreen = false;
    bool offscreen = false;
    bool mute = false;
    bool verbose = false;
    bool trace = false;
    bool allowBrowser = false;
    bool help = false;
    std::string dataDir;
    std::string scriptFile;
    // Frame time of an offscreen or scripted run, in seconds.
    double dt = 1.0 / 60.0;
    // Frames of an offscreen run without a script (0: until quit).
    int frames = 0;
    // Picture of the last frame of an offscreen run without a script.
    std::string screenshot;

    // False, with `error` set to one line, when an argument is unknown or malformed.
    bool Parse(int argc, const char* const* argv, std::string& error);
    // False, with `error` set to the line of a bad --size, when the surface drawn at the size
    // (`drawableWidth` x `drawableHeight` pixels) is larger than the GL context's largest
    // viewport.
    bool FitsViewport(int drawableWidth, int drawableHeight, int largestWidth, int largestHeight,
                      std::string& error) const;

    static const char* Usage();
};

} // namespace Orvane::Desktop

#pragma once

#include <string>

namespace Orvane::Desktop
{

// The program's command line. Parse fills the options from argv; it never exits or prints.
struct Options
{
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

    static const char* Usage();
};

} // namespace Orvane::Desktop

// The desktop program: plays the game in a window, or offscreen from a timed input script.
#include "DesktopProgram.h"
#include "Options.h"

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    // Output that nobody reads any more (a closed --trace pipe) fails its writes instead of
    // ending the game.
    std::signal(SIGPIPE, SIG_IGN);
    Orvane::Desktop::Options options;
    std::string error;
    if (!options.Parse(argc, argv, error))
    {
        std::fprintf(stderr, "orvane: %s\n", error.c_str());
        return 2;
    }
    if (options.help)
    {
        std::fputs(Orvane::Desktop::Options::Usage(), stdout);
        return 0;
    }
    Orvane::Desktop::DesktopProgram program(options);
    return program.Run();
}

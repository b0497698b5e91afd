/*
 * Turns the command line into option values and supplies the texts that explain it. Parse walks
 * the arguments once, finds the value of each option that takes one, then checks and stores it;
 * the first bad argument ends the walk with false and a message. The size is checked in two
 * stages: Parse holds it to fixed bounds, and FitsViewport compares the real drawable with the
 * limits of the GL context, which its caller passes in. Both word their message through SizeError.
 */
#include "Options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Orvane::Desktop
{

namespace
{

// The upper bound is a parameter because FitsViewport may have to name a smaller one than
// LargestSide.
std::string SizeError(int largest, const std::string& given)
{
    return "--size wants WIDTHxHEIGHT (64 to " + std::to_string(largest) + " each), not " + given;
}

// Reads "800x600" in two steps: the first strtol must stop at the 'x', the second at the end of
// the text. Width and height are written only on success, so a refused size leaves the earlier
// values in place.
bool ParseSize(const std::string& text, int& width, int& height)
{
    char* end = nullptr;
    const long w = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || (*end != 'x' && *end != 'X'))
    {
        return false;
    }
    const char* rest = end + 1;
    const long h = std::strtol(rest, &end, 10);
    // The bounds are tested on the long values, before the casts to int. A number too big for long
    // comes back from strtol as LONG_MAX or LONG_MIN and fails here as well.
    if (end == rest || *end != '\0' || w < 64 || h < 64 || w > Options::LargestSide ||
        h > Options::LargestSide)
    {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The whole text must be one finite number above zero; "5s", an empty text, "nan" and an overflow
// to infinity all fail, and value then stays as it was.
bool ParsePositive(const std::string& text, double& value)
{
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || v <= 0.0)
    {
        return false;
    }
    value = v;
    return true;
}

} // namespace

// Starts at 1 because argv[0] is the program's name. An option given twice keeps the last value.
// After false, the options read before the bad one stay set, so the caller should rely on the
// error and not on the fields.
bool Options::Parse(int argc, const char* const* argv, std::string& error)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        // The options that take a value, as "--name value" or "--name=value".
        std::string name = arg;
        std::string value;
        bool hasValue = false;
        const std::size_t equals = arg.find('=');
        // rfind with position 0 tests for the leading "--" only. The split is at the first '=', so
        // "--data-dir=/a=b" gives the value "/a=b".
        if (arg.rfind("--", 0) == 0 && equals != std::string::npos)
        {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
            hasValue = true;
        }
        const bool takesValue = name == "--size" || name == "--data-dir" || name == "--script" ||
                                name == "--dt" || name == "--frames" || name == "--screenshot";
        if (takesValue && !hasValue)
        {
            if (i + 1 >= argc)
            {
                error = name + " needs a value";
                return false;
            }
            // Advancing i keeps the loop from reading the value as an option of its own. The next
            // argument is taken whatever it looks like: "--script --mute" names a file "--mute"
            // and does not turn the sound off.
            value = argv[++i];
        }
        else if (!takesValue && hasValue)
        {
            error = "unknown option " + arg;
            return false;
        }

        if (name == "--size")
        {
            if (!ParseSize(value, width, height))
            {
                error = SizeError(LargestSide, value);
                return false;
            }
        }
        else if (name == "--data-dir")
        {
            if (value.empty())
            {
                error = "--data-dir needs a folder";
                return false;
            }
            dataDir = value;
        }
        else if (name == "--script")
        {
            scriptFile = value;
        }
        else if (name == "--dt")
        {
            if (!ParsePositive(value, dt) || dt > 1.0)
            {
                error = "--dt wants seconds above 0 and at most 1, not " + value;
                return false;
            }
        }
        else if (name == "--frames")
        {
            // Parsed as a double, so "1e3" counts as 1000 while "2.5" fails the floor test. The
            // cap of 1e7 keeps the cast to int within range.
            double count = 0.0;
            if (!ParsePositive(value, count) || count != std::floor(count) || count > 1e7)
            {
                error = "--frames wants a whole number above 0, not " + value;
                return false;
            }
            frames = static_cast<int>(count);
        }
        else if (name == "--screenshot")
        {
            screenshot = value;
        }
        else if (name == "--fullscreen")
        {
            fullscreen = true;
        }
        else if (name == "--offscreen")
        {
            offscreen = true;
        }
        else if (name == "--mute")
        {
            mute = true;
        }
        else if (name == "--verbose")
        {
            verbose = true;
        }
        else if (name == "--trace")
        {
            trace = true;
        }
        else if (name == "--allow-browser")
        {
            allowBrowser = true;
        }
        else if (name == "--help" || name == "-h")
        {
            // Only noted here: the walk goes on, and a bad argument after "--help" still makes
            // Parse fail.
            help = true;
        }
        else
        {
            error = "unknown option " + arg + " (see --help)";
            return false;
        }
    }
    return true;
}

bool Options::FitsViewport(int drawableWidth, int drawableHeight, int largestWidth,
                           int largestHeight, std::string& error) const
{
    // Each side is held against its own limit, and a side equal to its limit still fits.
    if (drawableWidth <= largestWidth && drawableHeight <= largestHeight)
    {
        return true;
    }
    // The message quotes one bound for both sides, so it takes the smallest: with LargestSide 8192
    // and a context limit of 8192x4096 it says "64 to 4096 each". It shows the size from the
    // options, since that is what the user can change, even where the drawable has a different
    // number of pixels.
    error = SizeError(std::min({LargestSide, largestWidth, largestHeight}),
                      std::to_string(width) + "x" + std::to_string(height)) +
            ": the GL context draws at most " + std::to_string(largestWidth) + "x" +
            std::to_string(largestHeight);
    return false;
}

// One string literal, so the pointer stays valid for the whole run and must not be freed. The
// limits and script commands in it are written by hand; a change to the checks in Parse or in
// InputScript has to be repeated here.
const char* Options::Usage()
{
    return "Usage: orvane [options]\n"
           "Plays Orvane in a window.\n"
           "\n"
           "  --size WxH         window size (default 1024x768, at most 8192 a side)\n"
           "  --fullscreen       fill the screen\n"
           "  --mute             no sound\n"
           "  --data-dir DIR     keep the progress in DIR (default $ORVANE_DATA_DIR, else\n"
           "                     $XDG_DATA_HOME/orvane or ~/.local/share/orvane)\n"
           "  --allow-browser    open web pages the game asks for with xdg-open\n"
           "  --verbose          log the game's debug lines and every request to the host\n"
           "  --trace            one line per scene switch and per request to the host\n"
           "  --offscreen        draw without a display (SDL offscreen driver)\n"
           "  --script FILE      replay a timed input script (a file of at most 4 MB), stepping\n"
           "                     time by --dt\n"
           "  --dt SECONDS       frame time of an offscreen or scripted run (default 1/60)\n"
           "  --frames N         offscreen without a script: stop after N frames\n"
           "  --screenshot FILE  offscreen without a script: save the last frame as PNG\n"
           "  --help             this text\n"
           "\n"
           "Keys: Escape, Backspace or the mouse's back button is back, F1 the menu key, F5\n"
           "drops and remakes the GL context. The mouse wheel zooms like a pinch.\n"
           "\n"
           "Script lines (times in seconds from the start, points in window pixels from the\n"
           "top-left, '#' starts a comment):\n"
           "  at T down|move|up FINGER X Y   a finger (0-19) goes down, moves, lifts\n"
           "  at T cancel FINGER X Y         the platform takes the finger away\n"
           "  at T pull AX AY                finger 0 pulls the fish of the level in play\n"
           "                                 for half a second until its aim vector (fish\n"
           "                                 minus finger, world units) is AX AY, and lets go\n"
           "  at T tap                       finger 0 taps the fish of the level in play\n"
           "  at T open-level CHAPTER N      opens level N (from 1) of PlayRoom, LivingRoom or\n"
           "                                 Kitchen, as the level page does\n"
           "  at T expect-won STARS          fails the run unless the level in play is won\n"
           "                                 with at least STARS stars\n"
           "  at T key back|menu             a key press\n"
           "  at T background|foreground     the window is hidden or shown again\n"
           "  at T lose-context              the GL context is lost and made again\n"
           "  at T screenshot FILE.png       the frame drawn at T\n"
           "  at T expect-scene NAME         fails the run unless NAME is showing\n"
           "  at T quit                      ends the run (so does the end of the script)\n";
}

} // namespace Orvane::Desktop

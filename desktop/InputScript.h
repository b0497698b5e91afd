#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Orvane::Desktop
{

// A timed input script: one command per line, "at <seconds> <command> ...", kept in time order
// (lines of the same time in file order). The whole text is checked first: after a malformed
// line or an unreadable file no command is kept, so a bad script stops a run before it starts.
class InputScript
{
public:
    enum class Kind
    {
        Down,
        Move,
        Up,
        Cancel,
        Pull,
        Tap,
        OpenLevel,
        ExpectWon,
        KeyBack,
        KeyMenu,
        Background,
        Foreground,
        LoseContext,
        Screenshot,
        ExpectScene,
        Quit
    };

    struct Command
    {
        double at = 0.0;
        Kind kind = Kind::Quit;
        int finger = 0;
        // A finger's point, or the aim vector of a pull.
        float x = 0.0f;
        float y = 0.0f;
        // The level number of open-level, the least stars of expect-won.
        int number = 0;
        // The file of a screenshot, the name of an expected scene, the chapter of open-level.
        std::string text;
        int line = 0;
    };

    // The most bytes a script file may have; the project's own are a few kB.
    static constexpr std::size_t SizeLimit = 4u << 20;

    // False, with `error` naming the file, when it is missing, unreadable, not a regular file
    // (a folder, a pipe, a device) or larger than SizeLimit, and naming the line when a line
    // is malformed.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, std::string& error);

    const std::vector<Command>& Commands() const { return commands; }

private:
    std::vector<Command> commands;
};

} // namespace Orvane::Desktop

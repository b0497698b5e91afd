/*
 * Turns the text of a timed script into a list of commands ordered by time. Load reads the whole
 * file into memory under a size limit and hands the text to Parse, which goes line by line, checks
 * the arguments of each command and collects the results in a local list. That list replaces the
 * stored one only after the last line has passed, and both methods clear the stored one first, so
 * a false return leaves it empty. Errors travel as text: Parse names the line and Load puts the
 * path in front.
 */
#include "InputScript.h"

#include "Simulation/Progress/LevelChapter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sstream>

namespace Orvane::Desktop
{

namespace
{

// The finger message in Parse and the usage text in Options.cpp spell this limit out as 0-19, so
// they have to change with it.
constexpr int MaxFinger = 19;

// Accepts the next word only when the number uses all of it: "1.5" passes, while "1.5s" stops
// after three of four characters and fails. std::stod also reads "nan" and "inf", which isfinite
// refuses, and it throws on a word such as "abc" or "1e999", which becomes a plain false.
bool ReadNumber(std::istringstream& in, double& value)
{
    std::string word;
    if (!(in >> word))
    {
        return false;
    }
    std::size_t used = 0;
    try
    {
        value = std::stod(word, &used);
    }
    catch (const std::exception&)
    {
        return false;
    }
    return used == word.size() && std::isfinite(value);
}

} // namespace

bool InputScript::Load(const std::string& path, std::string& error)
{
    commands.clear();
    // Only a regular file, and never a wait: a pipe or device is refused before it is read.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
    {
        error = "cannot read the script " + path + ": " + std::strerror(errno);
        return false;
    }
    // Zeroed so that a failed fstat leaves no file type set and the message below falls to "is not
    // a regular file".
    struct stat info = {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
    {
        ::close(descriptor);
        error = "the script " + path +
                (S_ISDIR(info.st_mode) ? " is a folder" : " is not a regular file");
        return false;
    }
    std::string text;
    char buffer[65536];
    ssize_t count = 0;
    // Reading goes on while the text is exactly at the limit, because only one more read can tell
    // a file of 4194304 bytes, which is accepted, from a longer one. The text therefore never
    // grows past the limit by more than one buffer.
    while ((count = ::read(descriptor, buffer, sizeof buffer)) > 0 && text.size() <= SizeLimit)
    {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    // Kept before close, which may overwrite errno.
    const int readError = count < 0 ? errno : 0;
    ::close(descriptor);
    if (text.size() > SizeLimit)
    {
        error = "the script " + path + " is larger than " + std::to_string(SizeLimit >> 20) + " MB";
        return false;
    }
    if (readError != 0)
    {
        error = "cannot read the script " + path + ": " + std::strerror(readError);
        return false;
    }
    if (!Parse(text, error))
    {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool InputScript::Parse(const std::string& text, std::string& error)
{
    commands.clear();
    std::vector<Command> parsed;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw))
    {
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line. The cut comes before the
        // words are split, so a file name in a script cannot contain '#'.
        const std::string content = raw.substr(0, raw.find('#'));
        std::istringstream in(content);
        std::string word;
        if (!(in >> word))
        {
            continue;
        }
        const std::string where = "line " + std::to_string(number) + ": ";
        Command command;
        command.line = number;
        if (word != "at" || !ReadNumber(in, command.at) || command.at < 0.0)
        {
            error = where + "wants \"at <seconds> <command>\"";
            return false;
        }
        std::string name;
        in >> name;
        if (name == "down" || name == "move" || name == "up" || name == "cancel")
        {
            command.kind = name == "down"   ? Kind::Down
                           : name == "move" ? Kind::Move
                           : name == "up"   ? Kind::Up
                                            : Kind::Cancel;
            // Read as a double so that "1.5" is refused by the floor test instead of being cut to
            // 1. The range is tested before the cast to int, which is undefined for a value that
            // does not fit.
            double finger = 0.0;
            double x = 0.0;
            double y = 0.0;
            if (!ReadNumber(in, finger) || !ReadNumber(in, x) || !ReadNumber(in, y) ||
                finger != std::floor(finger) || finger < 0 || finger > MaxFinger)
            {
                error = where + name + " wants a finger 0-19 and a point x y";
                return false;
            }
            command.finger = static_cast<int>(finger);
            command.x = static_cast<float>(x);
            command.y = static_cast<float>(y);
        }
        else if (name == "pull")
        {
            command.kind = Kind::Pull;
            double x = 0.0;
            double y = 0.0;
            if (!ReadNumber(in, x) || !ReadNumber(in, y))
            {
                error = where + "pull wants the fish's aim vector x y";
                return false;
            }
            command.x = static_cast<float>(x);
            command.y = static_cast<float>(y);
        }
        else if (name == "tap")
        {
            command.kind = Kind::Tap;
        }
        else if (name == "open-level")
        {
            command.kind = Kind::OpenLevel;
            double level = 0.0;
            // Filled only to check the name; the command carries the chapter as text.
            LevelChapter::ChapterName chapter = LevelChapter::PlayRoom;
            if (!(in >> command.text) || !LevelChapter::FromStoreName(command.text, &chapter) ||
                !ReadNumber(in, level) || level != std::floor(level) || level < 1 || level > 999)
            {
                error =
                    where + "open-level wants PlayRoom, LivingRoom or Kitchen and a level 1-999";
                return false;
            }
            command.number = static_cast<int>(level);
        }
        else if (name == "expect-won")
        {
            command.kind = Kind::ExpectWon;
            double stars = 0.0;
            if (!ReadNumber(in, stars) || stars != std::floor(stars) || stars < 1 || stars > 3)
            {
                error = where + "expect-won wants the least stars 1-3";
                return false;
            }
            command.number = static_cast<int>(stars);
        }
        else if (name == "key")
        {
            std::string key;
            in >> key;
            if (key != "back" && key != "menu")
            {
                error = where + "key wants back or menu";
                return false;
            }
            command.kind = key == "back" ? Kind::KeyBack : Kind::KeyMenu;
        }
        else if (name == "screenshot" || name == "expect-scene")
        {
            command.kind = name == "screenshot" ? Kind::Screenshot : Kind::ExpectScene;
            if (!(in >> command.text))
            {
                error = where + name + " wants a " +
                        (command.kind == Kind::Screenshot ? "file" : "scene name");
                return false;
            }
        }
        else if (name == "background")
        {
            command.kind = Kind::Background;
        }
        else if (name == "foreground")
        {
            command.kind = Kind::Foreground;
        }
        else if (name == "lose-context")
        {
            command.kind = Kind::LoseContext;
        }
        else if (name == "quit")
        {
            command.kind = Kind::Quit;
        }
        else
        {
            error = where + "unknown command \"" + name + "\"";
            return false;
        }
        // Catches a surplus argument, as in "at 1 tap 5", and also a file name with a space, since
        // each argument is a single word.
        std::string extra;
        if (in >> extra)
        {
            error = where + "unexpected \"" + extra + "\" after the command";
            return false;
        }
        parsed.push_back(command);
    }
    // A plain sort could swap commands of equal time, for example a down and an up both at 2.0,
    // and lift the finger before it was put down.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const Command& a, const Command& b) { return a.at < b.at; });
    commands = std::move(parsed);
    return true;
}

} // namespace Orvane::Desktop

#include "InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Orvane::Desktop
{

namespace
{

constexpr int MaxFinger = 19;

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
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        error = "cannot read the script " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!Parse(text.str(), error))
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
        ++number;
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
        std::string extra;
        if (in >> extra)
        {
            error = where + "unexpected \"" + extra + "\" after the command";
            return false;
        }
        parsed.push_back(command);
    }
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const Command& a, const Command& b) { return a.at < b.at; });
    commands = std::move(parsed);
    return true;
}

} // namespace Orvane::Desktop

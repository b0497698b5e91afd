#pragma once

#include <string>

namespace engine
{
class Scene;
}

namespace Orvane::Desktop
{

// What a scripted run calls the scene on show: the class of the scene's layer, and after a
// "/" where it is inside it: the main menu's page ("MainMenu/FrontMenu", "MainMenu/ChapterMenu",
// "MainMenu/LevelSelector", "MainMenu/CreditsMenu", "MainMenu/QuitDialog" while the quit dialog
// shows) or the game screen's room and level ("OrvaneMain/PlayRoom-1", levels from 1) and the
// in-game menu over it ("OrvaneMain/PlayRoom-1/LevelComplete", also "/Paused", "/Tips",
// "/LevelFailed"). "none" when no scene runs.
class SceneName
{
public:
    static std::string Of(const engine::Scene* scene);
    // True when `expected` is the whole name or the name up to one of its "/".
    static bool Matches(const std::string& name, const std::string& expected);
};

} // namespace Orvane::Desktop

/*
 * Builds a slash-separated name from the live state of a scene and compares such names. Of takes
 * the scene's first child as the layer, starts with its class name, and lets PageOf or LookOf
 * supply the last part. Those helpers return an empty string when there is nothing to add, and
 * then no slash is written either.
 */
#include "SceneName.h"

#include "FrontEnd/ChapterMenu.h"
#include "FrontEnd/CreditsMenu.h"
#include "FrontEnd/FrontMenu.h"
#include "FrontEnd/LevelSelector.h"
#include "FrontEnd/MainMenu.h"
#include "GameScreen/Menus/InGameMenu.h"
#include "GameScreen/OrvaneMain.h"
#include "Presentation/Gui/Control.h"
#include "Presentation/Gui/DialogBox.h"
#include "engine/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Orvane::Desktop
{

namespace
{

// The dynamic type of the node decides, not the type of the reference. A demangled "A::B::C" is
// cut after its last "::" to "C"; if demangling fails, the mangled name is used instead.
std::string ClassName(const engine::Node& node)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(node).name();
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

bool Shows(const Gui::Control* control)
{
    return control != nullptr && control->GetGlobalVisible();
}

// The first visible entry wins. The quit dialog is asked first because a page may still be visible
// behind it.
std::string PageOf(const MainMenu& menu)
{
    if (Shows(menu.GetQuitDialog()))
    {
        return "QuitDialog";
    }
    if (Shows(menu.GetLevelSelector()))
    {
        return "LevelSelector";
    }
    if (Shows(menu.GetChapterMenu()))
    {
        return "ChapterMenu";
    }
    if (Shows(menu.GetCreditsMenu()))
    {
        return "CreditsMenu";
    }
    if (Shows(menu.GetFrontMenu()))
    {
        return "FrontMenu";
    }
    return std::string();
}

// The in-game menu on show over the level, if any.
std::string LookOf(const OrvaneMain& game)
{
    const InGameMenu* menu = game.GetInGameMenu();
    if (menu == nullptr)
    {
        return std::string();
    }
    switch (menu->GetLook())
    {
    case InGameMenu::Look::Playing:
        return std::string();
    case InGameMenu::Look::Paused:
        return "Paused";
    case InGameMenu::Look::Tips:
        return "Tips";
    case InGameMenu::Look::LevelFailed:
        return "LevelFailed";
    case InGameMenu::Look::LevelComplete:
        return "LevelComplete";
    }
    // Reached only by a value outside the enumerators; it counts as no menu.
    return std::string();
}

} // namespace

std::string SceneName::Of(const engine::Scene* scene)
{
    if (scene == nullptr)
    {
        return "none";
    }
    if (scene->Children().empty())
    {
        return "Scene";
    }
    const engine::Node* layer = scene->Children().front();
    std::string name = ClassName(*layer);
    if (const auto* menu = dynamic_cast<const MainMenu*>(layer))
    {
        const std::string page = PageOf(*menu);
        if (!page.empty())
        {
            name += "/" + page;
        }
    }
    else if (const auto* game = dynamic_cast<const OrvaneMain*>(layer))
    {
        // The level index counts from 0, so index 0 in PlayRoom gives "OrvaneMain/PlayRoom-1".
        name += "/" + std::string(LevelChapter::StoreName(game->GetChapter())) + "-" +
                std::to_string(game->GetLevelIndex() + 1);
        const std::string look = LookOf(*game);
        if (!look.empty())
        {
            name += "/" + look;
        }
    }
    return name;
}

// The character after the prefix must be a slash, so "OrvaneMain/PlayRoom-1" matches
// "OrvaneMain/PlayRoom-1/Paused" but not "OrvaneMain/PlayRoom-12". The size test keeps that
// character's index inside the name.
bool SceneName::Matches(const std::string& name, const std::string& expected)
{
    return name == expected ||
           (name.size() > expected.size() && name.compare(0, expected.size(), expected) == 0 &&
            name[expected.size()] == '/');
}

} // namespace Orvane::Desktop

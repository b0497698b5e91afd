/*
 * Checks each required asset in two steps, first that it has content and then that its own parser
 * accepts it, and stops at the first failure. An empty string means no problem at every step, so
 * the error text is also the verdict and ends up empty on success.
 */
#include "RequiredAssets.h"

#include "Presentation/AtlasDescription.h"
#include "Presentation/Gui/GuiFont.h"
#include "engine/base/Files.h"

#include <vector>

namespace Orvane::Desktop
{

namespace
{

const char* const AtlasDescriptions[] = {"MenuTextureCoords.xml", "TextureCoords.xml"};
const char* const Fonts[] = {"Font.xml", "LargeFont.xml"};

// The line for a file that is not there at all: the assets were never built.
std::string Missing(const char* name)
{
    // An existing file with no content reads as empty too, so it gets the same message as an
    // absent one.
    if (!engine::Files::ReadAsset(name, engine::Files::DataFileLimit).empty())
    {
        return {};
    }
    return std::string("the game's assets are missing (no ") + name + " in " +
           engine::Files::FullPath(name) + "); build the project first or set ORVANE_ASSETS";
}

} // namespace

bool RequiredAssets::Check(std::string& error)
{
    for (const char* name : AtlasDescriptions)
    {
        error = Missing(name);
        if (!error.empty())
        {
            return false;
        }
        const std::string path = engine::Files::FullPath(name);
        const std::vector<unsigned char> data =
            engine::Files::Read(path, engine::Files::DataFileLimit);
        error = Rendering::AtlasDescription::Problem(
            path, true, Rendering::AtlasDescription::Parse(data.data(), data.size()));
        if (!error.empty())
        {
            return false;
        }
    }
    for (const char* name : Fonts)
    {
        error = Missing(name);
        if (!error.empty())
        {
            return false;
        }
        // A fresh font for each name keeps glyphs loaded from the first file from making the
        // second one pass.
        Gui::GuiFont font;
        font.loadFromXML(name);
        error = font.Problem();
        if (!error.empty())
        {
            return false;
        }
    }
    return true;
}

} // namespace Orvane::Desktop

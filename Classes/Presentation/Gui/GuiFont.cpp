/*
 * Reads a bitmap font's glyph metrics from XML and measures text with them. loadFromXML reads the
 * file and hands the document to loadXml, which visits each node and lets ReadElement pick out the
 * line height and the glyphs. CalcLineHeight then derives the normalized height, so it has to run
 * after the whole tree is read. Measuring divides sheet pixels by lineHeight, and each such
 * division is guarded against a zero line height.
 */
#include "Presentation/Gui/GuiFont.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Orvane
{
namespace Gui
{

namespace
{

const char* const LogTag = "ZEP LOG: ";

// %i also takes prefixed numbers: "0x10" gives 16 and "010" gives 8. Text without a number leaves
// 0.
int ReadInt(const char* text)
{
    int value = 0;
    std::sscanf(text, "%i", &value);
    return value;
}

} // namespace

void GuiFont::loadFromXML(const char* file)
{
    const std::string name = file != nullptr ? file : "";
    const std::string path = engine::Files::FullPath(name);
    // Cleared first, so Problem speaks of this load only.
    problem.clear();
    if (!path.empty())
    {
        engine::Log::Print(engine::Log::Debug, LogTag, "Starting loading gui font file: %s",
                           path.c_str());
        const std::vector<unsigned char> data =
            engine::Files::Read(path, engine::Files::DataFileLimit);
        if (!data.empty())
        {
            engine::Log::Print(engine::Log::Debug, LogTag, " %s succeded", path.c_str());
            tinyxml2::XMLDocument document;
            document.Parse(reinterpret_cast<const char*>(data.data()), data.size());
            loadXml(&document);
        }
        else
        {
            engine::Log::Print(engine::Log::Debug, LogTag, " %s failed", path.c_str());
        }
    }
    space = 0.25f;
    CalcLineHeight();
    // A glyph of no width or height, as a space may have, doesn't count as drawn.
    const bool drawn =
        std::any_of(glyphs.begin(), glyphs.end(),
                    [](const auto& glyph)
                    { return glyph != nullptr && glyph->width > 0 && glyph->height > 0; });
    if (lineHeight <= 0 || !drawn)
    {
        // Its texts would be invisible.
        problem = "the font " + (path.empty() ? name : path) +
                  " has no usable glyphs (a line height and drawn glyphs)";
        engine::Log::Print(engine::Log::Error, LogTag, "%s", problem.c_str());
    }
}

void GuiFont::loadXml(const tinyxml2::XMLNode* node)
{
    ReadElement(node);
    for (const tinyxml2::XMLNode* child = node->FirstChild(); child != nullptr;
         child = child->NextSibling())
    {
        loadXml(child);
    }
}

void GuiFont::ReadElement(const tinyxml2::XMLNode* node)
{
    const tinyxml2::XMLElement* element = node->ToElement();
    // The document itself, text and XML comments are not elements; loadXml still goes on to their
    // children.
    if (element == nullptr)
    {
        return;
    }
    const char* name = element->Name();
    // Compares only the first 6 characters, so longer names with this beginning match too.
    if (std::strncmp(name, "common", 6) == 0)
    {
        for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a != nullptr;
             a = a->Next())
        {
            if (std::strncmp(a->Name(), "lineHeight", 10) == 0)
            {
                lineHeight = ReadInt(a->Value());
            }
        }
        return;
    }
    // Here the whole name must match: a "chars" container is passed over, and loadXml reaches the
    // "char" elements inside it.
    if (std::strcmp(name, "char") != 0)
    {
        return;
    }
    int id = 0;
    auto glyph = std::make_unique<FontCharacter>();
    // Maps attribute names to their targets. An attribute that is absent leaves its value at 0,
    // the id included.
    struct Field
    {
        const char* name;
        int* value;
    } const fields[] = {
        {"id", &id},
        {"x", &glyph->x},
        {"y", &glyph->y},
        {"width", &glyph->width},
        {"height", &glyph->height},
        {"xoffset", &glyph->xoffset},
        {"yoffset", &glyph->yoffset},
        {"xadvance", &glyph->xadvance},
    };
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next())
    {
        for (const Field& field : fields)
        {
            if (std::strcmp(a->Name(), field.name) == 0)
            {
                *field.value = ReadInt(a->Value());
            }
        }
    }
    // The id indexes an array of 256. A glyph outside it is freed with the local pointer.
    if (id >= 0 && id <= 255)
    {
        glyphs[static_cast<std::size_t>(id)] = std::move(glyph);
    }
}

// Adds up the advances. With line height 40 and size 80, an advance of 20 gives 20 / 40 * 80 = 40
// and a space 0.25 * 80 = 20.
float GuiFont::GetTextWidth(const std::string& text, float size) const
{
    float width = 0.0f;
    for (const char byte : text)
    {
        // A plain char may be negative; as unsigned it is a valid index from 0 to 255.
        const auto c = static_cast<unsigned char>(byte);
        if (c == ' ')
        {
            width += space * size;
        }
        else if (glyphs[c] != nullptr && lineHeight > 0)
        {
            width += static_cast<float>(glyphs[c]->xadvance) / lineHeight * size;
        }
    }
    return width;
}

float GuiFont::GetTextHeight(const std::string& text, float size) const
{
    float height = 0.0f;
    for (const char byte : text)
    {
        const auto c = static_cast<unsigned char>(byte);
        if (c != ' ' && glyphs[c] != nullptr && lineHeight > 0)
        {
            // The cast to float avoids an integer division, which would turn 30 / 40 into 0.
            height = std::max(height, static_cast<float>(glyphs[c]->height) / lineHeight * size);
        }
    }
    return height;
}

void GuiFont::CalcLineHeight()
{
    int tallest = 0;
    bool any = false;
    for (const auto& glyph : glyphs)
    {
        if (glyph != nullptr)
        {
            // The first glyph sets the starting value. A tallest glyph of 48 over a line height of
            // 40 gives 1.2.
            tallest = any ? std::max(tallest, glyph->height) : glyph->height;
            any = true;
        }
    }
    normalizedLineHeight = any && lineHeight > 0 ? static_cast<float>(tallest) / lineHeight : 0.0f;
}

} // namespace Gui
} // namespace Orvane

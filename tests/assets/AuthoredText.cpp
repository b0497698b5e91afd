/*
 * Reads the authored XML and text files and turns them into plain lists of strings and numbers for
 * the asset tests. The XML readers share one recursive walk that hands each element to a lambda,
 * which picks out elements by name and copies what it needs into the result. Tips and combos come
 * from a single file each, while level names and targets are gathered by following the level lists
 * to the level files they mention. No state is kept between calls, so each call reads its files
 * again and the order of calls does not matter.
 */
#include "AuthoredText.h"

#include "AssetFiles.h"

#include <cctype>
#include <cstring>
#include <sstream>
#include <tinyxml2.h>

namespace AuthoredText
{

namespace
{

// Goes depth first in document order, so a parent element is visited before its children. The
// starting node itself is never passed to `visit`, which is why a whole document can be handed in.
template <typename Visit> void Walk(const tinyxml2::XMLNode* node, const Visit& visit)
{
    for (const tinyxml2::XMLNode* n = node->FirstChild(); n != nullptr; n = n->NextSibling())
    {
        if (const tinyxml2::XMLElement* e = n->ToElement())
        {
            visit(e);
        }
        Walk(n, visit);
    }
}

// Calls `visit` for every element of the authored XML file `file`; for none when it does not
// parse.
template <typename Visit> void WalkAuthoredXml(const char* file, const Visit& visit)
{
    std::string text = AssetFiles::Read(AssetFiles::Authored(file));
    tinyxml2::XMLDocument doc;
    // The document lives only for this call, and the strings that tinyxml2 hands out belong to it,
    // so a visitor must copy what it wants to keep.
    if (doc.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS)
    {
        Walk(&doc, visit);
    }
}

std::string Attribute(const tinyxml2::XMLElement* e, const char* name)
{
    const char* v = e->Attribute(name);
    // Building a std::string from a null pointer is undefined, so an absent attribute becomes an
    // empty string. Callers cannot tell it from an attribute that is present but empty.
    return v != nullptr ? v : "";
}

} // namespace

std::string Lower(std::string text)
{
    for (char& c : text)
    {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which bytes above 127 would be where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::vector<TipEntry> Tips()
{
    std::vector<TipEntry> tips;
    WalkAuthoredXml("Tips.xml",
                    [&](const tinyxml2::XMLElement* e)
                    {
                        if (std::strcmp(e->Name(), "Tip") != 0)
                        {
                            return;
                        }
                        TipEntry t;
                        t.name = Attribute(e, "name");
                        t.title = Attribute(e, "title");
                        t.image = Attribute(e, "image");
                        // On a missing or non-numeric attribute, QueryIntAttribute leaves the
                        // member alone, so the defaults of TipEntry remain: level 0 and chapter 1.
                        e->QueryIntAttribute("levelToUnlock", &t.levelToUnlock);
                        e->QueryIntAttribute("chapter", &t.chapter);
                        tips.push_back(t);
                    });
    return tips;
}

Combos ReadCombos()
{
    Combos combos;
    WalkAuthoredXml("ComboDefinitions.xml",
                    [&](const tinyxml2::XMLElement* e)
                    {
                        // The comparison covers the whole name, so "Combos" with the fallback
                        // names and "Combo" with one entry are kept apart, although one is the
                        // start of the other.
                        if (std::strcmp(e->Name(), "Combos") == 0)
                        {
                            combos.defaultName = Attribute(e, "default");
                            combos.twoOfAKind = Attribute(e, "twoOfAKind");
                            combos.threeOfAKind = Attribute(e, "threeOfAKind");
                        }
                        else if (std::strcmp(e->Name(), "Combo") == 0)
                        {
                            combos.combos.push_back({Attribute(e, "first"), Attribute(e, "second"),
                                                     Attribute(e, "third"), Attribute(e, "name")});
                        }
                    });
    return combos;
}

std::vector<std::string> CreditLines()
{
    std::vector<std::string> lines;
    std::stringstream s(AssetFiles::Read(AssetFiles::Authored("Credits.txt")));
    std::string line;
    // Empty lines are kept, but a final line feed adds no extra line: "a\n\nb\n" gives "a", "" and
    // "b".
    while (std::getline(s, line, '\n'))
    {
        lines.push_back(line);
    }
    return lines;
}

namespace
{

// Calls `visit` for every attribute of the settings element of every listed level file.
template <typename Visit> void WalkLevelSettings(const Visit& visit)
{
    for (const char* list : {"Levels_Playroom.txt", "Levels_Livingroom.txt", "Levels_Kitchen.txt"})
    {
        std::stringstream s(AssetFiles::Read(AssetFiles::Authored(list)));
        std::string entry;
        while (std::getline(s, entry, '\n'))
        {
            // std::getline removes only the line feed. In a list with CR LF endings the carriage
            // return would otherwise become part of the file name.
            if (!entry.empty() && entry.back() == '\r')
            {
                entry.pop_back();
            }
            if (entry.empty())
            {
                continue;
            }
            std::string text = AssetFiles::Read(AssetFiles::Authored(entry));
            // An empty read counts as not found here. The entry is first tried as it stands and
            // then below levels/; if both reads are empty it is skipped without an error.
            if (text.empty())
            {
                text = AssetFiles::Read(AssetFiles::Authored("levels/" + entry));
            }
            if (text.empty())
            {
                continue;
            }
            tinyxml2::XMLDocument doc;
            doc.Parse(text.data(), text.size());
            Walk(&doc,
                 [&](const tinyxml2::XMLElement* e)
                 {
                     if (std::strncmp(e->Name(), "Level", 5) != 0)
                     {
                         return;
                     }
                     for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a != nullptr;
                          a = a->Next())
                     {
                         visit(a);
                     }
                 });
        }
    }
}

} // namespace

std::vector<std::string> LevelNames()
{
    std::vector<std::string> names;
    WalkLevelSettings(
        [&](const tinyxml2::XMLAttribute* a)
        {
            // Only the first four characters are compared, so an attribute whose name merely
            // begins with "name" is taken too.
            if (std::strncmp(a->Name(), "name", 4) == 0)
            {
                names.push_back(a->Value());
            }
        });
    return names;
}

std::vector<int> LevelTargets()
{
    std::vector<int> targets;
    WalkLevelSettings(
        [&](const tinyxml2::XMLAttribute* a)
        {
            if (std::strncmp(a->Name(), "pointsFor", 9) == 0)
            {
                // IntValue gives 0 for text that is not a number, so such a target still adds an
                // entry to the list.
                targets.push_back(a->IntValue());
            }
        });
    return targets;
}

} // namespace AuthoredText

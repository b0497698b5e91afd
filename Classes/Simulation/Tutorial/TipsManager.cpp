/*
 * Holds the tips in one vector, with current as a position in it. Loading parses the XML, walks
 * its tree to append tips and sorts the whole list. Unlock then marks the tips that the played
 * level allows and picks the current one, which relies on that sorted order. SetTip, GetNext and
 * GetPrevious move the same current position that GetCurrent reads.
 */
#include "Simulation/Tutorial/TipsManager.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace Orvane
{

namespace
{

std::string Attribute(const tinyxml2::XMLElement* element, const char* name)
{
    // A missing attribute comes back as null, from which a std::string must not be built.
    const char* value = element->Attribute(name);
    return value != nullptr ? value : "";
}

// The attribute read as a C integer ("%i": decimal, 0x hex, leading-zero octal); the default
// when it is absent or does not scan.
int IntAttribute(const tinyxml2::XMLElement* element, const char* name, int defaultValue)
{
    const char* value = element->Attribute(name);
    int number = 0;
    // Text after the number is ignored, so "12abc" gives 12.
    if (value != nullptr && std::sscanf(value, "%i", &number) == 1)
    {
        return number;
    }
    return defaultValue;
}

std::string LowerCase(std::string text)
{
    for (char& c : text)
    {
        // The cast matters for bytes above 127: a negative char passed to tolower is undefined
        // behaviour.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

bool TipsManager::SortObject::operator()(const TipInfo& a, const TipInfo& b) const
{
    if (a.chapter != b.chapter)
    {
        return a.chapter < b.chapter;
    }
    return a.levelToUnlock < b.levelToUnlock;
}

TipsManager::TipsManager()
{
    Reset();
}

TipsManager* TipsManager::Instance()
{
    static TipsManager* instance = new TipsManager();
    return instance;
}

void TipsManager::LoadXml(const std::string& fileName)
{
    const std::vector<unsigned char> bytes =
        engine::Files::ReadAsset(fileName, engine::Files::DataFileLimit);
    if (!bytes.empty())
    {
        tinyxml2::XMLDocument document;
        const tinyxml2::XMLError result =
            document.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (result == tinyxml2::XML_SUCCESS)
        {
            // AddTip copies the texts into strings, so the tips outlive this local document.
            loadXml(&document);
        }
        else
        {
            engine::Log::Print(engine::Log::Error, "ZEP LOG: ", "%s could not be read: %s",
                               fileName.c_str(), document.ErrorStr());
        }
    }
    // Earlier tips are kept and sorted along with the new ones, so loading a second file extends
    // the list.
    std::stable_sort(tips.begin(), tips.end(), SortObject());
}

void TipsManager::loadXml(const tinyxml2::XMLNode* node)
{
    if (node == nullptr)
    {
        return;
    }
    const tinyxml2::XMLElement* element = node->ToElement();
    if (element != nullptr && std::string(element->Name()) == "Tip")
    {
        const std::string name = Attribute(element, "name");
        // The warning does not reject the tip. It is still added and can be paged to, but SetTip
        // lower-cases its request and so never matches it.
        if (name != LowerCase(name))
        {
            engine::Log::Print(engine::Log::Warn, "ZEP LOG: ",
                               "tip %s has capital letters in its name and cannot be asked for",
                               name.c_str());
        }
        AddTip(name, Attribute(element, "title"), Attribute(element, "image"),
               IntAttribute(element, "levelToUnlock", 0), IntAttribute(element, "chapter", 1));
    }
    // The children are visited for every kind of node, since the document itself is not an element
    // and tips may be nested.
    for (const tinyxml2::XMLNode* child = node->FirstChild(); child != nullptr;
         child = child->NextSibling())
    {
        loadXml(child);
    }
}

void TipsManager::AddTip(const std::string& name, const std::string& title,
                         const std::string& image, int levelToUnlock, int chapter)
{
    TipInfo tip;
    tip.name = name;
    tip.title = title;
    tip.image = image;
    tip.levelToUnlock = levelToUnlock;
    tip.chapter = chapter;
    tips.push_back(tip);
}

void TipsManager::Reset()
{
    current = 0;
    for (TipInfo& tip : tips)
    {
        tip.unlocked = false;
    }
}

void TipsManager::Unlock(int levelNumber, LevelChapter::ChapterName chapter)
{
    // Chapter names count from 0 and tips count chapters from 1. Playing level 3 of chapter 2
    // unlocks all of chapter 1, the chapter 2 tips with levelToUnlock up to 3, and nothing of
    // chapter 3.
    const int playing = static_cast<int>(chapter) + 1;
    for (size_t i = 0; i < tips.size(); ++i)
    {
        TipInfo& tip = tips[i];
        tip.unlocked =
            tip.chapter == playing ? levelNumber >= tip.levelToUnlock : playing > tip.chapter;
        tip.index = static_cast<int>(i);
    }
    // In sorted order the unlocked tips come first. With five of them current becomes 4, the
    // newest one; with none it stays at 0 rather than -1.
    int leading = 0;
    while (leading < static_cast<int>(tips.size()) && tips[static_cast<size_t>(leading)].unlocked)
    {
        ++leading;
    }
    current = std::max(leading - 1, 0);
}

void TipsManager::SetTip(const std::string& name)
{
    const std::string wanted = LowerCase(name);
    for (size_t i = 0; i < tips.size(); ++i)
    {
        if (tips[i].name == wanted)
        {
            current = static_cast<int>(i);
            return;
        }
    }
}

TipInfo TipsManager::GetCurrent()
{
    if (tips.empty())
    {
        return emptyTip;
    }
    // An empty list has returned already, so the upper bound is at least 0, as clamp requires.
    current = std::clamp(current, 0, static_cast<int>(tips.size()) - 1);
    return tips[static_cast<size_t>(current)];
}

TipInfo TipsManager::GetNext()
{
    return Step(1);
}

TipInfo TipsManager::GetPrevious()
{
    return Step(-1);
}

TipInfo TipsManager::Step(int step)
{
    const bool anyUnlocked =
        std::any_of(tips.begin(), tips.end(), [](const TipInfo& tip) { return tip.unlocked; });
    // Without this check the loop below would never end, as it stops only at an unlocked tip.
    if (!anyUnlocked)
    {
        return emptyTip;
    }
    const int count = static_cast<int>(tips.size());
    do
    {
        // Adding count keeps the result from going negative: with 4 tips, stepping back from 0
        // gives -1, then 3. A single unlocked tip is reached again after a full round.
        current = ((current + step) % count + count) % count;
    } while (!tips[static_cast<size_t>(current)].unlocked);
    return tips[static_cast<size_t>(current)];
}

} // namespace Orvane

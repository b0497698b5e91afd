/*
 * Names a set of three toys by searching a table of combinations filled from XML, and falls back
 * to counting distinct types when nothing in the table fits. Loading reads the asset, parses it
 * and hands the document to a recursive walk, which stores the fallback names and passes each
 * combination to AddCombo. Names are lowered on the way in because the lookup compares them
 * exactly with the lower-case names of ToyName. Table order matters since it settles ties, and
 * entries are appended in the order they are read.
 */
#include "Simulation/Rules/ComboManager.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <tinyxml2.h>

namespace Orvane
{

namespace
{

const char* const logTag = "ZEP LOG: ";

std::string LowerCase(std::string text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The attribute's text, empty when the element does not carry it.
std::string Attribute(const tinyxml2::XMLElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value != nullptr ? value : "";
}

} // namespace

ComboManager* ComboManager::Instance()
{
    // Initialised once, on the first call, and never deleted, so the pointer stays valid even
    // while other statics are destroyed at exit.
    static ComboManager* instance = new ComboManager();
    return instance;
}

void ComboManager::LoadXml(const std::string& fileName)
{
    const std::vector<unsigned char> bytes =
        engine::Files::ReadAsset(fileName, engine::Files::DataFileLimit);
    if (bytes.empty())
    {
        engine::Log::Print(engine::Log::Warn, logTag, "%s is missing or empty: no combos",
                           fileName.c_str());
        return;
    }
    tinyxml2::XMLDocument document;
    // The length is passed because the byte vector need not end in a zero.
    if (document.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) !=
        tinyxml2::XML_SUCCESS)
    {
        engine::Log::Print(engine::Log::Error, logTag, "%s could not be parsed: %s",
                           fileName.c_str(), document.ErrorStr());
    }
    loadXml(&document);
}

void ComboManager::loadXml(const tinyxml2::XMLNode* node)
{
    if (node == nullptr)
    {
        return;
    }
    // ToElement gives null for the document itself, text and comments, so those are only walked
    // through for their children.
    if (const tinyxml2::XMLElement* element = node->ToElement())
    {
        const std::string name = element->Name();
        if (name == "Combos")
        {
            // An absent attribute leaves the name as it was, so a later element or file overrides
            // just the names it carries.
            if (const char* text = element->Attribute("default"))
            {
                defaultName = text;
            }
            if (const char* text = element->Attribute("twoOfAKind"))
            {
                twoOfAKindName = text;
            }
            if (const char* text = element->Attribute("threeOfAKind"))
            {
                threeOfAKindName = text;
            }
        }
        else if (name == "Combo")
        {
            AddCombo(Attribute(element, "first"), Attribute(element, "second"),
                     Attribute(element, "third"), Attribute(element, "name"));
        }
    }
    for (const tinyxml2::XMLNode* child = node->FirstChild(); child != nullptr;
         child = child->NextSibling())
    {
        loadXml(child);
    }
}

void ComboManager::AddCombo(const std::string& first, const std::string& second,
                            const std::string& third, const std::string& name)
{
    ComboInfo combo;
    combo.first = LowerCase(first);
    combo.second = LowerCase(second);
    combo.third = LowerCase(third);
    combo.name = name;
    combos.push_back(combo);
}

std::string ComboManager::GetComboName(ORVToyType a, ORVToyType b, ORVToyType c,
                                       int* multiplier) const
{
    const std::string candidates[3] = {ToyName(a), ToyName(b), ToyName(c)};

    const ComboInfo* best = nullptr;
    // Starts below zero so that a combination with three empty names, which matches with a count
    // of 0, can still be chosen.
    int bestMatches = -1;
    for (const ComboInfo& combo : combos)
    {
        // Marks the toys already claimed by this combination, so a name listed twice needs two
        // toys: "ball", "ball" and an empty name fail on ball, car, doll but match ball, car, ball
        // with a count of 2.
        bool taken[3] = {false, false, false};
        int matches = 0;
        bool failed = false;
        for (const std::string* entry : {&combo.first, &combo.second, &combo.third})
        {
            if (entry->empty())
            {
                continue;
            }
            int found = -1;
            for (int i = 0; i < 3 && found < 0; ++i)
            {
                if (!taken[i] && candidates[i] == *entry)
                {
                    found = i;
                }
            }
            if (found < 0)
            {
                failed = true;
                break;
            }
            taken[found] = true;
            ++matches;
        }
        if (!failed && matches > bestMatches)
        {
            best = &combo;
            bestMatches = matches;
        }
    }

    int result = 0;
    std::string name;
    if (best != nullptr)
    {
        result = bestMatches;
        name = best->name;
    }
    else
    {
        // Types are counted by value, so ball, ball, duck has 2 distinct types and gives 4 - 2 =
        // 2.
        const int distinct = static_cast<int>(std::set<int>{a, b, c}.size());
        result = 4 - distinct;
        name = distinct == 1 ? threeOfAKindName : distinct == 2 ? twoOfAKindName : defaultName;
    }
    if (multiplier != nullptr)
    {
        *multiplier = result;
    }
    return name;
}

std::string ComboManager::ToyName(ORVToyType type)
{
    // The order must follow the values of ORVToyType from ToyBall to ToyTeddy, as the type is used
    // directly as the index.
    static const char* const names[] = {"ball", "car", "doll", "duck", "horse", "sheep", "teddy"};
    return type >= ToyBall && type <= ToyTeddy ? names[type] : "";
}

} // namespace Orvane

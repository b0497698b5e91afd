#pragma once

#include "Simulation/Objects/Toy.h"

#include <string>
#include <vector>

namespace tinyxml2
{
class XMLNode;
}

namespace Orvane
{

// One named combination of toys: up to three toy names in lower case (an empty one sets no
// condition) and the name shown for it.
struct ComboInfo
{
    std::string first;
    std::string second;
    std::string third;
    std::string name;
};

// The table of named toy combinations read from "ComboDefinitions.xml", and the names for three
// of a kind, two of a kind and three different toys. It names the three toys of a cash-out.
// The process-wide instance is loaded once at launch and not changed afterwards.
class ComboManager
{
public:
    // An empty table; the game uses the process-wide one.
    ComboManager() = default;
    // The singleton, created on first use and kept for the process.
    static ComboManager* Instance();

    ComboManager(const ComboManager&) = delete;
    ComboManager& operator=(const ComboManager&) = delete;

    // Adds the definitions of an asset file to those already loaded. A missing or empty file
    // adds nothing and is logged; a file that does not parse is logged and gives what the
    // parser kept.
    void LoadXml(const std::string& fileName);
    // Walks the node and everything below it in document order: every "Combos" element sets the
    // display names it carries, every "Combo" element adds one combination.
    void loadXml(const tinyxml2::XMLNode* node);

    // Appends a combination; the toy names are compared without regard to case.
    void AddCombo(const std::string& first, const std::string& second, const std::string& third,
                  const std::string& name);

    // The name for three toys. A combination matches when each of its toy names takes a toy of
    // its own; the one with the most names taken wins, the earlier one on a tie, and its count
    // goes to the multiplier. Without a match the name and multiplier follow the distinct toy
    // types: 3 for three of a kind, 2 for two of a kind, 1 for three different. A type outside
    // the named toys matches no combination. multiplier may be null.
    std::string GetComboName(ORVToyType a, ORVToyType b, ORVToyType c, int* multiplier) const;

    const std::vector<ComboInfo>& GetCombos() const { return combos; }
    const std::string& GetDefaultName() const { return defaultName; }
    const std::string& GetTwoOfAKindName() const { return twoOfAKindName; }
    const std::string& GetThreeOfAKindName() const { return threeOfAKindName; }

    // The name of a toy type as combinations and level files write it; empty for a type
    // outside 0 to 6.
    static std::string ToyName(ORVToyType type);

private:
    std::vector<ComboInfo> combos;
    std::string defaultName;
    std::string twoOfAKindName;
    std::string threeOfAKindName;
};

} // namespace Orvane

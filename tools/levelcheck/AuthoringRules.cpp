/*
 * Checks a level in two ways: by reading its XML text, and by letting the fish drop in a running
 * simulation. Each check returns a list of readable faults, and an empty list means that it found
 * none. CheckFile walks the document twice, first to check the settings and gather the static
 * blocks, then to test every placed object against the tables and limits below. CheckReaderLog
 * turns the level reader's warnings into faults. CheckStart uses a LevelPlayer and advances its
 * simulation, so the player is no longer in its starting state afterwards.
 */
#include "AuthoringRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <tinyxml2.h>

#include "LevelPlayer.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/LevelCeiling.h"

namespace LevelCheck
{

namespace
{

// Level files give positions and sizes in pixels, while the simulation works in units. The limits
// compared with file values are therefore multiplied by this: the smallest bowl width is (3.2 *
// 1.3 + 0.09) * 2 * 15 = 127.5 px.
const float PixelsPerUnit = 15.0f;
// The fish swims only in a bowl whose half width exceeds 3.2 fish radii by 0.09 units.
const float MinBowlWidth = (3.2f * 1.3f + 0.09f) * 2.0f * PixelsPerUnit;
const float BowlAspect = 538.0f / 333.0f;
// The kitchen wallpaper's decor strip starts 17 units up.
const float KitchenDecorBottom = 17.0f * PixelsPerUnit;
// The tutorial hand drops the fish from above its start: this much room must stay clear.
const float DropClearance = 6.0f;

// The order matters, since CheckFile compares the index: 1 and 5 show only without a shape, 2 to 4
// are breakable, 6 and above must be static, and 9 and 10 are kitchen furniture. Inserting a name
// in the middle would shift these rules to other materials.
const char* const Materials[] = {"unknown", "glass",     "paper", "stone",  "wood",  "grass",
                                 "table",   "table leg", "earth", "earth2", "earth3"};
const char* const Shapes[] = {"unknownshape", "20x20", "20x40", "20x80",
                              "20x160",       "40x40", "40x80"};
// Width divided by height for the entry of Shapes at the same index, so the two tables must stay
// in step: "20x80" gives 0.25. The 0 at the front is not used as a divisor, because CheckFile
// handles index 0 first.
const float ShapeAspects[] = {0.0f, 1.0f, 0.5f, 0.25f, 0.125f, 1.0f, 0.5f};
const char* const Toys[] = {"ball", "car", "doll", "duck", "horse", "sheep", "teddy"};
// CheckFile refers to "tail power" by its index, 4.
const char* const PickUps[] = {"fire power", "pin power", "dynamite power", "ice power",
                               "tail power"};
const char* const Items[] = {"hook", "firecracker"};

// Returns the index of an exact, case-sensitive match, or -1 for an unknown name or a null value.
// Callers can therefore pass a missing attribute straight in.
template <size_t N> int Find(const char* const (&table)[N], const char* value)
{
    for (size_t i = 0; i < N; ++i)
    {
        if (value != nullptr && std::strcmp(table[i], value) == 0)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

struct Pair
{
    bool given = false;
    float x = 0.0f;
    float y = 0.0f;
};

Pair ReadPair(const tinyxml2::XMLElement* element, const char* name)
{
    Pair pair;
    const char* text = element->Attribute(name);
    // Both numbers must be read for the pair to count. "120,45" sets `given`; "120" alone fills x
    // but leaves `given` false, so test the flag before using the values.
    if (text != nullptr && std::sscanf(text, "%f,%f", &pair.x, &pair.y) == 2)
    {
        pair.given = true;
    }
    return pair;
}

std::string Where(const tinyxml2::XMLElement* element)
{
    const char* position = element->Attribute("position");
    return std::string(element->Name()) + " at " + (position != nullptr ? position : "?") +
           " (line " + std::to_string(element->GetLineNum()) + ")";
}

// Collects the elements depth first in document order, a parent before its children. The pointers
// belong to the document and are valid only while it lives.
void Walk(const tinyxml2::XMLNode* node, std::vector<const tinyxml2::XMLElement*>& elements)
{
    for (const tinyxml2::XMLNode* child = node->FirstChild(); child != nullptr;
         child = child->NextSibling())
    {
        if (const tinyxml2::XMLElement* element = child->ToElement())
        {
            elements.push_back(element);
        }
        Walk(child, elements);
    }
}

bool IsInteger(const char* text)
{
    if (text == nullptr || *text == '\0')
    {
        // An empty string has to be rejected first: strtol would stop at its terminator, which the
        // test below takes for success. "3" passes, while "3.5" stops at the point and fails.
        return false;
    }
    char* end = nullptr;
    std::strtol(text, &end, 10);
    return *end == '\0';
}

void CheckSettings(const tinyxml2::XMLElement* element, std::vector<std::string>& faults)
{
    const char* name = element->Attribute("name");
    if (name == nullptr || *name == '\0')
    {
        faults.push_back("the level has no name");
    }
    int shots = 0;
    // A missing or unreadable attribute is treated like a value below 1.
    if (element->QueryIntAttribute("shots", &shots) != tinyxml2::XML_SUCCESS || shots < 1)
    {
        faults.push_back("the level gives no shots (the game would hand out 100)");
    }
    int two = 0;
    int three = 0;
    const bool hasTwo =
        element->QueryIntAttribute("pointsFor2Stars", &two) == tinyxml2::XML_SUCCESS;
    const bool hasThree =
        element->QueryIntAttribute("pointsFor3Stars", &three) == tinyxml2::XML_SUCCESS;
    // Both thresholds must be present, positive and strictly rising: 2000 and 3000 pass, 2000 and
    // 2000 do not.
    if (!hasTwo || !hasThree || two <= 0 || three <= two)
    {
        faults.push_back("the star thresholds are not set (0 < pointsFor2Stars < pointsFor3Stars)");
    }
    if (!ReadPair(element, "startPosition").given)
    {
        faults.push_back("the level gives no start position");
    }
}

} // namespace

std::vector<std::string> AuthoringRules::CheckFile(const std::string& text,
                                                   Orvane::LevelChapter::ChapterName chapter)
{
    std::vector<std::string> faults;
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
    {
        faults.push_back(std::string("the file does not parse: ") + document.ErrorStr());
        // Without a parsed document there is nothing more to test, so this is the only fault
        // reported.
        return faults;
    }
    std::vector<const tinyxml2::XMLElement*> elements;
    Walk(&document, elements);

    int settings = 0;
    std::vector<const tinyxml2::XMLElement*> floors;
    for (const tinyxml2::XMLElement* element : elements)
    {
        // Only the first five letters are compared, so any element whose name begins with "Level"
        // counts as settings and is checked.
        if (std::strncmp(element->Name(), "Level", 5) == 0)
        {
            ++settings;
            CheckSettings(element, faults);
        }
        else if (std::strcmp(element->Name(), "Block") == 0 && element->BoolAttribute("static"))
        {
            // Gathered before the objects are tested, because furniture may come earlier in the
            // file than the floor it stands on.
            floors.push_back(element);
        }
    }
    if (settings != 1)
    {
        faults.push_back("the file holds " + std::to_string(settings) +
                         " elements whose names begin with \"Level\" (exactly one is read right)");
    }

    for (const tinyxml2::XMLElement* element : elements)
    {
        const std::string kind = element->Name();
        if (kind != "Block" && kind != "Toy" && kind != "FishBowl" && kind != "Powerup" &&
            kind != "Item")
        {
            continue;
        }
        const Pair position = ReadPair(element, "position");
        const Pair size = ReadPair(element, "size");
        if (!position.given || !size.given)
        {
            faults.push_back(Where(element) + ": position and size must both be given as x,y");
            continue;
        }
        // Reported without skipping the rest, since the later checks still make sense for a
        // misplaced object. A size that is not positive does end the checks, as size.y is a
        // divisor below.
        if (position.x < 0.0f || position.y < 0.0f)
        {
            faults.push_back(Where(element) +
                             ": its centre lies below y = 0 or left of x = 0 (it would be killed "
                             "or stand outside the room)");
        }
        if (size.x <= 0.0f || size.y <= 0.0f)
        {
            faults.push_back(Where(element) + ": its size must be positive");
            continue;
        }
        const char* type = element->Attribute("type");
        if (kind == "FishBowl")
        {
            if (size.x < MinBowlWidth)
            {
                faults.push_back(Where(element) + ": the bowl is narrower than the fish's swim");
            }
            // Compares the ratio with the wanted one, about 1.616, and allows 3 percent either
            // way. A bowl of 150 x 93 has 1.613 and passes; 200 x 130 has 1.538, almost 5 percent
            // off, and fails.
            if (std::fabs(size.x / size.y / BowlAspect - 1.0f) > 0.03f)
            {
                faults.push_back(Where(element) + ": the bowl does not keep the 538:333 shape");
            }
        }
        else if (kind == "Toy" && Find(Toys, type) < 0)
        {
            faults.push_back(Where(element) + ": unknown toy type");
        }
        else if (kind == "Item" && Find(Items, type) < 0)
        {
            faults.push_back(Where(element) + ": unknown item type");
        }
        else if (kind == "Powerup")
        {
            const int pickUp = Find(PickUps, type);
            if (pickUp < 0)
            {
                faults.push_back(Where(element) + ": unknown pick-up type");
            }
            // IsInteger comes first and rejects a missing value, so atoi is not reached with a
            // null pointer.
            if (pickUp == 4 && (!IsInteger(element->Attribute("value")) ||
                                std::atoi(element->Attribute("value")) < 1))
            {
                faults.push_back(Where(element) + ": a tail pick-up needs a whole number of tails");
            }
        }
        else if (kind == "Block")
        {
            const int material = Find(Materials, type);
            const char* shapeName = element->Attribute("shape");
            // A missing shape counts as index 0, no shape, which some materials require. A name
            // that is given but not in the table yields -1 and is a fault.
            const int shape = shapeName == nullptr ? 0 : Find(Shapes, shapeName);
            const bool isStatic = element->BoolAttribute("static");
            // Covers both -1 for a name not in the table and 0 for the literal "unknown".
            if (material <= 0)
            {
                faults.push_back(Where(element) + ": unknown block material");
                continue;
            }
            if (shape < 0)
            {
                faults.push_back(Where(element) + ": unknown block shape");
                continue;
            }
            if ((material == 1 || material == 5) && shape != 0)
            {
                faults.push_back(Where(element) + ": glass and grass show only without a shape");
            }
            if (material >= 2 && material <= 4)
            {
                if (shape == 0)
                {
                    // The ratio may differ from that of the shape by a fifth. For "20x40", with
                    // 0.5, a block of 30 x 60 fits, while 40 x 60 has 0.67 and does not.
                    faults.push_back(Where(element) + ": a breakable block needs a shape");
                }
                else if (std::fabs(size.x / size.y / ShapeAspects[shape] - 1.0f) > 0.2f)
                {
                    faults.push_back(Where(element) + ": its size does not fit its shape " +
                                     Shapes[shape]);
                }
            }
            if (material >= 6 && !isStatic)
            {
                faults.push_back(Where(element) + ": room furniture and floors must be static");
            }
            if (material == 9 || material == 10)
            {
                if (chapter != Orvane::LevelChapter::Kitchen)
                {
                    faults.push_back(Where(element) + ": kitchen furniture outside the kitchen");
                }
                // y grows upwards, so this is the top edge. The limit is 17 * 15 + 0.5 = 255.5 px,
                // where the half pixel allows for rounding.
                if (position.y + size.y * 0.5f > KitchenDecorBottom + 0.5f)
                {
                    faults.push_back(Where(element) +
                                     ": the furniture reaches into the wallpaper's decor strip");
                }
                const float bottom = position.y - size.y * 0.5f;
                bool standing = false;
                for (const tinyxml2::XMLElement* floor : floors)
                {
                    const Pair floorPosition = ReadPair(floor, "position");
                    const Pair floorSize = ReadPair(floor, "size");
                    const char* floorType = floor->Attribute("type");
                    // One static "earth" block whose top edge is less than 3 px from the
                    // furniture's bottom is enough. A floor centred at y = 20 with height 40 has
                    // its top at 40, which suits furniture centred at 90 with height 100.
                    standing = standing ||
                               (floorType != nullptr && std::strcmp(floorType, "earth") == 0 &&
                                std::fabs(floorPosition.y + floorSize.y * 0.5f - bottom) < 3.0f);
                }
                if (!standing)
                {
                    faults.push_back(Where(element) +
                                     ": the furniture does not stand on the floor");
                }
            }
        }
    }
    return faults;
}

std::vector<std::string> AuthoringRules::CheckReaderLog(const std::vector<std::string>& warnings)
{
    std::vector<std::string> faults;
    for (const std::string& warning : warnings)
    {
        faults.push_back("the level reader says: " + warning);
    }
    return faults;
}

// The rays have to be cast before Settle, while the level is still as it was loaded. Settle runs
// the simulation and may move the fish and other objects.
std::vector<std::string> AuthoringRules::CheckStart(LevelPlayer& player)
{
    std::vector<std::string> faults;
    const b2Vec2 start = player.GetLevel()->GetStartPosition();

    // The hand drops the fish from above: nothing but the ceiling may stand in the way.
    struct Clear : public b2RayCastCallback
    {
        const Orvane::Logic::SimulationObject* fish = nullptr;
        const Orvane::Logic::SimulationObject* ceiling = nullptr;
        bool hit = false;
        float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override
        {
            const auto* object = Orvane::Logic::SimulationObject::FromFixture(fixture);
            if (object == fish || object == ceiling || fixture->IsSensor())
            {
                // Box2D takes -1 as "ignore this fixture and go on" and 0 as "end the ray". The
                // fish, the ceiling and sensors are passed over, and the first other fixture
                // settles the question.
                return -1.0f;
            }
            hit = true;
            return 0.0f;
        }
    } clear;
    clear.fish = &player.GetFish();
    clear.ceiling = player.GetLevel()->GetCeiling();
    // Three parallel rays, one unit apart, cover some width around the start. They share one
    // callback, so `hit` stays set once any of them meets something.
    for (float dx : {-1.0f, 0.0f, 1.0f})
    {
        player.GetSimulation().GetWorld()->RayCast(&clear, start + b2Vec2(dx, 0.0f),
                                                   start + b2Vec2(dx, DropClearance));
    }
    if (clear.hit)
    {
        faults.push_back("something stands within " + std::to_string(int(DropClearance)) +
                         " units above the start, in the way of the fish's drop");
    }

    if (!player.Settle(6.0f) || !player.GetFish().IsLyingStill())
    {
        faults.push_back("the fish does not come to rest at its start");
        // A fish that is still moving has no resting place to compare, so the position check is
        // left out.
        return faults;
    }
    const b2Vec2 rest = player.GetFish().GetPosition();
    // The fish may end up to 1 unit to either side, 0.5 above or 3 below its start, which is 15,
    // 7.5 and 45 px. The room below is larger because it falls until something holds it.
    if (std::fabs(rest.x - start.x) > 1.0f || rest.y > start.y + 0.5f || rest.y < start.y - 3.0f)
    {
        char text[160];
        // Converted to pixels so that the numbers can be compared directly with those in the level
        // file.
        std::snprintf(text, sizeof(text),
                      "the fish comes to rest at (%.0f, %.0f) px, not at its start (%.0f, %.0f) px",
                      rest.x * PixelsPerUnit, rest.y * PixelsPerUnit, start.x * PixelsPerUnit,
                      start.y * PixelsPerUnit);
        faults.push_back(text);
    }
    return faults;
}

} // namespace LevelCheck

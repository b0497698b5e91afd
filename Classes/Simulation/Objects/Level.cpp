#include "Simulation/Objects/Level.h"

#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Hook.h"
#include "Simulation/Objects/LevelCeiling.h"
#include "Simulation/Objects/Toy.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

#include <tinyxml2.h>

namespace Orvane
{

namespace
{

const char* const logTag = "ZEP LOG: ";

// Designer pixels to world units: 15 pixels make one unit.
const float pixelsToWorld = 0.06666667f;
// The ceiling is 20 designer pixels high.
const float ceilingHeight = 1.3333334f;

// A letter in lower case as the "C" locale has it, which the game never leaves.
char Lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A name table: the index of the first entry equal to the lower-cased name, else 0. Entries of
// another length are passed over without looking at their letters.
template <size_t N> int LookUp(const std::string_view (&table)[N], std::string_view value)
{
    for (size_t index = 0; index < N; ++index)
    {
        const std::string_view entry = table[index];
        if (entry.size() == value.size() &&
            std::equal(entry.begin(), entry.end(), value.begin(),
                       [](char letter, char written) { return letter == Lowered(written); }))
        {
            return static_cast<int>(index);
        }
    }
    return 0;
}

constexpr std::string_view blockTypeNames[] = {"unknown", "glass",  "paper", "stone",
                                               "wood",    "grass",  "table", "table leg",
                                               "earth",   "earth2", "earth3"};
constexpr std::string_view blockShapeNames[] = {"unknownshape", "20x20", "20x40", "20x80",
                                                "20x160",       "40x40", "40x80"};
constexpr std::string_view toyTypeNames[] = {"ball",  "car",   "doll", "duck",
                                             "horse", "sheep", "teddy"};
constexpr std::string_view pickUpTypeNames[] = {"fire power", "pin power", "dynamite power",
                                                "ice power", "tail power"};
constexpr std::string_view itemTypeNames[] = {"hook", "firecracker"};

// The keywords of the attributes, each matching every attribute name that begins with it.
enum Keyword
{
    KeyName,
    KeyShots,
    KeyPointsFor2Stars,
    KeyPointsFor3Stars,
    KeyStartPosition,
    KeyPosition,
    KeySize,
    KeyRotation,
    KeyType,
    KeyShape,
    KeyStatic,
    KeyValue,
    KeyNone
};

struct KeywordEntry
{
    const char* text;
    size_t length;
    Keyword keyword;
};

const KeywordEntry levelKeywords[] = {{"name", 4, KeyName},
                                      {"shots", 5, KeyShots},
                                      {"pointsFor2Stars", 15, KeyPointsFor2Stars},
                                      {"pointsFor3Stars", 15, KeyPointsFor3Stars},
                                      {"startPosition", 13, KeyStartPosition}};
const KeywordEntry blockKeywords[] = {{"position", 8, KeyPosition}, {"size", 4, KeySize},
                                      {"rotation", 8, KeyRotation}, {"type", 4, KeyType},
                                      {"shape", 5, KeyShape},       {"static", 5, KeyStatic}};
const KeywordEntry toyKeywords[] = {{"position", 8, KeyPosition},
                                    {"size", 4, KeySize},
                                    {"rotation", 8, KeyRotation},
                                    {"static", 5, KeyStatic},
                                    {"type", 4, KeyType}};
const KeywordEntry bowlKeywords[] = {{"position", 8, KeyPosition},
                                     {"size", 4, KeySize},
                                     {"rotation", 8, KeyRotation},
                                     {"static", 5, KeyStatic}};
const KeywordEntry pickUpKeywords[] = {{"position", 8, KeyPosition}, {"size", 4, KeySize},
                                       {"rotation", 8, KeyRotation}, {"static", 5, KeyStatic},
                                       {"type", 4, KeyType},         {"value", 5, KeyValue}};
const KeywordEntry itemKeywords[] = {{"position", 8, KeyPosition},
                                     {"size", 4, KeySize},
                                     {"rotation", 8, KeyRotation},
                                     {"static", 5, KeyStatic},
                                     {"type", 4, KeyType}};

template <size_t N> Keyword Match(const KeywordEntry (&entries)[N], const char* attributeName)
{
    for (const KeywordEntry& entry : entries)
    {
        // The first letters tell most keywords apart without a call.
        if (attributeName[0] == entry.text[0] &&
            std::strncmp(attributeName, entry.text, entry.length) == 0)
        {
            return entry.keyword;
        }
    }
    return KeyNone;
}

// A plain decimal of up to seven digits with at most one point ("1250", "-12.5", ".5"), as level
// files hold them, read without a library call: its digits are at most 2^24 and its power of
// ten at most 10^7, both exact floats, so their one division rounds to nearest as from_chars
// does. False for anything else (more digits, an exponent, a hexadecimal prefix, no digit).
bool ReadPlainDecimal(std::string_view text, float* value)
{
    static constexpr float powersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    at += negative ? 1 : 0;
    std::uint32_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (; at < text.size(); ++at)
    {
        const char c = text[at];
        if (c >= '0' && c <= '9')
        {
            if (++count > 7)
            {
                return false;
            }
            digits = digits * 10 + static_cast<std::uint32_t>(c - '0');
            decimals += point ? 1 : 0;
        }
        else if (c == '.' && !point)
        {
            point = true;
        }
        else
        {
            break;
        }
    }
    if (count == 0 || (at < text.size() && (text[at] == 'e' || text[at] == 'E' || text[at] == 'x' ||
                                            text[at] == 'X' || text[at] == '.')))
    {
        return false;
    }
    const float magnitude = static_cast<float>(digits) / powersOfTen[decimals];
    *value = negative ? -magnitude : magnitude;
    return true;
}

// Reads a float as "%f" does from text that runs to the end of its attribute; the field keeps
// its value when the text holds no number or one that is not finite (which no body could be
// placed or sized by). Plain decimal numbers, which are what level files hold, take the quick
// locale-free readers; all round to nearest, so they agree. Everything else (leading blanks, a
// plus sign, hexadecimal, out of range) is left to strtof.
void ReadFloat(std::string_view text, float* field)
{
    float value = 0.0f;
    if (ReadPlainDecimal(text, &value))
    {
        *field = value;
        return;
    }
    const std::from_chars_result quick =
        std::from_chars(text.data(), text.data() + text.size(), value);
    if (quick.ec == std::errc() && *quick.ptr != 'x' && *quick.ptr != 'X')
    {
        if (std::isfinite(value))
        {
            *field = value;
        }
        return;
    }
    char* end = nullptr;
    value = std::strtof(text.data(), &end);
    if (end != text.data() && std::isfinite(value))
    {
        *field = value;
    }
}

// Reads an integer as "%i" does (decimal, 0x hexadecimal, 0 octal); the field keeps its value
// when the text holds no number or one that does not fit.
void ReadInt(const char* text, int* field)
{
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 0);
    if (end != text && errno == 0 && value >= INT_MIN && value <= INT_MAX)
    {
        *field = static_cast<int>(value);
    }
}

// "x,y": the pieces between commas; the first is x, the second y, a missing or unreadable
// piece gives 0 and further pieces are ignored. No number runs over a comma, so each piece is
// read in place.
b2Vec2 ReadPair(std::string_view text)
{
    b2Vec2 pair(0.0f, 0.0f);
    ReadFloat(text, &pair.x);
    const std::size_t comma = text.find(',');
    if (comma != std::string_view::npos)
    {
        ReadFloat(text.substr(comma + 1), &pair.y);
    }
    return pair;
}

// Adds an attribute as the reader echoes it: "name: value=[value]" on a line of its own (to
// a null echo nothing).
void Echo(std::pmr::string* echo, std::string_view name, std::string_view value)
{
    if (echo == nullptr)
    {
        return; // no echo is kept
    }
    constexpr std::string_view between = ": value=[";
    constexpr std::string_view end = "]\n";
    // One growth of the text, then the pieces copied into place.
    const std::size_t at = echo->size();
    echo->resize(at + name.size() + between.size() + value.size() + end.size());
    char* out = echo->data() + at;
    out = std::copy(name.begin(), name.end(), out);
    out = std::copy(between.begin(), between.end(), out);
    out = std::copy(value.begin(), value.end(), out);
    std::copy(end.begin(), end.end(), out);
}

// The echo to the log, a debug line for each of its lines; nothing while debug lines are off.
void WriteEcho(const std::pmr::string& echo)
{
    if (!engine::Log::IsDebugEnabled())
    {
        return;
    }
    std::size_t start = 0;
    while (start < echo.size())
    {
        const std::size_t end = std::min(echo.find('\n', start), echo.size());
        const std::string line(echo.data() + start, end - start);
        engine::Log::Write(engine::Log::Debug, logTag, line.c_str());
        start = end + 1;
    }
}

bool ReadStatic(std::string_view text)
{
    return text.substr(0, 4) == "true";
}

// What an object element says, lengths in designer pixels until Scale.
struct ObjectValues
{
    b2Vec2 position = b2Vec2(0.0f, 0.0f);
    b2Vec2 size = b2Vec2(0.0f, 0.0f);
    float rotation = 0.0f;
    bool isStatic = false;
    // Texts of the document, which outlives the values.
    std::string_view type;
    std::string_view shape;
    std::string_view value;

    void Scale()
    {
        position *= pixelsToWorld;
        size *= pixelsToWorld;
    }
};

template <size_t N>
ObjectValues ReadObject(const tinyxml2::XMLElement* element, const KeywordEntry (&keywords)[N],
                        std::pmr::string* echo)
{
    ObjectValues values;
    for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next())
    {
        const char* key = attribute->Name();
        const std::string_view text = attribute->Value();
        if (echo != nullptr)
        {
            Echo(echo, key, text);
        }
        switch (Match(keywords, key))
        {
        case KeyPosition:
            values.position = ReadPair(text);
            break;
        case KeySize:
            values.size = ReadPair(text);
            break;
        case KeyRotation:
            ReadFloat(text, &values.rotation);
            break;
        case KeyStatic:
            values.isStatic = ReadStatic(text);
            break;
        case KeyType:
            values.type = text;
            break;
        case KeyShape:
            values.shape = text;
            break;
        case KeyValue:
            values.value = text;
            break;
        default:
            break;
        }
    }
    values.Scale();
    return values;
}

// Objects must lie and reach within this many world units of the origin (a room is a few
// hundred wide): beyond it Box2D's geometry loses the precision its assertions rely on.
const float worldRange = 1.0e5f;

bool WithinWorld(const ObjectValues& values)
{
    return std::fabs(values.position.x) <= worldRange &&
           std::fabs(values.position.y) <= worldRange && std::fabs(values.size.x) <= worldRange &&
           std::fabs(values.size.y) <= worldRange;
}

// A box of this size can carry mass: Box2D refuses (aborts on) a dynamic polygon without area.
bool HasArea(float width, float height)
{
    return width > 0.0f && height > 0.0f && width * height > 4.0f * b2_epsilon;
}

void LogSkipped(const char* element, const ObjectValues& values, const char* reason)
{
    engine::Log::Print(engine::Log::Warn, logTag,
                       "Level skips the %s at (%g, %g) of size (%g, %g): %s", element,
                       values.position.x, values.position.y, values.size.x, values.size.y, reason);
}

const char* const noArea = "a dynamic body of that size has no area";
const char* const outOfRange = "it lies beyond the world's range";

// Why an object is left out, or null when it can be made. needsArea asks for a box of the
// given size that carries mass.
const char* Refusal(const ObjectValues& values, bool needsArea, float width, float height,
                    const char* noAreaReason = noArea)
{
    if (!WithinWorld(values))
    {
        return outOfRange;
    }
    if (needsArea && !HasArea(width, height))
    {
        return noAreaReason;
    }
    return nullptr;
}

const int hookType = 0;
// The width of a hook's rope links.
const float hookLinkWidth = 0.375f;
// The most links the ropes of one level hang in together.
const double mostRopeLinks = 2000.0;

// Where the arenas and echoes of all levels take their memory from: it keeps what a level gave
// back for the next one, as Box2D keeps its blocks, so a new level neither maps fresh memory
// nor faults it in again. Pieces of up to 4 MB (some ten thousand objects) are kept; larger
// ones come and go from the heap. Shared by every level of the process, hence the synchronised
// kind; never destroyed, so a level deleted late at exit still finds it.
std::pmr::memory_resource* LevelMemory()
{
    static auto* const pool =
        new std::pmr::synchronized_pool_resource(std::pmr::pool_options{0, std::size_t{1} << 22});
    return pool;
}

// What an element of the file stands for: any name beginning with "Level" gives the level's
// settings, the object names count whole.
enum class ElementKind
{
    Settings,
    Block,
    Toy,
    Bowl,
    PickUp,
    Item,
    Other
};

// The names begin with different letters, so the first tells which one to compare.
ElementKind KindOf(const char* name)
{
    switch (name[0])
    {
    case 'L':
        return std::strncmp(name, "Level", 5) == 0 ? ElementKind::Settings : ElementKind::Other;
    case 'B':
        return std::strcmp(name, "Block") == 0 ? ElementKind::Block : ElementKind::Other;
    case 'T':
        return std::strcmp(name, "Toy") == 0 ? ElementKind::Toy : ElementKind::Other;
    case 'F':
        return std::strcmp(name, "FishBowl") == 0 ? ElementKind::Bowl : ElementKind::Other;
    case 'P':
        return std::strcmp(name, "Powerup") == 0 ? ElementKind::PickUp : ElementKind::Other;
    case 'I':
        return std::strcmp(name, "Item") == 0 ? ElementKind::Item : ElementKind::Other;
    default:
        return ElementKind::Other;
    }
}

// The most room an object made in the level's arena takes.
const std::size_t largestObject =
    std::max({sizeof(Block), sizeof(Toy), sizeof(FishBowl), sizeof(LevelCeiling)});

// The pre-order successor of node within the document: its first child, else the next
// sibling of the nearest node on the way up that has one.
const tinyxml2::XMLNode* NextNode(const tinyxml2::XMLNode* node)
{
    if (node->FirstChild() != nullptr)
    {
        return node->FirstChild();
    }
    while (node != nullptr && node->NextSibling() == nullptr)
    {
        node = node->Parent();
    }
    return node != nullptr ? node->NextSibling() : nullptr;
}

} // namespace

// The level file read and parsed, and how many blocks, toys and bowls it names: the level's
// arena and lists are made to that measure before the first object.
struct Level::Source
{
    std::string path;
    // Null when the file could not be read.
    std::unique_ptr<tinyxml2::XMLDocument> document;
    bool parsed = false;
    // With the log's debug lines on, the path and then every attribute read go to the log, a
    // debug line each.
    std::pmr::string echo{LevelMemory()};
    std::size_t blocks = 0;
    std::size_t toys = 0;
    std::size_t bowls = 0;
};

Level::Source Level::Read(const std::string& fileName)
{
    Source source;
    source.path = engine::Files::FullPath(fileName);
    source.echo.append(source.path).push_back('\n');
    engine::Log::Print(engine::Log::Debug, logTag, "Starting loading of Level xml file: %s",
                       source.path.c_str());

    const std::vector<unsigned char> bytes =
        engine::Files::Read(source.path, engine::Files::DataFileLimit);
    if (bytes.empty())
    {
        WriteEcho(source.echo);
        engine::Log::Print(engine::Log::Debug, logTag, "Level FAILED TO LOAD : %s",
                           source.path.c_str());
        return source;
    }

    engine::Log::Print(engine::Log::Debug, logTag, "Level exists, trying to parse : %s",
                       source.path.c_str());
    source.document = std::make_unique<tinyxml2::XMLDocument>();
    source.document->Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    source.parsed = !source.document->Error();
    if (source.parsed)
    {
        engine::Log::Print(engine::Log::Debug, logTag, "Level was succesfully parsed : %s",
                           source.path.c_str());
    }
    else
    {
        engine::Log::Print(engine::Log::Error, logTag, "Level could not be parsed : %s (%s)",
                           source.path.c_str(), source.document->ErrorStr());
    }

    for (const tinyxml2::XMLNode* node = source.document->FirstChild(); node != nullptr;
         node = NextNode(node))
    {
        if (const tinyxml2::XMLElement* element = node->ToElement())
        {
            // The elements whose objects the level makes in its arena.
            const ElementKind kind = KindOf(element->Name());
            source.blocks += kind == ElementKind::Block ? 1 : 0;
            source.toys += kind == ElementKind::Toy ? 1 : 0;
            source.bowls += kind == ElementKind::Bowl ? 1 : 0;
        }
    }
    // The echo is about as long as the file: reserved, it is not copied as it grows.
    if (engine::Log::IsDebugEnabled())
    {
        source.echo.reserve(source.echo.size() + bytes.size() + bytes.size() / 2);
    }
    return source;
}

Level::Level(const std::string& fileName) : Level(Read(fileName)) {}

// Room in one piece for the objects, the ceiling and the three lists, so that nothing the level
// keeps lies on the heap above what reading the file took and gave back: freeing the level
// then leaves that heap as it is instead of handing it to the system, to be mapped again by the
// next load.
Level::Level(Source source)
    : arena(std::make_unique<std::pmr::monotonic_buffer_resource>(
          (source.blocks + source.toys + source.bowls + 1) * (largestObject + sizeof(void*)),
          LevelMemory())),
      blocks(arena.get()), toys(arena.get()), bowls(arena.get())
{
    if (source.document == nullptr)
    {
        return;
    }
    blocks.reserve(source.blocks);
    toys.reserve(source.toys);
    bowls.reserve(source.bowls);
    for (const tinyxml2::XMLNode* node = source.document->FirstChild(); node != nullptr;
         node = NextNode(node))
    {
        if (const tinyxml2::XMLElement* element = node->ToElement())
        {
            ReadElement(element, engine::Log::IsDebugEnabled() ? &source.echo : nullptr);
        }
    }
    WriteEcho(source.echo);

    const b2AABB box = GetLevelBoundingBox();
    ceiling =
        Make<LevelCeiling>(b2Vec2((box.lowerBound.x + box.upperBound.x) * 0.5f, box.upperBound.y),
                           b2Vec2(box.upperBound.x, ceilingHeight));

    if (source.parsed)
    {
        engine::Log::Print(engine::Log::Debug, logTag, "Level was succesfully loaded : %s",
                           source.path.c_str());
    }
}

Level::~Level()
{
    blocks.clear();
    toys.clear();
    bowls.clear();
    powerUps.clear();
    items.clear();
    ceiling.reset();
}

void Level::ReadElement(const tinyxml2::XMLElement* element, std::pmr::string* echo)
{
    const ElementKind kind = KindOf(element->Name());
    if (kind == ElementKind::Settings)
    {
        ReadSettings(element, echo);
    }
    else if (kind == ElementKind::Block)
    {
        const ObjectValues values = ReadObject(element, blockKeywords, echo);
        if (const char* reason = Refusal(values, !values.isStatic, values.size.x, values.size.y))
        {
            LogSkipped("Block", values, reason);
            return;
        }
        blocks.push_back(
            Make<Block>(values.position, values.size, values.rotation, values.isStatic,
                        static_cast<ORVBlockType>(LookUp(blockTypeNames, values.type)),
                        static_cast<ORVBlockShape>(LookUp(blockShapeNames, values.shape))));
    }
    else if (kind == ElementKind::Toy)
    {
        const ObjectValues values = ReadObject(element, toyKeywords, echo);
        const auto type = static_cast<ORVToyType>(LookUp(toyTypeNames, values.type));
        // A ball is a circle as wide as the toy.
        const float height = type == ToyBall ? values.size.x : values.size.y;
        if (const char* reason = Refusal(values, !values.isStatic, values.size.x, height))
        {
            LogSkipped("Toy", values, reason);
            return;
        }
        toys.push_back(
            Make<Toy>(values.position, values.size, values.rotation, values.isStatic, type));
    }
    else if (kind == ElementKind::Bowl)
    {
        const ObjectValues values = ReadObject(element, bowlKeywords, echo);
        if (const char* reason = Refusal(values, false, values.size.x, values.size.y))
        {
            LogSkipped("FishBowl", values, reason);
            return;
        }
        bowls.push_back(Make<FishBowl>(values.position, values.size, values.isStatic));
    }
    else if (kind == ElementKind::PickUp)
    {
        const ObjectValues values = ReadObject(element, pickUpKeywords, echo);
        if (const char* reason = Refusal(values, !values.isStatic, values.size.x, values.size.y))
        {
            LogSkipped("Powerup", values, reason);
            return;
        }
        ItemFactory::PickUpDefinition definition;
        definition.position = values.position;
        definition.size = values.size;
        definition.isStatic = values.isStatic;
        definition.type = LookUp(pickUpTypeNames, values.type);
        definition.value = values.value;
        ItemFactory::PickUpPointer pickUp = ItemFactory::CreatePickUp(definition);
        if (pickUp)
        {
            powerUps.push_back(std::move(pickUp));
        }
    }
    else if (kind == ElementKind::Item)
    {
        const ObjectValues values = ReadObject(element, itemKeywords, nullptr);
        ItemFactory::ItemDefinition definition;
        definition.position = values.position;
        definition.size = values.size;
        definition.rotation = values.rotation;
        definition.isStatic = values.isStatic;
        definition.type = LookUp(itemTypeNames, values.type);
        // A hook's rope is as long as the item is high and hangs in dynamic links, at least
        // two sharing its length; the hook body itself has a fixed size.
        const char* reason =
            definition.type == hookType
                ? Refusal(values, true, hookLinkWidth, std::fabs(values.size.y) * 0.5f,
                          "the hook's rope has no length")
                : Refusal(values, !values.isStatic, values.size.x, values.size.y);
        if (reason == nullptr && definition.type == hookType)
        {
            const double needed = Hook::LinkCount(std::fabs(values.size.y));
            const double links = std::min(needed, static_cast<double>(Hook::MostLinks));
            if (ropeLinks + links > mostRopeLinks)
            {
                reason = "the level's ropes would hang in more than 2000 links";
            }
            else
            {
                ropeLinks += links;
                if (needed > links)
                {
                    engine::Log::Print(engine::Log::Warn, logTag,
                                       "Level clips the rope of the hook at (%g, %g) of size "
                                       "(%g, %g) to %d links",
                                       values.position.x, values.position.y, values.size.x,
                                       values.size.y, Hook::MostLinks);
                }
            }
        }
        if (reason != nullptr)
        {
            LogSkipped("Item", values, reason);
            return;
        }
        ItemFactory::ItemPointer item = ItemFactory::CreateItem(definition);
        if (item)
        {
            items.push_back(std::move(item));
        }
    }
}

void Level::ReadSettings(const tinyxml2::XMLElement* element, std::pmr::string* echo)
{
    for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next())
    {
        const char* key = attribute->Name();
        const char* text = attribute->Value();
        Echo(echo, key, text);
        switch (Match(levelKeywords, key))
        {
        case KeyName:
            name = text;
            break;
        case KeyShots:
            ReadInt(text, &shots);
            break;
        case KeyPointsFor2Stars:
            ReadInt(text, &scoreFor2Stars);
            break;
        case KeyPointsFor3Stars:
            ReadInt(text, &scoreFor3Stars);
            break;
        case KeyStartPosition:
            startPosition = ReadPair(text);
            break;
        default:
            break;
        }
    }
    startPosition *= pixelsToWorld;
}

std::vector<Block*> Level::GetBlocks() const
{
    std::vector<Block*> list;
    for (const auto& block : blocks)
    {
        list.push_back(block.get());
    }
    return list;
}

std::vector<Toy*> Level::GetToys() const
{
    std::vector<Toy*> list;
    for (const auto& toy : toys)
    {
        list.push_back(toy.get());
    }
    return list;
}

std::vector<FishBowl*> Level::GetBowls() const
{
    std::vector<FishBowl*> list;
    for (const auto& bowl : bowls)
    {
        list.push_back(bowl.get());
    }
    return list;
}

std::vector<PowerUpBlock*> Level::GetPowerUps() const
{
    std::vector<PowerUpBlock*> list;
    for (const auto& pickUp : powerUps)
    {
        list.push_back(pickUp.get());
    }
    return list;
}

std::vector<Item*> Level::GetItems() const
{
    std::vector<Item*> list;
    for (const auto& item : items)
    {
        list.push_back(item.get());
    }
    return list;
}

std::string Level::GetNameWithLevelNo() const
{
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::to_string(levelNo + 1) + ". " + lower;
}

b2AABB Level::GetLevelBoundingBox() const
{
    b2AABB box;
    box.lowerBound = b2Vec2(0.0f, 0.0f);
    box.upperBound = b2Vec2(0.0f, 0.0f);
    auto include = [&box](const b2AABB& objectBox)
    {
        if (box.lowerBound.x == 0.0f && box.lowerBound.y == 0.0f && box.upperBound.x == 0.0f &&
            box.upperBound.y == 0.0f)
        {
            box = objectBox;
        }
        box.lowerBound = b2Min(box.lowerBound, objectBox.lowerBound);
        box.upperBound = b2Max(box.upperBound, objectBox.upperBound);
    };
    for (const auto& block : blocks)
    {
        include(block->GetBoundingBox());
    }
    for (const auto& toy : toys)
    {
        include(toy->GetBoundingBox());
    }
    for (const auto& bowl : bowls)
    {
        include(bowl->GetBoundingBox());
    }
    return box;
}

} // namespace Orvane

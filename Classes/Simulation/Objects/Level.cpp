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
#include <initializer_list>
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

// True when text begins with the letters of word. A shorter text ends in its null, which no
// letter of a word equals, so nothing past it is read; the word's length is known here, so the
// comparison is laid out letter by letter.
template <std::size_t L> bool BeginsWith(const char* text, const char (&word)[L])
{
    for (std::size_t at = 0; at + 1 < L; ++at)
    {
        if (text[at] != word[at])
        {
            return false;
        }
    }
    return true;
}

// True when text is word, its ending null included.
template <std::size_t L> bool IsWord(const char* text, const char (&word)[L])
{
    return BeginsWith(text, word) && text[L - 1] == '\0';
}

// A name table: the index of the first entry equal to the lower-cased name, else 0. Entries of
// another length or first letter are passed over without looking at the rest.
template <size_t N> int LookUp(const std::string_view (&table)[N], const char* value)
{
    const std::size_t length = std::strlen(value);
    const char first = Lowered(value[0]);
    for (size_t index = 0; index < N; ++index)
    {
        const std::string_view entry = table[index];
        if (entry.size() == length && entry[0] == first &&
            std::equal(entry.begin() + 1, entry.end(), value + 1,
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

// Which keyword an attribute name counts as. The keywords of each element differ within the
// letters compared ("size", "shape" and "stati" in their second), so a name begins with at most
// one of them and the order in which they are tried does not matter.
Keyword SettingsKeyword(const char* name)
{
    switch (name[0])
    {
    case 'n':
        return BeginsWith(name, "name") ? KeyName : KeyNone;
    case 's':
        if (BeginsWith(name, "shots"))
        {
            return KeyShots;
        }
        return BeginsWith(name, "startPosition") ? KeyStartPosition : KeyNone;
    case 'p':
        if (BeginsWith(name, "pointsFor2Stars"))
        {
            return KeyPointsFor2Stars;
        }
        return BeginsWith(name, "pointsFor3Stars") ? KeyPointsFor3Stars : KeyNone;
    default:
        return KeyNone;
    }
}

Keyword ObjectKeyword(const char* name)
{
    switch (name[0])
    {
    case 'p':
        return BeginsWith(name, "position") ? KeyPosition : KeyNone;
    case 'r':
        return BeginsWith(name, "rotation") ? KeyRotation : KeyNone;
    case 's':
        if (BeginsWith(name, "size"))
        {
            return KeySize;
        }
        if (BeginsWith(name, "shape"))
        {
            return KeyShape;
        }
        return BeginsWith(name, "stati") ? KeyStatic : KeyNone;
    case 't':
        return BeginsWith(name, "type") ? KeyType : KeyNone;
    case 'v':
        return BeginsWith(name, "value") ? KeyValue : KeyNone;
    default:
        return KeyNone;
    }
}

// The keywords each object element reads; the others' attributes are ignored.
using KeywordSet = unsigned;
constexpr KeywordSet Keywords(std::initializer_list<Keyword> keywords)
{
    KeywordSet set = 0;
    for (const Keyword keyword : keywords)
    {
        set |= 1u << keyword;
    }
    return set;
}
constexpr KeywordSet blockKeywords =
    Keywords({KeyPosition, KeySize, KeyRotation, KeyType, KeyShape, KeyStatic});
constexpr KeywordSet toyKeywords =
    Keywords({KeyPosition, KeySize, KeyRotation, KeyStatic, KeyType});
constexpr KeywordSet bowlKeywords = Keywords({KeyPosition, KeySize, KeyRotation, KeyStatic});
constexpr KeywordSet pickUpKeywords =
    Keywords({KeyPosition, KeySize, KeyRotation, KeyStatic, KeyType, KeyValue});
constexpr KeywordSet itemKeywords =
    Keywords({KeyPosition, KeySize, KeyRotation, KeyStatic, KeyType});

// A plain decimal of up to seven digits with at most one point ("1250", "-12.5", ".5"), as level
// files hold them, read without a library call: its digits are at most 2^24 and its power of
// ten at most 10^7, both exact floats, so their one division rounds to nearest as from_chars
// does. Gives where the number ends, or null for anything else (more digits, an exponent, a
// hexadecimal prefix, no digit).
inline const char* ReadPlainDecimal(const char* text, float* value)
{
    static constexpr float powersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    const bool negative = text[0] == '-';
    const char* at = text + (negative ? 1 : 0);
    const char* const first = at;
    // Digits beyond the seventh may wrap the sum; such a number is refused below.
    std::uint32_t digits = 0;
    for (; *at >= '0' && *at <= '9'; ++at)
    {
        digits = digits * 10 + static_cast<std::uint32_t>(*at - '0');
    }
    std::ptrdiff_t count = at - first;
    std::ptrdiff_t decimals = 0;
    if (*at == '.')
    {
        const char* const point = at++;
        for (; *at >= '0' && *at <= '9'; ++at)
        {
            digits = digits * 10 + static_cast<std::uint32_t>(*at - '0');
        }
        decimals = at - point - 1;
        count += decimals;
    }
    if (count == 0 || count > 7 || *at == 'e' || *at == 'E' || *at == 'x' || *at == 'X' ||
        *at == '.')
    {
        return nullptr;
    }
    const float magnitude = static_cast<float>(digits) / powersOfTen[decimals];
    *value = negative ? -magnitude : magnitude;
    return at;
}

// Reads a float as "%f" does from text that is no plain decimal (leading blanks, a plus sign,
// hexadecimal, out of range, an exponent); the field keeps its value when the text holds no
// number or one that is not finite.
void ReadOtherFloat(const char* text, float* field)
{
    float value = 0.0f;
    const std::from_chars_result quick = std::from_chars(text, text + std::strlen(text), value);
    if (quick.ec == std::errc() && *quick.ptr != 'x' && *quick.ptr != 'X')
    {
        if (std::isfinite(value))
        {
            *field = value;
        }
        return;
    }
    char* end = nullptr;
    value = std::strtof(text, &end);
    if (end != text && std::isfinite(value))
    {
        *field = value;
    }
}

// Reads a float as "%f" does from text that runs to the end of its attribute; the field keeps
// its value when the text holds no number or one that is not finite (which no body could be
// placed or sized by). Plain decimal numbers, which are what level files hold, take the quick
// reader; the others go to the library's, and all round to nearest, so they agree. Gives where
// a plain decimal ended, or null when the library read the text.
inline const char* ReadFloat(const char* text, float* field)
{
    float value = 0.0f;
    if (const char* end = ReadPlainDecimal(text, &value))
    {
        *field = value;
        return end;
    }
    ReadOtherFloat(text, field);
    return nullptr;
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
// read in place, and the comma is looked for from where a plain first number ended.
b2Vec2 ReadPair(const char* text)
{
    b2Vec2 pair(0.0f, 0.0f);
    const char* const stop = ReadFloat(text, &pair.x);
    const char* comma = nullptr;
    if (stop == nullptr)
    {
        comma = std::strchr(text, ',');
    }
    else if (*stop == ',')
    {
        comma = stop;
    }
    else if (*stop != '\0')
    {
        comma = std::strchr(stop, ',');
    }
    if (comma != nullptr)
    {
        ReadFloat(comma + 1, &pair.y);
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

bool ReadStatic(const char* text)
{
    return BeginsWith(text, "true");
}

// What an object element says, lengths in designer pixels until Scale.
struct ObjectValues
{
    b2Vec2 position = b2Vec2(0.0f, 0.0f);
    b2Vec2 size = b2Vec2(0.0f, 0.0f);
    float rotation = 0.0f;
    bool isStatic = false;
    // Texts of the document, which outlives the values; an absent one is empty.
    const char* type = "";
    const char* shape = "";
    const char* value = "";

    void Scale()
    {
        position *= pixelsToWorld;
        size *= pixelsToWorld;
    }
};

ObjectValues ReadObject(const tinyxml2::XMLElement* element, KeywordSet keywords,
                        std::pmr::string* echo)
{
    ObjectValues values;
    for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next())
    {
        const char* key = attribute->Name();
        const char* text = attribute->Value();
        if (echo != nullptr)
        {
            Echo(echo, key, text);
        }
        const Keyword keyword = ObjectKeyword(key);
        switch ((keywords >> keyword & 1u) != 0 ? keyword : KeyNone)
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

// What an element of the file stands for: any name beginning with "Level" gives the level's
// settings, the object names count whole.
enum class Level::ElementKind
{
    Settings,
    Block,
    Toy,
    Bowl,
    PickUp,
    Item,
    Other
};

// The names begin with different letters, so the first tells which one to compare; the object
// names are compared with their ending null, so only the whole name counts.
Level::ElementKind Level::KindOf(const char* name)
{
    switch (name[0])
    {
    case 'L':
        return BeginsWith(name, "Level") ? ElementKind::Settings : ElementKind::Other;
    case 'B':
        return IsWord(name, "Block") ? ElementKind::Block : ElementKind::Other;
    case 'T':
        return IsWord(name, "Toy") ? ElementKind::Toy : ElementKind::Other;
    case 'F':
        return IsWord(name, "FishBowl") ? ElementKind::Bowl : ElementKind::Other;
    case 'P':
        return IsWord(name, "Powerup") ? ElementKind::PickUp : ElementKind::Other;
    case 'I':
        return IsWord(name, "Item") ? ElementKind::Item : ElementKind::Other;
    default:
        return ElementKind::Other;
    }
}

// The level file read and parsed, its elements that the level reads, and how many blocks, toys
// and bowls it names: the level's arena and lists are made to that measure before the first
// object.
struct Level::Source
{
    std::string path;
    // Null when the file could not be read.
    std::unique_ptr<tinyxml2::XMLDocument> document;
    bool parsed = false;
    // The settings and object elements in document order with their kinds, so that the
    // document is walked and the names are told apart once.
    std::pmr::vector<std::pair<const tinyxml2::XMLElement*, ElementKind>> elements{LevelMemory()};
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
            const ElementKind kind = KindOf(element->Name());
            if (kind != ElementKind::Other)
            {
                source.elements.emplace_back(element, kind);
            }
            // The elements whose objects the level makes in its arena.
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
    std::pmr::string* const echo = engine::Log::IsDebugEnabled() ? &source.echo : nullptr;
    for (const auto& [element, kind] : source.elements)
    {
        ReadElement(element, kind, echo);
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

void Level::ReadElement(const tinyxml2::XMLElement* element, ElementKind kind,
                        std::pmr::string* echo)
{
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
        switch (SettingsKeyword(key))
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
    list.reserve(blocks.size());
    for (const auto& block : blocks)
    {
        list.push_back(block.get());
    }
    return list;
}

std::vector<Toy*> Level::GetToys() const
{
    std::vector<Toy*> list;
    list.reserve(toys.size());
    for (const auto& toy : toys)
    {
        list.push_back(toy.get());
    }
    return list;
}

std::vector<FishBowl*> Level::GetBowls() const
{
    std::vector<FishBowl*> list;
    list.reserve(bowls.size());
    for (const auto& bowl : bowls)
    {
        list.push_back(bowl.get());
    }
    return list;
}

std::vector<PowerUpBlock*> Level::GetPowerUps() const
{
    std::vector<PowerUpBlock*> list;
    list.reserve(powerUps.size());
    for (const auto& pickUp : powerUps)
    {
        list.push_back(pickUp.get());
    }
    return list;
}

std::vector<Item*> Level::GetItems() const
{
    std::vector<Item*> list;
    list.reserve(items.size());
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

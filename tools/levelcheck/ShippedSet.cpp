/*
 * Reads the chapters' level lists and checks the set of levels as a whole, before and after the
 * levels are solved. ReadLists() turns the list files into entries and CheckLists() tests those
 * entries; CheckSet(), Measure() and PrintTable() work on the reports instead. Both checks return
 * their faults as sentences, and an empty list means that none was found. Chapters are plain
 * numbers from 0 to 2 throughout, cast to the game's own enum where its records are asked.
 * CheckSet() also reads every reported level file again, to compare what the levels are built
 * from.
 */
#include "ShippedSet.h"

#include "Lesson.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include <tinyxml2.h>

#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Progress/LevelInfo.h"
#include "Simulation/Progress/LevelManager.h"
#include "engine/base/Files.h"

using Orvane::LevelChapter;

namespace LevelCheck
{

namespace
{

// Indexed by the number that is cast to ChapterName, so the order must follow that enum.
const char* const ListFiles[] = {"Levels_Playroom.txt", "Levels_Livingroom.txt",
                                 "Levels_Kitchen.txt"};

// One object of a level file, for comparing levels and counting what the set uses.
struct Placed
{
    // The element's name; type and shape are its attributes, empty when the element has none.
    std::string kind;
    std::string type;
    std::string shape;
    float x = 0.0f;
    float y = 0.0f;
};

// Walks the whole tree depth first. An element without a position is not recorded, but its
// children are still visited, so objects are found at any depth.
void Collect(const tinyxml2::XMLNode* node, std::vector<Placed>& objects)
{
    for (const tinyxml2::XMLNode* child = node->FirstChild(); child != nullptr;
         child = child->NextSibling())
    {
        if (const tinyxml2::XMLElement* element = child->ToElement())
        {
            const char* position = element->Attribute("position");
            if (position != nullptr)
            {
                Placed placed;
                placed.kind = element->Name();
                placed.type = element->Attribute("type") ? element->Attribute("type") : "";
                placed.shape = element->Attribute("shape") ? element->Attribute("shape") : "";
                std::sscanf(position, "%f,%f", &placed.x, &placed.y);
                objects.push_back(placed);
            }
        }
        Collect(child, objects);
    }
}

std::vector<Placed> ReadObjects(const std::string& file)
{
    const std::vector<unsigned char> bytes = engine::Files::ReadAsset(file);
    tinyxml2::XMLDocument document;
    // The bytes have no closing zero, so the length must be passed along. An empty file gives no
    // objects.
    document.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<Placed> objects;
    Collect(&document, objects);
    return objects;
}

// The share of a's objects that have an object of the same kind and type in b within 40 px.
float Matched(const std::vector<Placed>& a, const std::vector<Placed>& b)
{
    // Avoids 0 / 0. Two levels without objects match fully in both directions.
    if (a.empty())
    {
        return 1.0f;
    }
    int matched = 0;
    for (const Placed& one : a)
    {
        for (const Placed& other : b)
        {
            // The shape is not compared, and the distance is a straight line: 30 px across and 20
            // px up is about 36 px and matches, while exactly 40 px does not.
            if (one.kind == other.kind && one.type == other.type &&
                std::hypot(one.x - other.x, one.y - other.y) < 40.0f)
            {
                ++matched;
                // Each object of a counts once at most, but several of them may match the same
                // object of b. The share therefore depends on the direction, and CheckSet() asks
                // for both.
                break;
            }
        }
    }
    return float(matched) / float(a.size());
}

std::string LevelName(const LevelReport& report)
{
    return std::string(ShippedSet::ChapterName(report.chapter)) + " " +
           std::to_string(report.index + 1) + " (" + report.file + ")";
}

} // namespace

const char* ShippedSet::ChapterName(int chapter)
{
    return Orvane::LevelChapter::StoreName(static_cast<Orvane::LevelChapter::ChapterName>(chapter));
}

std::vector<ShippedSet::Entry> ShippedSet::ReadLists()
{
    std::vector<Entry> entries;
    for (int chapter = 0; chapter < 3; ++chapter)
    {
        const std::vector<unsigned char> bytes = engine::Files::ReadAsset(ListFiles[chapter]);
        const std::string text(bytes.begin(), bytes.end());
        int index = 0;
        size_t start = 0;
        // At start == text.size() the rest is empty and adds nothing, and start then moves past
        // the end. An empty list file thus takes one turn and yields no entries.
        while (start <= text.size())
        {
            // Either character ends a line, so "\r\n" leaves an empty piece between the two, which
            // the test below skips.
            size_t end = text.find_first_of("\r\n", start);
            if (end == std::string::npos)
            {
                end = text.size();
            }
            if (end > start)
            {
                Entry entry;
                entry.file = text.substr(start, end - start);
                entry.chapter = static_cast<LevelChapter::ChapterName>(chapter);
                // Counts only the lines that hold a name, and starts at 0 again in each chapter.
                entry.index = index++;
                entries.push_back(entry);
            }
            start = end + 1;
        }
    }
    return entries;
}

std::vector<std::string> ShippedSet::CheckLists(const std::vector<Entry>& entries)
{
    std::vector<std::string> faults;
    int perChapter[3] = {0, 0, 0};
    // Every key the game stores its progress under, with who stores it.
    std::map<std::string, std::string> keys;
    // Notes the keys made from a prefix and reports each one that another owner already has.
    // Storing a key twice for the same owner is no fault.
    auto store = [&](const std::string& prefix, const std::string& owner)
    {
        for (const char* field : {"Stars", "Unlocked", "Score", "Music", "Sound", "API"})
        {
            const std::string key = prefix + field;
            const auto found = keys.find(key);
            if (found != keys.end() && found->second != owner)
            {
                faults.push_back(owner + ": its stored key " + key + " is also the key of " +
                                 found->second);
            }
            // After a clash the key passes to the later owner, so a third one is reported against
            // the second.
            keys[key] = owner;
        }
    };
    for (int chapter = 0; chapter < 3; ++chapter)
    {
        // The chapters and the profile go in before the levels, so a clash is reported at the line
        // of the list that causes it. A level file PlayerData.xml would clash with the profile on
        // all six fields.
        store(ChapterName(chapter), std::string("the chapter ") + ChapterName(chapter));
    }
    store("PlayerData", "the player profile");

    for (const Entry& entry : entries)
    {
        ++perChapter[entry.chapter];
        const std::string where = std::string(ListFiles[entry.chapter]) + " line " +
                                  std::to_string(entry.index + 1) + " \"" + entry.file + "\"";
        // The length is tested first because size() - 4 would wrap around for a shorter name. A
        // bare ".xml" has 4 characters and is refused as well.
        if (entry.file.size() < 5 || entry.file.compare(entry.file.size() - 4, 4, ".xml") != 0)
        {
            faults.push_back(where + ": a level file name must end in \".xml\"");
        }
        if (entry.file.find('/') != std::string::npos)
        {
            faults.push_back(where + ": name the level file without a folder");
        }
        if (engine::Files::ReadAsset(entry.file).empty())
        {
            faults.push_back(where + ": the level file is missing or empty");
        }
        // The same guard against wrapping. The last four characters are dropped whatever they are,
        // so a name with a wrong ending still has its keys compared.
        if (entry.file.size() > 4)
        {
            store(entry.file.substr(0, entry.file.size() - 4), where);
        }
    }
    for (int chapter = 0; chapter < 3; ++chapter)
    {
        // Counted from the entries, so a list file that yields none is reported as listing 0
        // levels.
        if (perChapter[chapter] != LevelsPerChapter)
        {
            faults.push_back(std::string(ListFiles[chapter]) + " lists " +
                             std::to_string(perChapter[chapter]) + " levels, not " +
                             std::to_string(LevelsPerChapter));
        }
    }
    return faults;
}

std::vector<std::string> ShippedSet::CheckSet(const std::vector<LevelReport>& reports)
{
    std::vector<std::string> faults;
    // With no reports the checks below have nothing to judge, so this one fault stands alone.
    if (reports.empty())
    {
        faults.push_back("no levels to check");
        return faults;
    }

    int threeStars = 0;
    for (const LevelReport& report : reports)
    {
        threeStars += report.best.won && report.best.stars == 3 ? 1 : 0;
    }
    // Four fifths in whole numbers: 45 levels need 36 with three stars, as 35 * 5 = 175 is below
    // 45 * 4 = 180.
    if (threeStars * 5 < static_cast<int>(reports.size()) * 4)
    {
        faults.push_back("the solver reaches three stars on " + std::to_string(threeStars) +
                         " of " + std::to_string(reports.size()) + " levels, fewer than 80 %");
    }

    // The chapters unlock through the game's own records, fed with the solver's stars.
    Orvane::LevelManager manager;
    manager.AddGameChapters();
    for (int chapter = 0; chapter < 3; ++chapter)
    {
        LevelChapter* room = manager.GetChapter(static_cast<LevelChapter::ChapterName>(chapter));
        // Asked before this chapter's own stars are entered below, so only the stars of the
        // chapters before can count. The order of the chapters matters for the same reason.
        if (!room->GetUnlocked())
        {
            faults.push_back(std::string("the solver's stars of the chapters before do not "
                                         "unlock ") +
                             ChapterName(chapter) + " (" +
                             std::to_string(room->GetStarsToUnlock()) + " stars needed)");
        }
        for (const LevelReport& report : reports)
        {
            if (report.chapter == chapter && report.best.won)
            {
                // A report whose index has no record in the game's chapter is passed over, and its
                // stars do not count towards unlocking.
                if (Orvane::LevelInfo* record = room->GetLevel(report.index))
                {
                    record->SetStars(report.best.stars);
                }
            }
        }
    }

    // The last five levels of a chapter are harder than its first five.
    for (int chapter = 0; chapter < 3; ++chapter)
    {
        // Keeps the order of the reports, which must therefore list a chapter's levels in level
        // order; nothing is sorted here, unlike in SetMeasures::Measure().
        std::vector<float> difficulty;
        for (const LevelReport& report : reports)
        {
            if (report.chapter == chapter)
            {
                difficulty.push_back(report.Difficulty());
            }
        }
        // With fewer than ten levels the first five and the last five would overlap.
        if (difficulty.size() < 10)
        {
            continue;
        }
        float first = 0.0f;
        float last = 0.0f;
        for (size_t i = 0; i < 5; ++i)
        {
            first += difficulty[i];
            // Counts back from the end: with 15 levels the places 14 down to 10 are summed against
            // 0 to 4.
            last += difficulty[difficulty.size() - 1 - i];
        }
        // Both sums cover five levels, so they compare as the averages would; equal sums are a
        // fault too.
        if (last <= first)
        {
            char text[160];
            std::snprintf(text, sizeof(text),
                          "%s does not grow harder: its last five levels average %.2f, its first "
                          "five %.2f",
                          ChapterName(chapter), last / 5.0f, first / 5.0f);
            faults.push_back(text);
        }
    }

    // Everything the format offers is used somewhere, and no level copies another.
    std::vector<std::vector<Placed>> levels;
    // Holds "kind:type" for each object and "shape:" entries for blocks, the same spelling as the
    // list of what is offered.
    std::set<std::string> used;
    for (const LevelReport& report : reports)
    {
        // levels[i] belongs to reports[i]; the comparison of pairs further down relies on that.
        levels.push_back(ReadObjects(report.file));
        for (const Placed& placed : levels.back())
        {
            used.insert(placed.kind + ":" + placed.type);
            if (placed.kind == "Block")
            {
                // A block without a shape attribute counts as "unknownshape", which is itself one
                // of the offered things.
                used.insert("shape:" + (placed.shape.empty() ? "unknownshape" : placed.shape));
            }
        }
    }
    // A new type or shape has to be added here to be asked for; one that levels use but this list
    // lacks raises no fault.
    const std::vector<std::string> offered = {"Block:glass",
                                              "Block:paper",
                                              "Block:stone",
                                              "Block:wood",
                                              "Block:grass",
                                              "Block:table",
                                              "Block:table leg",
                                              "Block:earth",
                                              "Block:earth2",
                                              "Block:earth3",
                                              "shape:unknownshape",
                                              "shape:20x20",
                                              "shape:20x40",
                                              "shape:20x80",
                                              "shape:20x160",
                                              "shape:40x40",
                                              "shape:40x80",
                                              "Toy:ball",
                                              "Toy:car",
                                              "Toy:doll",
                                              "Toy:duck",
                                              "Toy:horse",
                                              "Toy:sheep",
                                              "Toy:teddy",
                                              "Item:hook",
                                              "Item:firecracker",
                                              "Powerup:fire power",
                                              "Powerup:pin power",
                                              "Powerup:dynamite power",
                                              "Powerup:ice power",
                                              "Powerup:tail power"};
    // A run over only some levels cannot be expected to use everything, so this waits for at least
    // as many reports as a full set has. The search for copies runs in any case.
    if (reports.size() >= 3 * LevelsPerChapter)
    {
        for (const std::string& thing : offered)
        {
            if (used.count(thing) == 0)
            {
                faults.push_back("no level uses " + thing);
            }
        }
    }
    for (size_t a = 0; a < reports.size(); ++a)
    {
        // Starting at a + 1 takes each pair once and never compares a level with itself.
        for (size_t b = a + 1; b < reports.size(); ++b)
        {
            const size_t sizeA = levels[a].size();
            const size_t sizeB = levels[b].size();
            // Levels that differ by more than one object are not compared at all. Taking the
            // smaller size from the larger keeps the unsigned difference from wrapping.
            if (std::max(sizeA, sizeB) - std::min(sizeA, sizeB) > 1)
            {
                continue;
            }
            // With 20 objects, 18 matches (0.9) are enough and 16 (0.8) are not. Both directions
            // must pass, since many objects crowded around one spot could all match a single
            // object of the other level.
            if (Matched(levels[a], levels[b]) >= 0.85f && Matched(levels[b], levels[a]) >= 0.85f)
            {
                faults.push_back(LevelName(reports[a]) + " and " + LevelName(reports[b]) +
                                 " are near copies");
            }
        }
    }
    return faults;
}

SetMeasures ShippedSet::Measure(const std::vector<LevelReport>& reports)
{
    // A fresh manager, used only to read the game's own thresholds, so they need not be repeated
    // in this tool.
    Orvane::LevelManager manager;
    manager.AddGameChapters();
    int starsToUnlock[3];
    for (int chapter = 0; chapter < 3; ++chapter)
    {
        starsToUnlock[chapter] =
            manager.GetChapter(static_cast<LevelChapter::ChapterName>(chapter))->GetStarsToUnlock();
    }
    return SetMeasures::Measure(reports, starsToUnlock);
}

void ShippedSet::PrintTable(const std::vector<LevelReport>& reports, FILE* out)
{
    // The column widths match those of the row format below; change both together.
    std::fprintf(out, "%-10s %3s  %-16s %-22s %5s %4s %7s %5s %7s %7s %6s %6s %6s %8s %10s\n",
                 "chapter", "#", "file", "name", "shots", "used", "score", "stars", "2 stars",
                 "3 stars", "share", "robust", "grid", "expected", "difficulty");
    // Prints one plan shot by shot, with the columns before it left blank so that it sits under
    // its level's row.
    auto printShots = [out](const char* title, const Plan& plan)
    {
        std::fprintf(out, "%-10s      %s (%d points, %d stars):\n", "", title, plan.score,
                     plan.stars);
        for (int i = 0; i < plan.steps; ++i)
        {
            const Step& step = plan.step[i];
            const b2Vec2 aim = step.Aim();
            std::fprintf(out, "%-10s        shot %d: ", "", i + 1);
            if (step.taps > 0)
            {
                std::fprintf(out, "tap the fish %d time%s, then ", step.taps,
                             step.taps > 1 ? "s" : "");
            }
            // Four decimals, as PlanReplay::PrintedAim() writes and reads them back, so a replay
            // pulls the very aim shown here.
            std::fprintf(out, "aim (%.4f, %.4f)\n", aim.x, aim.y);
        }
    };
    for (const LevelReport& report : reports)
    {
        // The dash stays when there is no positive estimate. Here the gap is shown, while
        // SetMeasures::Expected() fills it with a number for ranking.
        char expected[16] = "-";
        if (report.ExpectedShots() > 0.0f)
        {
            std::snprintf(expected, sizeof(expected), "%.2f", report.ExpectedShots());
        }
        // The shares are fractions and are printed as percentages. The temporary string for the
        // steps lives until the call ends, so its c_str() stays valid.
        std::fprintf(out,
                     "%-10s %3d  %-16s %-22s %5d %4s %7d %5d %7d %7d %5.0f%% %5.0f%% %5.1f%% %8s "
                     "%10.2f\n",
                     ChapterName(report.chapter), report.index + 1, report.file, report.name,
                     report.shots,
                     report.plan.won ? std::to_string(report.plan.steps).c_str() : "-",
                     report.best.score, report.best.stars, report.scoreFor2Stars,
                     report.scoreFor3Stars, report.Share() * 100.0f, report.Robust() * 100.0f,
                     report.GridShare() * 100.0f, expected, report.Difficulty());
        if (report.plan.won)
        {
            printShots("fewest shots", report.plan);
        }
        if (report.PrintsBest())
        {
            printShots("best score", report.best);
        }
        // Each lesson is one bit, so the shift walks through them from the lowest up to the
        // highest bit in All.
        for (unsigned lesson = 1; lesson <= Lesson::All; lesson <<= 1)
        {
            // Only lessons that the level teaches get a line.
            if ((report.taught & lesson) == 0)
            {
                continue;
            }
            auto yes = [](bool value) { return value ? "yes" : "no"; };
            // A dash instead of yes or no means that the plan in question is not printed above:
            // there is no won plan, or the best-score plan is left out.
            std::fprintf(out,
                         "%-10s      lesson %s: used by the fewest-shots plan %s, by the "
                         "best-score plan %s; a win without it %s, three stars without it %s\n",
                         "", Lesson::Name(lesson),
                         report.plan.won ? yes((report.plan.uses & lesson) != 0) : "-",
                         report.PrintsBest() ? yes((report.best.uses & lesson) != 0) : "-",
                         yes((report.winsWithout & lesson) != 0),
                         yes((report.threeStarsWithout & lesson) != 0));
        }
    }
}

} // namespace LevelCheck

// levelcheck: proves the shipped levels winnable with the game's own level in play, headless,
// and reports the level design rules. `levelcheck --help` tells every option and column.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "ForkPool.h"
#include "Lesson.h"
#include "LevelChecker.h"
#include "LevelPicture.h"
#include "ShippedSet.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

using LevelCheck::LevelReport;
using LevelCheck::ShippedSet;

namespace
{

// The level design rules the check reports; those named by --fail-on are faults too.
const char* const DesignRules[] = {"robust", "stability", "lesson", "tips",
                                   "climb",  "stars",     "replay"};

// Both --help and a wrong command line print this one text. It goes out through a "%s" format
// because it holds percent signs of its own ("25% or more"), which printf would read as
// conversions if the text were the format itself.
const char* const Help =
    "usage: levelcheck [options] [LEVEL.xml ...]\n"
    "       levelcheck --picture FILE.png [LEVEL.xml]\n"
    "\n"
    "Without level names it checks the whole shipped set of the three level lists: each level's\n"
    "authoring rules, start and stability, the solver's way through it played as the game plays\n"
    "it (intro, hand, a finger's pull at the game's frame time), the level design rules, and the\n"
    "rules of the set as a whole. Named levels are checked alone, as the list places a file of\n"
    "that name (else as a late PlayRoom level); a named file is read from where it lies, so a\n"
    "draft outside assets/levels is checked in its shipped namesake's place (its replay script\n"
    "still opens the shipped level in the program). It prints the table below, for the whole set "
    "the set's measures\n"
    "(lines starting \"set:\", see below), and one line per fault and per design finding, and\n"
    "ends with status 1 when there is a fault.\n"
    "\n"
    "Options:\n"
    "  --jobs N          child processes at a time (default: the cores, at most 8)\n"
    "  --seed N          seed of the solver's sampled first shots (default 1)\n"
    "  --scripts DIR     write the desktop program's input script of every printed plan into\n"
    "                    DIR; tools/levelcheck/replay-plans replays them in the program\n"
    "  --fail-on RULES   design rules whose findings are faults too: a comma list of robust,\n"
    "                    stability, lesson, tips, climb, stars (replay is the replay step's\n"
    "                    own), or all, or none (the default: findings are reported only)\n"
    "  --picture FILE    check nothing; draw the named level at its start, or a contact sheet\n"
    "                    of every listed level, into the PNG file\n"
    "  --help            this text\n"
    "\n"
    "A printed \"aim (x, y)\" is the fish's aim vector (fish minus finger, world units): it is\n"
    "what an input script's pull command takes (\"at T pull x y\"); \"tap the fish\" is its tap.\n"
    "\n"
    "Columns of the table:\n"
    "  chapter, #, file, name  the level and its place in its chapter (from 1)\n"
    "  shots                  the tails the level gives\n"
    "  used                   shots of the solver's win with the fewest shots (- none found)\n"
    "  score, stars           the best score the solver reached and its stars\n"
    "  2 stars, 3 stars       the level's star scores\n"
    "  share                  the solver's sampled first shots that win at once\n"
    "  robust                 the 81 shots around the fewest-shots plan's last aim (+-4 degrees,\n"
    "                         +-0.4 pull, 9 x 9) that win too (a win counts at 25% or more)\n"
    "  grid                   first shots of the fine grid (0-90 degrees every 1.5, 13 pulls)\n"
    "                         that win at once\n"
    "  expected               the shots a player whose aim scatters over that neighbourhood\n"
    "                         needs on average to win (the difficulty: higher is harder)\n"
    "  difficulty             the old measure: shots beyond the first plus the missing share\n"
    "\n"
    "The set's measures and their rules (a level whose plan has no winning shot around it\n"
    "counts as expecting one shot more than it gives):\n"
    "  climb     per chapter, the rank correlation (Spearman's, ties at their mean rank) of\n"
    "            expected with the level number, at least 0.60; the chapters' medians of\n"
    "            expected rising from PlayRoom to LivingRoom to Kitchen; PlayRoom 1-5 gentle:\n"
    "            expected at most 2.50 each\n"
    "  stars     three stars need points beyond the quickest win (the fewest-shots plan takes\n"
    "            fewer than three stars while a three-star plan exists) on at least two thirds\n"
    "            of the levels; the fewest-shots plan takes two stars or more on every level;\n"
    "            a player who takes the fewest-shots plan's stars on every level unlocks each\n"
    "            chapter (the stars of the chapters before reach the game's threshold)\n";

// Status 2 keeps a command line that could not be read apart from status 1, which means the check
// ran and found faults. main calls this while standard output is still untouched, and the text
// goes to standard error.
int Usage()
{
    std::fprintf(stderr, "%s", Help);
    return 2;
}

// The named design rules, or every one for "all"; false for a name the check does not know.
bool ReadRules(const std::string& text, std::vector<std::string>& rules)
{
    // Clearing first makes a later --fail-on replace an earlier one: "--fail-on climb --fail-on
    // none" ends with no rule named. "none" counts when it is the whole text; inside a list, as in
    // "robust,none", it is refused as an unknown name.
    rules.clear();
    if (text == "none")
    {
        return true;
    }
    std::string name;
    std::istringstream in(text);
    // "robust,climb" is read as two names. Two commas in a row give an empty name, which is not in
    // the table and so is refused, while an empty text gives no name at all and passes with no
    // rules.
    while (std::getline(in, name, ','))
    {
        if (name == "all")
        {
            // The whole table takes the place of the names collected so far, and the loop goes on
            // so that names after "all" are still checked. A rule that gets in twice does no harm,
            // as main just searches the list.
            rules.assign(std::begin(DesignRules), std::end(DesignRules));
            continue;
        }
        if (std::find(std::begin(DesignRules), std::end(DesignRules), name) ==
            std::end(DesignRules))
        {
            // Names read before the unknown one stay in the list, so the caller must not use it
            // after false; main leaves through Usage.
            return false;
        }
        rules.push_back(name);
    }
    return true;
}

// Draws the level, or all of them on one sheet, into the file.
int Picture(const std::vector<ShippedSet::Entry>& entries, bool sheet, const std::string& file,
            FILE* report)
{
    const int width = 640;
    const int height = 480;
    LevelCheck::LevelPicture picture;
    std::string error;
    // The picture must be open before the first Draw; on failure the reason comes back in the
    // error text.
    if (!picture.Open(width, height, error))
    {
        std::fprintf(stderr, "levelcheck: no surface to draw on: %s\n", error.c_str());
        return 2;
    }
    std::vector<engine::PixelImage> pictures;
    for (const ShippedSet::Entry& entry : entries)
    {
        // Pictures keep the order of the entries. The first level that comes out empty ends the
        // run before anything is saved, so no partial sheet is written.
        pictures.push_back(picture.Draw(entry.file, entry.chapter, entry.index));
        if (pictures.back().IsEmpty())
        {
            std::fprintf(stderr, "levelcheck: %s could not be drawn\n", entry.file.c_str());
            return 2;
        }
    }
    // front() needs at least one picture. main asks for no sheet just when levels were named, and
    // each name makes one entry, so the list is not empty here.
    const engine::PixelImage image =
        sheet ? LevelCheck::LevelPicture::Sheet(pictures, 5, 2) : pictures.front();
    if (!image.SavePng(file))
    {
        std::fprintf(stderr, "levelcheck: %s could not be written\n", file.c_str());
        return 2;
    }
    std::fprintf(report, "levelcheck: %zu level%s drawn into %s\n", entries.size(),
                 entries.size() == 1 ? "" : "s", file.c_str());
    return 0;
}

// Writes the program's input script of every printed plan into the folder, one file per plan
// named after the level; the number written, or -1 when a file could not be written.
int WriteScripts(const std::vector<LevelReport>& reports, const std::string& folder)
{
    // With an error code the call does not throw. A folder that could not be made shows itself
    // below, when a file in it cannot be opened.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    int written = 0;
    for (const LevelReport& report : reports)
    {
        // Folder and extension are dropped: a report on "Hall.xml" gives "Hall-fewest.script" and
        // "Hall-best.script".
        const std::string stem = std::filesystem::path(report.file).stem().string();
        for (const auto& [kind, text] :
             {std::pair<const char*, const char*>{"fewest", report.fewestScript},
              std::pair<const char*, const char*>{"best", report.bestScript}})
        {
            // An empty script makes no file and is not counted, so a level adds 0, 1 or 2 to the
            // number returned.
            if (text[0] == '\0')
            {
                continue;
            }
            std::ofstream out(folder + "/" + stem + "-" + kind + ".script");
            out << text;
            // A stream whose file did not open stays failed through the write, so this test after
            // it covers the open too. Files written before the failure stay in the folder.
            if (!out)
            {
                return -1;
            }
            ++written;
        }
    }
    return written;
}

} // namespace

// Runs in a fixed order: options, output redirection, the list of entries, then either the picture
// or the check, and last the report. The check sorts what it learns into faults, which decide the
// exit status, and findings, which are just printed. Status is 0 without faults, 1 with faults,
// and 2 for a bad command line or a picture that could not be made.
int main(int argc, char** argv)
{
    // sysconf returns -1 when the count is unknown, which the inner max turns into 1; 16 cores
    // give 8. The cap of 8 holds for this default alone, so --jobs 12 is taken as 12.
    int jobs = std::min(8L, std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
    unsigned seed = 1;
    std::vector<std::string> named;
    std::string picture;
    std::string scripts;
    std::vector<std::string> failOn;
    // An option that takes a value matches just when another argument follows. As the last word it
    // falls through to the test for a leading dash and ends in Usage, so argv is not read past its
    // end.
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--jobs" && i + 1 < argc)
        {
            // atoi gives 0 for text that is no number, and the max lifts that and negative numbers
            // to 1, which the division by the process count below relies on.
            jobs = std::max(1, std::atoi(argv[++i]));
        }
        else if (argument == "--seed" && i + 1 < argc)
        {
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        }
        else if (argument == "--help" || argument == "-h")
        {
            std::printf("%s", Help);
            return 0;
        }
        else if (argument == "--fail-on" && i + 1 < argc)
        {
            if (!ReadRules(argv[++i], failOn))
            {
                return Usage();
            }
        }
        else if (argument == "--scripts" && i + 1 < argc)
        {
            scripts = argv[++i];
        }
        else if (argument == "--picture" && i + 1 < argc)
        {
            picture = argv[++i];
        }
        else if (!argument.empty() && argument[0] == '-')
        {
            return Usage();
        }
        else
        {
            named.push_back(argument);
        }
    }

    // The level reader and the chapters write their progress lines to standard output: the
    // report goes to a copy of it and the chatter to nowhere.
    FILE* report = ::fdopen(::dup(1), "w");
    // The report's copy of descriptor 1 must be taken before this: once dup2 has pointed 1 at
    // /dev/null, a copy would lead there too. From here on, text for the user has to go through
    // report, as a plain printf is lost.
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::close(quiet);
    engine::Log::SetDebugEnabled(false);
    engine::Files::SetAssetRoots({ORVANE_LEVELS_DIR, ORVANE_LISTS_DIR, ORVANE_IMAGES_DIR});

    // The lists are needed in both modes: as the set to check, or to look up the place of a named
    // file.
    const std::vector<ShippedSet::Entry> listed = ShippedSet::ReadLists();
    std::vector<ShippedSet::Entry> entries;
    std::vector<std::string> faults;
    std::vector<std::string> findings;
    if (named.empty())
    {
        entries = listed;
        faults = ShippedSet::CheckLists(entries);
    }
    else
    {
        // A named file's folder is searched before the shipped ones, so the file named is the
        // file checked.
        std::vector<std::string> roots;
        // Folders are added once each, in the order of the command line: "drafts/a.xml
        // drafts/b.xml" adds "drafts" a single time. A bare file name has no folder and adds
        // nothing, so it is looked for in the shipped folders.
        for (const std::string& name : named)
        {
            const std::string folder = std::filesystem::path(name).parent_path().string();
            if (!folder.empty() && std::find(roots.begin(), roots.end(), folder) == roots.end())
            {
                roots.push_back(folder);
            }
        }
        roots.insert(roots.end(), {ORVANE_LEVELS_DIR, ORVANE_LISTS_DIR, ORVANE_IMAGES_DIR});
        engine::Files::SetAssetRoots(roots);
        for (const std::string& name : named)
        {
            // The check knows levels by bare file name: "drafts/a.xml" becomes "a.xml". Without a
            // slash find_last_of returns npos, and adding 1 wraps it to 0, so the whole name is
            // kept.
            const std::string file = name.substr(name.find_last_of('/') + 1);
            ShippedSet::Entry entry;
            entry.file = file;
            // This index stands for a file the lists do not hold; a match below overwrites the
            // whole entry, chapter and index included. The loop does not stop at a match, so of
            // several the last counts.
            entry.index = 99;
            for (const ShippedSet::Entry& known : listed)
            {
                if (known.file == file)
                {
                    entry = known;
                }
            }
            entries.push_back(entry);
        }
    }

    // Picture mode leaves before any level is checked, so --scripts and --fail-on have no effect
    // with it. The two SDL variables are set before the picture is opened, and the final 0 keeps
    // values the user has already set.
    if (!picture.empty())
    {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        const int status = Picture(entries, named.empty(), picture, report);
        std::fclose(report);
        return status;
    }

    // Levels run side by side in child processes; a level alone gets all of them for its tries.
    const int outer = std::max(1, std::min(jobs, static_cast<int>(entries.size())));
    LevelCheck::LevelChecker::Settings settings;
    settings.seed = seed;
    // The jobs left over go to the tries inside a level. With 8 jobs, one level gets all 8, three
    // levels get 8 / 3 = 2 each, and twenty levels run 8 at a time with 1 each. The product of
    // both numbers does not exceed jobs.
    settings.jobs = std::max(1, jobs / outer);
    LevelCheck::ForkPool pool(outer);
    // reports[i] belongs to entries[i], which the crash message below relies on. The function runs
    // in a child process, so what it changes in memory is lost to this one; a result has to travel
    // in the returned report.
    const std::vector<LevelReport> reports =
        pool.Run<LevelReport>(static_cast<int>(entries.size()),
                              [&](int index)
                              {
                                  const ShippedSet::Entry& entry =
                                      entries[static_cast<size_t>(index)];
                                  return LevelCheck::LevelChecker::Check(entry.file, entry.chapter,
                                                                         entry.index, settings);
                              });

    ShippedSet::PrintTable(reports, report);
    for (size_t i = 0; i < reports.size(); ++i)
    {
        // A report without a file name marks a check that did not finish, so the name is taken
        // from the entry instead.
        if (reports[i].file[0] == '\0')
        {
            faults.push_back(entries[i].file + ": the check of this level crashed");
        }
        for (const std::string& fault : reports[i].Faults())
        {
            faults.push_back(std::string(reports[i].file) + ": " + fault);
        }
        for (const std::string& finding : reports[i].Findings())
        {
            // The rule is the text before the first colon, so a finding starting "robust: " is
            // matched against "robust". That prefix has to be spelled as in DesignRules, or
            // --fail-on cannot turn the finding into a fault.
            const std::string rule = finding.substr(0, finding.find(':'));
            const bool fails = std::find(failOn.begin(), failOn.end(), rule) != failOn.end();
            (fails ? faults : findings).push_back(std::string(reports[i].file) + ": " + finding);
        }
    }
    // These rules compare levels with one another, so they are applied to the whole set and left
    // out when levels are named.
    if (named.empty())
    {
        for (const std::string& fault : ShippedSet::CheckSet(reports))
        {
            faults.push_back(fault);
        }
        const LevelCheck::SetMeasures measures = ShippedSet::Measure(reports);
        measures.Print(report);
        for (const LevelCheck::SetMeasures::Finding& finding : measures.Findings())
        {
            const bool fails =
                std::find(failOn.begin(), failOn.end(), finding.rule) != failOn.end();
            (fails ? faults : findings)
                .push_back(finding.where + ": " + finding.rule + ": " + finding.text);
        }
        // Each tip unlocks at a level that holds what it shows.
        const bool tipsFail = std::find(failOn.begin(), failOn.end(), "tips") != failOn.end();
        for (const LevelCheck::Lesson::TipUnlock& tip : LevelCheck::Lesson::ReadTips())
        {
            // The lesson is a bit mask, and 0 means there is nothing to look for.
            const unsigned lesson = LevelCheck::Lesson::OfTip(tip.name);
            for (const LevelReport& each : reports)
            {
                // The level must share a bit with the lesson: with lesson 4, a level holding 3 is
                // reported (3 & 4 is 0), and one holding 6 is not. A tip whose chapter and index
                // match no report passes silently.
                if (lesson != 0 && each.chapter == tip.chapter && each.index == tip.index &&
                    (each.held & lesson) == 0)
                {
                    (tipsFail ? faults : findings)
                        .push_back(std::string(each.file) + ": tips: the tip \"" + tip.name +
                                   "\" unlocks here, but the level holds no " +
                                   LevelCheck::Lesson::Name(lesson));
                }
            }
        }
    }
    // Scripts are written before the lists are printed, so that a failure here still appears among
    // the faults and sets the status.
    if (!scripts.empty())
    {
        const int written = WriteScripts(reports, scripts);
        if (written < 0)
        {
            faults.push_back("the replay scripts could not be written into " + scripts);
        }
        else
        {
            std::fprintf(report, "levelcheck: %d replay scripts written into %s\n", written,
                         scripts.c_str());
        }
    }
    for (const std::string& finding : findings)
    {
        std::fprintf(report, "finding: %s\n", finding.c_str());
    }
    for (const std::string& fault : faults)
    {
        std::fprintf(report, "fault: %s\n", fault.c_str());
    }
    // A finding under a rule named by --fail-on is counted among the faults and not a second time
    // as a finding.
    std::fprintf(report, "levelcheck: %zu levels, %zu faults, %zu design findings reported only\n",
                 reports.size(), faults.size(), findings.size());
    std::fclose(report);
    // Findings alone leave the status at 0.
    return faults.empty() ? 0 : 1;
}

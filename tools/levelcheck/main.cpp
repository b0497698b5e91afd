// levelcheck: proves the shipped levels winnable with the game's own simulation, headless.
//
//   levelcheck [--jobs N] [--seed N] [LEVEL.xml ...]
//   levelcheck --picture FILE.png [LEVEL.xml]
//
// Without level names it checks the whole shipped set of the three level lists: every level's
// authoring rules, start and stability, the solver's way through it, and the rules of the set as
// a whole; it prints the solver's table and one line per fault, and ends with status 1 when
// there is a fault. Named levels are checked alone, as the list places them (else as a late
// PlayRoom level). With --picture it checks nothing and draws the named level at its start, or
// a contact sheet of every listed level, into the PNG file (offscreen where there is no
// display).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "ForkPool.h"
#include "LevelChecker.h"
#include "LevelPicture.h"
#include "ShippedSet.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

using LevelCheck::LevelReport;
using LevelCheck::ShippedSet;

namespace
{

int Usage()
{
    std::fprintf(stderr, "usage: levelcheck [--jobs N] [--seed N] [LEVEL.xml ...]\n"
                         "       levelcheck --picture FILE.png [LEVEL.xml]\n");
    return 2;
}

// Draws the level, or all of them on one sheet, into the file.
int Picture(const std::vector<ShippedSet::Entry>& entries, bool sheet, const std::string& file,
            FILE* report)
{
    const int width = 640;
    const int height = 480;
    LevelCheck::LevelPicture picture;
    std::string error;
    if (!picture.Open(width, height, error))
    {
        std::fprintf(stderr, "levelcheck: no surface to draw on: %s\n", error.c_str());
        return 2;
    }
    std::vector<engine::PixelImage> pictures;
    for (const ShippedSet::Entry& entry : entries)
    {
        pictures.push_back(picture.Draw(entry.file, entry.chapter, entry.index));
        if (pictures.back().IsEmpty())
        {
            std::fprintf(stderr, "levelcheck: %s could not be drawn\n", entry.file.c_str());
            return 2;
        }
    }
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

} // namespace

int main(int argc, char** argv)
{
    int jobs = std::min(8L, std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
    unsigned seed = 1;
    std::vector<std::string> named;
    std::string picture;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--jobs" && i + 1 < argc)
        {
            jobs = std::max(1, std::atoi(argv[++i]));
        }
        else if (argument == "--seed" && i + 1 < argc)
        {
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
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
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::close(quiet);
    engine::Log::SetDebugEnabled(false);
    engine::Files::SetAssetRoots({ORVANE_LEVELS_DIR, ORVANE_LISTS_DIR, ORVANE_IMAGES_DIR});

    const std::vector<ShippedSet::Entry> listed = ShippedSet::ReadLists();
    std::vector<ShippedSet::Entry> entries;
    std::vector<std::string> faults;
    if (named.empty())
    {
        entries = listed;
        faults = ShippedSet::CheckLists(entries);
    }
    else
    {
        for (const std::string& name : named)
        {
            const std::string file = name.substr(name.find_last_of('/') + 1);
            ShippedSet::Entry entry;
            entry.file = file;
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
    settings.jobs = std::max(1, jobs / outer);
    LevelCheck::ForkPool pool(outer);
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
        if (reports[i].file[0] == '\0')
        {
            faults.push_back(entries[i].file + ": the check of this level crashed");
        }
        for (const std::string& fault : reports[i].Faults())
        {
            faults.push_back(std::string(reports[i].file) + ": " + fault);
        }
    }
    if (named.empty())
    {
        for (const std::string& fault : ShippedSet::CheckSet(reports))
        {
            faults.push_back(fault);
        }
    }
    for (const std::string& fault : faults)
    {
        std::fprintf(report, "fault: %s\n", fault.c_str());
    }
    std::fprintf(report, "levelcheck: %zu levels, %zu faults\n", reports.size(), faults.size());
    std::fclose(report);
    return faults.empty() ? 0 : 1;
}

/*
 * Puts one level through a chain of checks and gathers the outcome in a LevelReport. The text
 * rules come first, then a loaded level is examined for its start, lessons, tutorial needs and
 * stability, a second load serves the separate stability check, and a third is solved. The
 * solver's plans are then tested for their margin around the last shot and replayed. Broken rules
 * are added as faults, while doubts about stability, lessons and robustness are added as findings
 * under a label.
 */
#include "LevelChecker.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "AuthoringRules.h"
#include "Lesson.h"
#include "LevelPlayer.h"
#include "Margin.h"
#include "PlanReplay.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Tutorial/Scripts/CombinePowerupsLevel.h"
#include "Simulation/Tutorial/Scripts/PokeLevel.h"
#include "Simulation/Tutorial/Scripts/RopeLevel.h"
#include "Simulation/Tutorial/Scripts/ToyLevel.h"
#include "Simulation/Tutorial/Scripts/ZoomOutLevel.h"
#include "Solver.h"
#include "StabilityCheck.h"
#include "TutorialNeeds.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace LevelCheck
{

// Only a missing or empty file ends the check early. After other faults the later stages still
// run, so one report can hold faults from several of them.
LevelReport LevelChecker::Check(const std::string& file, Orvane::LevelChapter::ChapterName chapter,
                                int index, const Settings& settings)
{
    LevelReport report;
    // A path longer than the report's fixed array is cut to fit and still ends in a null
    // character.
    std::snprintf(report.file, sizeof(report.file), "%s", file.c_str());
    report.chapter = chapter;
    report.index = index;

    const std::vector<unsigned char> bytes = engine::Files::ReadAsset(file);
    if (bytes.empty())
    {
        report.AddFault("the level file is missing or empty");
        return report;
    }
    for (const std::string& fault :
         AuthoringRules::CheckFile(std::string(bytes.begin(), bytes.end()), chapter))
    {
        report.AddFault(fault);
    }

    {
        std::vector<std::string> warnings;
        // The sink holds a reference to the local list, so it must be removed before the list goes
        // out of scope. Setting it before Load catches what is logged during the load; messages
        // below Warn are dropped.
        engine::Log::SetSink(
            [&warnings](engine::Log::Priority priority, const std::string&, const std::string& text)
            {
                if (priority >= engine::Log::Warn)
                {
                    warnings.push_back(text);
                }
            });
        auto player = std::make_unique<LevelPlayer>();
        player->Load(file, index, chapter);
        engine::Log::SetSink(nullptr);
        for (const std::string& fault : AuthoringRules::CheckReaderLog(warnings))
        {
            report.AddFault(fault);
        }
        // This pointer is used only inside the block, while the player it came from is still
        // alive.
        Orvane::Level* level = player->GetLevel();
        std::snprintf(report.name, sizeof(report.name), "%s", level->GetName().c_str());
        report.shots = level->GetShots();
        report.scoreFor2Stars = level->GetScoreFor2Stars();
        report.scoreFor3Stars = level->GetScoreFor3Stars();
        for (const std::string& fault : AuthoringRules::CheckStart(*player))
        {
            report.AddFault(fault);
        }
        report.held = Lesson::HeldBy(*level, player->CanPoke());
        report.taught = Lesson::TaughtAt(Lesson::ReadTips(), chapter, index);
        // Tutorial scripts teach as well as tips, so their lessons join the same bits. The
        // script's class decides the lesson, and a script of another class adds nothing.
        for (const Orvane::HelpLevel* script : player->Scripts())
        {
            report.taught |=
                dynamic_cast<const Orvane::PokeLevel*>(script) != nullptr      ? Lesson::Poke
                : dynamic_cast<const Orvane::ToyLevel*>(script) != nullptr     ? Lesson::Toys
                : dynamic_cast<const Orvane::RopeLevel*>(script) != nullptr    ? Lesson::Hook
                : dynamic_cast<const Orvane::ZoomOutLevel*>(script) != nullptr ? Lesson::WideRoom
                : dynamic_cast<const Orvane::CombinePowerupsLevel*>(script) != nullptr
                    ? Lesson::TwoPickUps
                    : 0u;
        }
        for (const std::string& fault : TutorialNeeds::Check(*player, chapter, index))
        {
            report.AddFault(fault);
        }
        for (const std::string& fault : StabilityCheck::Run(*player))
        {
            report.AddFault(fault);
        }
    }

    {
        // The start is judged on a newly loaded level, because the player above has already been
        // through the other checks.
        auto fresh = std::make_unique<LevelPlayer>();
        fresh->Load(file, index, chapter);
        for (const std::string& finding : StabilityCheck::Start(*fresh))
        {
            report.AddFinding("stability", finding);
        }
    }

    // The level is entered as the game enters it, and played from where the fish comes to rest.
    auto player = std::make_unique<LevelPlayer>();
    player->Load(file, index, chapter, LevelPlayer::Entrance::Game);
    player->Settle(6.0f);
    Solver::Settings solverSettings;
    solverSettings.seed = settings.seed;
    solverSettings.jobs = settings.jobs;
    Solver solver(solverSettings);
    const Solver::Result result = solver.Solve(*player);
    report.grid = Margin::GridShots();
    // The grid of shots is a second search beside the solver. Its wins are counted separately, but
    // its evidence of wins without a lesson is merged with the solver's below, so either search
    // can raise a finding.
    const Found grid = Margin::GridWins(*player, settings.jobs, report.gridWins);
    report.plan = result.plan;
    report.best = result.best;
    report.sampled = result.sampled;
    report.sampledWins = result.sampledWins;
    report.winsWithout = result.winsWithout | grid.winsWithout;
    report.threeStarsWithout = result.threeStarsWithout | grid.threeStarsWithout;
    // Visits one bit at a time, from 1 up to 1024; the next shift gives 2048, which exceeds All
    // (2047) and ends the loop.
    for (unsigned lesson = 1; lesson <= Lesson::All; lesson <<= 1)
    {
        if ((report.taught & lesson) == 0)
        {
            continue;
        }
        const std::string name = Lesson::Name(lesson);
        // Tests the one plan that the report shows. If Fire (4) is taught and the plan uses Poke
        // and Ice (2 + 16 = 18), then 18 & 4 is 0 and the finding is added. The two tests after it
        // look at wins found anywhere in the searches, so one lesson can give three findings.
        if (report.plan.won && (report.plan.uses & lesson) == 0)
        {
            report.AddFinding("lesson", "the fewest-shots plan wins without " + name +
                                            ", which the level teaches");
        }
        if ((report.winsWithout & lesson) != 0)
        {
            report.AddFinding("lesson", "a win without " + name + " exists");
        }
        if ((report.threeStarsWithout & lesson) != 0)
        {
            report.AddFinding("lesson", "a three-star win without " + name + " exists");
        }
    }
    if (!result.plan.won)
    {
        report.AddFault("the solver finds no way to win within " + std::to_string(report.shots) +
                        " shots");
    }

    // Each printed plan is played once more the way the program's script will play it.
    struct Printed
    {
        const char* title;
        const Plan& plan;
        char* script;
        std::size_t size;
    };
    // The entries refer to plans and script arrays inside the report, so the loop below can write
    // its results straight into it. The list may stay empty, and then neither margin nor replay is
    // run.
    std::vector<Printed> printed;
    if (report.plan.won)
    {
        printed.push_back(
            {"fewest-shots", report.plan, report.fewestScript, sizeof(report.fewestScript)});
    }
    if (report.PrintsBest())
    {
        printed.push_back(
            {"best-score", report.best, report.bestScript, sizeof(report.bestScript)});
    }
    report.around = Margin::Around;
    // Rounds up, so that the count is never below the wanted share: half of 9 shots would need 5.
    const int needed = static_cast<int>(std::ceil(Margin::RobustShare * Margin::Around));
    for (const Printed& each : printed)
    {
        const Margin::Result margin =
            Margin::AroundLastShot(file, chapter, index, each.plan, settings.jobs);
        // The plan is a reference into the report, so comparing addresses tells which of the two
        // it is, even when both plans hold the same shots.
        const bool fewest = &each.plan == &report.plan;
        (fewest ? report.fewestAround : report.bestAround) = margin.wins;
        (fewest ? report.fewestKeepStars : report.bestKeepStars) = margin.keepStars;
        if (margin.wins < needed)
        {
            report.AddFinding("robust", std::string("the ") + each.title + " plan's last shot " +
                                            "wins on only " + std::to_string(margin.wins) +
                                            " of the " + std::to_string(Margin::Around) +
                                            " shots around its aim");
        }
        // Keeping three stars is only asked of a plan that earned them; a plan with fewer stars is
        // judged by its wins alone.
        if (each.plan.stars == 3 && margin.keepStars < needed)
        {
            report.AddFinding(
                "robust", std::string("the ") + each.title + " plan keeps three stars on only " +
                              std::to_string(margin.keepStars) + " of the " +
                              std::to_string(Margin::Around) + " shots around its last aim");
        }

        const PlanReplay::Result replay = PlanReplay::Run(file, chapter, index, each.plan);
        // The script is stored before the outcome is judged, so the report carries it even when
        // the replay fails.
        std::snprintf(each.script, each.size, "%s", replay.script.c_str());
        // The replay may earn more stars than the plan promised, but not fewer: a three-star plan
        // that replays with two is a fault although it still wins.
        if (!replay.won || replay.stars < each.plan.stars)
        {
            report.AddFault(std::string("the ") + each.title + " plan, played again as the " +
                            "program plays it, " +
                            (replay.won ? "wins with fewer stars" : "does not win"));
        }
    }
    return report;
}

} // namespace LevelCheck

#include "LevelChecker.h"

#include <cstdlib>
#include <memory>

#include "AuthoringRules.h"
#include "LevelPlayer.h"
#include "Simulation/Objects/Level.h"
#include "Solver.h"
#include "StabilityCheck.h"
#include "TutorialNeeds.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace LevelCheck
{

LevelReport LevelChecker::Check(const std::string& file, Orvane::LevelChapter::ChapterName chapter,
                                int index, const Settings& settings)
{
    LevelReport report;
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
        Orvane::Level* level = player->GetLevel();
        std::snprintf(report.name, sizeof(report.name), "%s", level->GetName().c_str());
        report.shots = level->GetShots();
        report.scoreFor2Stars = level->GetScoreFor2Stars();
        report.scoreFor3Stars = level->GetScoreFor3Stars();
        for (const std::string& fault : AuthoringRules::CheckStart(*player))
        {
            report.AddFault(fault);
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

    // The game never seeds its random numbers; the check does, so that its results repeat.
    ::srand48(static_cast<long>(settings.seed));
    auto player = std::make_unique<LevelPlayer>();
    player->Load(file, index, chapter);
    player->Settle(6.0f);
    Solver::Settings solverSettings;
    solverSettings.seed = settings.seed;
    solverSettings.jobs = settings.jobs;
    Solver solver(solverSettings);
    const Solver::Result result = solver.Solve(*player);
    report.plan = result.plan;
    report.best = result.best;
    report.sampled = result.sampled;
    report.sampledWins = result.sampledWins;
    if (!result.plan.won)
    {
        report.AddFault("the solver finds no way to win within " + std::to_string(report.shots) +
                        " shots");
    }
    return report;
}

} // namespace LevelCheck

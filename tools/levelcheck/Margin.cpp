/*
 * Counts how many variations of a shot still win, either around a plan's last aim or over a grid
 * of first shots. Both ways turn a flat trial index into an angle and a power, play the shot
 * through Solver::Play in the pool and tally the returned trials afterwards. The player must
 * already stand where the shot begins, because every trial starts from that state.
 */
#include "Margin.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ForkPool.h"
#include "LevelPlayer.h"
#include "Solver.h"

namespace LevelCheck
{

namespace
{

const float GridAngleStep = 1.5f;
// Both ends of the range count: 60 steps of 1.5 reach 90, which makes 61 angles and 793 shots in
// all.
const int GridAngles = 61;
const int GridPowers = 13;
const float MinPower = Solver::ShortestPull;
const float MaxPower = Solver::LongestPull;

} // namespace

Margin::Result Margin::AroundLastShot(const std::string& file,
                                      Orvane::LevelChapter::ChapterName chapter, int index,
                                      const Plan& plan, int jobs)
{
    Result result;
    if (plan.steps < 1)
    {
        return result;
    }
    auto player = std::make_unique<LevelPlayer>();
    player->Load(file, index, chapter, LevelPlayer::Entrance::Game);
    player->Settle(6.0f);
    for (int i = 0; i + 1 < plan.steps; ++i)
    {
        Solver::Play(*player, plan.step[i], true);
    }
    const Step last = plan.step[plan.steps - 1];
    ForkPool pool(jobs);
    const std::vector<Solver::Trial> trials = pool.Run<Solver::Trial>(
        Around,
        [&](int i)
        {
            Step step = last;
            // Side / 2 is 4, so a and p run from -4 to 4 in steps of 1 degree and 0.1 pull. Trial
            // 0 is -4 degrees and -0.4, and trial 40 is the planned shot itself. Near a pull limit
            // the clamp makes several trials alike, and each still counts.
            const int a = i / Side - Side / 2;
            const int p = i % Side - Side / 2;
            step.angle += AngleSpread * a / (Side / 2);
            step.power = std::clamp(step.power + PowerSpread * p / (Side / 2), MinPower, MaxPower);
            return Solver::Play(*player, step, true);
        });
    for (const Solver::Trial& trial : trials)
    {
        if (trial.outcome == LevelPlayer::Won)
        {
            ++result.wins;
            result.keepStars += trial.stars >= plan.stars ? 1 : 0;
        }
    }
    return result;
}

int Margin::GridShots()
{
    return GridAngles * GridPowers;
}

Found Margin::GridWins(LevelPlayer& player, int jobs, int& wins)
{
    ForkPool pool(jobs);
    const std::vector<Solver::Trial> trials =
        pool.Run<Solver::Trial>(GridShots(),
                                [&](int i)
                                {
                                    Step step;
                                    // The power changes fastest: trials 0 to 12 go from MinPower
                                    // to MaxPower at 0 degrees, and trial 13 starts again at 1.5.
                                    step.angle = GridAngleStep * static_cast<float>(i / GridPowers);
                                    step.power = MinPower + (MaxPower - MinPower) *
                                                                static_cast<float>(i % GridPowers) /
                                                                (GridPowers - 1);
                                    return Solver::Play(player, step, false);
                                });
    Found found;
    wins = 0;
    for (const Solver::Trial& trial : trials)
    {
        if (trial.outcome == LevelPlayer::Won)
        {
            ++wins;
            found.Won(trial.uses, trial.stars);
        }
    }
    return found;
}

} // namespace LevelCheck

/*
 * Finds shot sequences that win a level by trying shots in child processes, so the parent's player
 * stays at the state being searched. Solve starts one root Search, which probes the state, plays a
 * grid of shots through Try, refines around the best of them and follows chosen misses by calling
 * itself in a child that has replayed the miss. What a child finds comes back only as the value
 * its job returns; a member it writes is lost with it, so the sample counts in result are filled
 * by the root search in the parent. Candidates and trials share one index throughout a search.
 */
#include "Solver.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "LevelPlayer.h"
#include "PlanReplay.h"

namespace LevelCheck
{

namespace
{

// The aim grid: angles in degrees from the right, pull lengths in world units (the longest
// pull the fish accepts is 6.6666665, the shortest that fires 1.95).
const float MinAngle = -30.0f;
const float MaxAngle = 210.0f;
const float AngleStep = 7.5f;
const float MinPower = 2.2f;
const float MaxPower = Solver::LongestPull;
const int PowerSteps = 7;
// Six gaps between seven pulls: (6.6666 - 2.2) / 6 is about 0.744, giving 2.2, 2.94, 3.69 and so
// on up to 6.6666.
const float PowerStep = (MaxPower - MinPower) / (PowerSteps - 1);
// Taps in a row the search tries before one shot.
const int MaxTaps = 2;
// How long a tap and what it knocks over may take to settle.
const float TapSeconds = 6.0f;

// What a throwaway child learns about a state before a whole grid of shots is spent on it.
struct Probe
{
    bool refused = false;
    bool canPoke = false;
};

} // namespace

Solver::Solver(const Settings& settings) : settings(settings), pool(settings.jobs) {}

// Search makes its own taps with the same rest, tap and settle sequence as the loop here. The two
// must stay alike, or a plan replayed with its taps would reach another state than the one
// searched.
Solver::Trial Solver::Play(LevelPlayer& player, const Step& step, bool withTaps)
{
    Trial trial;
    for (int i = 0; withTaps && i < step.taps; ++i)
    {
        player.Frames(LevelPlayer::RestFrames);
        player.Tap();
        player.Settle(TapSeconds);
    }
    player.Frames(LevelPlayer::RestFrames);
    trial.fired = player.Shoot(PlanReplay::PrintedAim(step));
    if (trial.fired)
    {
        player.Settle(ShotSeconds);
    }
    trial.outcome = player.GetOutcome();
    Orvane::GameStats& stats = player.Stats();
    trial.score = stats.GetScore();
    // While the level is still in play, the open turn's points are added to the total, so misses
    // can be ranked by what they scored. There may be no open turn, hence the null test.
    if (trial.outcome == LevelPlayer::Playing && stats.CurrentTurnScore() != nullptr)
    {
        trial.score += stats.CurrentTurnScore()->GetTotalScore();
    }
    trial.stars = stats.GetStars();
    trial.tails = stats.GetTails();
    trial.distance = player.DistanceToBowl();
    trial.height = player.GetFish().GetPosition().y;
    trial.uses = player.Uses();
    return trial;
}

Solver::Result Solver::Solve(LevelPlayer& player)
{
    // Cleared first because Search writes the sample counts straight into this member; the other
    // fields are copied from what it returns.
    result = Result();
    const Found found = Search(player, Plan(), 0, true, Plan::MaxSteps);
    result.plan = found.fewest;
    result.best = found.richest;
    result.winsWithout = found.winsWithout;
    result.threeStarsWithout = found.threeStarsWithout;
    return result;
}

std::vector<Solver::Trial> Solver::Try(LevelPlayer& player, const std::vector<Step>& steps)
{
    // Trial i has to belong to steps[i], since Search uses one index for both lists. Taps are off
    // because the player has already been tapped when the shots are tried.
    return pool.Run<Trial>(static_cast<int>(steps.size()), [&player, &steps](int index)
                           { return Play(player, steps[index], false); });
}

std::vector<Step> Solver::Grid(int taps) const
{
    std::vector<Step> grid;
    // From -30 to 210 in steps of 7.5 gives 33 angles, with 7 pulls each: 231 shots. The 0.01 of
    // slack keeps the last angle in should the running sum ever round upwards.
    for (float angle = MinAngle; angle <= MaxAngle + 0.01f; angle += AngleStep)
    {
        for (int i = 0; i < PowerSteps; ++i)
        {
            Step step;
            step.taps = taps;
            step.angle = angle;
            step.power = MinPower + PowerStep * i;
            grid.push_back(step);
        }
    }
    return grid;
}

// Refines within half a grid step: offsets of 1.5 and 3 degrees and about 0.15 and 0.30 of pull
// either way, 24 shots without the centre, which has been played already.
std::vector<Step> Solver::Around(const Step& centre) const
{
    std::vector<Step> near;
    for (int a = -2; a <= 2; ++a)
    {
        for (int p = -2; p <= 2; ++p)
        {
            if (a == 0 && p == 0)
            {
                continue;
            }
            Step step = centre;
            step.angle += a * AngleStep * 0.2f;
            // The clamp keeps pulls at the grid's ends usable: 2.2 - 0.30 would be 1.90, too short
            // to fire, and becomes 1.96. At the longest pull both upward offsets fall back to
            // 6.6666, so some neighbours repeat the centre's pull.
            step.power =
                std::clamp(centre.power + p * PowerStep * 0.2f, Solver::ShortestPull, MaxPower);
            near.push_back(step);
        }
    }
    return near;
}

Plan Solver::Extend(const Plan& prefix, const Step& step, const Trial& trial) const
{
    Plan plan = prefix;
    // Search turns back at a full prefix before it gets here, so the step is always added for its
    // calls; the test guards the array's end.
    if (plan.steps < Plan::MaxSteps)
    {
        plan.step[plan.steps] = step;
        ++plan.steps;
    }
    plan.won = trial.outcome == LevelPlayer::Won;
    plan.score = trial.score;
    plan.stars = trial.stars;
    plan.uses = trial.uses;
    return plan;
}

Found Solver::Search(LevelPlayer& player, const Plan& prefix, int taps, bool root, int shotsLeft)
{
    // Ends the recursion: a level already decided, a full plan, no shots left to spend or a fish
    // that cannot shoot gives an empty Found.
    if (player.GetOutcome() != LevelPlayer::Playing || prefix.steps >= Plan::MaxSteps ||
        shotsLeft < 1 || !player.CanShoot())
    {
        return Found();
    }

    // The test shot would spoil the state, so it runs in a child. CanPoke is read before it for
    // the same reason. A pull of 3.0 lies well between the shortest and longest, so a refusal is
    // not down to its length.
    const Probe probe = pool.Run<Probe>(1,
                                        [&player](int)
                                        {
                                            Probe result;
                                            result.canPoke = player.CanPoke();
                                            Step test;
                                            test.power = 3.0f;
                                            test.angle = 45.0f;
                                            result.refused = !player.Shoot(test.Aim());
                                            return result;
                                        })[0];
    if (probe.refused)
    {
        // The fish takes no pull yet (a lesson asks for a tap first).
        if (taps >= MaxTaps)
        {
            return Found();
        }
        player.Frames(LevelPlayer::RestFrames);
        player.Tap();
        player.Settle(TapSeconds);
        // These taps are made in this process, not a child, and root is passed on, so the sample
        // counts of a root search still land in the parent's result. The higher tap count is
        // stored in each step and so ends up in the plan.
        return Search(player, prefix, taps + 1, root, shotsLeft);
    }

    std::vector<Step> candidates = Grid(taps);
    const size_t gridSize = candidates.size();
    if (root)
    {
        // A fresh generator with the fixed seed, drawing angle then pull for each shot, repeats
        // the same sample on every run.
        std::mt19937 random(settings.seed);
        std::uniform_real_distribution<float> angles(MinAngle, MaxAngle);
        std::uniform_real_distribution<float> powers(MinPower, MaxPower);
        for (int i = 0; i < settings.sampleCount; ++i)
        {
            Step step;
            step.taps = taps;
            step.angle = angles(random);
            step.power = powers(random);
            candidates.push_back(step);
        }
    }
    std::vector<Trial> trials = Try(player, candidates);
    if (root)
    {
        result.sampled = settings.sampleCount;
        // Only the random shots after the grid are counted. This has to happen before add appends
        // refined shots, which would otherwise pass for samples.
        for (size_t i = gridSize; i < trials.size(); ++i)
        {
            result.sampledWins += trials[i].outcome == LevelPlayer::Won ? 1 : 0;
        }
    }

    auto bestWin = [&]() -> int
    {
        int best = -1;
        for (size_t i = 0; i < trials.size(); ++i)
        {
            // A strict comparison, so of equally scored wins the earliest candidate stays; -1
            // means no win.
            if (trials[i].outcome == LevelPlayer::Won &&
                (best < 0 || trials[i].score > trials[static_cast<size_t>(best)].score))
            {
                best = static_cast<int>(i);
            }
        }
        return best;
    };
    // Appends to both lists alike, so indices taken earlier stay valid.
    auto add = [&](const std::vector<Step>& more)
    {
        const std::vector<Trial> moreTrials = Try(player, more);
        candidates.insert(candidates.end(), more.begin(), more.end());
        trials.insert(trials.end(), moreTrials.begin(), moreTrials.end());
    };

    // Misses still in play, nearest to a bowl first.
    auto misses = [&]()
    {
        std::vector<size_t> order;
        for (size_t i = 0; i < trials.size(); ++i)
        {
            if (trials[i].fired && trials[i].outcome == LevelPlayer::Playing)
            {
                order.push_back(i);
            }
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b)
                         { return trials[a].distance < trials[b].distance; });
        return order;
    };

    int winner = bestWin();
    if (winner < 0)
    {
        const std::vector<size_t> order = misses();
        std::vector<Step> near;
        // Up to three misses, 72 shots. Tails do not matter here, since a refined shot replaces
        // the miss instead of following it.
        for (size_t k = 0; k < order.size() && k < 3; ++k)
        {
            const std::vector<Step> around = Around(candidates[order[k]]);
            near.insert(near.end(), around.begin(), around.end());
        }
        add(near);
        winner = bestWin();
    }
    if (winner >= 0)
    {
        add(Around(candidates[static_cast<size_t>(winner)]));
        winner = bestWin();
    }

    Found found;
    for (const Trial& trial : trials)
    {
        if (trial.outcome == LevelPlayer::Won)
        {
            found.Won(trial.uses, trial.stars);
        }
    }
    if (winner >= 0)
    {
        found.fewest = Extend(prefix, candidates[static_cast<size_t>(winner)],
                              trials[static_cast<size_t>(winner)]);
        found.richest = found.fewest;
    }

    // Follows a miss from its own resting state.
    auto follow = [&](size_t index, int shots)
    {
        const Step step = candidates[index];
        const Trial trial = trials[index];
        found.Take(pool.Run<Found>(1,
                                   [&](int)
                                   {
                                       // The child's player repeats the miss, then the search goes
                                       // on from where it came to rest, with the miss added to the
                                       // plan and the tap count back at 0.
                                       Play(player, step, false);
                                       return Search(player, Extend(prefix, step, trial), 0, false,
                                                     shots);
                                   })[0]);
    };
    std::vector<size_t> followed;
    // With a win in hand a further shot could only make a longer plan, so misses are followed here
    // only without one.
    if (winner < 0)
    {
        // The most promising misses, nearest a bowl and kept apart, and the highest perch.
        for (size_t index : misses())
        {
            if (static_cast<int>(followed.size()) >= settings.branches)
            {
                break;
            }
            if (trials[index].tails < 1)
            {
                continue;
            }
            bool distinct = true;
            for (size_t other : followed)
            {
                // With distances 2.0, 2.5 and 3.2, the first is taken, the second dropped as only
                // 0.5 away, and the third taken at 1.2.
                distinct =
                    distinct && std::abs(trials[index].distance - trials[other].distance) > 1.0f;
            }
            if (distinct)
            {
                followed.push_back(index);
            }
        }
        // The list's size stands for none found. The highest perch comes on top of
        // settings.branches, so one more miss than that may be followed.
        size_t highest = trials.size();
        for (size_t index : misses())
        {
            if (trials[index].tails > 0 &&
                (highest == trials.size() || trials[index].height > trials[highest].height))
            {
                highest = index;
            }
        }
        if (highest < trials.size() &&
            std::find(followed.begin(), followed.end(), highest) == followed.end())
        {
            followed.push_back(highest);
        }
    }
    std::vector<size_t> richer;
    if (root)
    {
        // From the start, the misses that scored most may lead to a richer win.
        std::vector<size_t> order = misses();
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return trials[a].score > trials[b].score; });
        int taken = 0;
        for (size_t index : order)
        {
            // Sorted by score, so the first miss without points ends the list. Those already in
            // followed are skipped without counting towards scoreBranches.
            if (taken >= settings.scoreBranches || trials[index].score <= 0)
            {
                break;
            }
            if (trials[index].tails > 0 &&
                std::find(followed.begin(), followed.end(), index) == followed.end())
            {
                richer.push_back(index);
                ++taken;
            }
        }
    }
    for (size_t index : followed)
    {
        follow(index, shotsLeft - 1);
    }
    for (size_t index : richer)
    {
        follow(index, std::min(shotsLeft - 1, settings.scoreShots));
    }

    // Tapping first may clear the way; tried from the start.
    if (root && probe.canPoke && taps < MaxTaps)
    {
        // Run in a child with root off, so it neither draws a second sample nor taps again from
        // here, and the parent's player stays untapped.
        found.Take(pool.Run<Found>(1,
                                   [&](int)
                                   {
                                       player.Frames(LevelPlayer::RestFrames);
                                       player.Tap();
                                       player.Settle(TapSeconds);
                                       return Search(player, prefix, taps + 1, false, shotsLeft);
                                   })[0]);
    }
    return found;
}

} // namespace LevelCheck

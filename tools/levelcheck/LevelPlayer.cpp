#include "LevelPlayer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Level.h"

using Orvane::FishBowl;

namespace LevelCheck
{

namespace
{

// A tap lasts a few frames, well under the 0.3 s that would make it a pull.
const int TapFrames = 3;

} // namespace

void LevelPlayer::Load(const std::string& fileName, int levelIndex,
                       Orvane::LevelChapter::ChapterName chapter)
{
    play.Load(fileName, levelIndex, chapter, nullptr, false);
    play.ReleaseFish();
    seconds = 0.0f;
}

void LevelPlayer::Frame()
{
    const float dt = FrameTime;
    play.UpdateShown(true);
    play.Step(dt, true);
    play.GetHelpArrowManager()->Update(dt);
    seconds += dt;
}

void LevelPlayer::Frames(int count)
{
    for (int i = 0; i < count; ++i)
    {
        Frame();
    }
}

bool LevelPlayer::Settle(float maxSeconds)
{
    const float end = seconds + maxSeconds;
    while (seconds < end)
    {
        if (GetOutcome() != Playing)
        {
            return true;
        }
        if (play.IsTurnCompleted() && play.GetFish()->IsLyingStill() &&
            play.GetSimulation()->IsAllBodiesAsleep())
        {
            return true;
        }
        Frame();
    }
    return false;
}

bool LevelPlayer::CanShoot() const
{
    const Orvane::Fish& fish = *play.GetFish();
    return GetOutcome() == Playing && play.GetGameStats()->ShotAllowed() && !fish.IsInWater() &&
           fish.IsLyingStill();
}

bool LevelPlayer::Shoot(const b2Vec2& aim, float holdSeconds)
{
    if (!CanShoot())
    {
        return false;
    }
    Orvane::Fish& fish = *play.GetFish();
    if (!fish.BeginAim(fish.GetPosition(), 0))
    {
        // Pulls are forbidden for now; the touch is let go without a tap.
        if (fish.GetTouchIndex() == 0)
        {
            fish.CancelShot();
        }
        return false;
    }
    play.PullStarted();
    const int frames = std::max(1, static_cast<int>(std::lround(holdSeconds / FrameTime)));
    b2Vec2 finger = fish.GetPosition() - aim;
    for (int i = 0; i < frames; ++i)
    {
        finger = fish.GetPosition() - aim;
        fish.Aiming(finger, 0);
        Frame();
    }
    finger = fish.GetPosition() - aim;
    fish.Aiming(finger, 0);
    if (!fish.EndAim(finger, 0))
    {
        return false;
    }
    play.ShotFired();
    return true;
}

void LevelPlayer::Tap()
{
    if (GetOutcome() != Playing || !play.GetGameStats()->ShotAllowed())
    {
        return;
    }
    Orvane::Fish& fish = *play.GetFish();
    if (fish.BeginAim(fish.GetPosition(), 0))
    {
        play.PullStarted();
    }
    if (fish.GetTouchIndex() != 0)
    {
        return;
    }
    Frames(TapFrames);
    fish.EndAim(fish.GetPosition(), 0);
}

bool LevelPlayer::CanPoke()
{
    Orvane::Fish& fish = *play.GetFish();
    return fish.Body() != nullptr && fish.poker.Test(fish.Body());
}

LevelPlayer::Outcome LevelPlayer::GetOutcome() const
{
    const Orvane::GameStats& stats = *play.GetGameStats();
    if (!stats.GetIsLevelFinished())
    {
        return Playing;
    }
    return stats.WasLevelASucces() ? Won : Lost;
}

float LevelPlayer::DistanceToBowl() const
{
    float best = FLT_MAX;
    for (const FishBowl* bowl : play.GetBowls())
    {
        const b2Vec2 opening = bowl->GetPosition() + b2Vec2(0.0f, bowl->GetSize().y * 0.3f);
        best = std::min(best, (play.GetFish()->GetPosition() - opening).Length());
    }
    return best;
}

} // namespace LevelCheck

/*
 * Runs a loaded level frame by frame and feeds it a simulated finger. Load resets the counters and
 * either releases the fish at once or plays the intro to its end; after that Settle, Shoot and Tap
 * advance the world through FingerFrame, which polls the finger, steps the play and then steers
 * the camera. The state field picks the camera's branch and switches the rules on, and callbacks
 * hooked in the constructor change it. Other callbacks gather lesson bits in uses and tip times in
 * tipFrames.
 */
#include "LevelPlayer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "GameScreen/LevelEntrance.h"
#include "GameScreen/LevelZoomer.h"
#include "GameScreen/PlayCamera.h"
#include "Lesson.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/PowerUpBlock.h"

using Orvane::FishBowl;

namespace LevelCheck
{

namespace
{

// At its closest zoom the game shows 1024 / 30 world units across.
const float ViewWidth = 1024.0f / 30.0f;
// The zoom the game screen starts a level at: 30 for a window 1024 wide.
const float BaseZoom = LevelPlayer::Screen.width / 1024.0f * 30.0f;

// Rounds up so that a wait is not cut short. The small slack keeps float error from adding a
// frame: half a second is 30 frames even if the division gives slightly more than 30.
int FramesOf(float seconds)
{
    return static_cast<int>(std::ceil(seconds / LevelPlayer::FrameTime - 1e-3f));
}

} // namespace

LevelPlayer::LevelPlayer() : camera(engine::Point(Screen.width, Screen.height))
{
    Orvane::LevelCameraAnimation::ScreenSize = Screen;
    Orvane::LevelZoomer::ScreenSize = Screen;
    intro.Finished.Hook(this, &LevelPlayer::IntroFinished);
    hand.AnimationFinished.Hook(this, &LevelPlayer::HandFinished);
    play.GetHelpManager()->TipRequested.Hook(this, &LevelPlayer::TipRequested);
    play.PickUpLeaving.Hook(this, &LevelPlayer::PickUpLeaving);
    play.ToyLeaving.Hook(this, &LevelPlayer::ToyLeaving);
    play.PowerUpJoined.Hook(this, &LevelPlayer::PowerUpJoined);
}

LevelPlayer::~LevelPlayer()
{
    play.GetHelpManager()->TipRequested.UnHook(this, &LevelPlayer::TipRequested);
    hand.AnimationFinished.UnHook(this, &LevelPlayer::HandFinished);
    intro.Finished.UnHook(this, &LevelPlayer::IntroFinished);
}

void LevelPlayer::Load(const std::string& fileName, int levelIndex,
                       Orvane::LevelChapter::ChapterName chapter, Entrance how)
{
    frames = 0;
    finishedFrame = -1;
    tipFrames.clear();
    hand.Reset();
    cameraOnFish = false;
    entrance = how;
    play.Load(fileName, levelIndex, chapter, nullptr, false);
    // Cleared only after play.Load, so that a callback raised while the level loads leaves no
    // lesson bit behind. tipFrames is cleared before it, so a tip asked for during loading is
    // kept.
    uses = 0;
    for (Orvane::Item* item : play.GetItems())
    {
        item->Activated.Hook(this, &LevelPlayer::ItemActivated);
    }
    if (entrance == Entrance::Bare)
    {
        play.ReleaseFish();
        state = State::Play;
        return;
    }

    // The game screen's camera for a first entry: the room's walls, the zoom that fits the room
    // and the player's zoom within it, on the intro's first point.
    Orvane::LevelZoomer zoomer;
    zoomer.AnalyzeLevel(play.GetLevel());
    minZoom = zoomer.GetMinZoom();
    camera.SetAllowedToScroll(false);
    camera.Reset();
    const b2AABB box = play.GetLevel()->GetLevelBoundingBox();
    camera.SetWorldBounds(
        engine::Rect(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y));
    // BaseZoom is 15 for a window 512 wide. A room with a minimum zoom of 10 gets the limits 10 to
    // 15 and starts at 15; one with 20 gets 20 for both limits and for the start.
    camera.SetZoomLimits(minZoom, std::max(minZoom, BaseZoom));
    zoom = BaseZoom < minZoom ? minZoom : BaseZoom;
    intro.AnalyzeLevel(play.GetLevel());
    intro.Begin(intro.GetLength() / 20.0f);
    state = State::Intro;
    SteerCamera(1.0f);
    camera.ResetSmoothness();
    // The intro runs its course untouched; the hand comes after it.
    while (state == State::Intro)
    {
        // IntroFinished changes state and so ends this loop. These frames are counted, so
        // FramesPlayed is already above zero when Load returns.
        Frame();
    }
}

void LevelPlayer::Frame()
{
    FingerFrame(nullptr);
}

void LevelPlayer::FingerFrame(const b2Vec2* finger)
{
    const float dt = FrameTime;
    if (finger != nullptr)
    {
        play.GetFish()->Aiming(Touched(*finger), 0);
    }
    // As the game screen: the level is shown once the camera is on the fish and any hand has
    // gone.
    play.UpdateShown((cameraOnFish || entrance == Entrance::Bare) && state != State::HandIntro);
    if (state == State::Intro)
    {
        intro.Update(dt);
    }
    else if (state == State::HandIntro)
    {
        hand.Update(dt);
    }
    // state is read after the updates above, whose callbacks may have changed it: when the hand
    // finishes in its update, the rules already run in this same step.
    play.Step(dt, state == State::Play);
    SteerCamera(dt);
    const b2Vec2 start = play.GetLevel()->GetStartPosition();
    if (state == State::Play && std::abs(play.GetFish()->GetPosition().x - start.x) > ViewWidth / 2)
    {
        uses |= Lesson::WideRoom;
    }
    play.GetHelpArrowManager()->Update(dt);
    // Raised before the outcome is checked, so finishedFrame counts the finishing frame too; later
    // frames leave it as it is.
    ++frames;
    if (finishedFrame < 0 && GetOutcome() != Playing)
    {
        finishedFrame = frames;
    }
}

void LevelPlayer::SteerCamera(float dt)
{
    if (state == State::Intro)
    {
        Orvane::LevelEntrance::SteerIntro(camera, intro, zoom);
    }
    else if (state == State::HandIntro)
    {
        // The steering call stands first so that the short-circuit cannot skip it once
        // cameraOnFish is true. The flag then stays set until the next Load.
        cameraOnFish =
            Orvane::LevelEntrance::SteerHand(camera, hand, play, Screen, zoom) || cameraOnFish;
    }
    else if (entrance == Entrance::Game)
    {
        cameraOnFish = Orvane::PlayCamera::Steer(camera, play, Screen, BaseZoom, minZoom, zoom) ||
                       cameraOnFish;
    }
    else
    {
        return;
    }
    camera.LimitsEnabled(true);
    camera.Update(dt);
}

b2Vec2 LevelPlayer::Touched(const b2Vec2& point) const
{
    if (entrance == Entrance::Bare)
    {
        return point;
    }
    const engine::Point view = camera.TransformPoint(engine::Point(point.x, point.y));
    // The window's y runs down from its top, the view's up from its bottom.
    const engine::Point window(view.x, Screen.height - view.y);
    // Undoes the flip above: a view y of 100 is 284 in a window 384 high and 100 again here.
    const engine::Point touch(window.x, Screen.height - window.y);
    const engine::Point world = camera.TransformViewToWorld(touch, true);
    return b2Vec2(world.x, world.y);
}

void LevelPlayer::IntroFinished(Orvane::LevelCameraAnimation* /*animation*/)
{
    state = play.IsHandBringingFish() ? State::HandIntro : State::Play;
    // The game screen moves its camera on at once.
    SteerCamera(FrameTime);
}

void LevelPlayer::HandFinished(Orvane::Hand* /*hand*/)
{
    state = State::Play;
}

void LevelPlayer::PickUpLeaving(Orvane::PowerUpBlock* pickUp)
{
    switch (pickUp->GetType())
    {
    case Orvane::PowerUpBlock::PickUpFire:
        uses |= Lesson::Fire;
        break;
    case Orvane::PowerUpBlock::PickUpDynamite:
        uses |= Lesson::Dynamite;
        break;
    case Orvane::PowerUpBlock::PickUpIce:
        uses |= Lesson::Ice;
        break;
    case Orvane::PowerUpBlock::PickUpPinCushion:
        uses |= Lesson::Pins;
        break;
    case Orvane::PowerUpBlock::PickUpTail:
        uses |= Lesson::Tails;
        break;
    }
}

void LevelPlayer::ToyLeaving(Orvane::Toy* /*toy*/)
{
    uses |= Lesson::Toys;
}

void LevelPlayer::PowerUpJoined(Orvane::PowerUp* /*powerUp*/)
{
    if (play.GetPowerUps().size() >= 2)
    {
        uses |= Lesson::TwoPickUps;
    }
}

void LevelPlayer::ItemActivated(Orvane::Item* item)
{
    uses |= item->GetType() == Orvane::Item::ItemHook ? Lesson::Hook : Lesson::Firecracker;
}

void LevelPlayer::TipRequested(std::string* /*name*/)
{
    // frames is raised near the end of a frame, so a tip asked for in the first frame is kept as
    // 0.
    tipFrames.push_back(frames);
}

void LevelPlayer::Frames(int count)
{
    for (int i = 0; i < count; ++i)
    {
        Frame();
    }
}

// The checks come before the frame, so a scene already at rest costs none. A finished level counts
// as settled; a running one does not while the hand is still bringing the fish, even if all bodies
// sleep.
bool LevelPlayer::Settle(float maxSeconds)
{
    const int end = frames + FramesOf(maxSeconds);
    while (frames < end)
    {
        if (GetOutcome() != Playing)
        {
            return true;
        }
        if (state == State::Play && play.IsTurnCompleted() && play.GetFish()->IsLyingStill() &&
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

bool LevelPlayer::Shoot(const b2Vec2& aim)
{
    if (!CanShoot())
    {
        return false;
    }
    Orvane::Fish& fish = *play.GetFish();
    b2Vec2 finger = fish.GetPosition();
    if (!fish.BeginAim(Touched(finger), 0))
    {
        // Pulls are forbidden for now; the touch is let go without a tap.
        if (fish.GetTouchIndex() == 0)
        {
            fish.CancelShot();
        }
        return false;
    }
    play.PullStarted();
    // The finger goes down on the fish, then moves out with it a step each frame; the frame it
    // reaches the full pull it is lifted where it is.
    FingerFrame(&finger);
    const int steps = FramesOf(PullSeconds);
    for (int i = 1; i <= steps; ++i)
    {
        const float fraction = std::min(1.0f, static_cast<float>(i) / static_cast<float>(steps));
        // Measured from where the fish is now, so the pull keeps its vector if the fish shifts.
        // For an aim of (3, 1.5), the 15th of 30 steps puts the finger 1.5 left of the fish and
        // 0.75 below it.
        finger = fish.GetPosition() - fraction * aim;
        FingerFrame(&finger);
    }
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
    const b2Vec2 finger = fish.GetPosition();
    const bool aiming = fish.BeginAim(Touched(finger), 0);
    if (aiming)
    {
        play.PullStarted();
    }
    // A fish that refuses the pull may still hold the touch, and the tap then goes on without
    // aiming. Only a touch it did not take ends here.
    if (fish.GetTouchIndex() != 0)
    {
        return;
    }
    uses |= Lesson::Poke;
    // The bound is inclusive: 0.05 seconds is 3 frames, so the finger rests for 4.
    for (int i = 0; i <= FramesOf(TapSeconds); ++i)
    {
        FingerFrame(aiming ? &finger : nullptr);
    }
    fish.EndAim(finger, 0);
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

// Gives FLT_MAX when the level has no bowl. The opening is taken as 0.3 of the bowl's height above
// its position, 3 units for a bowl 10 high, and the distance is a straight line that takes no
// account of walls.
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

#pragma once

#include <string>
#include <vector>

#include <box2d/b2_math.h>

#include "GameScreen/LevelCameraAnimation.h"
#include "Presentation/Camera.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Play/LevelInPlay.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/Hand.h"
#include "Simulation/Tutorial/HelpLevel.h"
#include "Simulation/World/Simulation.h"

namespace LevelCheck
{

// Plays one level headless through the game's own level in play, at the game's fixed frame time
// and without menus or drawing. A level is entered either bare (the fish awake at its start at
// once) or as the game enters it: the fly-over of the intro with the rules off, then the
// tutorial hand bringing the fish in from above the view (a view of the desktop program's size,
// centred on the start) and dropping it, and the rules on once the hand is gone; then the game's
// camera of play follows the fish. Shots go through the fish's own pull the way a finger does it
// (its points read through that camera, as a touch's are): down on the fish, moved out over half
// a second until the aim vector (fish - finger) is the one asked for, and lifted at once. The
// times at which the tutorial asks for a tip are kept, for a replay that has to take the tips
// away.
class LevelPlayer
{
public:
    // The game's frame time (the desktop program's default), and the window the entrance is
    // played for; a replay runs the program at this size.
    static constexpr float FrameTime = 1.0f / 60.0f;
    static constexpr engine::Size Screen{512.0f, 384.0f};
    // How long a finger moves out for a pull, and how long it rests on the fish for a tap.
    static constexpr float PullSeconds = 0.5f;
    static constexpr float TapSeconds = 0.05f;
    // Frames a player waits before every move once the scene has come to rest, so that a replay
    // whose scene comes to rest a little later is still in time.
    static constexpr int RestFrames = 30;

    enum Outcome
    {
        Playing,
        Won,
        Lost
    };

    enum class Entrance
    {
        Bare,
        Game
    };

    LevelPlayer();
    ~LevelPlayer();

    LevelPlayer(const LevelPlayer&) = delete;
    LevelPlayer& operator=(const LevelPlayer&) = delete;

    // Loads the level file (an asset name) as a first entry of the level of the index in the
    // chapter, with the chapter's tutorial scripts, and enters it.
    void Load(const std::string& fileName, int levelIndex,
              Orvane::LevelChapter::ChapterName chapter, Entrance entrance = Entrance::Bare);

    // One frame of the game screen.
    void Frame();
    void Frames(int count);
    // Frames until the fish lies still and the scene has stopped moving, at most the given
    // simulated seconds of frames; true when it settled in time.
    bool Settle(float maxSeconds);

    // Whether a pull may start now: a tail is left, the level is running and the fish rests.
    bool CanShoot() const;
    // The finger down on the fish, moved out until the aim vector is aim, and lifted. True
    // when a shot was fired.
    bool Shoot(const b2Vec2& aim);
    // A quick tap on the fish: it pokes what lies within its reach.
    void Tap();
    // Something pokeable lies within the fish's reach.
    bool CanPoke();
    // Whether the fish accepts a pull at all (a tutorial may forbid it until the first tap).
    bool PullingAllowed();

    Outcome GetOutcome() const;
    Orvane::GameStats& Stats() { return *play.GetGameStats(); }
    Orvane::LevelInPlay& Play() { return play; }
    Orvane::Fish& GetFish() { return *play.GetFish(); }
    Orvane::Level* GetLevel() const { return play.GetLevel(); }
    Orvane::Logic::Simulation& GetSimulation() { return *play.GetSimulation(); }
    Orvane::HelpArrowManager& Arrows() { return *play.GetHelpArrowManager(); }
    // The current tutorial scripts.
    std::vector<Orvane::HelpLevel*> Scripts() { return play.GetHelpManager()->GetScripts(); }
    // The objects still in the room.
    const std::vector<Orvane::Block*>& Blocks() const { return play.GetBlocks(); }
    const std::vector<Orvane::Toy*>& Toys() const { return play.GetToys(); }
    const std::vector<Orvane::PowerUpBlock*>& PickUps() const { return play.GetPickUps(); }
    const std::vector<Orvane::Item*>& Items() const { return play.GetItems(); }
    // The power-ups the fish carries or that still finish their work.
    const std::vector<Orvane::PowerUp*>& PowerUps() const { return play.GetPowerUps(); }
    // Distance from the fish to the nearest bowl's opening.
    float DistanceToBowl() const;
    // Frames played since the load.
    int FramesPlayed() const { return frames; }
    // The frames played when the level was first seen finished (the frame before finished it),
    // or -1 while it is in play.
    int FinishedFrame() const { return finishedFrame; }
    float SimulatedSeconds() const { return static_cast<float>(frames) * FrameTime; }
    // Whether the rules run (the intro and the hand are over).
    bool InPlay() const { return state == State::Play; }
    // The frames (since the load) in which the tutorial asked for a tip.
    const std::vector<int>& TipFrames() const { return tipFrames; }
    // The lessons (Lesson bits) used since the load: pick-ups taken by kind, two power-ups
    // carried at once, a hook that caught the fish, a firecracker gone off, a toy broken, a
    // tap on the fish, and the fish half a view or more away from its start.
    unsigned Uses() const { return uses; }

private:
    enum class State
    {
        Intro,
        HandIntro,
        Play
    };

    // One frame with the finger, if one is on the fish, polled before the world moves.
    void FingerFrame(const b2Vec2* finger);
    // Where the game reads a finger put on the world point: a level entered as the game enters
    // it maps the point through its camera to the window and back, as a touch is mapped.
    b2Vec2 Touched(const b2Vec2& point) const;
    // The game screen's camera: during the intro and the hand, which moves the hand and the
    // fish, and in play, where the fingers are read through it.
    void SteerCamera(float dt);
    void TipRequested(std::string* name);
    void IntroFinished(Orvane::LevelCameraAnimation* animation);
    void HandFinished(Orvane::Hand* hand);
    void PickUpLeaving(Orvane::PowerUpBlock* pickUp);
    void ToyLeaving(Orvane::Toy* toy);
    void PowerUpJoined(Orvane::PowerUp* powerUp);
    void ItemActivated(Orvane::Item* item);

    Orvane::LevelInPlay play;
    Orvane::Rendering::Camera camera;
    Orvane::LevelCameraAnimation intro;
    Orvane::Hand hand;
    float zoom = 30.0f;
    float minZoom = 30.0f;
    Entrance entrance = Entrance::Bare;
    State state = State::Play;
    // The game screen's camera has reached the fish (the hand took it, or play's camera came
    // near it).
    bool cameraOnFish = false;
    int frames = 0;
    int finishedFrame = -1;
    std::vector<int> tipFrames;
    unsigned uses = 0;
};

} // namespace LevelCheck

#pragma once

#include "Core/Event.h"
#include "FrontEnd/FishAnimation.h"

#include <map>
#include <memory>
#include <string>

namespace Orvane
{
namespace Gui
{
class Control;
} // namespace Gui

// Plays one of its named key-frame animations at a time on a control the caller passes to each
// Update, advancing by the caller's time step. When the time passes the animation's duration
// the player stops, raises AnimationFinished and then plays its default animation, unless a
// handler has started another one. The player owns its animations.
class FishAnimationPlayer
{
public:
    struct EventData
    {
        FishAnimationPlayer* player = nullptr;
        std::string animationName;
    };

    FishAnimationPlayer() = default;
    ~FishAnimationPlayer();
    FishAnimationPlayer(const FishAnimationPlayer&) = delete;
    FishAnimationPlayer& operator=(const FishAnimationPlayer&) = delete;

    Events::Event<EventData> AnimationFinished;

    // Takes the animation; one stored under the name before is deleted.
    void AddAnimation(const std::string& name, FishAnimation* animation);
    // Starts the named animation from time 0, replacing the playing one without a finish
    // event. An unknown name animates nothing and never finishes, though AnimationPlaying
    // reports it.
    void Play(const std::string& name);
    void Stop();
    // Whether no animation is current.
    bool IsStoppped() const { return current == nullptr; }
    // Shows the current animation at the present time, then advances it by step.
    void Update(Gui::Control* control, float step);

    void SetDefaultAnimation(const std::string& name) { defaultName = name; }
    const std::string& GetDefaultAnimation() const { return defaultName; }
    const std::string& AnimationPlaying() const { return playingName; }
    float GetTime() const { return time; }

private:
    std::map<std::string, std::unique_ptr<FishAnimation>> animations;
    std::string playingName;
    std::string defaultName;
    FishAnimation* current = nullptr;
    float time = 0.0f;
    bool playing = false;
};

} // namespace Orvane

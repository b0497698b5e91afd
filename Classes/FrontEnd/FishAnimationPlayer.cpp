/*
 * Keeps one current animation and its clock; Update samples first and advances afterwards, so time
 * 0 is shown, and restarting the default on finish is what makes it loop.
 */
#include "FrontEnd/FishAnimationPlayer.h"

#include "FrontEnd/FishAnimation.h"

namespace Orvane
{

FishAnimationPlayer::~FishAnimationPlayer() = default;

void FishAnimationPlayer::AddAnimation(const std::string& name, FishAnimation* animation)
{
    std::unique_ptr<FishAnimation>& slot = animations[name];
    // The replaced animation may be the one playing: the new one goes on from the same time.
    if (slot != nullptr && slot.get() == current)
    {
        current = animation;
    }
    // Deletes the old animation, so current has to be moved off it first.
    slot.reset(animation);
}

void FishAnimationPlayer::Play(const std::string& name)
{
    if (playing)
    {
        Stop();
    }
    auto found = animations.find(name);
    current = found != animations.end() ? found->second.get() : nullptr;
    time = 0.0f;
    playing = true;
    playingName = name;
}

void FishAnimationPlayer::Stop()
{
    playing = false;
    current = nullptr;
    playingName.clear();
}

void FishAnimationPlayer::Update(Gui::Control* control, float step)
{
    if (current == nullptr)
    {
        return;
    }
    current->Animate(control, time);
    time += step;
    if (time > current->GetDuration())
    {
        // The name is copied here because Stop clears it. The strict test above lets a time equal
        // to the duration still be shown.
        EventData finished{this, playingName};
        Stop();
        AnimationFinished.Invoke(&finished);
        if (IsStoppped() && !defaultName.empty())
        {
            Play(defaultName);
        }
    }
}

} // namespace Orvane

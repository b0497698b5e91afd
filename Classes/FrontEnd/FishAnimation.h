#pragma once

#include "engine/Point.h"
#include "engine/Size.h"

#include <map>
#include <string>

namespace Orvane
{
namespace Gui
{
class Control;
} // namespace Gui

// A key-frame animation of one GUI control: tracks of keys for its position inside its parent,
// rotation (degrees), design (an atlas image name), anchor and size, over a time in whatever
// unit the caller counts (the title page counts frames at 12 a second). Position, rotation,
// anchor and size blend linearly between keys; the image steps. A track holds its first key's
// value before that key and its last key's value from the last key on; an empty track gives
// its default. The animation keeps no pointer to the control it animates.
class FishAnimation
{
public:
    FishAnimation() = default;
    virtual ~FishAnimation() = default;
    FishAnimation(const FishAnimation&) = delete;
    FishAnimation& operator=(const FishAnimation&) = delete;

    // Each sets the key of its track at that time (a key at the same time is replaced) and
    // extends the duration to it.
    void AddPosition(float time, engine::Point position);
    void AddRotation(float time, float degrees);
    void AddImage(float time, const std::string& image);
    void AddAnchor(float time, engine::Point anchor);
    void AddSize(float time, engine::Size size);

    void CheckDuration(float time);
    // The largest key time of any track (0 without keys).
    float GetDuration() const { return duration; }

    // Samples every track at t and applies the samples to the control.
    void Animate(Gui::Control* control, float t);
    // Applies one sample: anchor, position, rotation and design, then the size unless the
    // sampled width and height are both negative (an empty size track leaves it alone).
    virtual void Anim(Gui::Control* control, float time, engine::Point position, float rotation,
                      const std::string& image, engine::Point anchor, engine::Size size);

private:
    std::map<float, engine::Point> positions;
    std::map<float, float> rotations;
    std::map<float, std::string> images;
    std::map<float, engine::Point> anchors;
    std::map<float, engine::Size> sizes;
    float duration = 0.0f;
};

} // namespace Orvane

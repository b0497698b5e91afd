#include "FrontEnd/FishAnimation.h"

#include "Presentation/Gui/Control.h"

#include <algorithm>

namespace Orvane
{

namespace
{

engine::Point Blend(engine::Point a, engine::Point b, float f)
{
    return a + (b - a) * f;
}

float Blend(float a, float b, float f)
{
    return a + (b - a) * f;
}

engine::Size Blend(engine::Size a, engine::Size b, float f)
{
    return engine::Size(Blend(a.width, b.width, f), Blend(a.height, b.height, f));
}

// The linear sample of a track at t: between the two keys around t the blend of both, before
// the first key the first value, at or after the last key the last value.
template <class V> V Sample(const std::map<float, V>& track, float t, V empty)
{
    if (track.empty())
    {
        return empty;
    }
    auto next = track.upper_bound(t);
    if (next == track.begin())
    {
        return next->second;
    }
    if (next == track.end())
    {
        return track.rbegin()->second;
    }
    auto key = std::prev(next);
    const float f = (t - key->first) / (next->first - key->first);
    return Blend(key->second, next->second, f);
}

// The value of the last key at or before t (the first key before it): images step.
std::string Step(const std::map<float, std::string>& track, float t)
{
    if (track.empty())
    {
        return std::string();
    }
    auto next = track.upper_bound(t);
    return next == track.begin() ? next->second : std::prev(next)->second;
}

} // namespace

void FishAnimation::AddPosition(float time, engine::Point position)
{
    positions[time] = position;
    CheckDuration(time);
}

void FishAnimation::AddRotation(float time, float degrees)
{
    rotations[time] = degrees;
    CheckDuration(time);
}

void FishAnimation::AddImage(float time, const std::string& image)
{
    images[time] = image;
    CheckDuration(time);
}

void FishAnimation::AddAnchor(float time, engine::Point anchor)
{
    anchors[time] = anchor;
    CheckDuration(time);
}

void FishAnimation::AddSize(float time, engine::Size size)
{
    sizes[time] = size;
    CheckDuration(time);
}

void FishAnimation::CheckDuration(float time)
{
    duration = std::max(duration, time);
}

void FishAnimation::Animate(Gui::Control* control, float t)
{
    Anim(control, t, Sample(positions, t, engine::Point()), Sample(rotations, t, 0.0f),
         Step(images, t), Sample(anchors, t, engine::Point(0.5f, 0.5f)),
         Sample(sizes, t, engine::Size(-1.0f, -1.0f)));
}

void FishAnimation::Anim(Gui::Control* control, float, engine::Point position, float rotation,
                         const std::string& image, engine::Point anchor, engine::Size size)
{
    control->SetAnchor(anchor);
    control->SetPosition(position);
    control->SetRotation(rotation);
    control->SetDesign(image);
    if (size.width >= 0.0f || size.height >= 0.0f)
    {
        control->SetSize(size);
    }
}

} // namespace Orvane

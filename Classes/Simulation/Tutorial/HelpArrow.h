#pragma once

#include <string>

#include <box2d/b2_math.h>

namespace Orvane
{

class IPointable;

// One help arrow of the tutorial: points at its target object, which decides for each phase of
// the arrow's one-second cycle where the arrow is and how it is turned. Its type is its look:
// empty for a plain arrow, "click" for a pulsing ring; a text may go with it.
class HelpArrow
{
public:
    // An arrow at phase 0 for the target (not owned, must outlive the arrow) and type, with no
    // text and a text size of 10; its position is known after the first Update.
    HelpArrow(IPointable* target, const std::string& type);
    HelpArrow(const HelpArrow&) = delete;
    HelpArrow& operator=(const HelpArrow&) = delete;

    // Advances the phase by dt, wrapping at 1, and asks the target for position and rotation.
    void Update(float dt);

    // The phase, 0 to 1.
    float GetPeriod() const { return phase; }
    b2Vec2 GetPosition() const { return position; }
    float GetRotation() const { return rotation; }
    std::string GetType() const { return type; }
    std::string GetImage() const { return image; }
    IPointable* GetTarget() const { return target; }
    std::string GetText() const { return text; }
    void SetText(const std::string& value) { text = value; }
    float GetTextSize() const { return textSize; }
    void SetTextSize(float value) { textSize = value; }

private:
    std::string text;
    float textSize = 10.0f;
    float phase = 0.0f;
    b2Vec2 position{0.0f, 0.0f};
    float rotation = 0.0f;
    std::string type;
    std::string image;
    IPointable* target = nullptr;
};

} // namespace Orvane

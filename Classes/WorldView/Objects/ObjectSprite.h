#pragma once

#include <box2d/b2_math.h>

#include "engine/Rect.h"

namespace engine
{
class Sprite;
}

namespace Orvane
{
namespace Rendering
{

class Camera;

// Puts an atlas sprite on a world object: at the camera's view of the object's position, turned
// by its angle (clockwise degrees on screen, as the engine takes them), scaled so that the image
// rectangle covers the object's size at the current zoom. A rectangle without area (an image
// the table lacks) hides the sprite instead of scaling it by a division by zero.
class ObjectSprite
{
public:
    static constexpr float DegreesPerRadian = 57.2958f;

    // True when the rectangle has a positive width and height.
    static bool HasArea(const engine::Rect& rect);

    // Sets the rectangle, position, rotation and scales; false (and the sprite hidden) when
    // the rectangle has no area.
    static bool Place(engine::Sprite* sprite, const engine::Rect& rect, const b2Vec2& position,
                      float angle, const b2Vec2& size, Camera* camera);
};

} // namespace Rendering
} // namespace Orvane

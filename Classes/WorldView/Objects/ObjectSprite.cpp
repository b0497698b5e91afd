/*
 * Fits a sprite to a simulated object by turning world position, angle and size into view values
 * through the camera.
 */
#include "WorldView/Objects/ObjectSprite.h"

#include "Presentation/Camera.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

bool ObjectSprite::HasArea(const engine::Rect& rect)
{
    return rect.size.width > 0.0f && rect.size.height > 0.0f;
}

bool ObjectSprite::Place(engine::Sprite* sprite, const engine::Rect& rect, const b2Vec2& position,
                         float angle, const b2Vec2& size, Camera* camera)
{
    // An empty rectangle would make the scales below divide by zero.
    if (!HasArea(rect))
    {
        sprite->SetVisible(false);
        return false;
    }
    const float zoom = camera->GetZoom();
    sprite->SetTextureRect(rect);
    sprite->SetPosition(camera->TransformPoint(engine::Point(position.x, position.y)));
    sprite->SetRotation(-angle * DegreesPerRadian);
    // A size of 2 on a picture 50 wide at zoom 10 gives 2 / 50 * 10 = 0.4.
    sprite->SetScaleX(size.x / rect.size.width * zoom);
    sprite->SetScaleY(size.y / rect.size.height * zoom);
    return true;
}

} // namespace Rendering
} // namespace Orvane

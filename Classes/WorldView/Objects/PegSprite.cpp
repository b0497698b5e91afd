/*
 * Makes, moves and removes one peg image in an atlas batch. SetVisible, Place and Destroy do
 * nothing while no sprite exists, so an owner may call them for an object that is not pinned.
 */
#include "WorldView/Objects/PegSprite.h"

#include "Presentation/Texture.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

void PegSprite::Create(Texture* newAtlas)
{
    atlas = newAtlas;
    rect = atlas->GetTextureRectangle("Elements/peg");
    sprite = atlas->CreateSprite(rect, Depth);
    sprite->SetAnchorPoint(engine::Point(0.68085104f, 0.23333335f));
}

void PegSprite::Destroy()
{
    if (sprite != nullptr)
    {
        atlas->DestroySprite(sprite);
        sprite = nullptr;
    }
}

void PegSprite::SetVisible(bool visible)
{
    if (sprite != nullptr)
    {
        sprite->SetVisible(visible);
    }
}

void PegSprite::Place(const engine::Sprite* objectSprite, float zoom)
{
    if (sprite == nullptr)
    {
        return;
    }
    sprite->SetPosition(objectSprite->Position());
    // An image 70 pixels wide at zoom 50 gets 0.7 / 70 * 50 = 0.5.
    sprite->SetScale(Width / rect.size.width * zoom);
}

} // namespace Rendering
} // namespace Orvane

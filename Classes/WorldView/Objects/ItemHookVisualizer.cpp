/*
 * Builds a hook sprite and a row of rope tiles from the atlas, then moves them to follow the
 * physics bodies. The number of tiles is fixed in InitVisualizer from the links present then, and
 * tile i follows link i from there on. Visualize therefore walks the tiles, not the links, and
 * checks each one against the current list.
 */
#include "WorldView/Objects/ItemHookVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Hook.h"
#include "WorldView/Objects/ObjectSprite.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

namespace
{

// Null when the item is not a Hook; callers then treat the rope as having no links.
const std::vector<Hook::Link>* LinksOf(Item* item)
{
    const Hook* hook = dynamic_cast<const Hook*>(item);
    return hook != nullptr ? &hook->GetLinks() : nullptr;
}

} // namespace

void ItemHookVisualizer::InitVisualizer(TextureManager* textures, Item* item)
{
    atlas = textures->GetTexture("Atlas");
    hookRect = atlas->GetTextureRectangle("Items/hook");
    ropeRect = atlas->GetTextureRectangle("Items/rope_tile");
    if (const std::vector<Hook::Link>* links = LinksOf(item))
    {
        for (std::size_t i = 0; i < links->size(); ++i)
        {
            ropeSprites.push_back(atlas->CreateSprite(ropeRect, i == 0 ? -1 : 0));
        }
    }
    hookSprite = atlas->CreateSprite(hookRect);
    // Moves the pivot off the centre, so the item's position falls 40 percent across the picture
    // and the hook turns about that point.
    hookSprite->SetAnchorPoint(engine::Point(0.4f, 0.5f));
}

void ItemHookVisualizer::DestroyVisualizer(TextureManager* /*textures*/, Item* /*item*/)
{
    if (hookSprite != nullptr)
    {
        atlas->DestroySprite(hookSprite);
        hookSprite = nullptr;
    }
    for (engine::Sprite* sprite : ropeSprites)
    {
        atlas->DestroySprite(sprite);
    }
    ropeSprites.clear();
}

void ItemHookVisualizer::Visualize(Item* item, Camera* camera)
{
    ObjectSprite::Place(hookSprite, hookRect, item->GetPosition(), item->GetRotation(),
                        item->GetSize(), camera);
    const std::vector<Hook::Link>* links = LinksOf(item);
    const std::size_t live = links != nullptr ? links->size() : 0;
    const float zoom = camera->GetZoom();
    for (std::size_t i = 0; i < ropeSprites.size(); ++i)
    {
        engine::Sprite* tile = ropeSprites[i];
        // The order matters: the index test guards the two reads of the link, and the area test
        // guards the divisions below.
        const bool shown =
            i < live && (*links)[i].body != nullptr && ObjectSprite::HasArea(ropeRect);
        tile->SetVisible(shown);
        if (!shown)
        {
            continue;
        }
        const Hook::Link& link = (*links)[i];
        const b2Vec2 position = link.body->GetPosition();
        tile->SetPosition(camera->TransformPoint(engine::Point(position.x, position.y)));
        tile->SetRotation(-link.body->GetAngle() * ObjectSprite::DegreesPerRadian);
        tile->SetScaleX(link.size.x / ropeRect.size.width * zoom);
        // Only the height gets the overlap: a link 1.0 high on a 60 high picture at zoom 10 scales
        // by 1.2 / 60 * 10 = 0.2.
        tile->SetScaleY((link.size.y + TileOverlap) / ropeRect.size.height * zoom);
    }
}

} // namespace Rendering
} // namespace Orvane

/*
 * Draws one atlas picture through a single sprite made in InitVisualizer, which has to run before
 * Visualize hands that sprite to ObjectSprite::Place with the item's current position, angle and
 * size.
 */
#include "WorldView/Objects/ItemFireCrackerVisualizer.h"

#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Item.h"
#include "WorldView/Objects/ObjectSprite.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

void ItemFireCrackerVisualizer::InitVisualizer(TextureManager* textures, Item* /*item*/)
{
    atlas = textures->GetTexture("Atlas");
    rect = atlas->GetTextureRectangle("Items/small_bomb");
    sprite = atlas->CreateSprite(rect);
}

void ItemFireCrackerVisualizer::DestroyVisualizer(TextureManager* /*textures*/, Item* /*item*/)
{
    // Clearing the pointer afterwards makes a repeated call do nothing rather than destroy the
    // sprite twice.
    if (sprite != nullptr)
    {
        atlas->DestroySprite(sprite);
        sprite = nullptr;
    }
}

void ItemFireCrackerVisualizer::Visualize(Item* item, Camera* camera)
{
    ObjectSprite::Place(sprite, rect, item->GetPosition(), item->GetRotation(), item->GetSize(),
                        camera);
}

} // namespace Rendering
} // namespace Orvane

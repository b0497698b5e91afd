/*
 * Draws the ice pick-up as one still sprite that follows the block's position, angle and size. The
 * sprite exists between InitVisualizer and DestroyVisualizer, and without an atlas it is not made.
 */
#include "WorldView/Objects/PowerUpBlockIceVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

void PowerUpBlockIceVisualizer::InitVisualizer(TextureManager* textures, PowerUpBlock* /*block*/)
{
    atlas = Atlas(textures);
    if (atlas == nullptr)
    {
        return;
    }
    image = atlas->GetTextureRectangle("Powerups/Ice/icon");
    icon = atlas->CreateSprite(image, 0);
}

void PowerUpBlockIceVisualizer::DestroyVisualizer(TextureManager* /*textures*/,
                                                  PowerUpBlock* /*block*/)
{
    Destroy(atlas, icon);
}

void PowerUpBlockIceVisualizer::Visualize(PowerUpBlock* block, Camera* camera)
{
    // Null when InitVisualizer found no atlas, and again after DestroyVisualizer.
    if (icon == nullptr)
    {
        return;
    }
    Place(icon, block->GetPosition(), block->GetRotation(),
          block->GetSize().x / image.size.width * camera->GetZoom(), camera);
}

} // namespace Rendering
} // namespace Orvane

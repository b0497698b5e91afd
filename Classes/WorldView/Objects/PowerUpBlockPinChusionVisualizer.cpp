/*
 * Draws the pin-cushion pick-up as one sprite that follows the block, with the bobbing of the base
 * class added to its position. InitVisualizer must have found the atlas for anything to show.
 */
#include "WorldView/Objects/PowerUpBlockPinChusionVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

void PowerUpBlockPinChusionVisualizer::InitVisualizer(TextureManager* textures,
                                                      PowerUpBlock* /*block*/)
{
    atlas = Atlas(textures);
    if (atlas == nullptr)
    {
        return;
    }
    image = atlas->GetTextureRectangle("Powerups/PinCushion/icon");
    icon = atlas->CreateSprite(image, 0);
}

void PowerUpBlockPinChusionVisualizer::DestroyVisualizer(TextureManager* /*textures*/,
                                                         PowerUpBlock* /*block*/)
{
    Destroy(atlas, icon);
}

void PowerUpBlockPinChusionVisualizer::Visualize(PowerUpBlock* block, Camera* camera)
{
    if (icon == nullptr)
    {
        return;
    }
    // Bobbing returns a shifted copy, so the movement is in the drawing alone and the block's own
    // position stays as it is.
    Place(icon, Bobbing(block), block->GetRotation(),
          block->GetSize().x / image.size.width * camera->GetZoom(), camera);
}

} // namespace Rendering
} // namespace Orvane

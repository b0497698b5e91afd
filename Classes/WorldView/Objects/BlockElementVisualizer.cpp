/*
 * Draws a block as a piece of kitchen furniture. InitVisualizer picks the image from the block's
 * material and shape and adds a separate handle sprite for cupboards. Visualize then places the
 * sprites on the block each frame, or hides them while it is out of view. Both sprites belong to
 * the atlas and are given back to it in DestroyVisualizer.
 */
#include "WorldView/Objects/BlockElementVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Block.h"
#include "WorldView/Objects/ObjectSprite.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

const char* BlockElementVisualizer::FurnitureImage(int material, float width, float height)
{
    if (material == BlockEarth2)
    {
        return "Elements/Kitchen/cupboard_kitchen";
    }
    // Nearly square blocks become stoves, all others fridges: 2 by 2 gives 1.0 and a stove, 1 by 2
    // gives 0.5 and a fridge. The limits 0.9 and 1.1 themselves count as fridge.
    const float aspect = width / height;
    return aspect > 0.9f && aspect < 1.1f ? "Elements/Kitchen/stove_kitchen"
                                          : "Elements/Kitchen/fridge_kitchen";
}

void BlockElementVisualizer::InitVisualizer(TextureManager* textures, Block* block)
{
    atlas = textures->GetTexture("Atlas");
    const b2Vec2 size = block->GetSize();
    // Only this material has a handle, so handleSprite stays null for the rest and is tested
    // before each use.
    if (block->GetType() == BlockEarth2)
    {
        handleRect = atlas->GetTextureRectangle("Elements/Kitchen/cubboard_handle_kitchen");
        handleSprite = atlas->CreateSprite(handleRect, 1);
    }
    furnitureRect = atlas->GetTextureRectangle(FurnitureImage(block->GetType(), size.x, size.y));
    furnitureSprite = atlas->CreateSprite(furnitureRect);
}

void BlockElementVisualizer::DestroyVisualizer(TextureManager* /*textures*/, Block* /*block*/)
{
    if (furnitureSprite != nullptr)
    {
        atlas->DestroySprite(furnitureSprite);
        // Set to null so that a second call does not destroy the sprite again.
        furnitureSprite = nullptr;
    }
    if (handleSprite != nullptr)
    {
        atlas->DestroySprite(handleSprite);
        handleSprite = nullptr;
    }
}

void BlockElementVisualizer::Visualize(Block* block, Camera* camera)
{
    visible = block->inView;
    furnitureSprite->SetVisible(visible);
    if (handleSprite != nullptr)
    {
        handleSprite->SetVisible(visible);
    }
    if (!visible)
    {
        return;
    }
    const b2Vec2 size = block->GetSize();
    ObjectSprite::Place(furnitureSprite, furnitureRect, block->GetPosition(), block->GetRotation(),
                        size, camera);
    if (handleSprite != nullptr)
    {
        // The offset is in the block's own frame, so the handle follows the block as it turns. For
        // a block 4 wide it lies 1.74 left of the centre; the 0.8 does not change with the block's
        // height.
        const b2Vec2 world = block->GetWorldPosition(b2Vec2(-0.435f * size.x, 0.8f));
        handleSprite->SetScale(camera->GetZoom() * 0.03f);
        handleSprite->SetPosition(camera->TransformPoint(engine::Point(world.x, world.y)));
    }
}

} // namespace Rendering
} // namespace Orvane

/*
 * Draws a table top or leg as one stick image with up to two screws fixed near its ends.
 * InitVisualizer picks the image names through ImagesFor and makes a sprite for the stick and for
 * each named screw; Visualize then places the stick and, if both screws exist, maps their local
 * positions through the block and the camera. Visualize uses the atlas sprites made by
 * InitVisualizer, so that must run first.
 */
#include "WorldView/Objects/BlockTableVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Block.h"
#include "WorldView/Objects/BlockVisualizer.h"
#include "WorldView/Objects/ObjectSprite.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

namespace
{

// An empty name gives a null sprite and leaves rect as it was; otherwise rect receives the image's
// atlas rectangle.
engine::Sprite* MakeScrew(Texture* atlas, const char* name, engine::Rect& rect)
{
    if (name[0] == '\0')
    {
        return nullptr;
    }
    rect = atlas->GetTextureRectangle(name);
    return atlas->CreateSprite(rect);
}

void DestroySprite(Texture* atlas, engine::Sprite*& sprite)
{
    if (sprite != nullptr)
    {
        atlas->DestroySprite(sprite);
        sprite = nullptr;
    }
}

} // namespace

// Starts from empty names, so a case sets just the images it has. The names are string literals,
// so the returned pointers stay valid.
BlockTableVisualizer::Images BlockTableVisualizer::ImagesFor(int chapter, bool leg)
{
    Images images;
    switch (chapter)
    {
    case 0:
        images.stick = leg ? "Blocks/stick_vertical_kidsroom_40x240"
                           : "Blocks/stick_horisontal_kidsroom_240x40";
        images.screw1 = "Elements/screw_01";
        images.screw2 = "Elements/screw_02";
        break;
    case 1:
        images.stick = leg ? "Blocks/stick_vertical_40x240" : "Blocks/stick_horisontal_240x40";
        images.screw1 = "Elements/screw_01";
        images.screw2 = "Elements/screw_02";
        break;
    case 2:
        images.stick = leg ? "Blocks/stick_vertical_kitchen" : "Blocks/stick_horisontal_kitchen";
        break;
    default:
        break;
    }
    return images;
}

void BlockTableVisualizer::InitVisualizer(TextureManager* textures, Block* block)
{
    atlas = textures->GetTexture("Atlas");
    const Images images =
        ImagesFor(BlockVisualizer::CurrentChapter, block->GetType() == BlockTableLeg);
    // With no stick image the sprite is still made, from a default rectangle, so Visualize can use
    // stickSprite without a null test.
    stickRect = images.stick[0] != '\0' ? atlas->GetTextureRectangle(images.stick) : engine::Rect();
    stickSprite = atlas->CreateSprite(stickRect);
    screwSprite1 = MakeScrew(atlas, images.screw1, screwRect1);
    screwSprite2 = MakeScrew(atlas, images.screw2, screwRect2);
}

void BlockTableVisualizer::DestroyVisualizer(TextureManager* /*textures*/, Block* /*block*/)
{
    DestroySprite(atlas, stickSprite);
    DestroySprite(atlas, screwSprite1);
    DestroySprite(atlas, screwSprite2);
}

void BlockTableVisualizer::Visualize(Block* block, Camera* camera)
{
    visible = block->inView;
    stickSprite->SetVisible(visible);
    // The screws may be null, unlike the stick, so each is tested before use.
    for (engine::Sprite* screw : {screwSprite1, screwSprite2})
    {
        if (screw != nullptr)
        {
            screw->SetVisible(visible);
        }
    }
    if (!visible)
    {
        return;
    }
    ObjectSprite::Place(stickSprite, stickRect, block->GetPosition(), block->GetRotation(),
                        block->GetSize(), camera);
    if (screwSprite1 == nullptr || screwSprite2 == nullptr)
    {
        return;
    }
    const b2Vec2 size = block->GetSize();
    // Screw positions in the block's own frame, along x for a top and along y for a leg. A top 6
    // long has them at x = -2.2 and 2.2.
    b2Vec2 end1(-size.x / 2.0f + ScrewInset, 0.0f);
    b2Vec2 end2(size.x / 2.0f - ScrewInset, 0.0f);
    if (block->GetType() == BlockTableLeg)
    {
        end1 = b2Vec2(0.0f, -size.y / 2.0f + ScrewInset);
        end2 = b2Vec2(0.0f, size.y / 2.0f - ScrewInset);
    }
    // The screws scale with zoom alone, so they keep their size whatever the block's size: zoom 20
    // gives 0.6.
    const float scale = camera->GetZoom() * ScrewScale;
    // Going through the block's own mapping keeps the screws on the stick as the block moves and
    // turns.
    const b2Vec2 world1 = block->GetWorldPosition(end1);
    const b2Vec2 world2 = block->GetWorldPosition(end2);
    screwSprite1->SetScale(scale);
    screwSprite1->SetPosition(camera->TransformPoint(engine::Point(world1.x, world1.y)));
    screwSprite2->SetScale(scale);
    screwSprite2->SetPosition(camera->TransformPoint(engine::Point(world2.x, world2.y)));
}

} // namespace Rendering
} // namespace Orvane

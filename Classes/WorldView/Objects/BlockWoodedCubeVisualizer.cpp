/*
 * Draws a cube as a letter sprite with a second sprite for damage on top. InitVisualizer picks the
 * letter once and keeps its rectangle, so it stays the same until the next initialisation.
 * Visualize places the letter sprite first, then copies its transform and colour to the damage
 * sprite and lets the peg follow it, so that order matters. The burn tint comes from
 * BlockVisualizer, which keeps both kinds of block alike.
 */
#include "WorldView/Objects/BlockWoodedCubeVisualizer.h"

#include "Core/Random.h"
#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Block.h"
#include "WorldView/Objects/BlockVisualizer.h"
#include "WorldView/Objects/ObjectSprite.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace Orvane
{
namespace Rendering
{

void BlockWoodedCubeVisualizer::InitVisualizer(TextureManager* textures, Block* block)
{
    atlas = textures->GetTexture("Atlas");
    const engine::Rect letters[] = {atlas->GetTextureRectangle("Blocks/block_F_80x80_01"),
                                    atlas->GetTextureRectangle("Blocks/block_I_80x80_01"),
                                    atlas->GetTextureRectangle("Blocks/block_S_80x80_01"),
                                    atlas->GetTextureRectangle("Blocks/block_H_80x80_01")};
    // Scales the fraction to an index: 0.6 gives 2, the S. The min keeps the index inside the
    // array should the fraction reach 1.
    const int letter = std::min(3, static_cast<int>(4.0f * Utils::Random::Fraction()));
    letterRect = letters[letter];
    damageRects[0] = atlas->GetTextureRectangle("Blocks/block_state01_80x80");
    damageRects[1] = atlas->GetTextureRectangle("Blocks/block_state02_80x80");
    blockSprite = atlas->CreateSprite(letterRect);
    // Starts with the letter's rectangle as filler; Visualize sets a damage image before showing
    // it.
    damageSprite = atlas->CreateSprite(letterRect);
    if (block->Peggified())
    {
        peg.Create(atlas);
    }
}

void BlockWoodedCubeVisualizer::DestroyVisualizer(TextureManager* /*textures*/, Block* /*block*/)
{
    if (blockSprite != nullptr)
    {
        atlas->DestroySprite(blockSprite);
        blockSprite = nullptr;
    }
    if (damageSprite != nullptr)
    {
        atlas->DestroySprite(damageSprite);
        damageSprite = nullptr;
    }
    peg.Destroy();
}

void BlockWoodedCubeVisualizer::Visualize(Block* block, Camera* camera)
{
    visible = block->inView;
    blockSprite->SetVisible(visible);
    // Provisional for a block in view: the life test below hides the overlay again at life 3 or
    // more.
    damageSprite->SetVisible(visible);
    peg.SetVisible(visible);
    if (!visible)
    {
        return;
    }
    ObjectSprite::Place(blockSprite, letterRect, block->GetPosition(), block->GetRotation(),
                        block->GetSize(), camera);
    blockSprite->SetColor(BlockVisualizer::BurnColor(block));
    const int life = block->GetLife();
    if (life >= 3)
    {
        damageSprite->SetVisible(false);
    }
    else
    {
        // Life 2 takes the first damage image, life 1 or less the second.
        damageSprite->SetTextureRect(damageRects[life == 2 ? 0 : 1]);
        // Copied rather than worked out again, so the cracks sit exactly on the cube. Since the
        // scale is copied too, damage and letter images must have the same pixel size to match.
        damageSprite->SetPosition(blockSprite->Position());
        damageSprite->SetRotation(blockSprite->Rotation());
        damageSprite->SetColor(blockSprite->Color());
        damageSprite->SetScaleX(blockSprite->ScaleX());
        damageSprite->SetScaleY(blockSprite->ScaleY());
        damageSprite->SetVisible(true);
    }
    peg.Place(blockSprite, camera->GetZoom());
}

} // namespace Rendering
} // namespace Orvane

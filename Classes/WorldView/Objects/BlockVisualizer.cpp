/*
 * Picks an atlas image for a block from its type, shape and remaining life, and tints it by how
 * far it has burned. InitVisualizer looks up the rectangles of all named combinations once;
 * Visualize then only indexes that table, places the sprite and lets the peg follow it.
 * CreateCustomVisualizer decides from type and shape whether another visualizer class is made for
 * the block. The image and tint rules are static functions that need no sprite.
 */
#include "WorldView/Objects/BlockVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Block.h"
#include "WorldView/Objects/BlockElementVisualizer.h"
#include "WorldView/Objects/BlockFloorVisualizer.h"
#include "WorldView/Objects/BlockTableVisualizer.h"
#include "WorldView/Objects/BlockWoodedCubeVisualizer.h"
#include "WorldView/Objects/ObjectSprite.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace Orvane
{
namespace Rendering
{

// Shared by all blocks. BlockTableVisualizer reads it in InitVisualizer, so a change affects just
// the tables initialised afterwards.
int BlockVisualizer::CurrentChapter = 1;

std::string BlockVisualizer::ImageName(int material, int shape, int frame)
{
    // Indexed directly by shape, with an empty first entry as filler, so the order must match the
    // shape values from Shape20x20 to Shape40x80.
    static const char* const Sizes[] = {"",       "40x40", "40x80", "40x160",
                                        "40x320", "80x80", "80x160"};
    if (frame < 0 || frame >= Frames)
    {
        return std::string();
    }
    // Frames count from 0 but image names from 1: frame 2 gives "_03".
    const std::string suffix = "_0" + std::to_string(frame + 1);
    // Handled before the range check below, because these images have a fixed size in their name
    // and do not use Sizes.
    if (shape == ShapeUnknown)
    {
        switch (material)
        {
        case BlockUnknown:
            return "Blocks/stone_40x40" + suffix;
        case BlockGlass:
        case BlockGrass:
            return "Blocks/paper_40x40" + suffix;
        default:
            return std::string();
        }
    }
    if (shape < Shape20x20 || shape > Shape40x80)
    {
        return std::string();
    }
    const char* family = nullptr;
    switch (material)
    {
    case BlockPaper:
        family = "Blocks/paper_";
        break;
    case BlockStone:
        family = "Blocks/metal_";
        break;
    case BlockWood:
        family = "Blocks/wood_";
        break;
    default:
        return std::string();
    }
    return family + std::string(Sizes[shape]) + suffix;
}

// The clamp keeps the result within 0 to 2, so it can index the image table unchecked: life 7
// gives 0 and life -1 gives 2.
int BlockVisualizer::FrameForLife(int life)
{
    return 3 - std::clamp(life, 1, 3);
}

engine::Color3 BlockVisualizer::BurnColor(const Block* block)
{
    if (!block->IsFlammable())
    {
        return engine::Color3(255, 255, 255);
    }
    // Clamping keeps the grey within a byte before the cast: progress 0.25 gives 191.
    const float progress = std::clamp(block->GetBurnProgress(), 0.0f, 1.0f);
    const auto grey = static_cast<uint8_t>(255.0f - progress * 255.0f);
    return engine::Color3(grey, grey, grey);
}

void BlockVisualizer::InitVisualizer(TextureManager* textures, Block* block)
{
    atlas = textures->GetTexture("Atlas");
    // Loads every combination, not just this block's, because Visualize reads type, shape and life
    // afresh each time. Combinations without a name keep a default rectangle.
    for (int material = 0; material < Materials; ++material)
    {
        for (int shape = 0; shape < Shapes; ++shape)
        {
            for (int frame = 0; frame < Frames; ++frame)
            {
                const std::string name = ImageName(material, shape, frame);
                if (!name.empty())
                {
                    images[material][shape][frame] = atlas->GetTextureRectangle(name.c_str());
                }
            }
        }
    }
    // Just a starting image; Visualize chooses the real rectangle on every call.
    blockSprite = atlas->CreateSprite(images[BlockGlass][ShapeUnknown][0]);
    if (block->Peggified())
    {
        peg.Create(atlas);
    }
}

void BlockVisualizer::DestroyVisualizer(TextureManager* /*textures*/, Block* /*block*/)
{
    if (blockSprite != nullptr)
    {
        atlas->DestroySprite(blockSprite);
        blockSprite = nullptr;
    }
    peg.Destroy();
}

void BlockVisualizer::Visualize(Block* block, Camera* camera)
{
    visible = block->inView;
    blockSprite->SetVisible(visible);
    peg.SetVisible(visible);
    if (!visible)
    {
        return;
    }
    const int material = block->GetType();
    const int shape = block->GetShape();
    engine::Rect rect;
    // A type or shape outside the table leaves rect at its default instead of reading past the
    // array.
    if (material >= 0 && material < Materials && shape >= 0 && shape < Shapes)
    {
        rect = images[material][shape][FrameForLife(block->GetLife())];
    }
    // When the block cannot be placed, the peg shown a few lines above is hidden again, so it does
    // not appear without its block.
    if (!ObjectSprite::Place(blockSprite, rect, block->GetPosition(), block->GetRotation(),
                             block->GetSize(), camera))
    {
        peg.SetVisible(false);
        return;
    }
    blockSprite->SetColor(BurnColor(block));
    peg.Place(blockSprite, camera->GetZoom());
}

// Makes a new object for the caller, or returns null where no special class applies. Wood
// qualifies only in the 40x40 shape.
Visualizer<Block>* BlockVisualizer::CreateCustomVisualizer(Block* block)
{
    switch (block->GetType())
    {
    case BlockWood:
        return block->GetShape() == Shape40x40 ? new BlockWoodedCubeVisualizer() : nullptr;
    case BlockTable:
    case BlockTableLeg:
        return new BlockTableVisualizer();
    case BlockEarth:
        return new BlockFloorVisualizer();
    case BlockEarth2:
    case BlockEarth3:
        return new BlockElementVisualizer();
    default:
        return nullptr;
    }
}

} // namespace Rendering
} // namespace Orvane

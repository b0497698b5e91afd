#pragma once

#include "Presentation/Visualizer.h"
#include "WorldView/Objects/PegSprite.h"
#include "engine/Rect.h"

namespace engine
{
class Sprite;
}

namespace Orvane
{

class Block;

namespace Rendering
{

class Texture;

// The wooden letter cube: one of the letters F, I, S, H chosen at random when the block is
// registered, a crack overlay for each hit point lost, darkened while burning, with a peg when
// pinned; shown only while in view. Its sprites live in the atlas batch from InitVisualizer to
// DestroyVisualizer.
class BlockWoodedCubeVisualizer : public Visualizer<Block>
{
public:
    void InitVisualizer(TextureManager* textures, Block* block) override;
    void DestroyVisualizer(TextureManager* textures, Block* block) override;
    void Visualize(Block* block, Camera* camera) override;

    bool IsVisible() const { return visible; }

private:
    Texture* atlas = nullptr;
    engine::Rect letterRect;
    engine::Sprite* blockSprite = nullptr;
    engine::Sprite* damageSprite = nullptr;
    PegSprite peg;
    engine::Rect damageRects[2] = {};
    bool visible = false;
};

} // namespace Rendering
} // namespace Orvane

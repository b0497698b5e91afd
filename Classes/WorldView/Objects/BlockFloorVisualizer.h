#pragma once

#include "Presentation/Visualizer.h"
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

// An earth floor block: the floor texture tiled along the block, a side piece at each end and
// a top strip, all rising above the block's top edge; drawn as explicit view quads turned with
// the block, always shown. The four sprites live in their textures' batches from
// InitVisualizer to DestroyVisualizer.
class BlockFloorVisualizer : public Visualizer<Block>
{
public:
    void InitVisualizer(TextureManager* textures, Block* block) override;
    void DestroyVisualizer(TextureManager* textures, Block* block) override;
    void Visualize(Block* block, Camera* camera) override;

private:
    Texture* floorTexture = nullptr;
    engine::Rect floorRect = engine::Rect(0.0f, 0.0f, 512.0f, 128.0f);
    engine::Sprite* floorSprite = nullptr;
    Texture* sideTexture = nullptr;
    engine::Sprite* leftSideSprite = nullptr;
    engine::Sprite* rightSideSprite = nullptr;
    Texture* topTexture = nullptr;
    engine::Sprite* topSprite = nullptr;
};

} // namespace Rendering
} // namespace Orvane

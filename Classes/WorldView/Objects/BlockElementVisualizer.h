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

// Kitchen furniture: a cupboard with its handle for the first kitchen material; for the second
// a stove when the block is about square, else a fridge; shown only while in view. Its sprites
// live in the atlas batch from InitVisualizer to DestroyVisualizer.
class BlockElementVisualizer : public Visualizer<Block>
{
public:
    // The furniture image of a material and block size.
    static const char* FurnitureImage(int material, float width, float height);

    void InitVisualizer(TextureManager* textures, Block* block) override;
    void DestroyVisualizer(TextureManager* textures, Block* block) override;
    void Visualize(Block* block, Camera* camera) override;

    bool IsVisible() const { return visible; }

private:
    Texture* atlas = nullptr;
    engine::Rect furnitureRect;
    engine::Sprite* furnitureSprite = nullptr;
    engine::Rect handleRect;
    engine::Sprite* handleSprite = nullptr;
    bool visible = false;
};

} // namespace Rendering
} // namespace Orvane

#pragma once

#include "Presentation/Visualizer.h"
#include "WorldView/Objects/PegSprite.h"
#include "engine/Color3.h"
#include "engine/Rect.h"

#include <string>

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

// Draws an ordinary block from the atlas by material, shape and damage, darkened while it
// burns, with a peg when it is pinned; shown only while the block is in view. Wooden cubes,
// tables and table legs, earth floors and kitchen furniture get a specialised visualizer
// instead (CreateCustomVisualizer). The sprites live in the atlas batch from InitVisualizer to
// DestroyVisualizer.
class BlockVisualizer : public Visualizer<Block>
{
public:
    // The chapter of the game screen (0 play room, 1 living room, 2 kitchen); tables read it.
    static int CurrentChapter;

    static constexpr int Materials = 11;
    static constexpr int Shapes = 10;
    static constexpr int Frames = 3;

    // The atlas image of a material, shape and damage frame (0 for full life, 2 for the last
    // hit point); empty when the table has none.
    static std::string ImageName(int material, int shape, int frame);
    // The damage frame of a life: 0 at 3 or more, 1 at 2, 2 at 1 or less.
    static int FrameForLife(int life);
    // The tint of a block: grey darkening to black as it burns, white when it cannot burn.
    static engine::Color3 BurnColor(const Block* block);

    void InitVisualizer(TextureManager* textures, Block* block) override;
    void DestroyVisualizer(TextureManager* textures, Block* block) override;
    void Visualize(Block* block, Camera* camera) override;
    Visualizer<Block>* CreateCustomVisualizer(Block* block) override;

    bool IsVisible() const { return visible; }

private:
    Texture* atlas = nullptr;
    engine::Sprite* blockSprite = nullptr;
    engine::Rect images[Materials][Shapes][Frames] = {};
    PegSprite peg;
    bool visible = false;
};

} // namespace Rendering
} // namespace Orvane

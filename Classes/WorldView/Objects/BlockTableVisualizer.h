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

// A table top (horizontal stick) or table leg (vertical stick) in the look of the chapter that
// was current when the block was registered, with a screw near each end except in the kitchen;
// shown only while in view. Its sprites live in the atlas batch from InitVisualizer to
// DestroyVisualizer.
class BlockTableVisualizer : public Visualizer<Block>
{
public:
    // The images of a chapter: the stick of a table top or leg and the two screws (empty in
    // the kitchen, and everything empty for an unknown chapter).
    struct Images
    {
        const char* stick = "";
        const char* screw1 = "";
        const char* screw2 = "";
    };
    static Images ImagesFor(int chapter, bool leg);

    // Screws sit this far in from the stick's ends, at this many view units per zoom unit.
    static constexpr float ScrewInset = 0.8f;
    static constexpr float ScrewScale = 0.03f;

    void InitVisualizer(TextureManager* textures, Block* block) override;
    void DestroyVisualizer(TextureManager* textures, Block* block) override;
    void Visualize(Block* block, Camera* camera) override;

    bool IsVisible() const { return visible; }

private:
    Texture* atlas = nullptr;
    engine::Rect stickRect;
    engine::Sprite* stickSprite = nullptr;
    engine::Sprite* screwSprite1 = nullptr;
    engine::Rect screwRect1;
    engine::Sprite* screwSprite2 = nullptr;
    engine::Rect screwRect2;
    bool visible = false;
};

} // namespace Rendering
} // namespace Orvane

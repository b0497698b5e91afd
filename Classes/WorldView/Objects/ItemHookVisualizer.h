#pragma once

#include "Presentation/Visualizer.h"
#include "engine/Rect.h"

#include <vector>

namespace engine
{
class Sprite;
}

namespace Orvane
{

class Item;

namespace Rendering
{

class Texture;

// Draws a hook under its rope: one rope tile per link of the rope, each on its link's body and
// overlapping the next by 0.2 world units, the first behind the others, and the hook over them,
// every frame. The links are read from the hook each frame, never kept, so a rope the
// simulation has taken away is never read: its tiles are hidden. The sprites live in the atlas
// batch from InitVisualizer to DestroyVisualizer.
class ItemHookVisualizer : public Visualizer<Item>
{
public:
    static constexpr float TileOverlap = 0.2f;

    void InitVisualizer(TextureManager* textures, Item* item) override;
    void DestroyVisualizer(TextureManager* textures, Item* item) override;
    void Visualize(Item* item, Camera* camera) override;

private:
    Texture* atlas = nullptr;
    engine::Rect hookRect;
    engine::Sprite* hookSprite = nullptr;
    engine::Rect ropeRect;
    std::vector<engine::Sprite*> ropeSprites;
};

} // namespace Rendering
} // namespace Orvane

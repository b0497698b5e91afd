#pragma once

#include "Presentation/Visualizer.h"
#include "engine/Rect.h"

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

// Draws a firecracker on its item every frame. The sprite lives in the atlas batch from
// InitVisualizer to DestroyVisualizer.
class ItemFireCrackerVisualizer : public Visualizer<Item>
{
public:
    void InitVisualizer(TextureManager* textures, Item* item) override;
    void DestroyVisualizer(TextureManager* textures, Item* item) override;
    void Visualize(Item* item, Camera* camera) override;

private:
    Texture* atlas = nullptr;
    engine::Rect rect;
    engine::Sprite* sprite = nullptr;
};

} // namespace Rendering
} // namespace Orvane

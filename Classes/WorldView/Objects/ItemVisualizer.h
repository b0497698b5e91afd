#pragma once

#include "Presentation/Visualizer.h"
#include "Simulation/Objects/Item.h"

namespace Orvane
{
namespace Rendering
{

// Draws nothing itself: hands a hook to ItemHookVisualizer and a firecracker to
// ItemFireCrackerVisualizer; an item of any other type is drawn by nothing.
class ItemVisualizer : public Visualizer<Item>
{
public:
    void InitVisualizer(TextureManager* /*textures*/, Item* /*item*/) override {}
    void DestroyVisualizer(TextureManager* /*textures*/, Item* /*item*/) override {}
    void Visualize(Item* /*item*/, Camera* /*camera*/) override {}
    // A new visualizer of the item's kind (the renderer owns it), or null.
    Visualizer<Item>* CreateCustomVisualizer(Item* item) override;
};

} // namespace Rendering
} // namespace Orvane

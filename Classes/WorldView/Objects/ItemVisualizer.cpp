/*
 * Chooses the drawing class by the item's type and makes a new instance on every call.
 */
#include "WorldView/Objects/ItemVisualizer.h"

#include "WorldView/Objects/ItemFireCrackerVisualizer.h"
#include "WorldView/Objects/ItemHookVisualizer.h"

namespace Orvane
{
namespace Rendering
{

Visualizer<Item>* ItemVisualizer::CreateCustomVisualizer(Item* item)
{
    switch (item->GetType())
    {
    case Item::ItemHook:
        return new ItemHookVisualizer();
    case Item::ItemFireCracker:
        return new ItemFireCrackerVisualizer();
    }
    // Types without a case above end here, so callers must accept null.
    return nullptr;
}

} // namespace Rendering
} // namespace Orvane

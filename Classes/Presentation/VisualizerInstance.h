#pragma once

#include <memory>

namespace Orvane
{
namespace Rendering
{

// A renderer's holder of one visualizer, which it owns. `removing` is set while the renderer
// tears the visualizer down, so a request to remove the same object again is ignored.
// `busy` counts the renderer's calls into the visualizer that are running; a removal
// requested meanwhile is noted in `removeWhenDone` and carried out once they have returned.
template <class V> class VisualizerInstance
{
public:
    explicit VisualizerInstance(V* visualizer) : visualizer(visualizer) {}

    std::unique_ptr<V> visualizer;
    bool removing = false;
    int busy = 0;
    bool removeWhenDone = false;
};

} // namespace Rendering
} // namespace Orvane

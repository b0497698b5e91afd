#pragma once

#include <memory>

namespace Orvane
{
namespace Rendering
{

// A renderer's holder of one visualizer, which it owns. `removing` is set while the renderer
// tears the visualizer down, so a request to remove the same object again is ignored.
// `initialising` is set while the visualizer initialises; a removal requested meanwhile is
// noted in `removeAfterInit` and carried out once the initialisation has returned.
template <class V> class VisualizerInstance
{
public:
    explicit VisualizerInstance(V* visualizer) : visualizer(visualizer) {}

    std::unique_ptr<V> visualizer;
    bool removing = false;
    bool initialising = false;
    bool removeAfterInit = false;
};

} // namespace Rendering
} // namespace Orvane

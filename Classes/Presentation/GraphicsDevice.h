#pragma once

#include "engine/Layer.h"

namespace Orvane
{
namespace Rendering
{

// The render root of a scene: an engine layer with no behaviour of its own. Textures hang
// their batches and scenes their particle managers under it; the z orders given to them decide
// the layering of the whole picture. Reference-counted like every engine node: the creator
// holds the first reference.
class GraphicsDevice : public engine::Layer
{
public:
    GraphicsDevice() = default;
};

} // namespace Rendering
} // namespace Orvane

#pragma once

// Quads that share one texture and one blend mode and are drawn with one draw call.
// Corners are given in the group's transform (the identity for sprite batches, whose quads
// are already in view coordinates).

#include "engine/AffineTransform.h"
#include "engine/BlendMode.h"
#include "engine/Quad.h"

#include <vector>

namespace engine
{

class Node;
class Texture2D;

struct RenderGroup
{
    const Texture2D* texture = nullptr; // null draws untextured, coloured quads
    BlendMode blend = BlendMode::Alpha;
    AffineTransform transform;
    const Node* source = nullptr; // the node that emitted the group (a batch, a particle system)
    std::vector<Quad> quads;

    // A corner in view coordinates.
    Point ViewCorner(const Quad& quad, int corner) const
    {
        return transform.Apply(quad.corners[corner]);
    }
};

} // namespace engine

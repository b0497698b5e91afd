#pragma once

// How a render group's quads combine with what is already drawn.

namespace engine
{

enum class BlendMode
{
    None,    // replace
    Alpha,   // source alpha, one minus source alpha
    Additive // source alpha, one
};

} // namespace engine

#pragma once

// The surface the game draws on, as the host reports it: its frame size in pixels. The
// director takes its window size from the view it is given.

#include "engine/Size.h"

namespace engine
{

class GlView
{
public:
    static GlView& Shared();

    // Also updates the director's window size while this is the director's view.
    void SetFrameSize(const Size& pixels);
    const Size& FrameSize() const { return frameSize_; }

private:
    GlView() = default;

    Size frameSize_;
};

} // namespace engine

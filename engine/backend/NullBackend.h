#pragma once

// A backend that draws nothing and keeps a copy of the last frame's render list.

#include "engine/RenderBackend.h"
#include "engine/RenderList.h"

namespace engine
{

class NullBackend : public RenderBackend
{
public:
    void Render(const RenderList& list, const RenderSettings& settings) override;
    // One per non-empty group, as a GPU backend would issue.
    int DrawCalls() const override { return drawCalls_; }

    const RenderList& LastFrame() const { return lastFrame_; }
    const RenderSettings& LastSettings() const { return lastSettings_; }
    int FramesRendered() const { return frames_; }

private:
    RenderList lastFrame_;
    RenderSettings lastSettings_;
    int drawCalls_ = 0;
    int frames_ = 0;
};

} // namespace engine

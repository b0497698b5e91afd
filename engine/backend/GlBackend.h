#pragma once

// Draws render lists with OpenGL fixed-function calls (those GLES 1.x also has) into a
// Window: one draw call per non-empty group whose texture is drawable. The projection maps
// points with the origin at the bottom-left, y up. Render does not swap buffers: the host
// swaps after the frame, and ReadPixels before that reads the frame just drawn.

#include "engine/PixelImage.h"
#include "engine/RenderBackend.h"

#include <cstdint>
#include <vector>

namespace engine
{

class Window;

class GlBackend : public RenderBackend
{
public:
    explicit GlBackend(Window& window);

    void Render(const RenderList& list, const RenderSettings& settings) override;
    void ApplyDefaults(const RenderSettings& settings) override;
    int DrawCalls() const override { return drawCalls_; }

    // The drawn frame, top row first.
    PixelImage ReadPixels() const;

private:
    struct Vertex
    {
        float x = 0.0f;
        float y = 0.0f;
        float u = 0.0f;
        float v = 0.0f;
        uint8_t rgba[4] = {255, 255, 255, 255};
    };

    Window& window_;
    int drawCalls_ = 0;
    std::vector<Vertex> vertices_;
};

} // namespace engine

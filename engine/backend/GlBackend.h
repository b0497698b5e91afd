#pragma once

// Draws render lists with OpenGL fixed-function calls (those GLES 1.x also has) into a
// Window: one draw call per non-empty group whose texture is drawable, from a buffer object
// that keeps the group's vertices between frames and takes new ones only when they changed. The
// projection maps points with the origin at the bottom-left, y up. Render does not swap buffers:
// the host swaps after the frame, and ReadPixels before that reads the frame just drawn.

#include "engine/PixelImage.h"
#include "engine/Quad.h"
#include "engine/RenderBackend.h"

#include <cstdint>
#include <vector>

namespace engine
{

class Node;
struct RenderGroup;
class Window;

class GlBackend : public RenderBackend
{
public:
    explicit GlBackend(Window& window);
    ~GlBackend() override;
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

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
    // The buffer object of one drawn group and the quads it holds the vertices of.
    struct Batch
    {
        unsigned buffer = 0;
        const Node* source = nullptr;
        std::vector<Quad> quads;
    };

    void SetState(const RenderSettings& settings);
    // Deletes the buffers; the next frame makes them in the current context.
    void DropBuffers();
    // Binds the batch's buffer with the group's vertices, sending them only when they differ
    // from what it holds. Null when the vertices are in the bound buffer, else where they are
    // in memory (no buffer objects).
    const Vertex* Prepare(Batch& batch, const RenderGroup& group);

    Window& window_;
    int drawCalls_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    // The GL context the buffers were made in.
    void* context_ = nullptr;
};

} // namespace engine

#pragma once

// Draws render lists with OpenGL fixed-function calls (those GLES 1.x also has) into a
// Window: one draw call per non-empty group whose texture is drawable. A group drawn as in the
// last frame draws from a buffer object of its own that keeps its vertices; the groups that
// changed are sent together, once a frame, to one buffer and drawn from there. The projection maps
// points with the origin at the bottom-left, y up. Render does not swap buffers: the host swaps
// after the frame, and ReadPixels before that reads the frame just drawn.

#include "engine/PixelImage.h"
#include "engine/Quad.h"
#include "engine/RenderBackend.h"

#include <cstddef>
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
    // Plain data: the frame's vertices are sized first and then written.
    struct Vertex
    {
        float x;
        float y;
        float u;
        float v;
        uint8_t rgba[4];
    };
    // One drawn group: its own buffer object, and the quads whose vertices it holds or, while
    // the group changes from frame to frame, where they are among the frame's vertices.
    struct Batch
    {
        unsigned buffer = 0;
        const Node* source = nullptr;
        std::vector<Quad> quads;
        // The buffer holds the vertices of `quads`.
        bool held = false;
    };
    // One draw call: vertices [first, first + count) of a batch's own buffer, or of the frame's
    // changed vertices when `buffer` is 0, drawn in the group's state.
    struct Draw
    {
        const RenderGroup* group = nullptr;
        unsigned buffer = 0;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void SetState(const RenderSettings& settings);
    // Deletes the buffers; the next frame makes them in the current context.
    void DropBuffers();
    static bool Drawable(const RenderGroup& group);
    // Appends the group's quads to the frame's vertices as two triangles each.
    void AppendVertices(const RenderGroup& group);
    // Leaves a group that did not change in its batch's buffer; sends one that stopped changing
    // to it; puts one that changed among the frame's vertices. Returns where it is drawn from.
    Draw Place(Batch& batch, const RenderGroup& group);
    // Places every drawn group into the frame's draws, then sends the frame's vertices to the
    // frame's buffer.
    void PlaceAll(const RenderList& list);
    // Texture, blend and transform alike.
    static bool SameState(const RenderGroup& a, const RenderGroup& b);

    Window& window_;
    int drawCalls_ = 0;
    // The frame's vertices are the first `used_`; the vector only grows, so that a frame does
    // not clear room it then writes.
    std::vector<Vertex> vertices_;
    std::size_t used_ = 0;
    std::vector<Batch> batches_;
    std::vector<Draw> draws_;
    // The frame's buffer of the vertices of the groups that changed.
    unsigned stream_ = 0;
    // The GL context the buffers were made in.
    void* context_ = nullptr;
};

} // namespace engine

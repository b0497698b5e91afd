/*
 * Draws a render list in two passes: PlaceAll decides where each drawable group's vertices lie and
 * sends what is needed, then Render walks the resulting draws and sets only the state that
 * differs. A group is compared with the one at the same place in the last frame. It goes through
 * the shared stream when it differs, gets its own buffer the first frame it matches, and is drawn
 * from there without sending while it keeps matching. The buffers belong to the context in
 * context_, so Render drops them when another is current.
 */
#include "engine/backend/GlBackend.h"

#include "engine/RenderList.h"
#include "engine/Texture2D.h"
#include "engine/backend/Letterbox.h"
#include "engine/backend/Window.h"

#include <SDL_opengl.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine
{

namespace
{

// GL reads the matrix by columns: a point goes to (a*x + c*y + tx, b*x + d*y + ty). It replaces
// the current matrix, so modelview mode must be on, as Render sets it before its draws.
void LoadTransform(const AffineTransform& t)
{
    const GLfloat m[16] = {t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
    glLoadMatrixf(m);
}

void SetBlend(BlendMode blend)
{
    switch (blend)
    {
    case BlendMode::None:
        glDisable(GL_BLEND);
        break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    }
}

// The buffer object calls: core since GL 1.5 and in GLES 1.1. Without them (null) vertices are
// drawn from our memory.
struct BufferCalls
{
    PFNGLGENBUFFERSPROC gen = nullptr;
    PFNGLDELETEBUFFERSPROC remove = nullptr;
    PFNGLBINDBUFFERPROC bind = nullptr;
    PFNGLBUFFERDATAPROC data = nullptr;
};

// Looked up once, on the first call. One missing function counts as none, so callers test a single
// pointer and never see a partial set.
const BufferCalls* Buffers()
{
    static const BufferCalls calls = []
    {
        BufferCalls found;
        found.gen = reinterpret_cast<PFNGLGENBUFFERSPROC>(SDL_GL_GetProcAddress("glGenBuffers"));
        found.remove =
            reinterpret_cast<PFNGLDELETEBUFFERSPROC>(SDL_GL_GetProcAddress("glDeleteBuffers"));
        found.bind = reinterpret_cast<PFNGLBINDBUFFERPROC>(SDL_GL_GetProcAddress("glBindBuffer"));
        found.data = reinterpret_cast<PFNGLBUFFERDATAPROC>(SDL_GL_GetProcAddress("glBufferData"));
        return found;
    }();
    const bool complete = calls.gen != nullptr && calls.remove != nullptr &&
                          calls.bind != nullptr && calls.data != nullptr;
    return complete ? &calls : nullptr;
}

} // namespace

GlBackend::GlBackend(Window& window) : window_(window) {}

GlBackend::~GlBackend()
{
    if (SDL_GL_GetCurrentContext() != nullptr)
    {
        DropBuffers();
    }
}

void GlBackend::ApplyDefaults(const RenderSettings& settings)
{
    // A new context may have come: the buffers are made again in the current one.
    DropBuffers();
    SetState(settings);
}

void GlBackend::SetState(const RenderSettings& settings)
{
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glShadeModel(GL_SMOOTH);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    if (settings.depthTest)
    {
        glEnable(GL_DEPTH_TEST);
        // Every vertex has z 0, so quads tie in depth; GL_LEQUAL still lets later ones draw over
        // earlier ones.
        glDepthFunc(GL_LEQUAL);
    }
    else
    {
        glDisable(GL_DEPTH_TEST);
    }
    SetBlend(settings.alphaBlending ? BlendMode::Alpha : BlendMode::None);
}

void GlBackend::DropBuffers()
{
    // Names another context never made are ignored by the delete.
    for (const Batch& batch : batches_)
    {
        if (batch.buffer != 0)
        {
            // A nonzero name was made through Buffers(), whose answer does not change, so the
            // pointer is not null here.
            Buffers()->remove(1, &batch.buffer);
        }
    }
    // The kept quads go as well, so each group counts as changed in the next frame and can get a
    // new buffer in the one after.
    batches_.clear();
    if (stream_ != 0)
    {
        Buffers()->remove(1, &stream_);
        stream_ = 0;
    }
    context_ = SDL_GL_GetCurrentContext();
}

bool GlBackend::Drawable(const RenderGroup& group)
{
    // Empty textures and those lost with the context draw nothing.
    return !group.quads.empty() && (group.texture == nullptr || group.texture->Name() != 0);
}

void GlBackend::AppendVertices(const RenderGroup& group)
{
    const std::size_t at = used_;
    // Six vertices a quad: 2 quads appended at 12 take 12 to 23 and leave used_ at 24.
    used_ += group.quads.size() * 6;
    if (vertices_.size() < used_)
    {
        vertices_.resize(used_);
    }
    Vertex* out = vertices_.data() + at;
    for (const Quad& quad : group.quads)
    {
        Vertex corners[4];
        for (int i = 0; i < 4; ++i)
        {
            corners[i] = {quad.corners[i].x,
                          quad.corners[i].y,
                          quad.texCoords[i].x,
                          quad.texCoords[i].y,
                          {quad.color.r, quad.color.g, quad.color.b, quad.color.a}};
        }
        // Two triangles: bottom-left, bottom-right, top-right and bottom-left, top-right,
        // top-left.
        out[0] = corners[0];
        out[1] = corners[1];
        out[2] = corners[2];
        out[3] = corners[0];
        out[4] = corners[2];
        out[5] = corners[3];
        out += 6;
    }
}

GlBackend::Draw GlBackend::Place(Batch& batch, const RenderGroup& group)
{
    const BufferCalls* buffers = Buffers();
    // Texture, blend and transform are left out: they are set when drawing and not stored in the
    // vertices, so a group that only moves by its transform keeps its buffer. The sizes are
    // compared first to keep memcmp within both vectors. A new batch has no quads and a drawable
    // group has some, so its first comparison fails.
    const bool same =
        batch.source == group.source && batch.quads.size() == group.quads.size() &&
        std::memcmp(batch.quads.data(), group.quads.data(), group.quads.size() * sizeof(Quad)) == 0;
    const std::size_t count = group.quads.size() * 6;
    if (same && batch.held)
    {
        return {&group, batch.buffer, 0, count};
    }
    const std::size_t first = used_;
    AppendVertices(group);
    if (!same || buffers == nullptr)
    {
        // A batch that changed goes with the frame's other changed ones: a buffer of its own
        // pays only once it stays as it is.
        batch.source = group.source;
        batch.quads = group.quads;
        // The buffer's name is kept for later use, but its contents no longer match quads.
        batch.held = false;
        return {&group, 0, first, count};
    }
    if (batch.buffer == 0)
    {
        buffers->gen(1, &batch.buffer);
    }
    buffers->bind(GL_ARRAY_BUFFER, batch.buffer);
    buffers->data(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Vertex)),
                  vertices_.data() + first, GL_STATIC_DRAW);
    // GL has copied the vertices, so their room goes back and the next group writes over it. Left
    // in, they would be sent again with the stream.
    used_ = first;
    batch.held = true;
    return {&group, batch.buffer, 0, count};
}

void GlBackend::PlaceAll(const RenderList& list)
{
    used_ = 0;
    draws_.clear();
    std::size_t drawn = 0;
    for (const RenderGroup& group : list.Groups())
    {
        if (!Drawable(group))
        {
            continue;
        }
        // Each drawn group keeps a buffer of its place in the frame: a batch drawn as in the
        // last frame draws from it without sending its vertices again.
        if (drawn == batches_.size())
        {
            batches_.emplace_back();
        }
        // Batches match groups by place, counting only drawn ones. A group added in front shifts
        // those behind it, and the ones that then differ go through the stream for a frame before
        // they settle again.
        const Draw draw = Place(batches_[drawn++], group);
        // Changed groups that follow each other in the same state are one draw call.
        if (!draws_.empty() && draw.buffer == 0 && draws_.back().buffer == 0 &&
            draws_.back().first + draws_.back().count == draw.first &&
            SameState(*draws_.back().group, group))
        {
            // With 12 vertices at 0 and the next group's 6 at 12, the draw grows to 18. The order
            // is kept, so the picture is the same.
            draws_.back().count += draw.count;
            continue;
        }
        draws_.push_back(draw);
    }
    const BufferCalls* buffers = Buffers();
    if (buffers == nullptr)
    {
        batches_.resize(drawn);
        return;
    }
    // Groups the frame no longer has give back their buffers.
    for (std::size_t i = drawn; i < batches_.size(); ++i)
    {
        if (batches_[i].buffer != 0)
        {
            buffers->remove(1, &batches_[i].buffer);
        }
    }
    batches_.resize(drawn);
    if (used_ != 0)
    {
        // The changed batches' vertices, sent in one go into a fresh store.
        if (stream_ == 0)
        {
            buffers->gen(1, &stream_);
        }
        buffers->bind(GL_ARRAY_BUFFER, stream_);
        buffers->data(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(used_ * sizeof(Vertex)),
                      vertices_.data(), GL_STREAM_DRAW);
    }
}

bool GlBackend::SameState(const RenderGroup& a, const RenderGroup& b)
{
    return a.texture == b.texture && a.blend == b.blend &&
           std::memcmp(&a.transform, &b.transform, sizeof(AffineTransform)) == 0;
}

void GlBackend::Render(const RenderList& list, const RenderSettings& settings)
{
    // context_ starts null, so the first frame with a context comes through here too and records
    // it.
    if (SDL_GL_GetCurrentContext() != context_)
    {
        DropBuffers();
    }
    SetState(settings);
    drawCalls_ = 0;
    if (settings.viewSize.width <= 0.0f || settings.viewSize.height <= 0.0f)
    {
        return; // no frame size yet: nothing to project onto
    }
    // A window of another size than the frame shows it scaled, between bars cleared each frame.
    const Letterbox box(settings.viewportPixels, window_.DrawableSize());
    const Rect& frame = box.Frame();
    const GLint x = static_cast<GLint>(frame.origin.x);
    const GLint y = static_cast<GLint>(frame.origin.y);
    const auto width = static_cast<GLsizei>(frame.size.width);
    const auto height = static_cast<GLsizei>(frame.size.height);
    // glClear heeds the scissor but not the viewport. The bar colour is cleared over the whole
    // window first, then the scissor confines the later clear to the frame. It is turned off at
    // the end so that the next frame's bar clear reaches the whole window.
    if (!box.Fills())
    {
        const Color4& bar = Letterbox::BarColor;
        glClearColor(bar.r / 255.0f, bar.g / 255.0f, bar.b / 255.0f, bar.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glScissor(x, y, width, height);
        glEnable(GL_SCISSOR_TEST);
    }
    glViewport(x, y, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // View units stretch over the frame's pixels: a 480 x 320 view in a 960 x 640 frame makes each
    // unit 2 pixels.
    glOrtho(0, settings.viewSize.width, 0, settings.viewSize.height, -1024, 1024);
    glMatrixMode(GL_MODELVIEW);
    const Color4& clear = settings.clearColor;
    glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Must precede the loop: it may upload textures, binds buffers of its own and may move
    // vertices_, whose address the loop uses without buffer objects.
    PlaceAll(list);
    const BufferCalls* buffers = Buffers();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // What the last draw set, so that a draw sets only what differs.
    const RenderGroup* last = nullptr;
    bool pointed = false;
    unsigned pointedBuffer = 0;
    for (const Draw& draw : draws_)
    {
        const RenderGroup& group = *draw.group;
        if (last == nullptr || group.texture != last->texture)
        {
            if (group.texture != nullptr)
            {
                glEnable(GL_TEXTURE_2D);
                glBindTexture(GL_TEXTURE_2D, group.texture->Name());
            }
            else
            {
                glDisable(GL_TEXTURE_2D);
            }
        }
        if (last == nullptr || group.blend != last->blend)
        {
            SetBlend(group.blend);
        }
        if (last == nullptr ||
            std::memcmp(&group.transform, &last->transform, sizeof(AffineTransform)) != 0)
        {
            LoadTransform(group.transform);
        }
        last = &group;

        // The changed groups draw from the frame's buffer (or, without buffer objects, from
        // memory), the others from their own.
        const unsigned buffer = draw.buffer != 0 ? draw.buffer : stream_;
        // The pointers start at vertex 0 of the buffer and glDrawArrays skips to draw.first, so
        // successive draws from one buffer share them. The flag is needed because without buffer
        // objects the first buffer is 0, the same as the starting value of pointedBuffer.
        if (!pointed || buffer != pointedBuffer)
        {
            std::uintptr_t base = 0;
            if (buffers != nullptr)
            {
                // The bind must come first: the pointer calls take their source from the bound
                // buffer, and the field values are then offsets in it, not addresses.
                buffers->bind(GL_ARRAY_BUFFER, buffer);
            }
            else
            {
                base = reinterpret_cast<std::uintptr_t>(vertices_.data());
            }
            auto field = [base](std::size_t offset)
            { return reinterpret_cast<const void*>(base + offset); };
            glVertexPointer(2, GL_FLOAT, sizeof(Vertex), field(offsetof(Vertex, x)));
            glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), field(offsetof(Vertex, u)));
            glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), field(offsetof(Vertex, rgba)));
            pointed = true;
            pointedBuffer = buffer;
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(draw.first),
                     static_cast<GLsizei>(draw.count));
        ++drawCalls_;
    }
    if (buffers != nullptr)
    {
        // With a buffer still bound, later pointer calls given memory addresses would have them
        // taken as offsets.
        buffers->bind(GL_ARRAY_BUFFER, 0);
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_SCISSOR_TEST);
    glLoadIdentity();
    SetBlend(settings.alphaBlending ? BlendMode::Alpha : BlendMode::None);
}

PixelImage GlBackend::ReadPixels() const
{
    const Size size = window_.DrawableSize();
    PixelImage image;
    image.width = static_cast<int>(size.width);
    image.height = static_cast<int>(size.height);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * image.height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int row = 0; row < image.height; ++row)
    {
        // GL gives the bottom row first: with 3 rows, row 0 comes from row 2 of bottomUp and row 1
        // from row 1.
        std::memcpy(image.rgba.data() + row * rowBytes,
                    bottomUp.data() + (image.height - 1 - row) * rowBytes, rowBytes);
    }
    return image;
}

} // namespace engine

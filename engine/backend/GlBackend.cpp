#include "engine/backend/GlBackend.h"

#include "engine/RenderList.h"
#include "engine/Texture2D.h"
#include "engine/backend/Window.h"

#include <SDL_opengl.h>

#include <cstddef>
#include <cstring>

namespace engine
{

namespace
{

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

} // namespace

GlBackend::GlBackend(Window& window) : window_(window) {}

void GlBackend::ApplyDefaults(const RenderSettings& settings)
{
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glShadeModel(GL_SMOOTH);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    if (settings.depthTest)
    {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }
    else
    {
        glDisable(GL_DEPTH_TEST);
    }
    SetBlend(settings.alphaBlending ? BlendMode::Alpha : BlendMode::None);
}

void GlBackend::Render(const RenderList& list, const RenderSettings& settings)
{
    ApplyDefaults(settings);
    drawCalls_ = 0;
    if (settings.viewSize.width <= 0.0f || settings.viewSize.height <= 0.0f)
    {
        return; // no frame size yet: nothing to project onto
    }
    glViewport(0, 0, static_cast<GLsizei>(settings.viewportPixels.width),
               static_cast<GLsizei>(settings.viewportPixels.height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, settings.viewSize.width, 0, settings.viewSize.height, -1024, 1024);
    glMatrixMode(GL_MODELVIEW);
    const Color4& clear = settings.clearColor;
    glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (const RenderGroup& group : list.Groups())
    {
        if (group.quads.empty())
        {
            continue;
        }
        if (group.texture != nullptr)
        {
            // Empty textures and those lost with the context draw nothing.
            const unsigned name = group.texture->Name();
            if (name == 0)
            {
                continue;
            }
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, name);
        }
        else
        {
            glDisable(GL_TEXTURE_2D);
        }
        SetBlend(group.blend);
        LoadTransform(group.transform);

        vertices_.clear();
        static constexpr int kTriangleCorners[6] = {0, 1, 2, 0, 2, 3};
        for (const Quad& quad : group.quads)
        {
            for (int corner : kTriangleCorners)
            {
                Vertex& v = vertices_.emplace_back();
                v.x = quad.corners[corner].x;
                v.y = quad.corners[corner].y;
                v.u = quad.texCoords[corner].x;
                v.v = quad.texCoords[corner].y;
                v.rgba[0] = quad.color.r;
                v.rgba[1] = quad.color.g;
                v.rgba[2] = quad.color.b;
                v.rgba[3] = quad.color.a;
            }
        }
        const auto* base = reinterpret_cast<const uint8_t*>(vertices_.data());
        glVertexPointer(2, GL_FLOAT, sizeof(Vertex), base + offsetof(Vertex, x));
        glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), base + offsetof(Vertex, u));
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), base + offsetof(Vertex, rgba));
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
        ++drawCalls_;
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_TEXTURE_2D);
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
        std::memcpy(image.rgba.data() + row * rowBytes,
                    bottomUp.data() + (image.height - 1 - row) * rowBytes, rowBytes);
    }
    return image;
}

} // namespace engine
